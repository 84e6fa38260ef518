// An online match scene, off-screen on the virtual clock, fed a peer's 16-byte
// messages with the local player's taps and a few ticks between them. Whatever
// the peer sends, the match must hold: 15 checkers a side, no point of both
// colours, and at most one result counted per game.
//
// Input: chunks of 17 bytes. Byte 0: low nibble = ticks to run, high nibble =
// what the local player taps first (0 nothing); bytes 1-16: the message.
#include <cstdint>
#include <cstdlib>

#include "bridge/message_queue.h"
#include "match/board_layer.h"
#include "platform/director.h"
#include "platform/scene.h"
#include "rules/rules.h"
#include "settings/settings.h"
#include "scene_harness.h"

using Tap = BoardLayer::Tap;

namespace {

void setUpOnce() {
  fuzz::setUpScenes();
  BoardLayer::setLeaveHandler([] {});
}

void tapSomething(const BoardLayer* layer, int choice) {
  static const Tap kTaps[] = {Tap::Dice1,       Tap::DialogOk,   Tap::DialogYes,   Tap::DialogNo,
                              Tap::ResultRetry, Tap::ResultMenu, Tap::PointButton, Tap::Marker,
                              Tap::BarButton,   Tap::UndoButton, Tap::PauseButton, Tap::Dice2};
  if (choice <= 0 || choice > static_cast<int>(std::size(kTaps))) return;
  const Tap what = kTaps[choice - 1];
  bg::Vec2 where;
  for (int index = 0; index <= 27; ++index) {
    if (layer->tapPoint(what, index, &where)) {
      bg::Director::instance().queueTap(where);
      return;
    }
    if (what != Tap::PointButton && what != Tap::Marker) return;
  }
}

void checkBoard() {
  int8_t board[kBoardCells];
  B_Get_Board(board);
  int black = 0, white = 0;
  for (int cell = 1; cell <= 24; ++cell) {
    const bool b = board[cell] & kBlack, w = board[cell] & kWhite;
    if (b && w) abort();
    if (b) black += board[cell] & 0x0F;
    if (w) white += board[cell] & 0x0F;
  }
  const bool meBlack = ex_cPlayer1 == kBlack;
  (meBlack ? black : white) += board[kMeBar] + board[kMeTray];
  (meBlack ? white : black) += board[kYouBar] + board[kYouTray];
  if (black != 15 || white != 15) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  setUpOnce();
  auto& director = bg::Director::instance();
  messageClear();
  ex_cPlayType = 3;
  ex_cPlayer1 = kBlack;
  ex_cPlayer2 = kWhite;
  ex_nPlayer1Win = 0;
  ex_nPlayer1Lose = 0;
  bg::Scene* scene = BoardLayer::createScene();
  if (scene->getChildren().empty()) abort();
  auto* layer = static_cast<BoardLayer*>(scene->getChildren()[0]);
  director.runWithScene(scene);
  director.advance(1);

  // A result belongs to the game in play; a new game starts from the opening.
  int countedAtGameStart = 0;
  for (size_t at = 0; at + 17 <= size && !layer->leaving(); at += 17) {
    tapSomething(layer, data[at] >> 4);
    setGooPlayMessage(reinterpret_cast<const int8_t*>(data + at + 1));
    director.advance(1 + 6 * (data[at] & 0x0F));
    checkBoard();
    const int counted = ex_nPlayer1Win + ex_nPlayer1Lose;
    if (counted > countedAtGameStart + 1) abort();
    if (layer->gameState() == 0) countedAtGameStart = counted;
  }
  director.replaceScene(bg::Scene::create());
  director.advance(2);
  messageClear();
  return 0;
}
