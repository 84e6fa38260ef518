// Online matches: both players' flags and win counts beside the turn mark, and
// the answers that start a new online game.
#include <string>

#include "bridge/host_bridge.h"
#include "bridge/language.h"
#include "match/board_layer.h"
#include "platform/files.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;

namespace {

// The flag of a country code; codes without an image show the neutral flag.
Sprite* flagSprite(const char* code) {
  std::string path = flagImagePath(code);
  if (files::assetPath(path).empty()) path = "flag/none.png";
  return Sprite::create(path);
}

}  // namespace

void BoardLayer::multiplayImage() {
  m_pFlag1 = flagSprite(ex_szPlayer1Flag);
  m_pScoreLabel1 = Label::create(scoreText(ex_nPlayer1Win), "Arial", 18);
  m_pFlag2 = flagSprite(ex_szPlayer2Flag);
  m_pScoreLabel2 = Label::create(scoreText(ex_nPlayer2Win), "Arial", 18);

  // Black's flag stands left of white's.
  const bool p1Black = ex_cPlayer1 == kBlack;
  const float x1 = p1Black ? 186 : 306;
  const float x2 = p1Black ? 306 : 186;
  struct Place { Sprite* flag; Label* score; float x; };
  for (const Place& p : {Place{m_pFlag1, m_pScoreLabel1, x1}, Place{m_pFlag2, m_pScoreLabel2, x2}}) {
    if (p.flag) {
      p.flag->setPosition(centre(p.x, 187));
      addChild(p.flag, 2);
    }
    p.score->setPosition(centre(p.x - 42, 187));
    addChild(p.score, 2);
  }
}

// YES online: accept the opponent's request for a new game, or give this one
// up and ask for a new one.
void BoardLayer::onlineYesTouched() {
  m_pPauseMenu->setVisible(false);
  if (m_nDlgKind == match::kRestartRequest) {
    disappearDlg();
    startNewOnlineGame();
  } else if (m_nDlgKind == match::kForfeitRestart) {
    m_bGameCounted = true;
    ex_nPlayer1Lose += 1;
    doPlayResult();
    ex_nPlayer2Win += 1;
    disappearDlg();
    gamedone_proc();
    backgammon_init(0);
    waitForNewOnlineGame();
    doPlayRetry();
    if (m_pScoreLabel1) m_pScoreLabel1->setString(scoreText(ex_nPlayer1Win));
    if (m_pScoreLabel2) m_pScoreLabel2->setString(scoreText(ex_nPlayer2Win));
    m_bRetryAsked = 1;
  }
}

// A new game set up for the matchmaker's next opponent.
// Both the retry button and an accepted request: a departure while we wait
// for the new game counts nothing more.
void BoardLayer::startNewOnlineGame() {
  backgammon_init(0);
  waitForNewOnlineGame();
  doMultiPlayStart();
  m_bRetryAsked = 1;
}

// Online: the board is set up and the peer's answer is awaited behind a
// please-wait notice.
void BoardLayer::waitForNewOnlineGame() {
  m_pPopBack->setVisible(true);
  if (m_pWaitLabel) m_pWaitLabel->setVisible(true);
  if (m_pLoading) m_pLoading->setVisible(true);
  setBoardTouch(false);
  m_pPauseBtnMenu->setEnabled(false);
  setBackKey(true);  // the new game may never come: the back key leaves
}
