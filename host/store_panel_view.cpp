// The panel the host draws in place of the store's own achievements and
// leaderboard screens: a dimmed screen, a window with a title, rows and a
// close button.
#include "panel_frame.h"
#include "platform/input.h"
#include "platform/label.h"
#include "platform/scene.h"
#include "store_panels.h"

namespace host {
namespace {

constexpr bg::Size kWindow{560, 390};
constexpr float kRowTop = 292;
constexpr float kRowStep = 38;
constexpr float kSide = 34;
constexpr bg::Color3B kText{40, 28, 18};
constexpr bg::Color3B kDim{150, 140, 128};
constexpr bg::Color3B kMark{40, 140, 60};

void addRows(bg::Node* box, const std::vector<PanelRow>& rows) {
  float y = kRowTop;
  // Ten rows close up to stay clear of the footnote.
  const float step = rows.size() > 7 ? (kRowTop - 56) / static_cast<float>(rows.size() - 1) : kRowStep;
  for (const PanelRow& row : rows) {
    bg::Label* detail = panelText(row.detail, 20, row.marked ? kMark : kDim, {kWindow.width - kSide, y}, {1, 0.5f});
    bg::Label* name = panelText(row.text, 20, row.marked ? kText : kDim, {kSide, y}, {0, 0.5f});
    // The name gives way to the detail column.
    const float room = kWindow.width - 2 * kSide - detail->getContentSize().width - 16;
    for (float size = 19; size >= 12 && name->getContentSize().width > room; --size) name->setFontSize(size);
    box->addChild(name);
    box->addChild(detail);
    y -= step;
  }
}

}  // namespace

bg::Node* storePanelNode(const PanelContent& c, std::function<void()> close) {
  PanelFrame f = popupPanel("store-panel", 170, kWindow);
  f.window->addChild(panelText(c.title, 28, kText, {kWindow.width / 2, kWindow.height - 34}));
  addRows(f.window, c.rows);
  if (!c.footnote.empty()) {
    auto* note = bg::Label::create(c.footnote, "Arial", 16, bg::Size(kWindow.width - 2 * kSide, 0), bg::HAlign::Center);
    note->setTextColor(kDim);
    note->setPosition(kWindow.width / 2, 30);
    f.window->addChild(note);
  }
  f.touches->onEnded = [f, close = std::move(close)](const bg::Touch& t) {
    if (f.closes(t)) close();
  };
  return f.shade;
}

}  // namespace host
