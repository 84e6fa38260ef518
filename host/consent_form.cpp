/*
 * Asks for consent in a panel on the overlay and keeps the answer in a small file. A request
 * either ends at once or builds the form; a button then leads to answer(), which stores the
 * choice, marks the request ended and takes the form down. Whether the form is up is judged by
 * comparing the overlay's current panel with form_, so a form replaced by another panel counts as
 * closed.
 */
#include "consent_form.h"

#include <utility>

#include "consent_texts.h"
#include "overlay.h"
#include "panel_frame.h"
#include "platform/files.h"
#include "platform/label.h"
#include "platform/menu.h"
#include "platform/scene.h"
#include "platform/trace.h"

namespace host {
namespace {

constexpr const char* kAccepted = "accepted\n";
constexpr const char* kRejected = "rejected\n";
constexpr bg::Size kPanel{560, 300};
constexpr bg::Size kButton{140, 48};

// Room for the body between the title and the buttons, in the panel's units.
constexpr float kBodyRoom = 108;
constexpr float kButtonMargin = 12;

bg::Node* buttonFace(const char* text, bg::Color4B colour) {
  auto* face = bg::ColorLayer::create(colour, kButton.width, kButton.height);
  auto* label = bg::Label::create(text, "Arial", 22);
  // A long word in some languages gives way to the button's edges.
  for (float size = 21; size >= 14 && label->getContentSize().width > kButton.width - kButtonMargin; --size)
    label->setFontSize(size);
  label->setColor(bg::Color3B{255, 255, 255});
  label->setPosition(kButton.width / 2, kButton.height / 2);
  face->addChild(label);
  return face;
}

bg::MenuItem* button(const char* text, bg::Color4B colour, float x, bg::MenuCallback cb) {
  // Two thirds of each colour channel, alpha kept: 150 becomes 100. The product is computed as
  // int, so it cannot wrap at 255.
  const bg::Color4B pressed{static_cast<uint8_t>(colour.r * 2 / 3), static_cast<uint8_t>(colour.g * 2 / 3),
                            static_cast<uint8_t>(colour.b * 2 / 3), colour.a};
  auto* item = bg::MenuItem::create(buttonFace(text, colour), buttonFace(text, pressed), nullptr, std::move(cb));
  item->setPosition(x, kConsentButtonY);
  return item;
}

}  // namespace

std::string consentChoicePath() { return bg::files::writableDir() + "consent_choice.txt"; }

ConsentPlatform::ConsentPlatform(bool required, std::string choiceFile, Overlay* overlay)
    : required_(required), file_(std::move(choiceFile)), overlay_(overlay) {}


ConsentPlatform::Choice ConsentPlatform::choice() const {
  std::string text, why;
  if (!bg::files::readFile(file_, text, 64, why)) return Choice::None;
  // The match is exact, line end included: "accepted" without its newline counts as no choice.
  if (text == kAccepted) return Choice::Accepted;
  if (text == kRejected) return Choice::Rejected;
  return Choice::None;  // a damaged file asks again
}

// Takes effect once per object. With consent not required, a choice on file or no overlay to ask
// on, it ends without showing anything.
void ConsentPlatform::request() {
  if (requested_) return;
  requested_ = true;
  if (!required_ || choice() != Choice::None || !overlay_) {
    ended_ = true;
    return;
  }
  showForm();
}

// Does not look at the stored choice, so an earlier answer can be changed; a form already up is
// not built twice.
void ConsentPlatform::showPrivacyOptions() {
  if (required_ && overlay_ && !formShown()) showForm();
}

void ConsentPlatform::answer(Answer a) {
  // Later writes nothing: an earlier choice stays on file, and without one a new object's request
  // asks again.
  if (a != Answer::Later) bg::files::writeFileAtomic(file_, a == Answer::Accept ? kAccepted : kRejected);
  bg::trace::emit("consent", a == Answer::Accept ? "accept" : a == Answer::Reject ? "reject" : "later");
  ended_ = true;
  closeForm();
}

void ConsentPlatform::showForm() {
  bg::ColorLayer* shade = panelShade("consent-form", 150).shade;  // the game waits under the form

  auto* panel = bg::ColorLayer::create(bg::Color4B{250, 248, 240, 255}, kPanel.width, kPanel.height);
  // Centred on an 800 by 480 layout and raised by 10: x is 400 - 280 = 120, y is 240 - 150 + 10 =
  // 100.
  panel->setPosition(400 - kPanel.width / 2, 240 - kPanel.height / 2 + 10);
  shade->addChild(panel);
  auto* title = bg::Label::create(consent_texts::kTitle.get(), "Arial", 28);
  title->setColor(bg::Color3B{40, 40, 40});
  title->setPosition(kPanel.width / 2, kPanel.height - 36);
  panel->addChild(title);
  auto* body =
      bg::Label::create(consent_texts::kBody.get(), "Arial", 18, bg::Size(kPanel.width - 60, 0), bg::HAlign::Center);
  for (float size = 17; size >= 13 && body->getContentSize().height > kBodyRoom; --size) body->setFontSize(size);
  body->setColor(bg::Color3B{60, 60, 60});
  body->setPosition(kPanel.width / 2, kPanel.height - 120);
  panel->addChild(body);

  // The call-backs hold this, so the object must outlive the form's buttons.
  auto on = [this](Answer a) { return [this, a](bg::MenuItem*) { answer(a); }; };
  using namespace consent_texts;
  auto* menu = bg::Menu::create({button(kAccept.get(), {40, 120, 60, 255}, kConsentAcceptX, on(Answer::Accept)),
                                 button(kReject.get(), {150, 60, 50, 255}, kConsentRejectX, on(Answer::Reject)),
                                 button(kLater.get(), {110, 110, 110, 255}, kConsentLaterX, on(Answer::Later))});
  menu->setPosition(0, 0);
  // The menu hangs on the shade, not the panel, so the button positions are in the shade's
  // coordinates.
  shade->addChild(menu);

  form_ = shade;
  overlay_->setPanel(shade);
  bg::trace::emit("consent", "form");
}

// form_ is compared here, not dereferenced, so a pointer to a form since replaced does no harm.
bool ConsentPlatform::formShown() const { return form_ && overlay_ && overlay_->panel() == form_; }

void ConsentPlatform::closeForm() {
  // Another panel that has taken the form's place is left standing.
  if (formShown()) overlay_->setPanel(nullptr);
  form_ = nullptr;
}

}  // namespace host
