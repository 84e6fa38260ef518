/*
 * Gives the shared settings their storage and start values; sound begins on, so it stays on when
 * infoRead fails, and the empty g_strInfoName makes infoWrite return 0 until infoRead builds the
 * path.
 */
#include "settings/settings.h"

uint8_t ex_cPlayType = 2;
uint8_t ex_cSound = 1;
uint8_t ex_bCall = 0;
uint8_t ex_cPlayer1 = 0;
uint8_t ex_cPlayer2 = 0;
char ex_szPlayer1Flag[4] = {};
char ex_szPlayer2Flag[4] = {};
std::atomic<int32_t> ex_nPlayer1Win{0};
std::atomic<int32_t> ex_nPlayer2Win{0};
std::atomic<int32_t> ex_nPlayer1Lose{0};
std::atomic<uint8_t> ex_cAchevement[6] = {};
std::atomic<uint8_t> ex_bInvite{0};
uint8_t ex_cLevel = 0;
uint8_t ex_cAgree = 0;
uint8_t ex_cLocalWin = 0;
uint8_t ex_cLanguage = 0;
uint8_t ex_cReviewPopup = 0;
uint8_t ex_cTutorial = 0;
uint8_t ex_cGooPlay = 0;
int8_t ex_cGooMsg[16] = {};
int32_t ex_nYoutube = 0;
std::string g_strInfoName;
