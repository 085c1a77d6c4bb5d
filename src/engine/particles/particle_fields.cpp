// Reads an effect from its template.
#include <nlohmann/json.hpp>
#include <span>

#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/fields.h"

namespace {

using Json = nlohmann::ordered_json;

// Emit takes one cycle after another from the time that has passed. With a cycle of zero length
// nothing would be taken, and a looping system would never leave that loop.
constexpr float kShortestCycle = 0.01f;

// The present range goes in as the starting value, so an end that Read leaves alone stays as it
// was.
void ReadRange(Fields& fields, std::string_view name, FloatRange& range) {
  Vec2 ends(range.least, range.most);
  fields.Read(name, ends);
  range = {ends.x, ends.y};
}

// The members of a list; one value by itself counts as a list of one.
std::span<const Json> TakeList(Fields& fields, std::string_view name) {
  // An absent field gives an empty span, so callers can loop without a check. The span looks into
  // the JSON itself and must not outlive it.
  const Json* value = fields.Take(name);
  if (!value) return {};
  if (value->is_array()) return value->get_ref<const Json::array_t&>();
  return {value, 1};
}

// A value that is not a string makes get_ref throw.
Color ColorOf(const Json& text) { return Fields::ParseColor(text.get_ref<const std::string&>()); }

}  // namespace

void ParticleSystem::Load(Fields& fields) {
  LoadEmission(fields);
  LoadMotion(fields);
  LoadLooks(fields);
}

void ParticleSystem::LoadEmission(Fields& fields) {
  fields.Read("space", space_, {{"local", Space::Local}, {"world", Space::World}});
  fields.Read("duration", duration_);
  duration_ = std::max(duration_, kShortestCycle);
  fields.Read("loop", loop);
  fields.Read("delay", delay_);
  fields.Read("autoplay", autoplay_);
  fields.Read("prewarm", prewarm_);
  fields.Read("rate", rate_);
  // Each burst is a pair of time and count. Even a single one needs the outer list, as in [[0.5,
  // 10]]: a bare [0.5, 10] would be taken for two bursts, and at() throws on a number.
  for (const Json& burst : TakeList(fields, "bursts")) bursts_.push_back({burst.at(0), burst.at(1)});
  fields.Read("maxParticles", maxParticles);
  fields.Read("radius", radius_);
  fields.Read("box", box_);
}

void ParticleSystem::LoadMotion(Fields& fields) {
  fields.Read("direction", direction);
  fields.Read("spread", spread_);
  fields.Read("radial", radial_);
  ReadRange(fields, "lifetime", lifetime_);
  ReadRange(fields, "speed", speed);
  fields.Read("velocity", velocity);
  fields.Read("gravity", gravity_);
  fields.Read("drag", drag_);
  fields.Read("orbit", orbit_);
}

void ParticleSystem::LoadLooks(Fields& fields) {
  for (const Json& path : TakeList(fields, "sprite")) {
    sprites_.push_back(Sprite::Expect(path.get_ref<const std::string&>()));
  }
  fields.Read("blend", blend_, {{"alpha", Blend::Alpha}, {"add", Blend::Add}});
  ReadRange(fields, "size", size_);
  ReadRange(fields, "angle", angle_);
  ReadRange(fields, "spin", spin_);
  fields.Read("align", align_);
  fields.Read("stretch", stretch_);
  // Spawn blends between these two at random. A single color fills both ends, so all particles get
  // the same one; of three, the middle one is not used.
  if (const std::span<const Json> colors = TakeList(fields, "color"); !colors.empty()) {
    firstColor_ = ColorOf(colors.front());
    secondColor_ = ColorOf(colors.back());
  }
  fields.Read("tint", tint_);
  // Keys must be listed by rising time, since Sample stops at the first one that lies later than
  // the moment it looks for.
  for (const Json& key : TakeList(fields, "sizeOverLife")) sizeOverLife_.push_back({key.at(0), key.at(1)});
  for (const Json& key : TakeList(fields, "colorOverLife")) colorOverLife.push_back({key.at(0), ColorOf(key.at(1))});
}
