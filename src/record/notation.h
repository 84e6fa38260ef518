// Standard backgammon notation from the mover's side: points 24..1 counted from
// where the mover starts, "bar" and "off", "*" after a hit, one checker's hops
// joined ("24/13", "24/18*/13"), equal moves counted ("13/9(2)").
#pragma once
#include <string>
#include <vector>

#include "rules/turns.h"

// The play of `count` steps (playing order) of the first side when firstSide, else the second.
std::string play_notation(const TurnStep* steps, int count, bool firstSide);

// Orders plays for listing: higher points first, hop by hop.
bool play_before(const std::string& a, const std::string& b);
