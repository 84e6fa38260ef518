// The dice a local match dealt, on F2: faces, doubles, the chi-square figure
// against fair dice and the game's seed, so a player can check and reproduce
// them (backgammon-cli dice --seed S).
#pragma once
#include <string>

namespace bg {
class Node;
}

namespace host {

// The text for the match scene now running, or a line saying there is none.
std::string diceOverlayText();
// A box holding `text`, at the top left of the design area.
bg::Node* diceOverlayNode(const std::string& text);

}  // namespace host
