// Online matches: both players' flags and win counts beside the turn mark.
#include <string>

#include "bridge/language.h"
#include "match/board_layer.h"
#include "platform/files.h"
#include "platform/label.h"
#include "platform/sprite.h"
#include "rules/rules.h"
#include "settings/settings.h"

using namespace bg;

namespace {

// The flag of a country code; codes without an image show the neutral flag.
Sprite* flagSprite(const char* code) {
  std::string path = flagImagePath(code);
  if (files::assetPath(path).empty()) path = "flag/none.png";
  return Sprite::create(path);
}

}  // namespace

void BoardLayer::multiplayImage() {
  m_pFlag1 = flagSprite(ex_szPlayer1Flag);
  m_pScoreLabel1 = Label::create(scoreText(ex_nPlayer1Win), "Arial", 18);
  m_pFlag2 = flagSprite(ex_szPlayer2Flag);
  m_pScoreLabel2 = Label::create(scoreText(ex_nPlayer2Win), "Arial", 18);

  // Black's flag stands left of white's.
  const bool p1Black = ex_cPlayer1 == kBlack;
  const float x1 = p1Black ? 186 : 306;
  const float x2 = p1Black ? 306 : 186;
  struct Place { Sprite* flag; Label* score; float x; };
  for (const Place& p : {Place{m_pFlag1, m_pScoreLabel1, x1}, Place{m_pFlag2, m_pScoreLabel2, x2}}) {
    if (p.flag) {
      p.flag->setPosition(centre(p.x, 187));
      addChild(p.flag, 2);
    }
    p.score->setPosition(centre(p.x - 42, 187));
    addChild(p.score, 2);
  }
}
