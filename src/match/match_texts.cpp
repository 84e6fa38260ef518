/*
 * Holds the wording of the match dialogs and notices, and picks the one to show. Each table
 * carries the same nine languages in the same order: Korean, English, Japanese, Chinese, Spanish,
 * Russian, Portuguese, French, German. dialogText first chooses a table by dialog kind, then asks
 * it for the string of the given language. Only the position of a string marks its language here,
 * so a string added, dropped or moved in one table shifts the languages after it.
 */
#include "match/match_texts.h"

namespace match_texts {

// Several tables, this one included, share their name with a DlgKind value in namespace match, so
// code that uses both namespaces has to qualify the name. Line breaks are set by hand for each
// language: this text takes three lines in English and two in Chinese.
const bg::LocalText kFirstPlayer{{
    "선을 정합니다.\n(주사위 숫자가 높은 쪽이\n선이 됩니다.)",
    "First player select.\n(High dice number player is\nfirst move)",
    "先手の決定\n(高サイコロ数プレーヤーが\n先手です。)",
    "順序的決定\n(高骰子點數的球員是先招)",
    "El primer jugador seleccionar.\n(High jugador número dado es\nprimer movimiento)",
    "Первый игрок выберите.\n(High кости игрок номер\nявляется первым шагом)",
    "Primeiro jogador selecionar.\n(High jogador número dado é o\nprimeiro movimento)",
    "Premier joueur sélectionner.\n(Haute lecteur dés nombre est\npremier mouvement)",
    "Der erste Spieler auswählen.\n(High Würfelzahl Spieler ist\nerster Schritt)",
}};
// Speaks to one reader as "you", which works because the other side is the computer or sits at
// another device. Player 1 is the reader.
const bg::LocalText kBeginsYou{{
    "당신의 주사위 눈이 높아\n먼저 시작합니다.",
    "Your dice rolled higher\nso you begin first.",
    "あなたのサイコロの目が\n大きいため、先に始めます。",
    "您的點數較大，您先開始。",
    "Su dado puntuó más alto así\nque usted empieza.",
    "Ваша кость показала большее\nчисло, значит,\nВы начинаете первым.",
    "Seus dados rolados maior se\nvocê começar primeiro.",
    "Vous avez le plus haut nombre\ndonc vous commencez.",
    "Du hast höher gewürfelt,\nalso beginnst du zuerst.",
}};
const bg::LocalText kBeginsOpponent{{
    "당신의 주사위 눈이 낮아\n상대편이 먼저 시작합니다.",
    "Your dice rolled lower\nso you begin second.",
    "あなたのサイコロの目が\n小さいため、相手が\n先に始めます。",
    "對手的點數較大，對手先開始。",
    "Su dado puntuó más bajo así\nque empieza segundo.",
    "Ваша кость показала меньшее\nчисло, значит,\nВы начинаете вторым.",
    "Seus dados rolados menor se\nvocê começar segundo.",
    "Vous avez le nombre le plus bas\ndonc vous êtes deuxième.",
    "Du hast niedriger gewürfelt,\nalso beginnst du als Zweiter.",
}};
// Names the player instead of saying "you", since both players read the same screen.
const bg::LocalText kBeginsPlayer1{{
    "Player1의 주사위 눈이 높아\n먼저 시작합니다.",
    "Player1 begins first\nsince the dice roll was higher.",
    "Player1のサイコロの目が\n大きいため、先に始めます。",
    "Player1的點數較大，\n點數大的人先開始。",
    "El jugador 1 comenzará primero\nya que puntuó más alto.",
    "Игрок 1 начинает первым,\nтак как выпало большее число.",
    "1 Jogador começa primeiro\ndesde o lançamento dos\ndados for maior.",
    "Le joueur 1 commence car il\na le meilleur nombre.",
    "Spieler eins beginnt zuerst,\nda Würfel höher gerollt wurde.",
}};
const bg::LocalText kBeginsPlayer2{{
    "Player2의 주사위 눈이 높아\n먼저 시작합니다.",
    "Player2 begins first\nsince the dice roll was higher.",
    "Player2のサイコロの目が\n大きいため、先に始めます。",
    "Player2的點數較大，\n點數大的人先開始。",
    "El jugador 2 comenzará primero\nya que puntuó más alto.",
    "Игрок 2 начинает первым,\nтак как выпало большее число.",
    "2 Jogador começa primeiro\ndesde o lançamento dos\ndados for maior.",
    "Le joueur 2 commence car il\na le meilleur nombre.",
    "Spieler zwei beginnt zuerst,\nda Würfel höher gerollt wurde.",
}};
// On a single line in every language, like the time-out notice; both are the kinds isNotice()
// accepts, which have no window of their own.
const bg::LocalText kNoMoreMoves{{
    "이동 할 수 없습니다.",
    "No More Moves!",
    "移動不可",
    "無圍棋",
    "no más movimientos!",
    "не более ходов!",
    "não mais se move!",
    "pas plus se déplace!",
    "Nicht mehr bewegt!",
}};
const bg::LocalText kTimeOut{{
    "시간 초과",
    "Time out",
    "タイムアウト",
    "暫停",
    "se acabó el tiempo",
    "время вышло",
    "tempo esgotado",
    "temps libre",
    "auszeit",
}};
// A tie has no winner, so one text serves both players and who begins plays no part.
const bg::LocalText kSameDice{{
    "주사위 눈이 같습니다.\n다시 던져주세요.",
    "Same dice number.\nThrow again.",
    "サイコロの目が同じです。\nもう一度振ってください。",
    "點數相同，請重新擲骰子",
    "Empate. Vuelva a lanzar el dado.",
    "Одинаковые числа.\nБросайте снова.",
    "Mesmo número de dados.\nJogue novamente.",
    "Même nombre. Relancez.",
    "Selbe Würfelzahl.\nErneut würfeln.",
}};
const bg::LocalText kOpponentLeft{{
    "상대방이 방을 나갔습니다.",
    "The other player left the room.",
    "相手がこの部屋から出ました。",
    "其他球員離開了房間。",
    "El otro jugador salió de\nla habitación.",
    "Другой игрок покинул\nкомнату.",
    "O outro jogador saiu do quarto.",
    "L'autre joueur a quitté la salle.",
    "Der andere Spieler verließ\nden Raum.",
}};
const bg::LocalText kForfeit{{
    "게임을 포기하시겠습니까?",
    "Do you want to forfeit\nthe game?",
    "ゲームを終了しますか。",
    "要放棄遊戲嗎？",
    "¿Quieres abandonar\nel juego?",
    "Хотите закончить\nигру?",
    "Deseja perder o jogo?",
    "Voulez-vous abandonne\nla partie ?",
    "Willst du das Spiel\nwirklich aufgeben?",
}};
// Separate from the plain forfeit question because YES here also leads to a new game; the two
// kinds together are what isQuestion() accepts.
const bg::LocalText kForfeitRestart{{
    "게임을 포기하고\n재시작하시겠습니까?",
    "Do you want to forfeit\nand restart the game?",
    "ゲームを終了し、\nリスタートしますか。",
    "要放棄遊戲重新開始嗎？",
    "¿Quieres abandonar y\nreiniciar el juego?",
    "Хотите закончить игру\nи начать заново?",
    "Deseja perder e reiniciar\no jogo?",
    "Voulez-vous abandonner\net redémarrer le jeu ?",
    "Möchtest du aufgeben\nund das Spiel neustarten?",
}};
const bg::LocalText kNetworkUnstable{{
    "연결이 불안정 합니다.",
    "Network is unstable.",
    "連結が不安定です。",
    "網絡不穩定。",
    "La red es inestable.",
    "Сеть нестабильна.",
    "Rede é instável.",
    "Réseau est instable.",
    "Netzwerk ist instabil.",
}};
// The text itself announces the return to the menu, so it fits only errors that end the match
// scene.
const bg::LocalText kError{{
    "에러가 발생했습니다.\n메뉴로 이동합니다.",
    "Error. Return to the Menu.",
    "エラーが発生しました。\nメニューに移動します。",
    "錯誤。返回菜單。",
    "Error. Vuelva al menú.",
    "Ошибка. Вернуться в меню.",
    "Error. Voltar ao menu.",
    "Erreur. Retour au menu.",
    "Fehler.\nZum Menü zurückzukehren.",
}};
const bg::LocalText kRestartRequested{{
    "상대방이 재시작을 요청하였습니다.",
    "The other player has requested\na restart.",
    "対戦相手は再起動を\n要求された。",
    "其他球員已經要求重新啟動。",
    "El otro jugador ha solicitado\nun reinicio.",
    "Другой игрок запросил\nперезагрузку.",
    "O outro jogador pediu\num reinício.",
    "L'autre joueur a demandé\nun redémarrage.",
    "Der andere Spieler hat einen\nNeustart angefordert.",
}};
// Has no dialog kind and cannot be reached through dialogText; the code that shows the toast reads
// this table by name.
const bg::LocalText kGameResumed{{
    "중단된 게임을 이어서 합니다.",
    "Your unfinished game is back.",
    "中断したゲームを再開します。",
    "繼續上次未完成的遊戲。",
    "Tu partida sin terminar continúa.",
    "Незаконченная игра продолжается.",
    "Seu jogo inacabado continua.",
    "Votre partie inachevée reprend.",
    "Dein unvollendetes Spiel geht weiter.",
}};

// The case numbers repeat the DlgKind values as plain literals, so nothing ties the two at compile
// time: renumbering a kind there needs the same change here. playType and player1Begins matter for
// kind 2 alone and are ignored for the others.
const char* dialogText(int kind, int language, int playType, bool player1Begins) {
  switch (kind) {
    case 1: return kFirstPlayer.get(language);
    case 2:
      // Play type 2 is two players on one device. With player1Begins false it gives the Player2
      // text, while another play type gives the text telling the reader that the opponent starts.
      if (playType == 2) return (player1Begins ? kBeginsPlayer1 : kBeginsPlayer2).get(language);
      return (player1Begins ? kBeginsYou : kBeginsOpponent).get(language);
    case 3: return kNoMoreMoves.get(language);
    // Kinds 4 and 5 stand in the opposite order to their tables above, so go by the number and not
    // by the position.
    case 4: return kSameDice.get(language);
    case 5: return kTimeOut.get(language);
    case 6: return kForfeit.get(language);
    case 7: return kForfeitRestart.get(language);
    case 8: return kOpponentLeft.get(language);
    case 9: return kNetworkUnstable.get(language);
    case 10: return kError.get(language);
    case 11: return kRestartRequested.get(language);
    // Kind 0 and unknown kinds end here with an empty string instead of null, so the caller can
    // use the result as text without a check.
    default: return "";
  }
}

}  // namespace match_texts
