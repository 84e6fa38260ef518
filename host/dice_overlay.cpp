/*
 * Turns the running match's journal into dice statistics text, and any text into a dark,
 * translucent box with a white label.
 */
#include "dice_overlay.h"

#include "match/match_journal.h"
#include "platform/label.h"
#include "platform/scene.h"

namespace host {

std::string diceOverlayText() {
  const match::MatchJournal* journal = match::MatchJournal::current();
  if (!journal) return "Dice: no match is running";
  return bg::record::diceStatsText(journal->stats(), journal->seed());
}

bg::Node* diceOverlayNode(const std::string& text) {
  auto* label = bg::Label::create(text, "DejaVu Sans Mono", 15, bg::Size(0, 0), bg::HAlign::Left);
  label->setColor(bg::Color3B{255, 255, 255});
  const bg::Size size = label->getContentSize();
  auto* back = bg::ColorLayer::create(bg::Color4B{16, 16, 16, 200}, size.width + 24, size.height + 16);
  // Keeps the top edge at y 472 whatever the text's height: a label 100 high gives a box of 116
  // placed at 356.
  back->setPosition(8, 472 - (size.height + 16));
  label->setPosition((size.width + 24) / 2, (size.height + 16) / 2);
  back->addChild(label);
  back->setName("dice-overlay");
  return back;
}

}  // namespace host
