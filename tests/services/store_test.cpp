/*
 * Checks how Store keeps typed values in a JSON file: what a reload gives back, what becomes of a
 * file it cannot read, and how the shared instance picks its path. A reload is played by building
 * a new Store on the same path, so the value has to come from disk and not from the first object's
 * memory.
 */
#include "platform/store.h"

#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/files.h"

namespace {

using bg::Store;
using bg::test::ScratchDir;

TEST(StoreTest, ValuesSurviveIntoAFreshInstance) {
  ScratchDir dir;
  const std::string path = dir.file("store.json");
  {
    Store store(path);
    store.setString("AGREE_SAVETIME", "1766476800");
    store.setInt("POLICY_VER", 20220101);
    store.setInt("NEGATIVE", -7);
    store.setBool("FLAG", true);
    // Flushed by hand because a write made on closing has no result a test could check.
    ASSERT_TRUE(store.flush());
  }
  Store again(path);
  EXPECT_FALSE(again.damagedOnLoad());
  EXPECT_EQ(again.getString("AGREE_SAVETIME"), "1766476800");
  EXPECT_EQ(again.getInt("POLICY_VER"), 20220101);
  EXPECT_EQ(again.getInt("NEGATIVE"), -7);
  EXPECT_TRUE(again.getBool("FLAG"));
  // Missing keys and keys of another type give the default.
  EXPECT_EQ(again.getInt("CDN_CHKDAY"), 0);
  EXPECT_EQ(again.getInt("CDN_CHKDAY", 7), 7);
  EXPECT_EQ(again.getString("POLICY_VER", "none"), "none");
  // The stored text is all digits, yet it is not converted: a string read as an int gives the
  // default, here -1.
  EXPECT_EQ(again.getInt("AGREE_SAVETIME", -1), -1);
  EXPECT_FALSE(again.getBool("POLICY_VER"));
}

TEST(StoreTest, ValuesSetButNotFlushedAreWrittenWhenTheStoreCloses) {
  ScratchDir dir;
  { Store(dir.file("store.json")).setInt("CDN_CHKDAY", 3); }
  // The unnamed Store above dies at the end of its statement, so its closing write is done before
  // this one opens the file.
  EXPECT_EQ(Store(dir.file("store.json")).getInt("CDN_CHKDAY"), 3);
}

TEST(StoreTest, DamagedFileReadsEmptyAndIsKeptAside) {
  const char* damaged[] = {
      "{\"POLICY_VER\": 2022",     // cut off mid-write by another program
      "not json at all",
      "[1, 2, 3]",                 // valid JSON, not an object
      "",
      "{\"A\": 1} trailing",
      "\xff\xfe\x00\x01",
      "{\"CDN\xffY\": 1, \"CDN\xfbY\": 2}",  // not UTF-8: written back, the two keys would be one
      "{\"AGREE_SAVETIME\": \"17\xb1\"}",      // a value that would not read back as it was
      nullptr,  // nested past JsonCpp's limit, which throws
  };
  for (const char* text : damaged) {
    // The nullptr entry stands for 5000 opening and 5000 closing brackets, too long to spell out
    // in the table.
    const std::string content = text ? text : std::string(5000, '[') + std::string(5000, ']');
    SCOPED_TRACE(content.substr(0, 20));
    ScratchDir dir;
    const std::string path = dir.file("store.json");
    bg::test::writeBytes(path, content);
    Store store(path);
    EXPECT_TRUE(store.damagedOnLoad());
    // A default of -1 tells "no value" apart from a stored 0.
    EXPECT_EQ(store.getInt("POLICY_VER", -1), -1);
    store.setInt("POLICY_VER", 1);
    ASSERT_TRUE(store.flush());
    // The flush has put a new file at path by now, so the old bytes can only be found in the copy,
    // unchanged.
    EXPECT_EQ(bg::test::readBytes(path + ".damaged"), content);
    EXPECT_EQ(Store(path).getInt("POLICY_VER"), 1);
  }
}

TEST(StoreTest, ASecondDamagedFileKeepsTheFirstCopy) {
  ScratchDir dir;
  const std::string path = dir.file("store.json");
  // Each round damages the same path again; the copies must take the next free suffix, none, then
  // -2, then -3, and not overwrite an earlier one.
  for (const char* content : {"first", "second", "third"}) {
    bg::test::writeBytes(path, content);
    EXPECT_TRUE(Store(path).damagedOnLoad());
  }
  EXPECT_EQ(bg::test::readBytes(path + ".damaged"), "first");
  EXPECT_EQ(bg::test::readBytes(path + ".damaged-2"), "second");
  EXPECT_EQ(bg::test::readBytes(path + ".damaged-3"), "third");
}

TEST(StoreTest, FailedFlushKeepsValuesInMemory) {
  ScratchDir dir;
  // A plain file as the parent makes the write fail for root too, which permission bits would not.
  bg::test::writeBytes(dir.file("plain-file"), "x");
  Store store(dir.file("plain-file/store.json"));  // its directory is a file
  store.setInt("POLICY_VER", 5);
  EXPECT_FALSE(store.flush());
  EXPECT_EQ(store.getInt("POLICY_VER"), 5);
}

TEST(StoreTest, SharedStoreFollowsTheWritableDirectory) {
  ScratchDir first, second;
  bg::files::setWritableDir(first.path());
  Store::shared().setInt("POLICY_VER", 11);
  ASSERT_TRUE(Store::shared().flush());
  EXPECT_EQ(Store::shared().path(), first.path() + "/store.json");
  bg::files::setWritableDir(second.path());
  // The second directory has no store file yet, so 0 shows that the 11 held for the first one was
  // dropped.
  EXPECT_EQ(Store::shared().getInt("POLICY_VER"), 0);
  bg::files::setWritableDir(first.path());
  EXPECT_EQ(Store::shared().getInt("POLICY_VER"), 11);
}

}  // namespace
