// The demo: the computer plays player 1's turns (and, between two players on
// one device, player 2's too) by tapping the dice, the checker and the marker
// exactly where a player would, so every touch handler of the match runs.
#include "demo_player.h"

#include "ai/ai.h"
#include "ai/mirror.h"
#include "match/board_layer.h"
#include "platform/director.h"
#include "platform/scene.h"
#include "rules/rules.h"
#include "settings/settings.h"

namespace host {
namespace {

using Tap = BoardLayer::Tap;

constexpr int kFramesBetweenTaps = 12;  // 0.2 s: quick, still watchable
constexpr int kResultFrames = 120;      // the result window stays 2 s

struct Demo {
  bool running = false;
  bool finished = false;
  int level = 0;        // ex_cLevel of the demo's own play
  int wait = 0;
  int resultFrames = 0;
  int wantedDest = -1;  // destination of the checker just picked
  bool nextDie = false; // two-player opening: the die to tap next
  bool sawBoard = false; // waiting for an online match: the match has begun
};

Demo& demo() {
  static Demo d;
  return d;
}

BoardLayer* runningBoard() {
  bg::Scene* scene = bg::Director::instance().getRunningScene();
  if (!scene) return nullptr;
  for (bg::Node* n : scene->getChildren())
    if (auto* b = dynamic_cast<BoardLayer*>(n)) return b;
  return nullptr;
}

bool tap(const BoardLayer& board, Tap what, int index = 0) {
  bg::Vec2 p;
  if (!board.tapPoint(what, index, &p)) return false;
  bg::Director::instance().queueTap(p);
  demo().wait = kFramesBetweenTaps;
  return true;
}

// The computer's first step for the side to move: (source, die) in engine cells.
bool plannedStep(int& source, int& die) {
  int8_t moves[8] = {};
  const bool first = B_Get_currentPlayer() == g_cMe;
  const int n = first ? play_ai_for_first_side(static_cast<uint8_t>(demo().level), moves)
                      : (B_Play_ai(static_cast<uint8_t>(demo().level)), B_Find_AI_Move(moves));
  if (n <= 0) return false;
  source = moves[0];
  die = moves[1];
  return true;
}

void pickChecker(const BoardLayer& board) {
  const bool first = B_Get_currentPlayer() == g_cMe;
  int source = -1, die = 0;
  if (plannedStep(source, die)) {
    const int to = first ? source + die : source - die;
    demo().wantedDest = first ? (to > 24 ? 26 : to) : (to < 1 ? 27 : to);
    if (source == 0 || source == 25 ? tap(board, Tap::BarButton) : tap(board, Tap::PointButton, source))
      return;
  }
  // No plan the board agrees with: any checker that blinks.
  demo().wantedDest = -1;
  for (int p = 1; p <= 24; ++p)
    if (tap(board, Tap::PointButton, p)) return;
  tap(board, Tap::BarButton);
}

void pickDestination(const BoardLayer& board) {
  if (demo().wantedDest > 0 && tap(board, Tap::Marker, demo().wantedDest)) return;
  for (int loc = 1; loc <= 27; ++loc)
    if (tap(board, Tap::Marker, loc)) return;
}

// The opponent gone, the network or an error: the dialog's OK leaves the match.
bool okLeaves(int dlgKind) { return dlgKind == 8 || dlgKind == 9 || dlgKind == 10; }

void act(const BoardLayer& board) {
  const bool twoPlayers = ex_cPlayType == 2;
  const bool p1 = B_Get_currentPlayer() == ex_cPlayer1;
  // Who begins; and the opponent gone, the network or an error, whose OK leaves.
  if (board.dlgKind() == 2 || okLeaves(board.dlgKind())) {
    tap(board, Tap::DialogOk);
    return;
  }
  if (board.dlgKind() != 0) return;
  if (board.gameState() == 0) {
    // A die that was rolled already ignores the tap, so alternate between them.
    const Tap die = twoPlayers && demo().nextDie ? Tap::Dice2 : Tap::Dice1;
    demo().nextDie = !demo().nextDie;
    tap(board, die);
    return;
  }
  if (board.gameState() != 1 || !(p1 || twoPlayers) || board.animating()) return;
  if (board.turnStep() == 1) {
    tap(board, p1 ? Tap::Dice1 : Tap::Dice2);
  } else if (board.turnStep() == 0) {
    if (board.selectLoc() == -1)
      pickChecker(board);
    else
      pickDestination(board);
  }
}

}  // namespace

bool startDemo(int level, bool waitForMatch) {
  if (level < 1 || level > 4 || !(runningBoard() || waitForMatch)) return false;
  demo() = Demo{};
  demo().running = true;
  demo().level = level - 1;
  return true;
}

void demoFrame() {
  Demo& d = demo();
  if (!d.running || d.finished) return;
  BoardLayer* board = runningBoard();
  if (board) d.sawBoard = true;
  if (!board || board->leaving()) {
    d.finished = d.sawBoard;
    return;
  }
  bg::Vec2 p;
  if (board->gameState() == 2 && !okLeaves(board->dlgKind())) {
    if (board->tapPoint(Tap::ResultMenu, 0, &p) && ++d.resultFrames >= kResultFrames) d.finished = true;
    return;
  }
  if (d.wait > 0) {
    --d.wait;
    return;
  }
  act(*board);
}

bool demoFinished() { return demo().finished; }

}  // namespace host
