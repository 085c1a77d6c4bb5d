// The data folder as real programs meet it: a second copy on a folder that one plays, and a folder that cannot be
// made.
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <set>

#include "support/files.h"
#include "window/desktop.h"

namespace {

using testing::HasSubstr;
using Words = std::vector<std::string>;

// A copy that refuses does so at once. One that plays on instead is stopped after this long, and fails the test.
constexpr const char* kPatience = "20";

class DataFolderTest : public testing::Test {
 protected:
  DataFolderTest() { std::filesystem::create_directory(work); }

  // Gives the exit status, and what the copy wrote to standard error. It runs in a folder of its own, where it must
  // write nothing, after the changes to the environment in `settings`.
  std::pair<int, std::string> Run(const Words& command, const Words& settings = {}) const {
    Words words = {"env",
                   "--unset=DISPLAY",
                   "--unset=WAYLAND_DISPLAY",
                   "--chdir=" + work.string(),
                   "SDL_VIDEODRIVER=offscreen",
                   "ALSOFT_DRIVERS=none"};
    words.insert(words.end(), settings.begin(), settings.end());
    words.insert(words.end(), {"timeout", kPatience});
    words.insert(words.end(), command.begin(), command.end());
    const int status = Process(words, log, STDERR_FILENO).Wait();
    return {status, ContentOf(log)};
  }

  static std::set<std::string> Names(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
  }

  TempFolder folder;
  std::filesystem::path log = folder.Path() / "log";
  std::filesystem::path work = folder.Path() / "work";
};

// One line, which ends the program.
MATCHER_P(IsRefusal, program, "") { return arg.starts_with(program + ": ") && arg.find('\n') == arg.size() - 1; }

TEST_F(DataFolderTest, OneCopyPlaysAFolderAndASecondLeavesItsSaveAlone) {
  const std::string data = folder.Path() / "data/";
  const std::string pidFile = folder.Path() / "pid";
  std::filesystem::create_directory(data);
  // The second copy would move this aside as a damaged save, and write a new one, if it started.
  const std::string save = "the first copy's save";
  std::ofstream(data + "jxrwdat82") << save;

  // At the title, the first copy has not yet read the save, and writes nothing.
  const std::filesystem::path firstLog = folder.Path() / "first";
  Process first({"sh", "-c", "echo $$ >\"$0\" && exec \"$@\"", pidFile, "env", "SDL_VIDEODRIVER=offscreen",
                 "ALSOFT_DRIVERS=none", ROTWALL_PROGRAM, "--window=320x200", "--data-dir", data},
                firstLog, STDERR_FILENO);
  ASSERT_TRUE(Eventually([&] { return ContentOf(firstLog).find("first frame shown") != std::string::npos; }));
  const std::set<std::string> files = Names(data);

  const std::pair<std::string, Words> copies[] = {
      {"rotwall", {ROTWALL_PROGRAM, "--window=320x200", "--set=skipTitle=true", "--data-dir", data}},
      {"rotwall-pilot", {ROTWALL_PILOT, "--data-dir", data, "monkey", "--minutes", "1"}},
  };
  for (const auto& [program, command] : copies) {
    SCOPED_TRACE(program);
    const auto [status, complaint] = Run(command);
    EXPECT_EQ(status, 1);
    EXPECT_THAT(complaint, IsRefusal(program));
    EXPECT_THAT(complaint, HasSubstr("already running on the data folder " + data));
    EXPECT_THAT(complaint, HasSubstr("--data-dir"));
  }
  EXPECT_TRUE(ContentOf(data + "jxrwdat82") == save) << "the save was written over";
  EXPECT_EQ(Names(data), files);
  EXPECT_THAT(Names(work), testing::IsEmpty());

  // A crash leaves the lock's file, but not the lock.
  ASSERT_EQ(kill(std::stoi(ContentOf(pidFile)), SIGKILL), 0);
  EXPECT_EQ(first.Wait(), -1);
  Process next({"env", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none", ROTWALL_PROGRAM, "--window=320x200",
                "--data-dir", data},
               log, STDERR_FILENO);
  EXPECT_TRUE(Eventually([&] { return ContentOf(log).find("first frame shown") != std::string::npos; }))
      << ContentOf(log);
  EXPECT_EQ(next.Terminate(), 0);
}

TEST_F(DataFolderTest, NoFolderOfItsOwnStopsTheGameBeforeItWritesAnywhere) {
  const std::string file = folder.Path() / "file";
  std::ofstream(file) << "in the way";

  const std::pair<Words, std::string> cases[] = {
      {{"XDG_DATA_HOME=" + file + "/share"},
       "cannot make the data folder " + file + "/share/rotwall/ (Not a directory)"},
      {{"XDG_DATA_HOME=share", "HOME=home"}, "no data folder: neither XDG_DATA_HOME nor HOME is an absolute path"},
      {{"XDG_DATA_HOME=", "HOME="}, "no data folder: neither XDG_DATA_HOME nor HOME is an absolute path"},
  };
  for (const auto& [environment, reason] : cases) {
    SCOPED_TRACE(testing::PrintToString(environment));
    const auto [status, complaint] = Run({ROTWALL_PROGRAM, "--window=320x200", "--set=skipTitle=true"}, environment);
    EXPECT_EQ(status, 1);
    EXPECT_THAT(complaint, IsRefusal(std::string("rotwall")));
    EXPECT_THAT(complaint, HasSubstr(reason + ", so no progress could be kept"));
    EXPECT_THAT(complaint, HasSubstr("--data-dir DIR"));
    EXPECT_THAT(Names(work), testing::IsEmpty());
  }
}

}  // namespace
