// Where the game keeps its files, and how a second copy is kept out of them.
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "engine/platform/folder_lock.h"
#include "engine/platform/system.h"
#include "pilot/temp_folder.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;

// Sets a variable, or unsets it for null, for as long as this lives.
class Variable {
 public:
  Variable(const char* name, const char* value) : name_(name) {
    // The old value is copied before Set runs, since setenv may overwrite what getenv points to.
    // An empty optional records that the variable was unset, which differs from set but empty.
    if (const char* before = std::getenv(name)) before_ = before;
    Set(value);
  }
  // A copy would put the old value back a second time, perhaps over a newer one.
  Variable(const Variable&) = delete;
  Variable& operator=(const Variable&) = delete;
  ~Variable() { Set(before_ ? before_->c_str() : nullptr); }

 private:
  void Set(const char* value) const { value ? setenv(name_, value, 1) : unsetenv(name_); }

  const char* name_;
  std::optional<std::string> before_;
};

// What SetDataFolder threw, or nothing.
std::string Refusal(const std::string& folder) {
  // Catches runtime_error alone, so a logic_error, which marks misuse and not a refusal, escapes
  // and fails the test.
  try {
    System::SetDataFolder(folder);
  } catch (const std::runtime_error& refusal) {
    return refusal.what();
  }
  return "";
}

std::filesystem::perms Permissions(const std::filesystem::path& path) { return status(path).permissions(); }

TEST(DataFolder, FollowsTheXdgRulesWhereEmptyOrRelativeMeansUnset) {
  struct Case {
    const char* dataHome;
    const char* home;
    std::string folder;
  };
  // A slash at the end of the data home is not doubled, and "~/data" counts as relative because
  // nothing expands the tilde. A relative data home falls back on HOME, and when HOME is no
  // absolute path either, the answer is empty.
  const Case cases[] = {
      {"/data", "/home/ann", "/data/rotwall/"},
      {"/data/", "/home/ann", "/data/rotwall/"},
      {"/data", nullptr, "/data/rotwall/"},
      {nullptr, "/home/ann", "/home/ann/.local/share/rotwall/"},
      {"", "/home/ann", "/home/ann/.local/share/rotwall/"},
      {"data", "/home/ann", "/home/ann/.local/share/rotwall/"},
      {"~/data", "/home/ann", "/home/ann/.local/share/rotwall/"},
      {"", "", ""},
      {nullptr, "home/ann", ""},
      {"data", "./", ""},
      {nullptr, nullptr, ""},
  };
  for (const auto& [dataHome, home, folder] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::pair(dataHome ? dataHome : "unset", home ? home : "unset")));
    const Variable setDataHome("XDG_DATA_HOME", dataHome);
    const Variable setHome("HOME", home);
    EXPECT_EQ(System::UsersDataFolder(), folder);
  }
}

TEST(DataFolder, IsMadePrivateToTheUser) {
  const TempFolder root;
  // None of the three folders exists yet, so the modes checked below are those they were created
  // with. The path is a temporary, which is enough because setenv copies it.
  const Variable dataHome("XDG_DATA_HOME", (root.Path() / "share/games").c_str());
  ASSERT_EQ(Refusal(""), "");
  EXPECT_EQ(System::DataFolder(), (root.Path() / "share/games/rotwall/").string());
  for (const char* made : {"share", "share/games", "share/games/rotwall"}) {
    EXPECT_EQ(Permissions(root.Path() / made), std::filesystem::perms::owner_all) << made;
  }
}

TEST(DataFolder, RefusesToPlayWhereItCannotKeepProgress) {
  const TempFolder root;
  // A plain file where a folder is needed makes creation fail with "Not a directory", whatever
  // rights the user has.
  std::ofstream(root.Path() / "file") << "in the way";
  const std::string throughFile = (root.Path() / "file/save/").string();

  const Variable noHome("HOME", "");
  const Variable noDataHome("XDG_DATA_HOME", "relative");
  EXPECT_THAT(Refusal(""), AllOf(HasSubstr("neither XDG_DATA_HOME nor HOME"), HasSubstr("--data-dir")));
  EXPECT_THAT(Refusal(throughFile),
              AllOf(HasSubstr("cannot make the data folder " + throughFile + " (Not a directory)"),
                    HasSubstr("no progress"), HasSubstr("--data-dir")));
  // After refusals alone, asking for the folder throws instead of giving an empty path that files
  // might be written to.
  EXPECT_THROW(System::DataFolder(), std::logic_error);
}

TEST(DataFolder, KeepsASecondHolderOutUntilTheFirstHasGone) {
  const TempFolder folder;
  // The optional lets the test release the first lock midway. Both holders live in one process, so
  // the lock must keep out a second holder there too, and not just another process.
  std::optional<FolderLock> first(std::in_place, folder.Path(), "lock");
  EXPECT_TRUE(first->Held());
  const FolderLock second(folder.Path(), "lock");
  EXPECT_TRUE(second.HeldElsewhere());

  first.reset();
  // Release leaves the file behind, so its presence says nothing about whether the folder is
  // taken.
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "lock"));
  EXPECT_TRUE(FolderLock(folder.Path(), "lock").Held());

  // The third outcome: a lock that couldn't be tried at all is neither held nor held elsewhere,
  // and Error tells why.
  const FolderLock nowhere(folder.Path() / "missing", "lock");
  EXPECT_FALSE(nowhere.Held() || nowhere.HeldElsewhere());
  EXPECT_EQ(nowhere.Error(), std::errc::no_such_file_or_directory);
}

TEST(DataFolder, IsLockedForAsLongAsTheGamePlaysIt) {
  const TempFolder folder;
  const std::string path = folder.Path().string() + "/";
  ASSERT_EQ(Refusal(path), "");
  EXPECT_TRUE(FolderLock(path, "rotwall.lock").HeldElsewhere());
  EXPECT_EQ(Refusal(path), "") << "a process may set its own folder again";

  const TempFolder other;
  // Moving to another folder must give up the lock on the one before.
  ASSERT_EQ(Refusal(other.Path()), "");
  EXPECT_TRUE(FolderLock(path, "rotwall.lock").Held()) << "the folder set before is free again";

  // Takes the lock as a second copy of the game would, and keeps it until the test ends, so the
  // refusal must come from the lock.
  const FolderLock otherCopy(path, "rotwall.lock");
  EXPECT_THAT(Refusal(path), AllOf(HasSubstr("already running on the data folder " + path), HasSubstr("--data-dir")));
}

}  // namespace
