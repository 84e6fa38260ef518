// Touch dispatch front-most first with swallowing, hit tests of rotated and
// scaled nodes, menus, buttons and the back key, all through the input queue.
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/backend/backend.h"
#include "platform/button.h"
#include "platform/menu.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace {
// The callbacks in these tests append one line each, in the order they run, so comparing the whole
// vector checks who was called, in what order, and that nobody else was. It is shared by all tests
// here, which is why SetUp clears it.
std::vector<std::string> g_log;

// The lambdas copy name and accept because they run long after this call has returned. accept is
// what onBegan answers: false still logs "began" but turns the touch down. The returned pointer
// lets a test change swallowing or disable the listener after it is attached.
bg::TouchListener* listen(bg::Node* owner, const std::string& name, bool accept, bool swallow) {
  auto* l = bg::TouchListener::create();
  l->setSwallowTouches(swallow);
  l->onBegan = [name, accept](const bg::Touch&) {
    g_log.push_back(name + " began");
    return accept;
  };
  l->onMoved = [name](const bg::Touch&) { g_log.push_back(name + " moved"); };
  l->onEnded = [name](const bg::Touch& t) {
    // Casting to int drops any fraction, so a float location gives a string that can be compared
    // exactly, such as "10,20".
    g_log.push_back(name + " ended " + std::to_string(int(t.location.x)) + "," + std::to_string(int(t.location.y)));
  };
  owner->addTouchListener(l);
  return l;
}

class Screen : public bg::Layer {
 public:
  static Screen* create() { return bg::createAutoreleased(new Screen); }
  // The tag is the item's identity in the log, so each item that shares this callback needs its
  // own tag. The cast relies on the sender being a bg::Node.
  void cb_menu(bg::Object* sender) { g_log.push_back("item " + std::to_string(static_cast<bg::Node*>(sender)->getTag())); }
  void cb_button(bg::Object* sender, bg::TouchPhase phase) {
    // The text is picked by the numeric value of the phase, so this order has to match the
    // enumerators of bg::TouchPhase.
    static const char* names[] = {"began", "moved", "ended", "cancelled"};
    g_log.push_back("button " + std::to_string(static_cast<bg::Node*>(sender)->getTag()) + " " + names[int(phase)]);
  }
  void onKeyReleased(bg::Key k) override { g_log.push_back(k == bg::Key::Back ? "back" : "key"); }
};
}  // namespace

class InputTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_log.clear();
    scene = bg::Scene::create();
    screen = Screen::create();
    scene->addChild(screen);
    director.runWithScene(scene);
  }
  // Queued input is handled during step(), so the whole tap, began and ended, has been logged when
  // this returns.
  void tap(bg::Vec2 p) {
    director.queueTap(p);
    director.step();
  }
  // Both images share one texture and the pressed one is tinted grey. The callback target is
  // screen, so this can be called only after SetUp has created it.
  bg::MenuItem* item(const char* file, int tag, bg::Vec2 p) {
    auto* normal = bg::Sprite::create(file);
    auto* pressed = bg::Sprite::createWithTexture(normal->getTexture());
    pressed->setColor(bg::colors::kGrey);
    auto* it = bg::MenuItem::create(normal, pressed, screen, &Screen::cb_menu);
    it->setTag(tag);
    it->setPosition(p);
    return it;
  }
  bg::Scene* scene = nullptr;
  Screen* screen = nullptr;
};

TEST_F(InputTest, FrontMostListenerFirstAndAnAcceptedTouchIsSwallowed) {
  auto* back = bg::Node::create();
  auto* front = bg::Node::create();
  // The front node is added first but with the higher z order, 5 against 1, so the expected result
  // comes from z order and not from the order of adding.
  screen->addChild(front, 5);
  screen->addChild(back, 1);
  listen(back, "back", true, true);
  auto* f = listen(front, "front", true, true);
  tap({10, 20});
  EXPECT_EQ(g_log, (std::vector<std::string>{"front began", "front ended 10,20"}));

  g_log.clear();
  // Accepting no longer stops the touch here, so the listener behind is asked too. Both then
  // receive the end, again front first.
  f->setSwallowTouches(false);  // both claim it
  tap({1, 2});
  EXPECT_EQ(g_log, (std::vector<std::string>{"front began", "back began", "front ended 1,2", "back ended 1,2"}));

  g_log.clear();
  // The disabled listener stays attached and must log nothing. The refuser has swallowing switched
  // on, yet a touch it refuses goes on to the back, and it gets no "ended" itself.
  f->setEnabled(false);
  listen(front, "refuser", false, true);  // refusing passes the touch on
  tap({3, 4});
  EXPECT_EQ(g_log, (std::vector<std::string>{"refuser began", "back began", "back ended 3,4"}));
}

TEST_F(InputTest, HitTestsFollowRotationAndScale) {
  auto* s = bg::Sprite::create("red.png");  // 40 x 20
  s->setPosition(400, 240);
  screen->addChild(s);
  // For the 45 degree rows, take the offset from the centre (400,240). (7,-7) lies 9.9 along the
  // long axis, within the half length of 20. (13,7) lies 4.2 along it but 14.1 across it, beyond
  // the half height of 10. Turned the other way that second point would be inside, so it is the
  // row that fixes the direction of rotation.
  struct Case {
    float rotation, scale;
    bg::Vec2 point;
    bool inside;
  } cases[] = {
      {0, 1, {418, 240}, true},   {0, 1, {400, 252}, false},  // 20 wide each side, 10 up
      {90, 1, {400, 258}, true},  {90, 1, {418, 240}, false},  // turned: tall instead of wide
      {0, 2, {438, 258}, true},   {0, 2, {442, 240}, false},
      {45, 1, {407, 233}, true},  {45, 1, {413, 247}, false},  // clockwise: the long axis runs down-right
  };
  for (const Case& c : cases) {
    s->setRotation(c.rotation);
    s->setScale(c.scale);
    EXPECT_EQ(s->hitTest(c.point), c.inside) << c.rotation << " deg, x" << c.scale << " at " << c.point.x << ","
                                             << c.point.y;
  }
  // Through a scaled, rotated parent as well.
  s->setRotation(0);
  s->setScale(1);
  // This reference keeps the sprite alive between leaving one parent and joining the next. It can
  // be given up after addChild, because the new parent then holds its own.
  s->retain();
  s->removeFromParent();
  auto* parent = bg::Node::create();
  parent->setPosition(100, 100);
  parent->setScale(2);
  parent->setRotation(90);
  parent->addChild(s);
  s->release();
  s->setPosition(10, 0);  // world: 100 + 0, 100 - 20
  screen->addChild(parent);
  // Doubled and turned, the 40 x 20 sprite covers 40 x 80 around (100,80): x from 80 to 120, y
  // from 40 to 120. (118,62) is just inside and (130,80) is 10 past the right edge.
  EXPECT_TRUE(s->hitTest({100, 80}));
  EXPECT_TRUE(s->hitTest({118, 62}));
  EXPECT_FALSE(s->hitTest({130, 80}));
}

TEST_F(InputTest, MenuActivatesTheItemUnderTheFingerOnlyWhenLiftedOnIt) {
  auto* a = bg::MenuItem::create(bg::Sprite::create("red.png"), nullptr, bg::Sprite::create("blue.png"),
                                 bg::bindMenu(screen, &Screen::cb_menu));
  a->setTag(0);
  a->setPosition(100, 100);
  auto* b = item("green.png", 1, {100, 100});  // same place, added later: in front
  auto* c = item("blue.png", 2, {300, 100});
  c->setScale(0.8f);
  auto* menu = bg::Menu::create({a, b, c});
  // With the menu at the origin, the item positions are the same numbers as the tapped points.
  menu->setPosition(0, 0);
  screen->addChild(menu);
  tap({100, 100});
  tap({300 + 15, 100});  // inside the 0.8-scaled box (16 wide each side)
  tap({300 + 18, 100});  // outside it
  EXPECT_EQ(g_log, (std::vector<std::string>{"item 1", "item 2"}));

  g_log.clear();
  // The press is stepped without its end, so the selected state can be looked at while the finger
  // is still down.
  director.queueTouch(bg::TouchPhase::Began, {100, 100});
  director.step();
  EXPECT_TRUE(b->isSelected());
  EXPECT_FALSE(b->getNormalImage()->isVisible());
  // The finger crosses the third item on its way out. Neither the item first pressed nor the one
  // passed over may fire, because the lift happens on no item.
  director.queueTouch(bg::TouchPhase::Moved, {300, 100});
  director.queueTouch(bg::TouchPhase::Ended, {500, 100});  // lifted off every item
  director.step();
  EXPECT_TRUE(g_log.empty());
  EXPECT_FALSE(b->isSelected());
  EXPECT_TRUE(b->getNormalImage()->isVisible());

  b->setVisible(false);  // hidden items let the one behind be hit
  tap({100, 100});
  // Of the four taps in this part only the first may log. The others meet a disabled menu, a
  // disabled item with the one in front hidden, and a hidden menu.
  menu->setEnabled(false);
  tap({100, 100});
  menu->setEnabled(true);
  a->setEnabled(false);
  EXPECT_TRUE(a->getDisabledImage()->isVisible());
  EXPECT_FALSE(a->getNormalImage()->isVisible());
  tap({100, 100});
  menu->setVisible(false);
  tap({300, 100});
  EXPECT_EQ(g_log, (std::vector<std::string>{"item 0"}));
}

TEST_F(InputTest, ButtonReportsEveryPhaseAndZoomsWhilePressed) {
  auto* button = bg::Button::create("red.png");
  button->setTag(7);
  button->setTouchCallback(screen, &Screen::cb_button);
  button->setPosition(400, 240);
  screen->addChild(button);
  // This listener sits on the button's parent and would accept a touch. Its absence from the first
  // expected log shows that the button keeps its touches to itself.
  auto* behind = listen(screen, "screen", true, true);
  (void)behind;

  director.queueTouch(bg::TouchPhase::Began, {410, 240});
  director.step();
  EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
  director.queueTouch(bg::TouchPhase::Moved, {415, 245});
  director.queueTouch(bg::TouchPhase::Ended, {415, 245});
  director.step();
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  director.queueTouch(bg::TouchPhase::Began, {400, 240});
  // The button reaches from x 380 to 420, so a lift at 600 is reported as "cancelled" and not
  // "ended". The second "cancelled" in the log comes from the real Cancelled phase.
  director.queueTouch(bg::TouchPhase::Ended, {600, 240});  // lifted outside
  director.queueTouch(bg::TouchPhase::Began, {400, 240});
  director.queueTouch(bg::TouchPhase::Cancelled, {400, 240});
  director.step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"button 7 began", "button 7 moved", "button 7 ended", "button 7 began",
                                             "button 7 cancelled", "button 7 began", "button 7 cancelled"}));

  g_log.clear();
  // With no press zoom the scale must stay 1.0 while the button is held, which the check after the
  // later Began confirms.
  button->setPressZoom(0);
  button->setVisible(false);  // a hidden button lets the touch through
  tap({400, 240});
  button->setVisible(true);
  director.queueTouch(bg::TouchPhase::Began, {400, 240});
  director.step();
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"screen began", "screen ended 400,240", "button 7 began"}));
}

TEST_F(InputTest, ATouchWhoseEndWasDroppedInTheBackgroundIsCancelledBeforeTheNext) {
  auto* menu = bg::Menu::create({item("green.png", 1, {100, 100})});
  menu->setPosition(0, 0);
  screen->addChild(menu);
  auto* button = bg::Button::create("red.png");
  button->setTag(7);
  button->setTouchCallback(screen, &Screen::cb_button);
  button->setPosition(400, 240);
  screen->addChild(button);
  // Each round leaves a press without an end: first on the menu item, then on the button. The
  // Ended has to be queued and stepped while drawing is stopped, or it would finish the touch
  // normally.
  for (bg::Vec2 p : {bg::Vec2{100, 100}, bg::Vec2{400, 240}}) {
    director.queueTouch(bg::TouchPhase::Began, p);
    director.step();
    director.stopDrawing();  // the game goes to the background with the finger down
    director.queueTouch(bg::TouchPhase::Ended, p);
    director.step();
    director.startDrawing();
  }
  // Still enlarged after drawing has resumed, so the button has heard of neither an end nor a
  // cancel yet.
  EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
  g_log.clear();
  // This new touch first cancels the stale one on the button and then works as usual, giving
  // "button 7 cancelled" before "item 1". The menu's own stale press was left behind in the first
  // round and does not stop the item from firing.
  tap({100, 100});
  tap({400, 240});
  EXPECT_EQ(g_log, (std::vector<std::string>{"button 7 cancelled", "item 1", "button 7 began", "button 7 ended"}));
  EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
}

TEST_F(InputTest, BackKeyReachesKeyListenersOnRelease) {
  screen->bindKeyHandler();
  // true is the press and false the release. The log must still be empty after the press has been
  // stepped.
  director.queueKey(bg::Key::Back, true);
  director.step();
  EXPECT_TRUE(g_log.empty());
  director.queueKey(bg::Key::Back, false);
  director.step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"back"}));
}

// A window over the scene that answers the back key keeps it from the scene.
TEST_F(InputTest, ASwallowingKeyListenerInFrontKeepsKeysFromTheOnesBehind) {
  screen->bindKeyHandler();
  auto* front = bg::Node::create();
  scene->addChild(front, 10);
  auto* keys = bg::KeyListener::create();
  keys->onReleased = [](bg::Key) { g_log.push_back("front"); };
  front->addKeyListener(keys);
  // The same attached listener is switched between rounds. Without swallowing, the front node logs
  // first and the screen's handler then adds "back"; with it, "front" stands alone.
  for (bool swallow : {false, true}) {
    g_log.clear();
    keys->setSwallowKeys(swallow);
    director.queueKeyRelease(bg::Key::Back);
    director.step();
    const std::vector<std::string> expected = swallow ? std::vector<std::string>{"front"}
                                                      : std::vector<std::string>{"front", "back"};
    EXPECT_EQ(g_log, expected);
  }
}

TEST_F(InputTest, WindowPixelsBecomeDesignCoordinates) {
  ASSERT_TRUE(director.open(bg::WindowOptions::offscreenSurface(1600, 960)));
  listen(screen, "screen", true, true);
  director.queueWindowTouch(bg::TouchPhase::Began, {400, 960});
  // The window is twice the design size and its y runs downwards, so (1600,480) becomes x = 1600 /
  // 2 = 800 and y = 480 - 480 / 2 = 240.
  director.queueWindowTouch(bg::TouchPhase::Ended, {1600, 480});
  director.step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"screen began", "screen ended 800,240"}));
}

TEST_F(InputTest, MouseAndEscapeInAWindowArriveAsTouchesAndTheBackKey) {
  bg::WindowOptions options;
  options.width = 400;  // half the design size: window pixels count double
  options.height = 240;
  ASSERT_TRUE(director.open(options));
  listen(screen, "screen", true, true);
  screen->bindKeyHandler();
  using E = bg::backend::WindowEvent;
  bg::backend::pushMouse(E::PointerMove, 10, 10);  // hovering is not a touch
  bg::backend::pushMouse(E::PointerDown, 100, 60);
  bg::backend::pushMouse(E::PointerMove, 110, 60);
  // (120,60) doubles to (240,120), and counting y from the bottom gives 480 - 120 = 360, the
  // "240,360" in the log.
  bg::backend::pushMouse(E::PointerUp, 120, 60);
  bg::backend::pushKey(bg::Key::Back, true);
  bg::backend::pushKey(bg::Key::Back, false);
  // Polling takes in the pushed window events, and the step after it hands them to the listeners,
  // so both calls are needed before the log is read.
  EXPECT_TRUE(director.pollEvents(nullptr));
  director.step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"screen began", "screen moved", "screen ended 240,360", "back"}));
}
