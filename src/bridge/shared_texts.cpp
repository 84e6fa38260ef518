/*
 * Defines the texts that several scenes share, as constant tables read through LocalText. The
 * position of a string decides its language, so rows must stay in language code order.
 */
#include "bridge/shared_texts.h"

namespace bg::texts {

const LocalText kPleaseWait{{
    "잠시만 기다려주세요.",
    "Please wait...",
    "しばらくお待ちください。",
    "請稍候",
    "por favor espera",
    "Пожалуйста, подождите",
    "por favor, aguarde",
    "Se il vous plaît, attendez",
    "warten Sie mal",
}};

const LocalText kNetworkFailToast{{
    "접속에 실패하였습니다.",
    "Unable to connect to network.",
    "サーバーへの接続に失敗しました。",
    "連線失敗。",
    "No se puede conectar a la red.",
    "Невозможно подключиться к сети.",
    "Não é possível conectar à rede.",
    "Impossible de se connecter au réseau.",
    "Kann nicht zum Netzwerk verbinden.",
}};

// The nullptr entries hold places 4 and 6, where get() shows "Error." instead. Leaving one out
// would shift the later rows, giving Russian players the Portuguese entry.
const LocalText kErrorToast{{
    "네트워크 에러",
    "Error.",
    "ネットワークエラー",
    "發生錯誤。",
    nullptr,
    "Ошибка.",
    nullptr,
    "Erreur.",
    "Fehler.",
}};

const LocalText kOpponentLeftToast{{
    "상대방이 방을 나갔습니다.",
    "The other Player left the room.",
    "相手がこの部屋から出ました。",
    "其他球員離開了房間。",
    "El otro jugador salió de la habitación.",
    "Другой игрок покинул комнату.",
    "O outro jogador saiu do quarto.",
    "L'autre joueur a quitté la salle.",
    "Der andere Spieler verließ den Raum.",
}};

}  // namespace bg::texts
