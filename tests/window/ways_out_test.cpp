// However the program is ended, short of a kill that it cannot see, the save that was waiting to be written is
// written: on each signal that asks for an end, and when the display goes away under its window.
#include <gmock/gmock.h>

#include "definitions/save_file.h"
#include "support/files.h"
#include "window/desktop.h"

namespace {

using Words = std::vector<std::string>;

// The developer's coins reach the save a quarter of a second after the first frame, in game time. On a clock this
// slow, that is long after the program has been ended.
const Words kWaitingSave{"--set=skipTitle=true", "--set=giveCoins=true", "--set=timescale=0.01"};

class WaysOutTest : public testing::Test {
 protected:
  // Gives the program once it has shown its first frame, with the gift of coins still waiting.
  Process& Start(Words command) {
    std::ranges::copy(Words{ROTWALL_PROGRAM, "--window=320x200", "--data-dir", data.Path().string()},
                      std::back_inserter(command));
    std::ranges::copy(kWaitingSave, std::back_inserter(command));
    std::filesystem::remove(Log());
    std::filesystem::remove(data.Path() / "jxrwdat82");
    Process& game = game_.emplace(std::move(command), Log(), STDERR_FILENO);
    EXPECT_TRUE(Eventually([&] { return ContentOf(Log()).find("first frame shown") != std::string::npos; }));
    EXPECT_EQ(Coins(), SavedState::NewGame().coins) << "the gift was written before its time";
    return game;
  }

  int Coins() const { return DecodeSave(ContentOf(data.Path() / "jxrwdat82")).value_or(SavedState{}).coins; }
  std::filesystem::path Log() const { return data.Path() / "log"; }

  TempFolder data;

 private:
  std::optional<Process> game_;
};

TEST_F(WaysOutTest, EachSignalThatAsksForAnEndWritesTheWaitingSave) {
  for (const int signal : {SIGHUP, SIGQUIT, SIGTERM, SIGINT}) {
    SCOPED_TRACE(strsignal(signal));
    Process& game = Start({"env", "SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=none"});
    EXPECT_EQ(game.Terminate(signal), 0);
    EXPECT_GT(Coins(), SavedState::NewGame().coins);
  }
}

TEST_F(WaysOutTest, ALogThatNobodyReadsAnyMoreEndsNothing) {
  // The reader of the log goes at once, and the game is asked to end a few seconds later.
  constexpr const char* kPipeline = R"(set -o pipefail; timeout 3 "$@" 2>&1 | true)";
  Words command{"env",
                "SDL_VIDEODRIVER=offscreen",
                "ALSOFT_DRIVERS=none",
                "bash",
                "-c",
                kPipeline,
                "bash",
                ROTWALL_PROGRAM,
                "--data-dir",
                data.Path().string()};
  std::ranges::copy(kWaitingSave, std::back_inserter(command));
  constexpr int kTimedOut = 124;
  EXPECT_EQ(Process(command).Wait(), kTimedOut) << "the game should have lived until it was asked to end";
  EXPECT_GT(Coins(), SavedState::NewGame().coins);
}

TEST_F(WaysOutTest, ALostDisplayWritesTheWaitingSave) {
  Desktop desktop({320, 200});
  Process& game = Start({"env", "ALSOFT_DRIVERS=none"});
  desktop.Do("search --sync --name Rotwall windowkill");
  EXPECT_EQ(game.Wait(), 1);
  EXPECT_GT(Coins(), SavedState::NewGame().coins);
  EXPECT_THAT(ContentOf(Log()), testing::HasSubstr("the display is gone"));
}

}  // namespace
