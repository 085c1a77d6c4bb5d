// Reads a component's values from a template's JSON.
#include "engine/scene/fields.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

using Json = nlohmann::ordered_json;

namespace {

// Turns the members of one JSON object into typed values. Each Read gets its field through Take,
// which notes the address of the value it hands out, and checks the JSON type before converting.
// RequireAllRead then looks for members whose address was not noted, so it has to come after the
// last Read or Take.
bool IsNumberList(const Json& value, std::size_t count) {
  return value.is_array() && value.size() == count &&
         std::all_of(value.begin(), value.end(), std::mem_fn(&Json::is_number));
}

}  // namespace

// get_ref throws when the values are not a JSON object. The pointer handed out lives only as long
// as the JSON that values_ refers to.
const Json* Fields::Take(std::string_view name) {
  for (const auto& [key, value] : values_.get_ref<const Json::object_t&>()) {
    if (key == name) return taken_.emplace_back(&value);
  }
  return nullptr;
}

void Fields::Read(std::string_view name, bool& value) {
  const Json* field = Take(name);
  if (!field) return;
  if (!field->is_boolean()) Reject(name, "must be true or false");
  field->get_to(value);
}

void Fields::Read(std::string_view name, int& value) {
  const Json* field = Take(name);
  if (!field) return;
  // A number written as 2.0 is parsed as floating point, so it is refused here.
  if (!field->is_number_integer()) Reject(name, "must be a whole number");
  field->get_to(value);
}

void Fields::Read(std::string_view name, float& value) {
  const Json* field = Take(name);
  if (!field) return;
  if (!field->is_number()) Reject(name, "must be a number");
  field->get_to(value);
}

void Fields::Read(std::string_view name, std::string& value) {
  const Json* field = Take(name);
  if (!field) return;
  if (!field->is_string()) Reject(name, "must be a text");
  field->get_to(value);
}

void Fields::Read(std::string_view name, Vec2& value) {
  const Json* field = Take(name);
  if (!field) return;
  if (!field->is_number() && !IsNumberList(*field, 2)) Reject(name, "must be one number or two");
  value = field->is_number() ? Vec2(field->get<float>()) : Vec2((*field)[0].get<float>(), (*field)[1].get<float>());
}

void Fields::Read(std::string_view name, Vec3& value) {
  const Json* field = Take(name);
  if (!field) return;
  if (!IsNumberList(*field, 2) && !IsNumberList(*field, 3)) Reject(name, "must be two numbers or three");
  // Clearing the axes first makes [x, y] give a z of 0 instead of the caller's earlier value.
  value = Vec3(0);
  int axis = 0;
  for (const Json& number : *field) number.get_to(value[axis++]);
}

void Fields::Read(std::string_view name, Color& value) {
  std::string text;
  Read(name, text);
  // An empty text keeps the colour, just as an absent field does.
  if (!text.empty()) value = ParseColor(text);
}

Color Fields::ParseColor(std::string_view text) {
  const bool opaque = text.size() == std::string_view("#rrggbb").size();
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  // The '#' test comes first, so the step past it never leaves an empty text. Stopping before the
  // end means a character that is no hex digit, as in "#12x456".
  if (!text.starts_with('#') || !(opaque || text.size() == std::string_view("#rrggbbaa").size()) ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
  }
  // Moves the six digits up to make room for full alpha: "#ff8000" becomes 0xff8000ff, which gives
  // 1, 128/255, 0 and 1.
  if (opaque) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 0xff; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

void Fields::RequireAllRead() const {
  for (const auto& [key, value] : values_.get_ref<const Json::object_t&>()) {
    if (std::ranges::find(taken_, &value) == taken_.end()) Reject(key, "is unknown");
  }
}

void Fields::Reject(std::string_view name, const std::string& reason) {
  throw std::invalid_argument(fmt::format("the field \"{}\" {}", name, reason));
}
