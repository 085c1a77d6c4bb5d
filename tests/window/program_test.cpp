// The program as a stranger meets it: its options, its complaints, and a copy that is installed and then moved.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/files.h"
#include "window/desktop.h"

namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// Starts the built program as a child process and judges it by its exit status and by the text it
// leaves in a log inside a temporary folder. Runs that should fail go through ExpectComplaint,
// which takes the display out of the environment before the caller's own changes are applied. Runs
// that should play first wait for "first frame shown" in the log, and only then look at the window
// or ask the program to end.
class ProgramTest : public testing::Test {
 protected:
  // `command` is for env, so it may start with changes to the environment.
  void ExpectComplaint(Words command, int status, const std::string& complaint) {
    // Taken before the prefix goes in, so a failure names only the caller's words.
    SCOPED_TRACE(testing::PrintToString(command));
    // These go in front because env reads its options first, then assignments, then the program. A
    // caller's DISPLAY=unreachable therefore still holds after the unsetting.
    command.insert(command.begin(), {"env", "--unset=DISPLAY", "--unset=WAYLAND_DISPLAY", "--unset=SDL_VIDEODRIVER",
                                     "--unset=XDG_RUNTIME_DIR", "XDG_DATA_HOME=" + folder.Path().string()});
    EXPECT_EQ(Process(command, log, STDERR_FILENO).Wait(), status);
    // The pattern must match the whole log and [^\n]* cannot cross a line end, so a second line
    // fails the test. The complaint is itself read as a regular expression.
    EXPECT_THAT(ContentOf(log), testing::MatchesRegex("rotwall: [^\n]*" + complaint + "[^\n]*\n"));
  }

  // Must stay above the log, whose initializer asks it for its path.
  TempFolder folder;
  std::filesystem::path log = folder.Path() / "log";
};

TEST_F(ProgramTest, TellsOfItself) {
  // The first element is spelt as a pair to give the list its type, which the bare braces after it
  // then take.
  for (const auto& [option, answer] : {std::pair("--help", "--data-dir DIR"), {"--version", ROTWALL_VERSION}}) {
    EXPECT_EQ(Process({ROTWALL_PROGRAM, option}, log).Wait(), 0);
    EXPECT_THAT(ContentOf(log), HasSubstr(answer));
  }
}

TEST_F(ProgramTest, RefusesBadUsageInOneLine) {
  const std::pair<std::string, std::string> cases[] = {
      {"--nosuch", "--nosuch"},
      {"--data-dir", "--data-dir"},
      {"--window=800", "WxH"},
      {"--window=99x600", "WxH"},
      {"--window=800x0x200", "WxH"},
      {"--set=nosuch=1", "no setting"},
      {"--set=godmode=2", "true or false"},
  };
  for (const auto& [option, complaint] : cases) ExpectComplaint({ROTWALL_PROGRAM, option}, 2, complaint);
}

TEST_F(ProgramTest, SaysInOneLineWhatTheMachineLacks) {
  ExpectComplaint({ROTWALL_PROGRAM}, 1, "display");
  ExpectComplaint({"DISPLAY=unreachable", ROTWALL_PROGRAM}, 1, "display");
  ExpectComplaint({"SDL_VIDEODRIVER=dummy", ROTWALL_PROGRAM}, 1, "OpenGL ES 3");
}

TEST_F(ProgramTest, FitsAWindowThatIsLargerThanTheScreenToItAndSaysSo) {
  Desktop desktop({400, 300});
  // The shape is kept: 8192 columns shrink to 400, so 4096 rows become 4096 * 400 / 8192 = 200. A
  // window of exactly the screen's size is left alone.
  for (const auto& [asked, given] : {std::pair("8192x4096", "400x200"), {"400x300", "400x300"}}) {
    SCOPED_TRACE(asked);
    Process game({"env", "ALSOFT_DRIVERS=none", ROTWALL_PROGRAM, fmt::format("--window={}", asked), "--data-dir",
                  folder.Path().string()},
                 log, STDERR_FILENO);
    ASSERT_TRUE(Eventually([&] { return ContentOf(log).find("first frame shown") != std::string::npos; }));
    EXPECT_THAT(desktop.Ask("search --sync --name Rotwall getwindowgeometry"),
                HasSubstr(fmt::format("Geometry: {}\n", given)));
    const std::string line = fmt::format("a window of {} would not fit on the screen, so it is {}\n", asked, given);
    // Checks both ways: the line must be there when the size was changed, and must be absent when
    // it was not.
    EXPECT_EQ(ContentOf(log).find(line) != std::string::npos, asked != given) << ContentOf(log);
    EXPECT_EQ(game.Terminate(), 0);
  }
}

TEST_F(ProgramTest, AnInstalledCopyPlaysWhereverItIsMovedAndMissesItsAssets) {
  const std::string root = folder.Path();
  const Words install{"env", "DESTDIR=" + root, ROTWALL_CMAKE, "--install", ROTWALL_BUILD_DIR, "--prefix", "/games"};
  ASSERT_EQ(Process(install, log).Wait(), 0);
  // The prefix given at installation no longer exists after this, so a path fixed to it would
  // fail.
  std::filesystem::rename(root + "/games", root + "/moved");
  const std::string program = root + "/moved/bin/rotwall";

  // Starting in / keeps the working directory from helping the program to find its assets.
  Process game({"env", "--chdir=/", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none", "LC_ALL=unheard_OF",
                "XDG_DATA_HOME=" + root, program, "--window=320x200", "--set=skipTitle=true"},
               log, STDERR_FILENO);
  ASSERT_TRUE(Eventually([&] { return ContentOf(log).find("first frame shown") != std::string::npos; }));
  EXPECT_EQ(game.Terminate(), 0);
  EXPECT_THAT(ContentOf(log), testing::AllOf(HasSubstr("no audio device"), HasSubstr("unknown locale"),
                                             testing::Not(HasSubstr("error: "))));
  EXPECT_TRUE(std::filesystem::exists(root + "/rotwall/jxrwdat82"));

  // The single file goes first, since removing the folder takes it along.
  for (const char* lost : {"/moved/share/rotwall/sprites.json", "/moved/share"}) {
    std::filesystem::remove_all(root + lost);
    ExpectComplaint({program}, 1, "assets");
  }
}

}  // namespace
