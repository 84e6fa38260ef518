// The desktop's consent platform. Where consent applies (--consent-required)
// a request shows the host's own consent form over the game (accept, reject,
// later) unless a choice is already kept; the process ends once the player has
// answered. The privacy options reopen the form. Elsewhere the process ends as
// soon as it is requested and consent does not apply.
#pragma once
#include <string>

namespace bg {
class Node;
}

namespace host {

class Overlay;

class ConsentPlatform {
 public:
  enum class Choice { None, Accepted, Rejected };
  enum class Answer { Accept, Reject, Later };

  // choiceFile holds the kept choice; overlay shows the form (null: no form, as if answered later).
  ConsentPlatform(bool required, std::string choiceFile, Overlay* overlay);

  void request();                  // ump_consentRequest
  bool processEnded() const { return ended_; }  // ump_getConsentProcessEnd
  bool consentOn() const { return required_; }  // ump_getConsentOn
  void showPrivacyOptions();       // ump_showPrivacyOptions

  bool formShown() const;
  // What a tap on the form's buttons does.
  void answer(Answer a);
  Choice choice() const;

 private:
  void showForm();
  void closeForm();

  bool required_;
  std::string file_;
  Overlay* overlay_;
  bool requested_ = false;
  bool ended_ = false;
  bg::Node* form_ = nullptr;  // owned by the overlay while it is its panel
};

// "consent_choice.txt" in the game's writable directory.
std::string consentChoicePath();

// Design points of the form's buttons (for scripts and tests).
inline constexpr float kConsentButtonY = 150;
inline constexpr float kConsentAcceptX = 560, kConsentRejectX = 400, kConsentLaterX = 240;

}  // namespace host
