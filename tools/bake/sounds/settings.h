// Reads the keys of one sound in a recipe, and notices those that nothing reads.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "bake/common/baker.h"
#include "bake/sounds/samples.h"

// Something that swings or repeats, and by how much.
struct Modulation {
  Curve rate;
  float amount = 0;
};

// A key without a fallback is required. Every failure names its key.
class Settings {
 public:
  explicit Settings(const Json& json) : json_(json) {}

  bool Has(const std::string& key) const;
  const Json& Value(const std::string& key);

  std::string Text(const std::string& key);
  float Number(const std::string& key, std::optional<float> fallback = {});
  // One number, or a list of them.
  Curve Numbers(const std::string& key, std::optional<float> fallback = {});
  // The same, all above zero.
  Curve Pitches(const std::string& key, std::optional<float> fallback = {});
  // [rate, amount], where the rate may be a list.
  std::optional<Modulation> Pair(const std::string& key);

  void RejectUnread() const;

 private:
  const Json& json_;
  std::set<std::string> read_;
};
