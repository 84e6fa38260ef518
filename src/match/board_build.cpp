// Building the match scene: every node, button, listener and timer is made
// here once; the rest of the match only shows, hides, moves and animates them.
// Steps run in drawing order (equal z draws in the order of adding).
#include <cstdio>

#include "ai/worker.h"
#include "bridge/host_bridge.h"
#include "match/board_build_util.h"
#include "match/board_geometry.h"
#include "match/board_layer.h"
#include "match/match_journal.h"
#include "match/select_touch_sprite.h"
#include "match/stone_sprite.h"
#include "platform/action.h"
#include "platform/button.h"
#include "platform/director.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/sprite.h"
#include "settings/settings.h"

using namespace bg;
using namespace match;
using board_build::blinkForever;

Scene* BoardLayer::createScene() {
  Scene* scene = Scene::create();
  if (BoardLayer* layer = BoardLayer::create()) scene->addChild(layer);
  return scene;
}

BoardLayer* BoardLayer::create() { return createAutoreleased(new BoardLayer()); }

// Turns an offset from the middle of the visible area into a position; with origin (0, 0) and size
// 800x480, (239, 200) becomes (639, 440). Usable only after init has set both members.
Vec2 BoardLayer::centre(float dx, float dy) const {
  return {m_visibleOrigin.x + m_visibleSize.width * 0.5f + dx,
          m_visibleOrigin.y + m_visibleSize.height * 0.5f + dy};
}

// The order matters beyond drawing: the visible size and origin come first because centre() uses
// them, readSettings sets m_bShowTutorial before buildTutorial tests it, and backgammon_init runs
// once the nodes exist. The timer is scheduled after that, so its callback starts on a finished
// board.
bool BoardLayer::init() {
  if (!Layer::init()) return false;
  m_visibleSize = Director::instance().getVisibleSize();
  m_visibleOrigin = Director::instance().getVisibleOrigin();
  buildListeners();
  readSettings();
  buildBoard();
  buildPointButtons();
  buildDestMarkers();
  buildPlayersPanel();
  buildButtons();
  if (onlineMatch()) multiplayImage();
  buildCheckers();
  buildDice();
  buildNotices();
  buildTutorial();
  buildPopups();
  backgammon_init(1);
  if (onlineMatch()) viewDlg(kFirstPlayer);
  schedule(&BoardLayer::cb_boardTimer, 0.1f);
  if (vsComputer()) m_pWorker = std::make_unique<AiWorker>();
  return true;
}

BoardLayer::BoardLayer() : m_pJournal(std::make_unique<MatchJournal>()) {}

BoardLayer::~BoardLayer() {
  // Pairs with the retain in buildDice; the null test covers entries that were never filled
  // because init stopped early.
  for (Action*& a : m_pDiceRollAnimate) {
    if (a) a->release();
    a = nullptr;
  }
  for (Button* b : m_pPointBtn)
    if (b) b->stopAllActions();
  if (m_pBarBtn) m_pBarBtn->stopAllActions();
  if (m_pResultWinAni) m_pResultWinAni->stopAllActions();
  // Stops and joins the worker, after a computation in progress has ended.
  m_pWorker.reset();
}

void BoardLayer::buildListeners() {
  m_pKeyListener = bindKeyHandler();
  m_pTouchListener = bindTouchHandlers(true);
}

void BoardLayer::readSettings() {
  m_pFlag1 = m_pFlag2 = nullptr;
  m_bShowTutorial = 0;
  if (vsComputer()) {
    // Level index 0 shows the tutorial in each match against the computer; the other levels show
    // it once, until ex_cTutorial is 1.
    if (ex_cLevel == 0) {
      m_bShowTutorial = 1;
    } else if (ex_cTutorial == 0) {
      m_bShowTutorial = 1;
      ex_cTutorial = 1;
      infoWrite();
    }
  }
  ex_bCall = 0;
  if (onlineMatch()) doAlladOff();
  m_bRetryAsked = 0;
}

void BoardLayer::buildBoard() {
  struct Piece { const char* file; int z; float dx, dy; };
  static constexpr Piece kPieces[] = {
      {"title/bg.png", 0, 0, 0}, {"ingame/board.png", 1, 0, -37}, {"ingame/info.png", 1, 239, 200}};
  for (const Piece& p : kPieces) {
    // A piece whose picture cannot be loaded is left out, and the rest are still placed.
    if (Sprite* s = board_build::sprite(p.file)) {
      s->setPosition(centre(p.dx, p.dy));
      addChild(s, p.z);
    }
  }
}

void BoardLayer::buildPointButtons() {
  // Slots 0 to 11 are points 1 to 12 and slots 12 to 23 are points 13 to 24, with a different
  // picture for each half. The tag set below is the point number, one more than the slot.
  for (int i = 0; i < 12; ++i) {
    m_pPointBtn[i] = board_build::button("ingame/move_select1.png");
    m_pPointBtn[12 + i] = board_build::button("ingame/move_select0.png");
  }
  for (int i = 0; i < 24; ++i) {
    Button* b = m_pPointBtn[i];
    const int point = i + 1;
    b->setPressZoom(0);
    b->setTag(point);
    b->setTouchCallback(this, &BoardLayer::cb_firstselect_touched);
    b->setPosition(centre(board_geo::pointX(point), board_geo::pointBtnY(point)));
    b->setVisible(false);
    addChild(b, 2);
    // Started once here, so showing the button later needs no new action.
    b->runAction(blinkForever());
  }
}

// Each row has five markers. Slots 0 to 3 get no position here, while slot 4 belongs to the tray:
// it has its own picture, a fixed place, and location 27 for the upper tray or 26 for the lower.
void BoardLayer::buildDestMarkers() {
  m_pDestMarkTop[0] = CSelectTouchSprite::create("ingame/move1.png");
  m_pDestMarkBottom[0] = CSelectTouchSprite::create("ingame/move0.png");
  m_pDestMarkTop[4] = CSelectTouchSprite::create("ingame/move3.png");
  m_pDestMarkBottom[4] = CSelectTouchSprite::create("ingame/move2.png");
  for (int k = 1; k <= 3; ++k) {
    m_pDestMarkTop[k] = CSelectTouchSprite::create("ingame/move1.png");
    m_pDestMarkBottom[k] = CSelectTouchSprite::create("ingame/move0.png");
  }
  for (int k = 0; k < 5; ++k) {
    for (CSelectTouchSprite* m : {m_pDestMarkTop[k], m_pDestMarkBottom[k]}) {
      m->setTouchCallback(this, &BoardLayer::cb_nextselect_touched);
      m->setVisible(false);
      addChild(m, 2);
    }
  }
  m_pDestMarkTop[4]->setPosition(centre(board_geo::kTrayX, board_geo::kUpperTrayMarkY));
  m_pDestMarkTop[4]->setLocInfo(27, 0, 0, 0, 0);
  m_pDestMarkBottom[4]->setPosition(centre(board_geo::kTrayX, board_geo::kLowerTrayMarkY));
  m_pDestMarkBottom[4]->setLocInfo(26, 0, 0, 0, 0);
}

void BoardLayer::buildPlayersPanel() {
  // Puts a node at z 2, shown or hidden. The name labels pass (0, 0) and hidden, so they need a
  // real position before they are shown.
  auto place = [this](Node* n, float dx, float dy, bool shown) {
    n->setPosition(centre(dx, dy));
    n->setVisible(shown);
    addChild(n, 2);
  };
  m_pTurnMark = board_build::sprite("ingame/turn.png");
  place(m_pTurnMark, 146, 201, true);
  m_pIconMan = board_build::sprite("ingame/icon_man.png");
  place(m_pIconMan, 228, 212, false);
  // Against the computer the opponent has its own icon, otherwise a second copy of the man. Both
  // icons start hidden on the same spot.
  m_pIconOpp = vsComputer() ? board_build::sprite("ingame/icon_ai.png")
                                 : board_build::copyOf(m_pIconMan);
  place(m_pIconOpp, 228, 212, false);

  m_pNameLabel1 = Label::create(twoOnOneDevice() ? "Player1" : "Me", "Arial", 18);
  place(m_pNameLabel1, 0, 0, false);
  // ex_cLevel counts from 0 and the label from 1, so index 2 reads "Level 3".
  char name2[32];
  if (vsComputer())
    std::snprintf(name2, sizeof name2, "Level %d", ex_cLevel + 1);
  else
    std::snprintf(name2, sizeof name2, "%s", twoOnOneDevice() ? "Player2" : "Opponent");
  m_pNameLabel2 = Label::create(name2, "Arial", 18);
  place(m_pNameLabel2, 0, 0, false);

  m_pTurnBadge1 = board_build::sprite(twoOnOneDevice() ? "ingame/turn_1p.png" : "ingame/turn_me.png");
  place(m_pTurnBadge1, 140, -42, false);
  const char* badge2 = vsComputer()   ? "ingame/turn_ai.png"
                       : twoOnOneDevice() ? "ingame/turn_2p.png"
                                           : "ingame/turn_Opponent.png";
  m_pTurnBadge2 = board_build::sprite(badge2);
  place(m_pTurnBadge2, -220, -42, false);
}

void BoardLayer::buildButtons() {
  MenuItem* pause =
      board_build::menuItem("ingame/pause.png", bindMenu(this, &BoardLayer::cb_boardbtn_touched));
  // Pause and undo share cb_boardbtn_touched and differ by tag: 0 here, 1 for undo.
  pause->setTag(0);
  pause->setPosition(centre(359, 199));
  m_pPauseBtnMenu = Menu::create({pause});
  m_pPauseBtnMenu->setPosition(m_visibleOrigin);
  addChild(m_pPauseBtnMenu, 2);

  // The faded sprite is the off state and stays visible. The working button is a separate menu
  // added later at the same z, so when shown it draws over the sprite, and hiding it brings the
  // off state back.
  m_pUndoSprite = board_build::sprite("ingame/undo.png");
  m_pUndoSprite->setPosition(centre(336, -39));
  m_pUndoSprite->setColor(colors::kGrey);
  m_pUndoSprite->setOpacity(110);  // grey alone only darkens the green: faded, it reads as off
  addChild(m_pUndoSprite, 2);
  Sprite* normal = board_build::copyOf(m_pUndoSprite);
  Sprite* selected = board_build::copyOf(m_pUndoSprite);
  selected->setColor(colors::kGrey);
  MenuItem* undo =
      MenuItem::create(normal, selected, nullptr, bindMenu(this, &BoardLayer::cb_boardbtn_touched));
  undo->setTag(1);
  undo->setPosition(m_pUndoSprite->getPosition());
  m_pUndoMenu = Menu::create({undo});
  m_pUndoMenu->setPosition(m_visibleOrigin);
  addChild(m_pUndoMenu, 2);
  m_pUndoMenu->setVisible(false);
}

// A full backgammon set of fifteen a colour is made for the board and again for the m_pOffStone
// pieces, so any split between the two can be shown, such as 10 and 5.
void BoardLayer::buildCheckers() {
  using board_build::buildPoolPair;
  // draw_stone places the checkers in play and hides the rest.
  buildPoolPair<CStoneSprite>(this, m_pStoneW, "ingame/object_w00.png", m_pStoneB,
                              "ingame/object_b00.png", 15, 3, false);
  buildPoolPair<Sprite>(this, m_pOffStoneW, "ingame/object_w01.png", m_pOffStoneB,
                        "ingame/object_b01.png", 15, 3, true);
  buildPoolPair<CStoneSprite>(this, m_pStoneNumW, "ingame/objectnum_w.png", m_pStoneNumB,
                              "ingame/objectnum_b.png", 3, 4, true);
  m_pOffNumLabelB = Label::create("00", "Arial", 20);
  m_pOffNumLabelW = Label::create("00", "Arial", 20);
  for (Label* l : {m_pOffNumLabelB, m_pOffNumLabelW}) {
    // z 4 keeps the counts above the checkers at z 3, and being added last they also draw over the
    // numbered pieces at z 4.
    addChild(l, 4);
    l->setVisible(false);
  }
}
