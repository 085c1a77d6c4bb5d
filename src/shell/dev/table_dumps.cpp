// Writes keyframes and weapon anchors as C++.
#include "shell/dev/table_dumps.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "shell/dev/jx_debug.h"

namespace {

// A whole number takes no suffix.
std::string Literal(float number) {
  // The text has a point or an exponent unless the number is whole: 0.5 becomes 0.5f, while 1
  // stays 1, because 1f is not valid C++.
  const std::string digits = fmt::format("{}", number);
  return digits.find_first_of(".e") == std::string::npos ? digits : digits + 'f';
}

std::string KeyframeSet(Skeleton& skeleton, const Bone& bone, std::string_view animation) {
  skeleton.ClearTracks();
  const std::shared_ptr<TrackEntry> entry = skeleton.Play(0, animation, false);
  // The loop sets the time by hand, so the entry must not advance by itself.
  entry->timeScale = 0;

  std::string source = fmt::format("const std::vector<JxAnim::Frame> JxAnim::{}{{\n", animation);
  // Rounds up, so a part step at the end still counts: a length of 10.5 steps gives 11 samples, at
  // steps 0 to 9 and then at 10.5, the closing pose. A length of zero gives an empty set.
  const int samples = static_cast<int>(std::ceil((entry->duration - kTiny) * JxAnimDump::fps));
  for (int i = 0; i < samples; ++i) {
    entry->time = i == samples - 1 ? entry->duration : static_cast<float>(i) * JxAnimDump::fixed_dt;
    skeleton.Pose();
    // Also turns a negative zero into a plain 0.
    const float turn = std::abs(bone.rotation) < kTiny ? 0 : bone.rotation;
    source += fmt::format("    {{{}, {{{}, {}}}}},\n", Literal(turn), Literal(bone.scale.x), Literal(bone.scale.y));
  }
  return source + "};";
}

std::string GunRow(const SceneObject& picture) {
  // A marker that the picture lacks is written as a default Vec3, so the row keeps its shape.
  const auto anchor = [&](std::string_view name) {
    const SceneObject* marker = picture.FindChild(name);
    return DumpGuns::FromVector3(marker ? marker->position : Vec3());
  };
  const Sprite* sprite = picture.Child("base").Require<SpriteRenderer>().sprite;
  return fmt::format("\tconst GunData gd_{} = Picture(\"{}\", {}, {}, {}, {{{}, {}, {}}});\n", picture.name,
                     sprite ? sprite->Name() : "", anchor("hand1"), anchor("trigger"), anchor("muzzle"),
                     anchor("muzzle2"), anchor("muzzle3"), anchor("muzzle4"));
}

}  // namespace

void JxAnimDump::OnFirstFrame() {
  // The rest of the method still uses the object, so this relies on the destruction waiting until
  // the method has returned.
  G::SafeDestroy(Object());
  auto& skeleton = Object().Require<Skeleton>();
  const Bone* bone = skeleton.FindBone("blue");
  if (!bone) throw std::runtime_error("the skeleton has no bone \"blue\"");

  std::string table = "const std::map<std::string_view, JxAnim::Frames> JxAnim::sets{\n";
  for (const std::string_view animation : skeleton.AnimationNames()) {
    Log::Print(KeyframeSet(skeleton, *bone, animation));
    // The name serves as both the key and the identifier of its set, so it has to be a valid C++
    // name.
    table += fmt::format("    {{\"{0}\", {0}}},\n", animation);
  }
  Log::Print(table + "};");
}

std::string DumpGuns::FromVector3(Vec3 v) { return fmt::format("{{{}, {}}}", Literal(v.x), Literal(v.y)); }

void DumpGuns::OnFrame() {
  // The exchange is reached only with the switch on, so frames before that do not use up the
  // single dump.
  if (!JxDebug::instance->dumpGunData || std::exchange(dumped_, true)) return;
  std::string rows = "\n";
  std::string table = "\tinline constexpr auto gunDatas = std::to_array<const GunData*>({\n";
  for (const SceneObject* picture : Object().Children()) {
    rows += GunRow(*picture);
    table += fmt::format("\t\t&gd_{},\n", picture->name);
  }
  // The rows go first because the table takes their addresses.
  Log::Print(rows + table + "\t});");
}
