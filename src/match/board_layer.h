// The match scene: the board, the dice, the checkers and everything shown on
// top of them. Built once (board_build*.cpp), then driven by one 0.1 s timer
// (board_turn.cpp) and the player's taps (board_select.cpp, board_move.cpp).
// Against the computer an AiWorker computes player 2's moves off the main thread.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "match/match_state.h"
#include "platform/geometry.h"
#include "platform/input.h"
#include "platform/scene.h"

namespace bg {
class Action;
class Button;
class Label;
class Menu;
class MenuItem;
class NineSliceSprite;
class Sprite;
class Texture;
}  // namespace bg
class AiWorker;
class CStoneSprite;
namespace match {
class MatchJournal;
}
namespace bg::record {
struct SavedMatch;
}
class CSelectTouchSprite;

class BoardLayer : public bg::Layer {
 public:
  // A new scene holding a new BoardLayer, for the caller to run.
  static bg::Scene* createScene();
  static BoardLayer* create();
  // The game saved at its last turn start, carried on; null when there is none to carry on.
  static bg::Scene* createResumedScene();
  BoardLayer();
  ~BoardLayer() override;
  bool init() override;

  // What "leave the match" finally runs instead of going to the title scene
  // (tests set their own; without a title scene the director ends).
  using LeaveHandler = std::function<void()>;
  static void setLeaveHandler(LeaveHandler handler);

  // --- state read by tests and the demo player ---
  int gameState() const { return m_nGameState; }
  int turnStep() const { return m_nTurnStep; }
  int dlgKind() const { return m_nDlgKind; }
  int tick() const { return m_nTick; }
  bool animating() const { return m_bAnimating != 0; }
  int selectLoc() const { return m_nSelectLoc; }
  bool leaving() const { return m_bLeaving; }
  const int8_t* dice() const { return m_cDice; }
  const int8_t* board() const { return m_cBoard; }
  bg::Vec2 centre(float dx, float dy) const;
  const match::MatchJournal& journal() const { return *m_pJournal; }

  // Where a player would tap, in design coordinates, for tests and the demo
  // player; false when that thing is not on screen now. `index` is the board
  // location for PointButton and Marker, the item's tag for PauseItem.
  enum class Tap { Dice1, Dice2, PointButton, BarButton, Marker, DialogOk, DialogYes, DialogNo,
                   ResultMenu, ResultRetry, PauseButton, UndoButton, PauseItem };
  bool tapPoint(Tap what, int index, bg::Vec2* where) const;

  // The engine's input: the board's own touch listener (cancel a selection,
  // roll the dice) and the back key.
  bool onTouchBegan(const bg::Touch& touch) override;
  void onTouchMoved(const bg::Touch& touch) override;
  void onTouchEnded(const bg::Touch& touch) override;
  void onKeyReleased(bg::Key key) override;

  // Redraws the checkers from the rules engine's board (also the frame benchmark's work).
  void draw_stone();

 private:
  friend class BoardLayerProbe;  // tests of the match
  friend class DialogsProbe;     // tests of the dialogs

  // --- match state (set-up and turn cycle) ---
  static bool vsComputer();      // play type 1
  static bool twoOnOneDevice();  // play type 2
  static bool onlineMatch();     // play type 3 (and anything not 1 or 2)
  void backgammon_init(int step);
  void cb_boardTimer(float dt);
  void player_turn();
  void closeTurnRecord();
  void cb_replaceTimer(float dt);
  // Stops everything the scene runs, then replaces it 0.4 s later.
  void leaveMatch();

  // The state machine's transitions (board_state.cpp): the only writers of
  // m_nGameState, m_nTurnStep and m_nTick.
  void advanceTick();
  void restartWait();
  void newGame(int step);
  void startRoll();
  void diceSettled();
  void beginPlay();
  void beginMoving();
  void waitForRoll();
  void endGame();
  void resumeTurn(int step);
  void traceState(const char* transition) const;

  // Saved games (board_resume.cpp).
  void saveTurnStart();
  void resumeGame(const bg::record::SavedMatch& saved);
  static const bg::record::SavedMatch* s_resumeFrom;  // set while a resumed scene is built

  // Turn-cycle pieces.
  void stopFlyingCheckers();
  void resetDiceSprites();
  void localCycle();
  void requestComputerMove();
  void takeComputerMove();
  void setBoardTouch(bool on);
  void setBackKey(bool on);
  void hideSelection();
  void stopTutorialArrows();
  void runCourseBlink();
  void clearMoveQueue();
  bool sideToMoveIsPlayer1() const;
  void cancelWorker();
  void stopSceneActions();

  // --- dice ---
  void rollDice_ready(bool pulse);
  void dice_roll(bool received);
  void dice_roll_one(bool first, bool received);
  void cb_dice_anidone(bg::Node* node);
  // Dice 1 and 2 at the places of the side to move, shown (opening dialog's OK).
  void showDiceForSideToMove();
  bool diceAreaTapped(bg::Vec2 p);

  // --- drawing ---
  void location_init();
  int draw_stoneNum(int8_t colour, int badge, int count, int location, float x, float y);
  void draw_dice();
  int draw_minidice(int index, float x, float y, int8_t d1, int8_t d2, int8_t d3, int8_t d4);
  CStoneSprite* getStoneSprite(int location, bool other);

  // --- selection and movement ---
  void draw_find_first();
  void cb_firstselect_touched(bg::Button* sender, bg::TouchPhase phase);
  void draw_find_second();
  void placeTutorialArrow(float x, bool upper, int* up, int* down);
  void cb_nextselect_touched(bg::Button* sender, bg::TouchPhase phase);
  void draw_select_stoneNum(int location);
  int queueStep(int q, CStoneSprite* stone, int from, int to, int8_t die);
  void startQueuedMoves(int source);
  void move_stone(CStoneSprite* stone, int destination, int8_t die);
  void cb_stone_movedone(bg::Node* node);
  void player2NextSelect(int location);
  void cb_boardbtn_touched(bg::Node* sender);
  void undoTouched();
  void cb_arrow_done(bg::Node* node);
  int8_t playerColour(bool other) const;
  bool allDiceUsed() const;
  // Nothing was played this turn and nothing can be.
  bool turnHadNoMove() const;
  bool dieUnplayed(int8_t die) const;
  bool matchesDiceColour(const bg::Color3B& c) const;
  void emitMove(int from, int to, int hit);

  // --- online: the peer's messages, the online timer, what the peer is told ---
  void msg_proc();
  void handleMessage(const int8_t* message);
  void onOpponentMove(const int8_t* record);
  void takeOpponentFirst(const int8_t* dice);
  void onOpponentLeft();
  void onRestartRequest();
  // The network failed or the peer broke the protocol: the match cannot go on.
  // Behind another dialog the failure waits for it to close.
  void networkFailed(int8_t kind);
  void protocolBrokenByPeer();
  // The game ended on the board or by a time-out and its result is still to be counted.
  bool resultDue() const;
  bool lostOnBoard() const;
  // An online game's win or loss, counted once per game.
  void countOnlineResult(bool lost);
  void onlineCycle(float dt);
  bool onlineDialogWait();
  void onlineRollStep();
  bool onlineTurnStart();
  void onlineGameOverStep();
  void onlineOpeningDecided();
  void onlineMoveTime(float dt);
  void dice_countdown();
  void hideRollCountdown();
  void resetRollCountdown();
  void sendRoll();
  void sendOpeningDie();
  void sendTurnRecord();
  void recordStep(int from, int8_t die);
  void unrecordStep();
  void recordNoMoreMoves();
  void multiplayImage();

  // --- dialogs, pause and results: board_dialogs*.cpp, board_pause.cpp, board_result.cpp ---
  void viewDlg(int kind);
  void disappearDlg();
  void cb_dlgbtn_touched(bg::Node* sender);
  void cb_pausebtn_touched(bg::Node* sender);
  void setResultWindow(int lost);
  void disappearResultWindow();
  void cb_resultbtn_touched(bg::Node* sender);
  void gamedone_proc();
  void viewPauseButton();
  void showDialogWindow(int kind);
  void closeQuestion();
  void okTouched();
  void yesTouched();
  void noTouched();
  void closePausePopup();
  void waitForNewOnlineGame();
  void onlineYesTouched();
  void startNewOnlineGame();
  void recordWinAchievements();
  // Text placement inside a dialog or notice window (window coordinates).
  static bg::Size dialogTextBox(const bg::Size& window, float textY);
  static void fitDialogLabel(bg::Label* label, const bg::Size& window, float fontSize, float textY);
  static std::string scoreText(int wins);  // capped at 99999

  // Construction, in the order the scene is built.
  void buildListeners();
  void readSettings();
  void buildBoard();
  void buildPointButtons();
  void buildDestMarkers();
  void buildPlayersPanel();
  void buildButtons();
  void buildCheckers();
  void buildDice();
  void buildNotices();
  void buildTutorial();
  void buildPopups();
  void buildResultWindow();
  void buildPauseMenu();
  void buildDialogWindow();
  void buildWaitNodes();

  // --- match state ---
  int8_t m_cDice[4] = {};
  int8_t m_cBoard[28] = {};
  int8_t m_cMovable[28] = {};
  int8_t m_cPutLoc[10] = {};
  uint8_t m_bFirstRolled[2] = {};
  int m_nSelectLoc = -1;
  int m_nTick = 0;
  uint8_t m_bAnimating = 0;
  float m_fMoveElapsed = 0;
  int m_nBeepSec = 0;
  int m_nBlink = 0;
  int m_nDlgKind = 0;
  int m_nTurnStep = 0;
  int m_nGameState = 0;
  int8_t m_cOppFirst[4] = {};
  int8_t m_cMoveRec[8] = {};
  int m_nMoveRecCnt = 0;
  int m_nMoveRecIdx = 0;
  int m_nWinAtStart = 0;
  int m_nLoseAtStart = 0;
  int m_nHitCount = 0;
  int m_nOppBarSeen = 0;
  int m_nOppNoMoveCnt = 0;
  uint8_t m_bShowTutorial = 0;
  uint8_t m_bRetryAsked = 0;

  // Move queue: the steps to animate, in order; a null checker ends it.
  struct MoveEntry {
    CStoneSprite* stone = nullptr;
    int8_t die = 0;        // 0 for a hit checker sent to the bar
    int32_t destination = 0;
  };
  MoveEntry m_moveQueue[8];
  void knockHitChecker(bg::Vec2 travel, float dist, float arrival);
  void showOpeningDiceOverDialog(bool over);
  int m_nMoveQueueIdx = 0;

  // --- layout ---
  bg::Size m_visibleSize;
  bg::Vec2 m_visibleOrigin;

  // --- nodes (built once; the scene graph owns them) ---
  CStoneSprite* m_pStoneW[15] = {};
  CStoneSprite* m_pStoneB[15] = {};
  bg::Button* m_pPointBtn[24] = {};
  bg::Button* m_pBarBtn = nullptr;
  CSelectTouchSprite* m_pDestMarkTop[5] = {};
  CSelectTouchSprite* m_pDestMarkBottom[5] = {};
  bg::Sprite* m_pOffStoneW[15] = {};
  bg::Sprite* m_pOffStoneB[15] = {};
  CStoneSprite* m_pStoneNumW[3] = {};
  CStoneSprite* m_pStoneNumB[3] = {};
  bg::Label* m_pOffNumLabelB = nullptr;
  bg::Label* m_pOffNumLabelW = nullptr;
  bg::Sprite* m_pMoveTime = nullptr;
  bg::Sprite* m_pMoveTimeGage = nullptr;
  bg::Size m_moveTimeSize;
  bg::Sprite* m_pDiceTime[5] = {};
  bg::Sprite* m_pDiceRoll[2] = {};
  bg::Sprite* m_pDice[4] = {};
  bg::Color3B m_diceColor;
  bg::Action* m_pDiceRollAnimate[2] = {};  // retained, reused for every roll
  bg::Sprite* m_pMiniDice[10] = {};
  bg::Sprite* m_pPopBack = nullptr;
  bg::NineSliceSprite* m_pDlgWindow = nullptr;
  bg::Label* m_pDlgLabel = nullptr;
  bg::Menu* m_pDlgMenu = nullptr;
  bg::MenuItem* m_pDlgOkItem = nullptr;
  bg::MenuItem* m_pDlgYesItem = nullptr;
  bg::MenuItem* m_pDlgNoItem = nullptr;
  bg::NineSliceSprite* m_pNoMoveWindow = nullptr;
  bg::Label* m_pNoMoveLabel = nullptr;
  bg::Sprite* m_pResultBoard = nullptr;
  bg::Sprite* m_pResultWinAni = nullptr;
  bg::Sprite* m_pResultLose = nullptr;
  bg::Sprite* m_pResultStoneB = nullptr;
  bg::Sprite* m_pResultStoneW = nullptr;
  bg::Menu* m_pResultMenu = nullptr;
  bg::MenuItem* m_pResultShareItem = nullptr;
  bg::Sprite* m_pIconMan = nullptr;
  bg::Sprite* m_pIconOpp = nullptr;
  bg::Sprite* m_pTurnMark = nullptr;
  bg::Label* m_pNameLabel1 = nullptr;
  bg::Label* m_pNameLabel2 = nullptr;
  bg::Sprite* m_pTurnBadge1 = nullptr;
  bg::Sprite* m_pTurnBadge2 = nullptr;
  bg::Sprite* m_pUndoSprite = nullptr;
  bg::Menu* m_pUndoMenu = nullptr;
  bg::Menu* m_pPauseBtnMenu = nullptr;
  bg::Menu* m_pPauseMenu = nullptr;
  bg::MenuItem* m_pSoundOnItem = nullptr;
  bg::MenuItem* m_pSoundOffItem = nullptr;
  bg::Label* m_pWaitLabel = nullptr;
  bg::Sprite* m_pLoading = nullptr;
  bg::Sprite* m_pCourse = nullptr;
  bg::Sprite* m_pFinger = nullptr;
  bg::Sprite* m_pFingerUp[4] = {};
  bg::Sprite* m_pFingerDown[4] = {};
  bg::KeyListener* m_pKeyListener = nullptr;
  bg::TouchListener* m_pTouchListener = nullptr;

  // Online only (multiplayImage): flags and win counts.
  bg::Sprite* m_pFlag1 = nullptr;
  bg::Sprite* m_pFlag2 = nullptr;
  bg::Label* m_pScoreLabel1 = nullptr;
  bg::Label* m_pScoreLabel2 = nullptr;

  // --- computer opponent (play type 1) ---
  std::unique_ptr<AiWorker> m_pWorker;
  bool m_bAiPending = false;  // a request is out; the rules state is the worker's

  bool m_bLeaving = false;    // leaveMatch ran: input and timers are off

  // Saved state, history file and dice of the games of this scene.
  std::unique_ptr<match::MatchJournal> m_pJournal;

  // The opponent's move record that arrived while something was still moving,
  // or during the opening before it was decided.
  int8_t m_cPendingMove[8] = {};
  bool m_bMovePending = false;
  // The peer's opening die for the next round, come before this round ended in a tie.
  int8_t m_cHeldFirst[4] = {};
  bool m_bFirstHeld = false;
  // GOO_NETFAIL or GOO_ERROR (or a broken protocol) that came while a dialog was shown.
  int8_t m_cHeldFailure = 0;
  // This game's win or loss has been counted.
  bool m_bGameCounted = false;
};
