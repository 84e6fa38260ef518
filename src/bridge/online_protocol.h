// Kinds of the 16-byte online messages (byte 0) and the move-record markers.
#pragma once
#include <cstdint>

inline constexpr int8_t GOO_CANCEL = 98;
inline constexpr int8_t GOO_MATCH = 99;
inline constexpr int8_t GOO_NETFAIL = 100;
inline constexpr int8_t GOO_ERROR = 101;
inline constexpr int8_t GOO_FIRST = 102;
inline constexpr int8_t GOO_SIGNIN = 103;
inline constexpr int8_t GOO_DICE = 106;
inline constexpr int8_t GOO_MOVE = 109;
inline constexpr int8_t GOO_LEFT = 111;
inline constexpr int8_t GOO_RETRY = 114;
inline constexpr int8_t GOO_RESTART = 115;
inline constexpr int8_t GOO_WAIT = 119;

// Replace a from byte in a move record.
inline constexpr int8_t MOVE_NONE = 100;     // the mover had no further legal move
inline constexpr int8_t MOVE_TIMEOUT = 101;  // the mover's time ran out
