// Texts of the match scene's dialogs and notices, one row per language code.
#pragma once
#include "bridge/local_text.h"

namespace match_texts {

extern const bg::LocalText kFirstPlayer;       // kind 1
extern const bg::LocalText kBeginsYou;         // kind 2, against the computer and online
extern const bg::LocalText kBeginsOpponent;
extern const bg::LocalText kBeginsPlayer1;     // kind 2, two players on one device
extern const bg::LocalText kBeginsPlayer2;
extern const bg::LocalText kNoMoreMoves;       // kind 3 (notice window)
extern const bg::LocalText kTimeOut;           // kind 5 (notice window)
extern const bg::LocalText kSameDice;          // kind 4
extern const bg::LocalText kOpponentLeft;      // kind 8
extern const bg::LocalText kForfeit;           // kind 6
extern const bg::LocalText kForfeitRestart;    // kind 7
extern const bg::LocalText kNetworkUnstable;   // kind 9
extern const bg::LocalText kError;             // kind 10
extern const bg::LocalText kRestartRequested;  // kind 11
extern const bg::LocalText kGameResumed;       // toast when a saved game carries on

// The text a dialog kind shows in `language`; kind 2 depends on the play type
// and on who begins. Kinds without a text (0, above 11) give "".
const char* dialogText(int kind, int language, int playType, bool player1Begins);

}  // namespace match_texts
