// Where things stand on the match board, as offsets from the centre of the
// visible area (design units, y up). One table for the drawing, the selection
// and the move animation, so a checker always lands where the redraw puts it.
#pragma once
#include <cstdint>

namespace board_geo {

// Checkers on a board cell (the low bits; the colour code sits above them).
inline int countOf(int8_t cell) { return cell & 0x0F; }

// Point columns, right to left: points 1-12 on the upper row use X[p - 1],
// points 13-24 on the lower row use X[24 - p]. The bar lies between 20.5 and -97.
inline constexpr float kColumnX[12] = {263.0f,  214.5f, 166.0f,  117.5f, 69.0f,  20.5f,
                                       -97.0f,  -145.5f, -194.0f, -242.5f, -291.0f, -339.5f};

inline constexpr int kStackShown = 5;      // checkers drawn per stack; the rest sit on the fifth
inline constexpr float kStackStep = 28.0f;

inline constexpr float kUpperEdgeY = 130.0f;  // edge checker of points 1-12
inline constexpr float kLowerEdgeY = -207.0f; // edge checker of points 13-24
inline constexpr float kBarX = -37.0f;
inline constexpr float kBar0EdgeY = -10.0f;   // player 1's bar, growing upwards
inline constexpr float kBar25EdgeY = -67.0f;  // the other bar, growing downwards

inline constexpr float kPointBtnUpperY = 74.0f;
inline constexpr float kPointBtnLowerY = -150.0f;
inline constexpr float kMiniDiceUpperY = 155.0f;
inline constexpr float kMiniDiceLowerY = -229.0f;

inline constexpr float kTrayX = 336.0f;
inline constexpr float kUpperTrayY = 8.0f;    // location 27, growing upwards
inline constexpr float kLowerTrayY = -84.0f;  // location 26, growing downwards
inline constexpr float kTrayStep = 8.0f;
inline constexpr float kUpperTrayMarkY = 75.0f;
inline constexpr float kLowerTrayMarkY = -150.0f;
inline constexpr float kUpperTrayLabelY = 136.0f;
inline constexpr float kLowerTrayLabelY = -211.0f;

inline constexpr float kDiceY = -42.0f;
// The dice sheet's seventh cell: a die waiting for its roll, shown while a roll is invited.
inline constexpr float kWaitingDieX = 390.0f;

// x of a point 1-24, or of the bar for 0 and 25.
constexpr float pointX(int loc) {
  if (loc <= 0 || loc >= 25) return kBarX;
  return loc <= 12 ? kColumnX[loc - 1] : kColumnX[24 - loc];
}

// y of the checker at 0-based height j of location 0-25 (the sixth and later on the fifth).
constexpr float stackY(int loc, int j) {
  const int k = j < kStackShown ? j : kStackShown - 1;
  if (loc == 0) return kBar0EdgeY + kStackStep * k;
  if (loc == 25) return kBar25EdgeY - kStackStep * k;
  return loc <= 12 ? kUpperEdgeY - kStackStep * k : kLowerEdgeY + kStackStep * k;
}

// y of the point button over location 1-24.
constexpr float pointBtnY(int loc) { return loc <= 12 ? kPointBtnUpperY : kPointBtnLowerY; }

// Side-view checker k (0-based) of tray 26 (lower) or 27 (upper).
constexpr float trayY(int tray, int k) {
  return tray == 27 ? kUpperTrayY + kTrayStep * k : kLowerTrayY - kTrayStep * k;
}

}  // namespace board_geo
