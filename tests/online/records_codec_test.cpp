// The records' texts come from the network: what is not well formed is refused.
#include <gtest/gtest.h>

#include "online/records.h"

namespace {

using namespace online;

TEST(RecordsTexts, StatisticsResultsAndTheTopTenRoundTripAndRefuseWhatIsMalformed) {
  Statistics s{7, 3, {1, 0, 0, 1, 0, 1}};
  EXPECT_EQ(decodeStatistics(encodeStatistics(s)), s);
  EXPECT_EQ(encodeStatistics(s), "stats 7 3 1 0 0 1 0 1");
  auto r = decodeResult(encodeResult({"ab12", 3, true}));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->matchId, "ab12");
  EXPECT_EQ(r->game, 3);
  EXPECT_TRUE(r->won);
  EXPECT_EQ(decodeTop(encodeTop({{"ann", 4}, {"bob", 2}})), (std::vector<LeaderRow>{{"ann", 4}, {"bob", 2}}));
  EXPECT_EQ(decodeTop("top"), std::vector<LeaderRow>{});

  for (const char* bad : {"", "stats", "stats 1 2 0 0 0 0 0", "stats -1 2 0 0 0 0 0 0", "stats 1 2 0 0 0 0 0 2",
                          "stats 1 2 0 0 0 0 0 0 0", "stats 99999999999 0 0 0 0 0 0 0", "stats x 2 0 0 0 0 0 0"})
    EXPECT_FALSE(decodeStatistics(bad)) << bad;
  for (const char* bad : {"result", "result ab 1", "result a.b 1 win", "result ab 0 win", "result ab 1 draw",
                          "result ab -1 win", "result ab 1 win extra"})
    EXPECT_FALSE(decodeResult(bad)) << bad;
  for (const char* bad : {"", "tops\nann 1", "top\nann", "top\nann -1", "top\nan.n 1", "top\nann 1 2"})
    EXPECT_FALSE(decodeTop(bad)) << bad;
}

TEST(RecordsTexts, ARowTakesItsPlaceAmongTheBestAndOnlyTenStay) {
  std::vector<LeaderRow> top;
  for (int k = 0; k < 10; ++k) top = withRow(top, {"p" + std::to_string(k), 10 + k});
  ASSERT_EQ(top.size(), 10u);
  EXPECT_EQ(top.front(), (LeaderRow{"p9", 19}));
  top = withRow(top, {"new", 5});  // below all ten: not kept
  EXPECT_EQ(top.back(), (LeaderRow{"p0", 10}));
  top = withRow(top, {"p0", 30});  // a player moves up, and is not listed twice
  EXPECT_EQ(top.front(), (LeaderRow{"p0", 30}));
  EXPECT_EQ(top.size(), 10u);
  top = withRow(top, {"p0", 29});  // a late update with an older count
  EXPECT_EQ(top.front(), (LeaderRow{"p0", 30}));
  top = withRow({{"bob", 2}}, {"amy", 2});  // ties by name
  EXPECT_EQ(top.front().name, "amy");
}

}  // namespace
