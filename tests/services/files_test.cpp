/*
 * Runs the writable directory, the asset lookup and the atomic write against real scratch
 * directories. The writable directory and the asset root are settings that outlive a test, so each
 * test sets the one it depends on, and an empty string sends the module back to working out its
 * default. Changes to the environment go through a guard that puts the old value back at the end
 * of the test.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "fixtures.h"

namespace {

namespace files = bg::files;
using bg::test::ScratchDir;

// Restores an environment variable when the test ends.
class EnvGuard {
 public:
  // Whether the variable existed is kept apart from its text, since an unset variable and an empty
  // one have to be restored differently. Only the pointer to the name is kept, so the name must
  // outlive the guard, as the literals used here do.
  explicit EnvGuard(const char* name) : name_(name) {
    const char* v = std::getenv(name);
    had_ = v != nullptr;
    if (had_) old_ = v;
  }
  ~EnvGuard() { had_ ? ::setenv(name_, old_.c_str(), 1) : ::unsetenv(name_); }
  // A null value removes the variable, which is how a table row asks for the unset case.
  void set(const char* value) { value ? ::setenv(name_, value, 1) : ::unsetenv(name_); }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

TEST(FilesTest, WritableDirFollowsXdgAndIsCreated) {
  ScratchDir dir;
  EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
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
  // HOME points into the scratch directory, so the two fallback rows create their .local/share
  // tree there and not in the real home.
  home.set(user.c_str());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    xdg.set(c.xdg);
    files::setWritableDir("");  // back to the default
    EXPECT_EQ(files::writableDir(), c.expected);
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
  // A directory set by hand gains only the closing slash, not the backgammon folder that the
  // defaults add.
  files::setWritableDir(dir.path() + "/own");
  EXPECT_EQ(files::writableDir(), dir.path() + "/own/");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() + "/own"));
}

TEST(FilesTest, AssetPathFindsOnlyExistingFiles) {
  ScratchDir dir;
  bg::test::writeBytes(dir.file("ingame/board.png"), "png");
  files::setAssetRoot(dir.path());
  EXPECT_EQ(files::assetRoot(), dir.path() + "/");
  EXPECT_EQ(files::assetPath("ingame/board.png"), dir.path() + "/ingame/board.png");
  EXPECT_EQ(files::assetPath("ingame/missing.png"), "");
  EXPECT_EQ(files::assetPath("ingame"), "");  // a directory is not a file
  EXPECT_EQ(files::assetPath(""), "");
  // Downloaded images are named by their full path.
  bg::test::writeBytes(dir.file("cache/icon.webp"), "webp");
  EXPECT_EQ(files::assetPath(dir.file("cache/icon.webp")), dir.file("cache/icon.webp"));
  EXPECT_TRUE(files::exists(dir.file("cache/icon.webp")));
  EXPECT_FALSE(files::exists(dir.file("cache")));
}

TEST(FilesTest, AssetRootComesFromTheEnvironmentOrTheExecutable) {
  ScratchDir dir;
  EnvGuard env("BG_ASSET_DIR");
  env.set(dir.path().c_str());
  files::setAssetRoot("");  // search again
  EXPECT_EQ(files::assetRoot(), dir.path() + "/");

  const std::string built = bg::test::builtAssets();
  // The skip returns from the test here, when the environment half has already been checked.
  if (built.empty()) GTEST_SKIP() << "the asset tree was not built";
  // This program runs from build/tests/services, whatever the working directory.
  env.set(nullptr);
  files::setAssetRoot("");
  // The comparison is textual, so links and ".." parts in the built path are resolved first.
  const std::string expected = std::filesystem::weakly_canonical(built).string() + "/";
  EXPECT_EQ(files::assetRoot(), expected);
  EXPECT_EQ(files::assetPath("snd/dice.ogg"), expected + "snd/dice.ogg");
}

TEST(FilesTest, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
  ScratchDir dir;
  const std::string path = dir.file("data.bin");
  bg::test::writeBytes(path, "a much longer old content");
  // The length 9 keeps what follows the embedded zero: three letters, the zero and five more. The
  // old content has 25 bytes, so a write that did not replace the whole file would leave a tail.
  ASSERT_TRUE(files::writeFileAtomic(path, std::string("new\0bytes", 9)));
  EXPECT_EQ(bg::test::readBytes(path), std::string("new\0bytes", 9));
  int entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.exists();
  EXPECT_EQ(entries, 1);

  std::string back;
  EXPECT_TRUE(files::readFile(path, back));
  EXPECT_EQ(back.size(), 9u);
  EXPECT_FALSE(files::readFile(dir.file("none"), back));
  // Missing parent directories are not created by the write; the call just fails.
  EXPECT_FALSE(files::writeFileAtomic(dir.file("no/such/dir/data.bin"), "x"));
  EXPECT_FALSE(files::writeFileAtomic(dir.path() + "/", "x"));
}

}  // namespace
