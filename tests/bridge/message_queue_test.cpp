/*
 * Checks the queue that passes host messages to the game, along with the values the host sets
 * directly. Setters copy an array into a fixed-size message and append it; getMessage moves the
 * oldest one into ex_cGooMsg, where the game reads it. The queue is global, so the fixture empties
 * it on both sides of every test.
 */
#include "bridge/message_queue.h"

#include <gtest/gtest.h>

#include <vector>

#include "bridge/online_protocol.h"
#include "settings/settings.h"

namespace {

// Copies the message out of ex_cGooMsg, since the next getMessage overwrites that buffer.
GooMessage take() {
  getMessage();
  GooMessage m;
  for (int k = 0; k < kGooMsgSize; ++k) m[k] = ex_cGooMsg[k];
  return m;
}

class MessageQueueTest : public ::testing::Test {
 protected:
  void SetUp() override { messageClear(); }
  void TearDown() override { messageClear(); }
};

TEST_F(MessageQueueTest, EmptyQueueLeavesKindZero) {
  // A stale kind is planted first: with nothing queued, getMessage must reset it, or the game
  // would handle the old move again.
  ex_cGooMsg[0] = GOO_MOVE;
  getMessage();
  EXPECT_EQ(ex_cGooMsg[0], 0);
  EXPECT_EQ(getMessageCount(), 0);
}

TEST_F(MessageQueueTest, MessagesComeOutOneAtATimeInArrivalOrder) {
  int8_t first[16] = {GOO_DICE, 3, -4};
  int8_t second[16] = {GOO_MOVE, 7, 6, MOVE_NONE};
  setGooPlayMessage(first);
  setGooPlayMessage(second);
  first[1] = 99;  // the queue holds a copy
  EXPECT_EQ(getMessageCount(), 2);
  GooMessage a = take();
  EXPECT_EQ(a[0], GOO_DICE);
  EXPECT_EQ(a[1], 3);
  EXPECT_EQ(a[2], -4);
  EXPECT_EQ(getMessageCount(), 1);
  GooMessage b = take();
  EXPECT_EQ(b[0], GOO_MOVE);
  EXPECT_EQ(b[3], MOVE_NONE);
  EXPECT_EQ(getMessageCount(), 0);
}

TEST_F(MessageQueueTest, ShortLongAndNullArrays) {
  const int8_t shortMsg[3] = {GOO_MATCH, 0x20, 'K'};
  int8_t longMsg[20];
  // Values 1 to 20 show where the cut falls: the message must end at 16, with 17 to 20 dropped.
  for (int k = 0; k < 20; ++k) longMsg[k] = static_cast<int8_t>(k + 1);
  setGooPlayMessage(shortMsg, 3);
  setGooPlayMessage(longMsg, 20);
  setGooPlayMessage(nullptr, 16);
  setGooPlayMessage(nullptr);
  setGooPlayMessage(shortMsg, 0);  // an empty array is an all-zero message
  // Five calls but three messages: the two null arrays add nothing, while the array of length 0
  // still counts as a message.
  ASSERT_EQ(getMessageCount(), 3);
  EXPECT_EQ(take(), (GooMessage{GOO_MATCH, 0x20, 'K', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(take(), (GooMessage{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
  EXPECT_EQ(take(), GooMessage{});
}

TEST_F(MessageQueueTest, OpponentScoreIsSetBeforeItsMessageIsQueued) {
  ex_nPlayer2Win = 0;
  const int8_t msg[16] = {GOO_MATCH, 0x40, 'J', 'P'};
  setGooPlayOppScore(msg, 42, 7);
  EXPECT_EQ(ex_nPlayer2Win.load(), 42);
  EXPECT_EQ(getMessageCount(), 1);
  // The score passed here is 5, so an unchanged 42 shows that a null array stops the score update
  // as well as the message.
  setGooPlayOppScore(nullptr, 16, 5, 0);  // no array: nothing at all
  EXPECT_EQ(ex_nPlayer2Win.load(), 42);
  EXPECT_EQ(getMessageCount(), 1);
}

TEST_F(MessageQueueTest, CloudDataTakesSixFlagsPaddingShortArrays) {
  const int8_t longFlags[8] = {1, 1, 1, 1, 1, 1, 1, 1};
  setGooPlayCloudData(10, 4, longFlags, 8);
  EXPECT_EQ(ex_nPlayer1Win.load(), 10);
  EXPECT_EQ(ex_nPlayer1Lose.load(), 4);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(ex_cAchevement[k].load(), 1);
  const int8_t shortFlags[2] = {1, 0};
  setGooPlayCloudData(11, 5, shortFlags, 2);
  // Flags 1 to 5 were all set by the previous call and must now be 0: a short array clears the
  // rest instead of leaving old values.
  EXPECT_EQ(ex_cAchevement[0].load(), 1);
  for (int k = 1; k < 6; ++k) EXPECT_EQ(ex_cAchevement[k].load(), 0);
  // Null flags reject the whole update, so the 99 wins are not stored either.
  setGooPlayCloudData(99, 99, nullptr, 6);
  EXPECT_EQ(ex_nPlayer1Win.load(), 11);
  EXPECT_EQ(ex_cAchevement[0].load(), 1);
}

TEST_F(MessageQueueTest, AlarmSetsInviteAndClearEmptiesQueue) {
  ex_bInvite = 0;
  alarmExecute();
  EXPECT_EQ(ex_bInvite.load(), 1);
  const int8_t msg[16] = {GOO_WAIT};
  setGooPlayMessage(msg);
  messageClear();
  EXPECT_EQ(getMessageCount(), 0);
  EXPECT_TRUE(msgList.empty());
}

}  // namespace
