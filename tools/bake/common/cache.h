// Remembers what a source baked to, by its content, for every build folder of one user.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "bake/common/baker.h"

// The cache is the folder in ROTWALL_BAKE_CACHE, or else rotwall/ in the user's own. It can be deleted at any time, and
// one that cannot be written only makes baking slower.
class CacheEntry {
 public:
  // `key` is all that the result depends on, the baker's own code included.
  CacheEntry(std::string_view kind, std::string_view key);

  std::optional<std::string> Read() const;
  void Write(std::string_view bytes) const;

 private:
  fs::path file_;
};
