// The game settings shared by every scene, the save file and the sound switch.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>

// Values of ex_cPlayType.
enum PlayType : uint8_t { kPlayVsComputer = 1, kPlayTwoOnDevice = 2, kPlayOnline = 3 };

extern uint8_t ex_cPlayType;   // a PlayType
extern uint8_t ex_cSound;      // 1 on, 0 off (saved)
extern uint8_t ex_bCall;       // 1 after returning to the foreground
extern uint8_t ex_cPlayer1;    // colour code of player 1
extern uint8_t ex_cPlayer2;    // colour code of player 2
extern char ex_szPlayer1Flag[4];
extern char ex_szPlayer2Flag[4];
// Written by host threads, read on the main thread.
extern std::atomic<int32_t> ex_nPlayer1Win;
extern std::atomic<int32_t> ex_nPlayer2Win;
extern std::atomic<int32_t> ex_nPlayer1Lose;
extern std::atomic<uint8_t> ex_cAchevement[6];
extern std::atomic<uint8_t> ex_bInvite;
extern uint8_t ex_cLevel;      // computer level 0-3
extern uint8_t ex_cAgree;      // saved
extern uint8_t ex_cLocalWin;   // review-prompt step counter 0, 1, 5 (saved)
extern uint8_t ex_cLanguage;   // 0-8
extern uint8_t ex_cReviewPopup;
extern uint8_t ex_cTutorial;   // saved
extern uint8_t ex_cGooPlay;
extern int8_t ex_cGooMsg[16];
extern int32_t ex_nYoutube;
extern std::string g_strInfoName;

// Save file "zavriInfo.dat" in the writable directory.
int infoRead();
int infoWrite();

// Sound, honouring ex_cSound.
void playBackgroundMusic(const char* name);
void stopBackgroundMusic();
void playEffect(const char* name);
void releaseAllEffect();
