// Saved games: every turn start of a local game is written down, and a launch
// after the program was killed carries the game on from there.
#include <cstring>

#include "bridge/host_bridge.h"
#include "match/board_layer.h"
#include "match/match_journal.h"
#include "match/match_texts.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "record/saved_match.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;

void BoardLayer::saveTurnStart() {
  if (onlineMatch()) return;
  record::SavedMatch s;
  B_Get_Board(s.board);
  s.current = B_Get_currentPlayer();
  s.turnStep = m_nTurnStep;
  // Dice left over by a turn that could not use them are not part of the next one.
  if (m_nTurnStep == kDiceSettled) std::memcpy(s.dice, g_cDice, sizeof s.dice);
  s.playType = ex_cPlayType;
  s.level = ex_cLevel;
  s.player1 = ex_cPlayer1;
  s.player2 = ex_cPlayer2;
  s.winAtStart = m_nWinAtStart;
  s.loseAtStart = m_nLoseAtStart;
  s.hitCount = m_nHitCount;
  s.oppBarSeen = m_nOppBarSeen;
  s.oppNoMoveCount = m_nOppNoMoveCnt;
  m_pJournal->saveTurnStart(s);
}

const record::SavedMatch* BoardLayer::s_resumeFrom = nullptr;

Scene* BoardLayer::createResumedScene() {
  const auto saved = loadSavedGame();
  if (!saved) return nullptr;
  ex_cPlayType = static_cast<uint8_t>(saved->playType);
  ex_cLevel = static_cast<uint8_t>(saved->level);
  ex_cPlayer1 = saved->player1;
  ex_cPlayer2 = saved->player2;
  s_resumeFrom = &*saved;
  BoardLayer* layer = create();
  s_resumeFrom = nullptr;
  if (!layer) return nullptr;
  Scene* scene = Scene::create();
  scene->addChild(layer);
  layer->resumeGame(*saved);
  return scene;
}

// Runs right after construction set up a new game, before the first tick.
void BoardLayer::resumeGame(const record::SavedMatch& saved) {
  if (m_nDlgKind == kFirstPlayer) disappearDlg();
  B_Set_Board(saved.board);
  B_Set_first(saved.current);
  const int8_t* d = saved.dice;
  B_Set_dice(d[0], d[1], d[2], d[3]);
  m_nWinAtStart = saved.winAtStart;
  m_nLoseAtStart = saved.loseAtStart;
  m_nHitCount = saved.hitCount;
  m_nOppBarSeen = saved.oppBarSeen;
  m_nOppNoMoveCnt = saved.oppNoMoveCount;
  std::memcpy(m_cDice, saved.dice, sizeof m_cDice);
  resumeTurn(saved.turnStep);

  location_init();
  draw_stone();
  const bool player1 = sideToMoveIsPlayer1();
  m_pTurnBadge1->setVisible(player1);
  m_pTurnBadge2->setVisible(!player1);
  m_pTurnMark->setPositionX(centre(B_Get_currentPlayer() == 0x20 ? 146 : 265, 0).x);
  m_pTurnMark->setVisible(true);
  m_pPauseBtnMenu->setEnabled(true);
  if (m_nTurnStep == kDiceSettled) {
    showDiceForSideToMove();
    draw_dice();
    setBoardTouch(player1 || twoOnOneDevice());
  }
  doToastMessage(match_texts::kGameResumed.get());
}
