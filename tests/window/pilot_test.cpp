// The pilot as a program: the numbers that it refuses, and its temporary folder, which no way out leaves behind.
#include <gmock/gmock.h>

#include <fstream>

#include "support/files.h"
#include "window/desktop.h"

namespace {

using Words = std::vector<std::string>;

// Runs the pilot as a child process and judges it by its exit status, its error output and the
// contents of a private temporary folder. Start points TMPDIR at that folder, so whatever
// LeftBehind lists was made by the test or by a pilot it started. Tests that end a running pilot
// first wait until its save exists, because an earlier signal could arrive before there is a
// folder to clean up. Process tells an exit from a death by signal, and the tests rely on that
// difference.
class PilotTest : public testing::Test {
 protected:
  PilotTest() { std::filesystem::create_directory(temporary); }

  // The pilot, with a temporary folder of the test's own, where other programs' folders do not count.
  Process Start(Words options) {
    // env replaces itself with the pilot, so the process id stays the same and signals reach the
    // pilot directly.
    options.insert(options.begin(), {"env", "ALSOFT_DRIVERS=none", "TMPDIR=" + temporary.string(), ROTWALL_PILOT});
    return Process(std::move(options), log, STDERR_FILENO);
  }

  // Once the game in that folder has written its first save.
  static bool Playing(const std::filesystem::path& data) { return std::filesystem::exists(data / "jxrwdat82"); }

  std::vector<std::filesystem::path> LeftBehind() const {
    return {std::filesystem::directory_iterator(temporary), std::filesystem::directory_iterator()};
  }

  // Declared first, because the two paths below are built from it.
  TempFolder folder;
  std::filesystem::path temporary = folder.Path() / "temporary";
  std::filesystem::path log = folder.Path() / "log";
};

TEST_F(PilotTest, RefusesNumbersOutOfRangeInOneLine) {
  // 18446744073709551616 is 2^64, one more than the largest 64-bit unsigned number.
  const Words cases[] = {
      {"--seed=-1", "script"},      {"--seed=18446744073709551616", "script"},
      {"--seed=7x", "script"},      {"monkey", "--minutes=nan"},
      {"monkey", "--minutes=inf"},  {"monkey", "--minutes=0"},
      {"monkey", "--minutes=-0.5"},
  };
  for (const Words& options : cases) {
    SCOPED_TRACE(testing::PrintToString(options));
    EXPECT_EQ(Start(options).Wait(), 2);
    // The seed cases begin with the option itself, the others with the word "monkey", so the first
    // word tells which option the complaint must name.
    const std::string option = options[0].starts_with("--") ? "--seed" : "--minutes";
    // The pattern has to match the whole log, so the single newline at its end rules out a second
    // line. Each start empties the log, so earlier complaints do not add up.
    EXPECT_THAT(ContentOf(log), testing::MatchesRegex("rotwall-pilot: " + option + " takes [^\n]*\n"));
  }
  EXPECT_THAT(LeftBehind(), testing::IsEmpty());
}

TEST_F(PilotTest, LeavesNoTemporaryFolderWhenItFailsOrIsEnded) {
  // Directories cannot be created under /proc, not even by root, so this run fails wherever the
  // test is run.
  EXPECT_EQ(Start({"gallery", "/proc/no/such/folder"}).Wait(), 1);
  EXPECT_THAT(LeftBehind(), testing::IsEmpty());

  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    Process pilot = Start({"monkey", "--minutes=1000"});
    // The size is checked first, since front() needs an element. The folder is listed anew on each
    // attempt.
    ASSERT_TRUE(Eventually([&] { return LeftBehind().size() == 1 && Playing(LeftBehind().front()); }));
    // -1 means death by the signal itself. A pilot that cleaned up and then called exit would give
    // a status of 0 or more.
    EXPECT_EQ(pilot.Terminate(signal), -1) << "the signal should end it as it would have at once";
    EXPECT_THAT(LeftBehind(), testing::IsEmpty());
  }
}

TEST_F(PilotTest, RemovesTheFolderOfARunKilledOutrightOnItsNextRun) {
  Process killed = Start({"monkey", "--minutes=1000"});
  ASSERT_TRUE(Eventually([&] { return LeftBehind().size() == 1 && Playing(LeftBehind().front()); }));
  // The path is noted while this is still the one entry, so that its removal can be told from that
  // of others.
  const std::filesystem::path killedFolder = LeftBehind().front();
  // SIGKILL cannot be caught, so the pilot has no chance to clean up and its folder stays for the
  // next run.
  killed.Terminate(SIGKILL);

  // A player's data folder that happens to stand among them, with nobody playing it, is no run's.
  const std::filesystem::path players = temporary / "rotwall-abc123";
  std::filesystem::create_directory(players);
  // The two files make the folder look like a run's own, with a lock file and a save, but no
  // process holds the lock.
  for (const char* file : {"rotwall.lock", "jxrwdat82"}) std::ofstream(players / file).put('\n');

  Process playing = Start({"monkey", "--minutes=1000"});
  ASSERT_TRUE(Eventually([&] {
    // The two folders left are the player's and the new run's. Requiring a save in both shows that
    // the new run has got going, since the player's has one from the start.
    return !std::filesystem::exists(killedFolder) && LeftBehind().size() == 2 &&
           std::ranges::all_of(LeftBehind(), Playing);
  }));
  EXPECT_EQ(playing.Terminate(SIGTERM), -1);
  // The new run takes its own folder away when it is ended, and the player's must survive both
  // clean-ups.
  EXPECT_THAT(LeftBehind(), testing::ElementsAre(players));
}

TEST_F(PilotTest, MakesNoTemporaryFolderForAGivenDataFolder) {
  const std::filesystem::path data = folder.Path() / "data";
  Process pilot = Start({"--data-dir", data.string(), "monkey", "--minutes=1000"});
  ASSERT_TRUE(Eventually([&] { return Playing(data); }));
  // The check is made while the pilot is still running, so an empty folder means that none was
  // made, not that one was removed. The pilot is ended by its destructor.
  EXPECT_THAT(LeftBehind(), testing::IsEmpty());
}

}  // namespace
