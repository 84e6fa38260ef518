/*
 * Holds the wording of the consent form, with one string per game language in each constant table.
 * Only a string's position ties it to its language here, so the tables must all keep the same row
 * order. The header's extern declarations give these constants external linkage; without that
 * include they would be private to this source.
 */
#include "consent_texts.h"

namespace host::consent_texts {

// Rows: ko en ja zh es ru pt fr de.
const bg::LocalText kTitle{{
    "개인정보 보호",
    "Your privacy",
    "プライバシーについて",
    "您的隱私",
    "Tu privacidad",
    "Ваша конфиденциальность",
    "Sua privacidade",
    "Votre vie privée",
    "Ihre Privatsphäre",
}};

// Adjacent literals join into one string and a comma ends the row, so a row here spans two or
// three lines. A missing comma would merge two languages and move every later row up by one.
const bg::LocalText kBody{{
    "이 게임과 광고 파트너는 맞춤형 광고를 보여 드리고 그 효과를 측정하기 위해 이 기기의 데이터를 "
    "사용하고자 합니다. 선택은 언제든지 설정의 개인정보 옵션에서 바꿀 수 있습니다.",
    "This game and its advertising partners would like to use data from this device to show "
    "personalised ads and to measure them. You can change your choice at any time under the "
    "privacy options in the settings.",
    "このゲームと広告パートナーは、パーソナライズされた広告の表示とその効果の測定のために、"
    "この端末のデータを使用したいと考えています。選択は設定のプライバシーオプションからいつでも変更できます。",
    "本遊戲及其廣告合作夥伴希望使用此裝置的資料，以顯示個人化廣告並衡量其成效。"
    "您可以隨時在設定的隱私權選項中變更您的選擇。",
    "Este juego y sus socios publicitarios quieren usar datos de este dispositivo para mostrar "
    "anuncios personalizados y medirlos. Puedes cambiar tu elección en cualquier momento en las "
    "opciones de privacidad de los ajustes.",
    "Эта игра и её рекламные партнёры хотят использовать данные этого устройства для показа "
    "персонализированной рекламы и оценки её эффективности. Изменить выбор можно в любое время "
    "в параметрах конфиденциальности в настройках.",
    "Este jogo e seus parceiros de publicidade gostariam de usar dados deste dispositivo para "
    "mostrar anúncios personalizados e medi-los. Você pode mudar sua escolha a qualquer momento "
    "nas opções de privacidade das configurações.",
    "Ce jeu et ses partenaires publicitaires souhaitent utiliser les données de cet appareil pour "
    "afficher des publicités personnalisées et les mesurer. Vous pouvez modifier votre choix à "
    "tout moment dans les options de confidentialité des paramètres.",
    "Dieses Spiel und seine Werbepartner möchten Daten dieses Geräts nutzen, um personalisierte "
    "Werbung anzuzeigen und zu messen. Sie können Ihre Wahl jederzeit in den Datenschutzoptionen "
    "der Einstellungen ändern.",
}};

// The form's buttons sit 160 design units apart (x 560, 400, 240), so a translated label has to
// fit that spacing.
const bg::LocalText kAccept{{
    "동의",
    "Accept",
    "同意する",
    "接受",
    "Aceptar",
    "Принять",
    "Aceitar",
    "Accepter",
    "Akzeptieren",
}};

const bg::LocalText kReject{{
    "거부",
    "Reject",
    "拒否する",
    "拒絕",
    "Rechazar",
    "Отклонить",
    "Rejeitar",
    "Refuser",
    "Ablehnen",
}};

// ConsentPlatform::Choice has no value for this answer, just None, Accepted and Rejected.
const bg::LocalText kLater{{
    "나중에",
    "Later",
    "後で",
    "稍後",
    "Más tarde",
    "Позже",
    "Mais tarde",
    "Plus tard",
    "Später",
}};

}  // namespace host::consent_texts
