// Inbound online messages (16 signed bytes each) and the values the host sets.
// The host appends from its own threads; the scenes take one message per tick
// on the main thread with getMessageCount() then getMessage().
#pragma once
#include <array>
#include <cstdint>
#include <list>
#include <mutex>

inline constexpr int kGooMsgSize = 16;
inline constexpr int kAchievementCount = 6;
using GooMessage = std::array<int8_t, kGooMsgSize>;

extern std::list<GooMessage> msgList;  // guarded by g_MsgLock
extern std::mutex g_MsgLock;

// Queue a copy of the 16 bytes at p. With a length, a shorter message is
// zero-filled and a longer one uses its first 16 bytes; null does nothing.
void setGooPlayMessage(const int8_t* p);
void setGooPlayMessage(const int8_t* p, int len);
// ex_nPlayer2Win = wins, then the message is queued; extra is ignored.
void setGooPlayOppScore(const int8_t* p, int wins, int extra);
void setGooPlayOppScore(const int8_t* p, int len, int wins, int extra);
// ex_nPlayer1Win, ex_nPlayer1Lose and the six achievement flags (a shorter array
// is zero-filled, a longer one gives its first six; null does nothing).
void setGooPlayCloudData(int wins, int losses, const int8_t* achievements, int len = kAchievementCount);
// ex_bInvite = 1.
void alarmExecute();

// Safe to call from any thread: the count is kept beside the list, under its lock.
int getMessageCount();
// ex_cGooMsg[0] = 0; then, if a message is queued, moves the front one into ex_cGooMsg.
void getMessage();
void messageClear();
