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
  // `key` holds the source and a hash of the baker's own code.
  CacheEntry(std::string_view kind, std::string_view key);

  std::optional<std::string> Read() const;
  void Write(std::string_view bytes) const;

 private:
  fs::path file_;
};

// Removes the entries of that kind which no bake has asked for in two weeks.
void ForgetUnusedEntries(std::string_view kind);
