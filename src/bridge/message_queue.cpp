/*
 * Carries online messages from the host's threads to the scenes through a list guarded by a mutex.
 * Writers pad or cut each message to a fixed size and append it; the reader polls an atomic count
 * without locking, then takes the oldest entry. Scores and achievements bypass the queue as
 * separate atomic stores, so a reader may see some of them updated before the others.
 */
#include "bridge/message_queue.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "settings/settings.h"

std::list<GooMessage> msgList;
std::mutex g_MsgLock;

namespace {
// Mirrors msgList.size(); written only under g_MsgLock, read from anywhere.
std::atomic<int> g_msgCount{0};

GooMessage copyPadded(const int8_t* p, int len) {
  GooMessage m{};
  // A negative length becomes 0, giving a message of zeros.
  std::memcpy(m.data(), p, static_cast<size_t>(std::clamp(len, 0, kGooMsgSize)));
  return m;
}
}  // namespace

void setGooPlayMessage(const int8_t* p) { setGooPlayMessage(p, kGooMsgSize); }

void setGooPlayMessage(const int8_t* p, int len) {
  if (!p) return;
  GooMessage m = copyPadded(p, len);
  std::lock_guard<std::mutex> lock(g_MsgLock);
  msgList.push_back(m);
  // Stored while the lock is held, so a slower thread cannot overwrite a newer count with an older
  // one.
  g_msgCount.store(static_cast<int>(msgList.size()));
}

void setGooPlayOppScore(const int8_t* p, int wins, int extra) { setGooPlayOppScore(p, kGooMsgSize, wins, extra); }

void setGooPlayOppScore(const int8_t* p, int len, int wins, int /*extra*/) {
  if (!p) return;
  // Stored before the message is queued, so its handler sees the current score.
  ex_nPlayer2Win.store(wins);
  setGooPlayMessage(p, len);
}

void setGooPlayCloudData(int wins, int losses, const int8_t* achievements, int len) {
  if (!achievements) return;
  ex_nPlayer1Win.store(wins);
  ex_nPlayer1Lose.store(losses);
  for (int k = 0; k < kAchievementCount; ++k)
    ex_cAchevement[k].store(k < len ? static_cast<uint8_t>(achievements[k]) : 0);
}

void alarmExecute() { ex_bInvite.store(1); }

int getMessageCount() { return g_msgCount.load(); }

void getMessage() {
  // With nothing queued, byte 0 reads as no message while the other bytes keep their old values.
  ex_cGooMsg[0] = 0;
  std::lock_guard<std::mutex> lock(g_MsgLock);
  if (msgList.empty()) return;
  std::memcpy(ex_cGooMsg, msgList.front().data(), kGooMsgSize);
  msgList.pop_front();
  g_msgCount.store(static_cast<int>(msgList.size()));
}

void messageClear() {
  std::lock_guard<std::mutex> lock(g_MsgLock);
  msgList.clear();
  g_msgCount.store(0);
}
