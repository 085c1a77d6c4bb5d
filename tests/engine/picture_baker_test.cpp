// A bad drawing or skeleton stops the bake, with its file and the reason.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <fstream>

#include "pilot/temp_folder.h"
#include "support/baker.h"

namespace {

namespace fs = std::filesystem;

// What the baker says of the test assets with one file changed; nothing when it succeeds.
std::string ComplaintAbout(const std::string& file, std::string_view content) {
  // A fresh copy for each call keeps one case's broken file out of the next case and out of the
  // source assets.
  const TempFolder folder;
  const fs::path assets = folder.Path() / "assets";
  fs::copy(ROTWALL_TESTS_DIR "/engine/assets", assets, fs::copy_options::recursive);
  // The stream is a temporary, closed at the end of this statement, so the content is on disk
  // before the baker runs. An existing file, such as the crane's skeleton, is replaced whole.
  std::ofstream(assets / file) << content;
  return BakerComplaint("pictures", folder.Path());
}

TEST(PictureBaker, NamesTheFileAndTheReason) {
  const std::string skeleton = "figures/crane/skeleton.json";
  const auto animated = [](std::string_view keys) {
    // Doubled braces come out of fmt as single ones. The result is a skeleton with one bone "a"
    // and a one-second animation "go", so an event at 2 lies past its end.
    return fmt::format(R"({{"bones": {{"a": {{"at": [0, 0]}}}}, "animations": {{"go": {{"duration": 1, {}}}}}}})",
                       keys);
  };
  const std::array<std::string, 3> cases[] = {
      {"sprites/bad.svg", "<svg>\n<g></svg>", "line 2"},
      {"sprites/bad.svg", "<svg/>", "viewBox"},
      {"sprites/bad.svg", R"(<svg viewBox="0 0 9 9"><image/></svg>)", "bitmap"},
      {"sprites/Flag.svg", R"(<svg viewBox="0 0 9 9"/>)", "is also in"},
      {"figures/crane/bad.svg", R"(<svg viewBox="0 0 9 9"><g/></svg>)", "no id"},
      {skeleton, R"({"extends": "crane"})", "extends itself"},
      {skeleton, R"({"bones": {"a": {"parent": "b", "at": [0, 0]}}})", R"(bones.a: unknown or later bone "b")"},
      {skeleton, animated(R"("bones": {"a": {"rotate": [[0, 1, "bouncy"]]}})"), R"(unknown easing "bouncy")"},
      {skeleton, animated(R"("events": [[2, "late"]])"), "after the end"},
  };
  for (const auto& [file, content, reason] : cases) {
    // Both parts must be in the same complaint. A bake that succeeds gives an empty one and fails
    // here as well.
    EXPECT_THAT(ComplaintAbout(file, content), testing::AllOf(testing::HasSubstr(file), testing::HasSubstr(reason)));
  }
}

}  // namespace
