// Checks each value of a recipe as it is read.
#include "bake/sounds/settings.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace {

// Turns JSON values into text, numbers and curves, and keeps a list of the keys that were read.
// The readers go through Value, which adds to that list, while Has does not. CurveOf refuses null
// and empty lists, so a curve made here has at least one point, as Curve and AboveZero need.
// RejectUnread is meant to run last, once a sound has read all it wants.
Curve CurveOf(const Json& value) {
  if (value.empty()) throw std::runtime_error("needs a number");
  return {value.is_array() ? value.get<std::vector<float>>() : std::vector{value.get<float>()}};
}

Curve AboveZero(Curve curve) {
  if (std::ranges::min(curve.points) <= 0) throw std::runtime_error("must be above zero");
  return curve;
}

}  // namespace

bool Settings::Has(const std::string& key) const { return json_.contains(key); }

const Json& Settings::Value(const std::string& key) {
  // The check has to come first, because reading a missing key of a constant JSON object is
  // undefined.
  if (!Has(key)) throw std::runtime_error("is missing");
  read_.insert(key);
  return json_[key];
}

std::string Settings::Text(const std::string& key) {
  return Within(key, [&] { return Value(key).get<std::string>(); });
}

float Settings::Number(const std::string& key, std::optional<float> fallback) {
  if (fallback && !Has(key)) return *fallback;
  return Within(key, [&] { return Value(key).get<float>(); });
}

Curve Settings::Numbers(const std::string& key, std::optional<float> fallback) {
  if (fallback && !Has(key)) return {{*fallback}};
  return Within(key, [&] { return CurveOf(Value(key)); });
}

Curve Settings::Pitches(const std::string& key, std::optional<float> fallback) {
  // Numbers names the key in its own failures, so only the check on the values is wrapped here. A
  // fallback goes through that check as well.
  const Curve curve = Numbers(key, fallback);
  return Within(key, [&] { return AboveZero(curve); });
}

std::optional<Modulation> Settings::Pair(const std::string& key) {
  if (!Has(key)) return std::nullopt;
  return Within(key, [&] {
    const Json& pair = Value(key);
    if (!pair.is_array() || pair.size() != 2) throw std::runtime_error("must be a pair");
    // Only the rate has to be above zero; the amount may be zero or negative.
    return Modulation{AboveZero(CurveOf(pair[0])), pair[1].get<float>()};
  });
}

void Settings::RejectUnread() const {
  for (const auto& [key, value] : json_.items()) {
    if (!read_.contains(key)) throw std::runtime_error("\"" + key + "\" means nothing here");
  }
}
