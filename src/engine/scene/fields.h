// The values that a template gives one component.
#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Each Read leaves `value` alone when the field is absent, and throws when it has the wrong shape.
class Fields {
 public:
  explicit Fields(const nlohmann::ordered_json& values) : values_(values) {}

  void Read(std::string_view name, bool& value);
  void Read(std::string_view name, int& value);
  void Read(std::string_view name, float& value);
  void Read(std::string_view name, std::string& value);
  void Read(std::string_view name, Vec2& value);   // [x, y], or one number for both
  void Read(std::string_view name, Vec3& value);   // [x, y, z] or [x, y]
  void Read(std::string_view name, Color& value);  // "#rrggbb" or "#rrggbbaa"

  template <class Enum>
  void Read(std::string_view name, Enum& value, std::initializer_list<std::pair<std::string_view, Enum>> choices) {
    std::string word;
    Read(name, word);
    if (word.empty()) return;
    for (const auto& [spelling, choice] : choices) {
      if (spelling != word) continue;
      value = choice;
      return;
    }
    Reject(name, "cannot be \"" + word + '"');
  }

  // For a field of some other shape: its raw value, or null when it is absent.
  const nlohmann::ordered_json* Take(std::string_view name);

  // Throws if a field is left that nobody asked for, which is most likely a misspelling.
  void RequireAllRead() const;

  static Color ParseColor(std::string_view text);

 private:
  [[noreturn]] static void Reject(std::string_view name, const std::string& reason);

  const nlohmann::ordered_json& values_;
  std::vector<const nlohmann::ordered_json*> taken_;
};
