/*
 * Checks infoRead and infoWrite, which move four global settings to and from a four-byte file, one
 * byte each. The tests set the globals, call the two functions and compare both the globals and
 * the raw bytes on disk. The path is itself a global, g_strInfoName: the table test sets it
 * directly, the others let the first infoRead fill it in. Since all this state outlives a test,
 * the fixture resets it around each one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "../services/fixtures.h"
#include "platform/files.h"
#include "settings/settings.h"

namespace {

using bg::test::readBytes;
using bg::test::ScratchDir;
using bg::test::writeBytes;
using Fields = std::array<int, 4>;  // sound, agree, local wins, tutorial
// Where the save file is: a plain path, under a plain file (nothing can be opened),
// taken by a directory (opens, but cannot be read) or by a FIFO (would block).
enum Where { Plain, UnderAFile, ADirectory, AFifo };

// Widened to int so that a mismatch is printed as numbers, not as characters.
Fields fields() { return {ex_cSound, ex_cAgree, ex_cLocalWin, ex_cTutorial}; }

void setFields(const Fields& f) {
  ex_cSound = static_cast<uint8_t>(f[0]);
  ex_cAgree = static_cast<uint8_t>(f[1]);
  ex_cLocalWin = static_cast<uint8_t>(f[2]);
  ex_cTutorial = static_cast<uint8_t>(f[3]);
}

// Gives each test its own writable directory and an empty file name, so that infoRead has to work
// out the path anew. TearDown also removes the rename hook, which may hold references to a
// finished test's locals, and puts back the first-start values {1, 0, 0, 0}.
class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bg::files::setWritableDir(dir_.path());
    g_strInfoName.clear();
  }
  void TearDown() override {
    bg::files::setBeforeRenameHook({});
    g_strInfoName.clear();
    setFields({1, 0, 0, 0});
  }
  ScratchDir dir_;
};

TEST_F(SaveFileTest, ReadAndWriteFollowTheFourByteLayout) {
  struct Case {
    const char* name;
    std::optional<std::string> file;  // content before the start, none = no file
    Where where;
    int read;
    Fields after;  // settings after infoRead (they start as {1, 0, 0, 0})
    std::optional<std::string> written;  // file after infoWrite, none = write fails
  };
  // Contents with zero bytes need an explicit length, or the string would end at the first one. A
  // short file counts as padded with zeros: 01 01 05 reads as {1, 1, 5, 0} and is written back as
  // 01 01 05 00. Extra bytes are dropped at a length of 7, but a file of 5000 is refused and the
  // settings stay as they were.
  const Case cases[] = {
      {"first start", std::nullopt, Plain, 0, {1, 0, 0, 0}, std::string("\x01\x00\x00\x00", 4)},
      {"one byte 00", std::string("\x00", 1), Plain, 1, {0, 0, 0, 0}, std::string(4, '\0')},
      {"empty file turns sound off", std::string(), Plain, 1, {0, 0, 0, 0}, std::string(4, '\0')},
      {"three bytes", std::string("\x01\x01\x05", 3), Plain, 1, {1, 1, 5, 0}, std::string("\x01\x01\x05\x00", 4)},
      {"longer file is cut to four bytes", std::string("\x01\x02\x05\x01\xff\xff\xff", 7), Plain, 1,
       {1, 2, 5, 1}, std::string("\x01\x02\x05\x01", 4)},
      {"values taken without range checks", std::string("\x07\xff\x09\x02", 4), Plain, 1, {7, 255, 9, 2},
       std::string("\x07\xff\x09\x02", 4)},
      {"unwritable directory", std::nullopt, UnderAFile, 0, {1, 0, 0, 0}, std::nullopt},
      {"unreadable file", std::nullopt, ADirectory, 0, {1, 0, 0, 0}, std::nullopt},
      {"a FIFO is refused, then replaced", std::nullopt, AFifo, 0, {1, 0, 0, 0}, std::string("\x01\x00\x00\x00", 4)},
      {"far too long a file is not ours", std::string(5000, '\x02'), Plain, 0, {1, 0, 0, 0},
       std::string("\x01\x00\x00\x00", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    std::string path = dir.file("zavriInfo.dat");
    if (c.where == UnderAFile) {
      writeBytes(dir.file("plain"), "x");
      path = dir.file("plain/zavriInfo.dat");
    }
    if (c.where == ADirectory) std::filesystem::create_directory(path);
    // Opening a FIFO that has no writer blocks, so a read that failed to refuse it would hang
    // here.
    if (c.where == AFifo) {
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    }
    if (c.file) writeBytes(path, *c.file);
    g_strInfoName = path;
    // Each case starts from the same values, so a refused read must show exactly these.
    setFields({1, 0, 0, 0});
    EXPECT_EQ(infoRead(), c.read);
    EXPECT_EQ(fields(), c.after);
    EXPECT_EQ(infoWrite(), c.written ? 1 : 0);
    if (c.written) {
      EXPECT_EQ(readBytes(path), *c.written);
    }
    EXPECT_EQ(fields(), c.after);  // a failed write changes nothing in memory
  }
}

TEST_F(SaveFileTest, FirstReadNamesTheFileInTheWritableDirectory) {
  EXPECT_EQ(infoWrite(), 0);  // nothing to write to before the first read
  EXPECT_FALSE(bg::files::exists(dir_.file("zavriInfo.dat")));
  EXPECT_EQ(infoRead(), 0);
  EXPECT_EQ(g_strInfoName, dir_.path() + "/zavriInfo.dat");
  ex_cTutorial = 1;
  EXPECT_EQ(infoWrite(), 1);
  // Zeroed first, so that both the sound and the tutorial value must come from the file.
  setFields({0, 0, 0, 0});
  EXPECT_EQ(infoRead(), 1);
  EXPECT_EQ(fields(), (Fields{1, 0, 0, 1}));
}

TEST_F(SaveFileTest, WriteInterruptedBeforeTheRenameKeepsTheOldFileWhole) {
  const std::string path = dir_.file("zavriInfo.dat");
  const std::string old("\x01\x01\x05\x01", 4);
  writeBytes(path, old);
  // This read also fills in g_strInfoName, which the writes below need.
  ASSERT_EQ(infoRead(), 1);
  ex_cSound = 0;

  std::string seen;
  // The hook is called with the temporary file's path once its content is written; returning false
  // gives up before the rename.
  bg::files::setBeforeRenameHook([&](const std::string& temp) {
    seen = readBytes(temp);
    // A rename replaces the target in one step only within one file system, so the temporary file
    // must sit beside it.
    EXPECT_EQ(std::filesystem::path(temp).parent_path(), std::filesystem::path(dir_.path()));
    return false;  // the process dies here
  });
  EXPECT_EQ(infoWrite(), 0);
  EXPECT_EQ(seen, std::string("\x00\x01\x05\x01", 4));  // the new bytes were all written
  EXPECT_EQ(readBytes(path), old);
  ex_cSound = 1;
  ASSERT_EQ(infoRead(), 1);
  EXPECT_EQ(fields(), (Fields{1, 1, 5, 1}));

  // With the hook gone the same write goes through.
  bg::files::setBeforeRenameHook({});
  ex_cSound = 0;
  EXPECT_EQ(infoWrite(), 1);
  EXPECT_EQ(readBytes(path), std::string("\x00\x01\x05\x01", 4));
  int entries = 0;
  // Adds 1 for each entry, so a temporary file left by either the interrupted or the finished
  // write would make it 2.
  for (const auto& e : std::filesystem::directory_iterator(dir_.path())) entries += e.exists();
  EXPECT_EQ(entries, 1);  // no temporary file left behind
}

}  // namespace
