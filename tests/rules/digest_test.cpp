// The digests against published FNV-1a values: stored names and check lines
// depend on them staying exactly these.
#include <gtest/gtest.h>

#include "rules/digest.h"

namespace {

TEST(Digest, PublishedValues) {
  const struct {
    const char* text;
    uint32_t h32;
    uint64_t h64;
  } cases[] = {
      {"", 0x811c9dc5u, 0xcbf29ce484222325ull},
      {"a", 0xe40c292cu, 0xaf63dc4c8601ec8cull},
      {"foobar", 0xbf9cf968u, 0x85944171f73967e8ull},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fnv1a32(c.text), c.h32) << c.text;
    EXPECT_EQ(fnv1a64(c.text), c.h64) << c.text;
  }
  EXPECT_NE(fnv1a32(std::string_view("a\0b", 3)), fnv1a32("a")) << "every byte counts, a zero too";
}

}  // namespace
