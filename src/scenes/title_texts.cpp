/*
 * Holds the wording that viewDlg() picks with get(ex_cLanguage) and hands to placeText() to be
 * fitted above the buttons.
 */
#include "scenes/title_texts.h"

namespace title_texts {

// The row order is the language code, so a row must not be moved, and both tables keep the same
// order.
const bg::LocalText kQuit{{
    "게임을 종료 하시겠습니까?",
    "Are you sure you\nwant to quit the game?",
    "ゲームを終了しますか？",
    "要結束遊戲嗎？",
    "¿Estás seguro de que\nquiere cerrar el juego?",
    "Вы уверены, что\nхотите закрыть игру?",
    "Tem certeza de que\ndeseja fechar o jogo?",
    "Voulez-vous fermer\nle jeu ?",
    "Bist du sicher, dass du\ndas Spiel schließen willst?",
}};

// The line breaks are part of the text; the review window leaves 360 of its 400 width for it.
const bg::LocalText kReview{{
    "재미있게 즐기셨나요?\n재미있었다면 평가 부탁드려요.",
    "Did you have fun? If you did,\nplease review the game.",
    "あなたが楽しみを\n持っているのですか？\nあなたがした場合は、\nゲームをご確認ください。",
    "你玩得開心嗎？\n如果你沒有，請查看本場比賽。",
    "¿Te divertiste? Si es así,\npor favor revise el juego.",
    "Вы веселиться? Если да,\nто ознакомьтесь игру.",
    "Você se divertiu? Se você fez,\npor favor rever o jogo.",
    "Avez-vous eu du plaisir?\nSi vous avez fait, se il vous plaît\ndonner votre avis sur le jeu.",
    "Hast du Spaß haben? Wenn ja,\nlesen Sie bitte das Spiel.",
}};

}  // namespace title_texts
