/*
 * Tests the file service in throwaway folders: where saved data goes, what may be read, how a
 * write replaces a file, what becomes of leftovers and damaged files, and where assets are found.
 * The writable folder and the asset root are kept for the whole process; setting either to an
 * empty string makes the service look for its default again. Tests that change the environment do
 * it first and then ask for that new search. EnvGuard puts the variables back afterwards.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <pwd.h>

#include "fixtures.h"

namespace {

namespace files = bg::files;
using bg::test::ScratchDir;

// Restores an environment variable when the test ends.
class EnvGuard {
 public:
  // Keeps a copy of the old value and notes whether there was one, since a variable that was unset
  // has to be unset again and not left empty.
  explicit EnvGuard(const char* name) : name_(name) {
    const char* v = std::getenv(name);
    had_ = v != nullptr;
    if (had_) old_ = v;
  }
  ~EnvGuard() { had_ ? ::setenv(name_, old_.c_str(), 1) : ::unsetenv(name_); }
  // Null unsets the variable, which is how the tests ask for the case without it.
  void set(const char* value) { value ? ::setenv(name_, value, 1) : ::unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive the guard; the tests pass literals.
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(FilesTest, WritableDirFollowsXdgAndIsCreated) {
  ScratchDir dir;
  EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
  // Neither folder exists yet, so finding one below means that the service made it, parents
  // included.
  const std::string data = dir.path() + "/data", user = dir.path() + "/user";
  struct Case {
    const char* name;
    const char* xdg;
    std::string expected;
  } cases[] = {
      {"XDG_DATA_HOME set", data.c_str(), data + "/backgammon/"},
      {"XDG_DATA_HOME unset", nullptr, user + "/.local/share/backgammon/"},
      {"relative XDG_DATA_HOME is ignored", "relative/dir", user + "/.local/share/backgammon/"},
  };
  // HOME points into the scratch folder before the first case, so the defaults never touch the
  // real home.
  home.set(user.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Has to come before the reset below, which makes the service work out the folder again from
    // the variables.
    xdg.set(c.xdg);
    files::setWritableDir("");  // back to the default
    EXPECT_EQ(files::writableDir(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  files::setWritableDir(dir.path() + "/own");
  // The path comes back with a slash at its end although it was given without one; callers can add
  // a file name directly.
  EXPECT_EQ(files::writableDir(), dir.path() + "/own/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/own"));
}

// Without HOME or XDG_DATA_HOME the home folder comes from the user database,
// never from a folder other users can write to.
TEST(FilesTest, WritableDirWithoutHomeUsesTheUserDatabase) {
  EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
  xdg.set(nullptr);
  home.set(nullptr);
  const passwd* me = ::getpwuid(::getuid());
  // The expected path is built from this entry, so without an absolute home folder there is
  // nothing to compare with.
  if (!me || !me->pw_dir || me->pw_dir[0] != '/') GTEST_SKIP() << "no home folder in the user database";
  ScratchDir dir;
  files::setWritableDir("");
  const std::string dataDir = files::writableDir();
  // The answer is already kept in dataDir, so the service can be pointed at the scratch folder at
  // once.
  files::setWritableDir(dir.path());  // nothing else writes into the real home
  // A slash is added only where the home folder lacks one: "/home/x" and "/home/x/" both give
  // "/home/x/.local/share/backgammon/".
  EXPECT_EQ(dataDir, std::string(me->pw_dir) + (std::string(me->pw_dir).back() == '/' ? "" : "/") +
                         ".local/share/backgammon/");
}

// The last resort without any home folder: a folder in a shared parent that
// nobody else can have planted or opened.
TEST(FilesTest, PrivateFolderIsOursAloneOrRefused) {
  // The folder's name carries the user's number, so two users of one shared parent do not get in
  // each other's way.
  const std::string own = "backgammon-" + std::to_string(::getuid());
  const struct {
    const char* name;
    // Puts something in the folder's place before the service looks there. The open folder gets
    // its mode by a separate chmod, as the process's umask can take bits away from the mode given
    // to mkdir.
    std::function<void(const std::string&)> plant;
    bool usable;
  } cases[] = {
      {"made now", [](const std::string&) {}, true},
      {"ours already", [](const std::string& d) { ::mkdir(d.c_str(), 0700); }, true},
      {"open to others", [](const std::string& d) { ::mkdir(d.c_str(), 0700), ::chmod(d.c_str(), 0777); }, false},
      {"a symlink", [](const std::string& d) { std::filesystem::create_symlink("/tmp", d); }, false},
      {"a file", [](const std::string& d) { bg::test::writeBytes(d, "x"); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir parent;
    c.plant(parent.file(own));
    std::string problem;
    const std::string dir = files::privateDirIn(parent.path(), problem);
    // A refusal gives an empty path and a reason, a usable folder gives its path and no reason;
    // the two must never both be filled or both be empty.
    EXPECT_EQ(dir, c.usable ? parent.file(own) + "/" : "");
    EXPECT_EQ(problem.empty(), c.usable) << problem;
    if (c.usable) {
      struct stat st {};
      ASSERT_EQ(::lstat(dir.c_str(), &st), 0);
      // The mode must be exactly 0700, whether the service made the folder or found it.
      EXPECT_EQ(st.st_mode & 0777, 0700u);
    }
  }
}

TEST(FilesTest, ReadFileTakesOnlyRegularFilesUpToTheCap) {
  ScratchDir dir;
  bg::test::writeBytes(dir.file("ten"), "0123456789");
  bg::test::writeBytes(dir.file("empty"), "");
  // Opening a pipe for reading normally waits for a writer, and there is none here, so reading it
  // blindly would hang the test.
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  // A device that never ends, reached through a link. The link to "ten" is accepted, so what
  // counts is the kind of file the link leads to, not that it is a link.
  std::filesystem::create_symlink("/dev/zero", dir.file("zero"));
  std::filesystem::create_symlink(dir.file("ten"), dir.file("link"));
  std::filesystem::create_directory(dir.file("folder"));
  const struct {
    const char* name;
    size_t cap;
    bool ok;
    const char* why;
  } cases[] = {
      {"ten", 10, true, ""},
      {"ten", 9, false, "larger than 9 bytes"},
      {"empty", 10, true, ""},
      {"link", 10, true, ""},
      {"missing", 10, false, files::kNoSuchFile},
      {"fifo", 10, false, "not a regular file"},  // refused at once, not waited on
      {"zero", 10, false, "not a regular file"},
      {"folder", 10, false, "not a regular file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled beforehand to show that a failed read empties the output and does not leave old
    // content that could be taken for the file's.
    std::string out = "stale", why;
    EXPECT_EQ(files::readFile(dir.file(c.name), out, c.cap, why), c.ok);
    EXPECT_EQ(out, c.ok && std::string(c.name) != "empty" ? "0123456789" : "");
    if (!c.ok) {
      EXPECT_EQ(why, c.why);
    }
  }
}

TEST(FilesTest, StaleTemporariesOfOurFilesAreRemoved) {
  ScratchDir dir;
  // An hour is old enough for a temporary to count as left behind.
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  const struct {
    const char* name;
    bool old;
    bool removed;
  } cases[] = {
      {"zavriInfo.dat.a1B2c3", true, true},
      {"store.json.XyZ123", true, true},
      {"store.json.Fresh1", false, false},  // a write may still be running
      {"zavriInfo.dat", true, false},
      {"zavriInfo.dat.abc", true, false},
      {"other.dat.a1B2c3", true, false},
      {"store.json.a-b_c.", true, false},
  };
  for (const auto& c : cases) {
    bg::test::writeBytes(dir.file(c.name), "x");
    // Set after the content is written, because writing would make the file new again.
    if (c.old) std::filesystem::last_write_time(dir.file(c.name), old);
  }
  // One call sees all the files together, and its result is the number removed.
  EXPECT_EQ(files::removeStaleTemporaries(dir.path(), {"zavriInfo.dat", "store.json"}), 2);
  for (const auto& c : cases) EXPECT_EQ(std::filesystem::exists(dir.file(c.name)), !c.removed) << c.name;
}

TEST(FilesTest, MoveAsideNeverOverwritesAnEarlierCopy) {
  ScratchDir dir;
  const std::string path = dir.file("store.json");
  // The same path is damaged twice. The first copy takes ".damaged"; the second finds that name in
  // use and takes ".damaged-2".
  for (const char* content : {"one", "two"}) {
    bg::test::writeBytes(path, content);
    EXPECT_NE(files::moveAside(path), "");
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(bg::test::readBytes(path + ".damaged"), "one");
  EXPECT_EQ(bg::test::readBytes(path + ".damaged-2"), "two");
  // With nothing to move the result is empty, which a caller can tell from the new path of a
  // successful move.
  EXPECT_EQ(files::moveAside(dir.file("missing")), "");
}

TEST(FilesTest, AssetPathFindsOnlyExistingFiles) {
  ScratchDir dir;
  bg::test::writeBytes(dir.file("ingame/board.png"), "png");
  files::setAssetRoot(dir.path());
  // As with the writable folder, the root gets its closing slash from the service.
  EXPECT_EQ(files::assetRoot(), dir.path() + "/");
  EXPECT_EQ(files::assetPath("ingame/board.png"), dir.path() + "/ingame/board.png");
  EXPECT_EQ(files::assetPath("ingame/missing.png"), "");
  EXPECT_EQ(files::assetPath("ingame"), "");  // a directory is not a file
  EXPECT_EQ(files::assetPath(""), "");
  // Downloaded images are named by their full path.
  bg::test::writeBytes(dir.file("cache/icon.webp"), "webp");
  // A full path is returned as it is and not joined to the asset root.
  EXPECT_EQ(files::assetPath(dir.file("cache/icon.webp")), dir.file("cache/icon.webp"));
  EXPECT_TRUE(files::exists(dir.file("cache/icon.webp")));
  EXPECT_FALSE(files::exists(dir.file("cache")));
}

TEST(FilesTest, AssetRootComesFromTheEnvironmentOrTheExecutable) {
  ScratchDir dir;
  EnvGuard env("BG_ASSET_DIR");
  env.set(dir.path().c_str());
  // The variable is set before this, as the empty root starts the search that reads it.
  files::setAssetRoot("");  // search again
  EXPECT_EQ(files::assetRoot(), dir.path() + "/");

  const std::string built = bg::test::builtAssets();
  if (built.empty()) GTEST_SKIP() << "the asset tree was not built";
  // This program runs from build/tests/services, whatever the working directory.
  env.set(nullptr);
  // With the variable gone the search has to start from the place of the executable.
  files::setAssetRoot("");
  // The built path is brought into its plain form, without links or "..", before it is compared
  // with the root that was found.
  const std::string expected = std::filesystem::weakly_canonical(built).string() + "/";
  EXPECT_EQ(files::assetRoot(), expected);
  EXPECT_EQ(files::assetPath("snd/dice.ogg"), expected + "snd/dice.ogg");
}

TEST(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
  // Unsynced writes skip only the disk syncs: the rename is the same.
  for (files::Survives survives : {files::Survives::MachineCrash, files::Survives::ProgramCrash}) {
    ScratchDir dir;
    const std::string path = dir.file("data.bin");
    // The old content is longer than the new, so a write over the old bytes would leave a tail
    // behind.
    bg::test::writeBytes(path, "a much longer old content");
    // The length is given because of the zero byte inside: 3 letters, the zero and 5 letters make
    // 9 bytes, while a plain C string would end after "new".
    ASSERT_TRUE(files::writeFileAtomic(path, std::string("new\0bytes", 9), survives));
    EXPECT_EQ(bg::test::readBytes(path), std::string("new\0bytes", 9));
    // Only data.bin may be there afterwards; a temporary that was not renamed would make it two.
    int entries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists();
    EXPECT_EQ(entries, 1);

    // A missing folder is not created for the write, and a path that ends in a slash names no
    // file: both report failure.
    EXPECT_FALSE(files::writeFileAtomic(dir.file("no/such/dir/data.bin"), "x", survives));
    EXPECT_FALSE(files::writeFileAtomic(dir.path() + "/", "x", survives));
  }
}

}  // namespace
