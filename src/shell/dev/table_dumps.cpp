// Writes keyframes and weapon anchors as C++.
#include "shell/dev/table_dumps.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "shell/dev/jx_debug.h"

namespace {

// In the order of G::GunData's fields.
constexpr std::array kAnchors{"hand1", "trigger", "muzzle", "muzzle2", "muzzle3", "muzzle4"};

// A whole number takes no suffix.
std::string Literal(float number) {
  const std::string digits = fmt::format("{}", number);
  return digits.find_first_of(".e") == std::string::npos ? digits : digits + 'f';
}

std::string KeyframeSet(Skeleton& skeleton, const Bone& bone, std::string_view animation) {
  skeleton.ClearTracks();
  const std::shared_ptr<TrackEntry> entry = skeleton.Play(0, animation, false);
  entry->timeScale = 0;

  std::string source = fmt::format("const std::vector<JxAnim::Frame> JxAnim::{}{{\n", animation);
  const int samples = static_cast<int>(std::ceil((entry->duration - kTiny) * JxAnimDump::fps));
  for (int i = 0; i < samples; ++i) {
    entry->time = i == samples - 1 ? entry->duration : static_cast<float>(i) * JxAnimDump::fixed_dt;
    skeleton.Pose();
    const float turn = std::abs(bone.rotation) < kTiny ? 0 : bone.rotation;
    source += fmt::format("    {{{}, {{{}, {}}}}},\n", Literal(turn), Literal(bone.scale.x), Literal(bone.scale.y));
  }
  return source + "};";
}

std::string GunRow(const SceneObject& picture) {
  const Sprite* sprite = picture.Child("base").Require<SpriteRenderer>().sprite;
  std::string source = fmt::format("\tconst GunData gd_{0}{{.name = \"{0}\", .sprite = \"{1}\"", picture.name,
                                   sprite ? sprite->Name() : "");
  for (const char* name : kAnchors) {
    const SceneObject* anchor = picture.FindChild(name);
    source += fmt::format(", .{} = {}", name, DumpGuns::FromVector3(anchor ? anchor->position : Vec3()));
  }
  return source + "};\n";
}

}  // namespace

void JxAnimDump::OnFirstFrame() {
  G::SafeDestroy(Object());
  auto& skeleton = Object().Require<Skeleton>();
  const Bone* bone = skeleton.FindBone("blue");
  if (!bone) throw std::runtime_error("the skeleton has no bone \"blue\"");

  std::string table = "const std::map<std::string_view, JxAnim::Frames> JxAnim::sets{\n";
  for (const std::string_view animation : skeleton.AnimationNames()) {
    Log::Print(KeyframeSet(skeleton, *bone, animation));
    table += fmt::format("    {{\"{0}\", {0}}},\n", animation);
  }
  Log::Print(table + "};");
}

std::string DumpGuns::FromVector3(Vec3 v) {
  return fmt::format("{{{}, {}, {}}}", Literal(v.x), Literal(v.y), Literal(v.z));
}

void DumpGuns::OnFrame() {
  if (!JxDebug::instance->dumpGunData || std::exchange(dumped_, true)) return;
  std::string rows = "\n";
  std::string table = "\tinline constexpr auto gunDatas = std::to_array<const GunData*>({\n";
  for (const SceneObject* picture : Object().Children()) {
    rows += GunRow(*picture);
    table += fmt::format("\t\t&gd_{},\n", picture->name);
  }
  Log::Print(rows + table + "\t});");
}
