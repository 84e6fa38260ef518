/*
 * Replays a trace line by line and collects the games that reach a winner. tracedGames splits each
 * line and passes it to one Replay, which plays it on the rules engine's global board and writes
 * the same step into the game's record. A seed line starts a game, an opening line sets it
 * playing, and a refused step or a result closes it; lines are then passed over until the next
 * seed.
 */
#include "record/trace_games.h"

#include <cstring>
#include <sstream>

namespace bg::record {

namespace {

constexpr uint8_t kFirst = 0x20, kSecond = 0x40;

struct Replay {
  std::vector<TracedGame> done;
  TracedGame game;
  bool active = false;  // a game began with its seed and nothing refused it yet
  bool playing = false; // its opening is decided

  // Starting over here also abandons a game that had no result yet.
  void begin(uint32_t seed) {
    game = TracedGame{};
    game.seed = seed;
    B_Init_ready(kFirst, kSecond);
    active = true;
    playing = false;
  }

  bool firstToMove() const { return B_Get_currentPlayer() == kFirst; }

  // The higher die starts and plays both dice: 5 and 3 give the first side 5-3, 2 and 6 the second
  // side 2-6. Equal dice name no starter and drop the game.
  void opening(int a, int b) {
    if (!active || playing || a < 1 || a > 6 || b < 1 || b > 6 || a == b) return drop();
    B_Set_first(a > b ? kFirst : kSecond);
    B_Set_dice(static_cast<int8_t>(a), static_cast<int8_t>(b), 0, 0);
    game.record.beginTurn(firstToMove(), a, b);
    playing = true;
  }

  void turn(int side) {
    if (!playing) return;
    // Switches only on a difference, so naming the side already to move changes nothing.
    if ((side == 1) != firstToMove()) B_Turn_currentPlayer();
  }

  void roll(int a, int b) {
    if (!playing) return;  // the opening's own draws
    if (a < 1 || a > 6 || b < 1 || b > 6) return drop();
    const auto da = static_cast<int8_t>(a), db = static_cast<int8_t>(b);
    B_Set_dice(da, db, a == b ? da : 0, a == b ? db : 0);
    // The side is read from the engine, so the turn line has to come before its roll.
    game.record.beginTurn(firstToMove(), a, b);
  }

  void move(int from, int to) {
    if (!playing || from < 0 || from >= kBoardCells) return drop();
    int8_t before[kBoardCells];
    std::memcpy(before, g_cBoard, sizeof before);
    const int hit = B_Set_move(static_cast<int8_t>(from), to);
    // B_Set_move returns 0 for a refusal and for a move without a hit alike. A played move takes a
    // checker off its source, so an unchanged board means refusal.
    if (std::memcmp(before, g_cBoard, sizeof before) == 0) return drop();
    game.record.addStep(from, to, hit != 0);
  }

  void undo() {
    if (!playing || B_Set_move_undo() == 0) return drop();
    game.record.undoStep();
  }

  void result() {
    if (!playing) return drop();
    game.record.winner = g_cBoard[kMeTray] == 15 ? 1 : g_cBoard[kYouTray] == 15 ? 2 : 0;
    if (game.record.winner != 0) {
      std::memcpy(game.finalBoard, g_cBoard, sizeof game.finalBoard);
      done.push_back(game);
    }
    // Closes a won game too, so later lines cannot alter it; the copy in done stays.
    drop();
  }

  void drop() { active = playing = false; }
};

}  // namespace

std::vector<TracedGame> tracedGames(const std::string& traceText) {
  Replay replay;
  std::istringstream lines(traceText);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    long tick = 0;
    std::string kind;
    if (!(in >> tick >> kind)) continue;
    long a = 0, b = 0;
    if (kind == "seed" && in >> a && a >= 0 && a <= 0xFFFFFFFFL) {
      replay.begin(static_cast<uint32_t>(a));
    } else if (kind == "resume") {
      replay.drop();  // carried on from a saved turn start: its beginning is in another trace
    } else if (!replay.active) {
      continue;
    } else if (kind == "players") {
      in >> replay.game.record.firstName >> replay.game.record.secondName;
    } else if (kind == "opening" && in >> a >> b) {
      replay.opening(static_cast<int>(a), static_cast<int>(b));
    } else if (kind == "turn" && in >> a) {
      replay.turn(static_cast<int>(a));
    } else if (kind == "roll" && in >> a >> b) {
      replay.roll(static_cast<int>(a), static_cast<int>(b));
    } else if (kind == "move" && in >> a >> b) {
      replay.move(static_cast<int>(a), static_cast<int>(b));
    } else if (kind == "undo") {
      replay.undo();
    } else if (kind == "result") {
      replay.result();
    }
  }
  // A game still in play when the text ends is left out.
  return replay.done;
}

}  // namespace bg::record
