// Actions and timers on the virtual clock (60 frames a second).
#include <functional>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/action.h"
#include "platform/scene.h"
#include "platform/sprite.h"

namespace {
// One row of the action table. The action comes from a factory, so each is made only when its turn
// comes, on a node already set back to its starting state.
struct EndState {
  const char* name;
  std::function<bg::Action*()> make;
  // Duration times 60, summed over the parts: 0.35 s gives 21, and two halves of 0.2 s give 24.
  int frames;  // frames until done at 60 Hz
  std::function<void(bg::Node*)> check;
};

// Notes the frames on which its timers fire. It does not count frames itself: the test writes the
// number into frame before each step, and a test that leaves it alone can use only the number of
// ticks.
class Ticker : public bg::Layer {
 public:
  static Ticker* create() { return bg::createAutoreleased(new Ticker); }
  void cb_tick(float dt) {
    ticks.push_back(frame);
    lastDt = dt;
  }
  void cb_once(float) {
    ++onces;
    onceAt = frame;
  }
  std::vector<long> ticks;
  long frame = 0;
  float lastDt = 0;
  int onces = 0;
  // Stays -1 until the one-shot timer has fired.
  long onceAt = -1;
};
}  // namespace

class ActionTest : public EngineTest {
 protected:
  // The cases rely on this start at (100, 100): a move by (10, 10) has to end at (110, 110).
  void SetUp() override {
    EngineTest::SetUp();
    scene = bg::Scene::create();
    node = bg::Sprite::create("red.png");
    node->setPosition(100, 100);
    scene->addChild(node);
    director.runWithScene(scene);
  }
  bg::Scene* scene = nullptr;
  bg::Sprite* node = nullptr;
};

TEST_F(ActionTest, EachActionEndsExactlyWhereAndWhenItShould) {
  const EndState cases[] = {
      {"move-to", [] { return bg::MoveTo::create(0.5f, {300, 50}); }, 30,
       [](bg::Node* n) { EXPECT_EQ(n->getPosition(), bg::Vec2(300, 50)); }},
      {"move-by", [] { return bg::MoveBy::create(0.4f, {10, 10}); }, 24,
       [](bg::Node* n) { EXPECT_EQ(n->getPosition(), bg::Vec2(110, 110)); }},
      {"move-by reversed", [] { return bg::MoveBy::create(0.4f, {10, 10})->reverse(); }, 24,
       [](bg::Node* n) { EXPECT_EQ(n->getPosition(), bg::Vec2(90, 90)); }},
      {"fade-out", [] { return bg::FadeOut::create(0.5f); }, 30, [](bg::Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
      {"fade-out then in",
       [] { return bg::Sequence::create({bg::FadeOut::create(0.5f), bg::FadeIn::create(0.5f)}); }, 60,
       [](bg::Node* n) { EXPECT_EQ(n->getOpacity(), 255); }},
      {"scale-to", [] { return bg::ScaleTo::create(0.35f, 1.03f); }, 21,
       [](bg::Node* n) { EXPECT_FLOAT_EQ(n->getScale(), 1.03f); }},
      {"scale-by and back",
       [] {
         // The two axes grow by different factors, so a reverse that mixed them up would not come
         // back to 1 on both.
         auto* s = bg::ScaleBy::create(0.2f, 2, 4);
         return bg::Sequence::create({s, s->reverse()});
       },
       24, [](bg::Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 1); EXPECT_FLOAT_EQ(n->getScaleY(), 1); }},
      {"rotate-by", [] { return bg::RotateBy::create(3.0f, 360); }, 180,
       [](bg::Node* n) { EXPECT_FLOAT_EQ(n->getRotation(), 360); }},
      {"repeat 3", [] { return bg::Repeat::create(bg::MoveBy::create(0.1f, {1, 0}), 3); }, 18,
       [](bg::Node* n) { EXPECT_FLOAT_EQ(n->getPositionX(), 103); }},
      {"delay", [] { return bg::DelayTime::create(0.25f); }, 15,
       [](bg::Node* n) { EXPECT_EQ(n->getPosition(), bg::Vec2(100, 100)); }},
  };
  for (const EndState& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one node, so whatever an earlier one changed is put back. Otherwise move-by
    // would start from the (300, 50) where move-to ended.
    node->setPosition(100, 100);
    node->setOpacity(255);
    node->setScale(1);
    node->setRotation(0);
    bg::Action* a = node->runAction(c.make());
    // The node lets go of an action once it is done, yet isDone is read after that. This reference
    // keeps the object alive until the release at the end of the round.
    a->retain();
    // Stopping one frame short and then taking a single step pins the end to an exact frame:
    // move-to is still running after 29 frames and done after the 30th.
    director.advance(c.frames - 1);
    EXPECT_FALSE(a->isDone()) << "one frame early";
    director.step();
    EXPECT_TRUE(a->isDone());
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    c.check(node);
    a->release();
  }
}

TEST_F(ActionTest, SequenceRunsItsCallBackAfterTheMoveAndTheDelay) {
  std::vector<std::string> order;
  long calledAt = -1;
  node->runAction(bg::Sequence::create({
      bg::MoveTo::create(0.4f, {200, 100}),
      bg::CallFunc::create([&](bg::Node* n) { order.push_back("first at " + std::to_string(int(n->getPositionX()))); }),
      bg::DelayTime::create(0.1f),
      bg::CallFunc::create([&](bg::Node*) {
        order.push_back("second");
        calledAt = director.frameCount();
      }),
  }));
  // The move takes 24 frames and the delay 6, so after 29 frames only the first callback has run.
  // It must already see the node at its target, x = 200.
  director.advance(29);
  EXPECT_EQ(order, (std::vector<std::string>{"first at 200"}));
  director.step();
  EXPECT_EQ(order, (std::vector<std::string>{"first at 200", "second"}));
  EXPECT_EQ(calledAt, 29) << "the 30th frame (counted from 0)";
}

TEST_F(ActionTest, RepeatForeverRunsUntilItsNodeGoes) {
  int blinks = 0;
  node->runAction(bg::RepeatForever::create(bg::Sequence::create(
      {bg::FadeIn::create(0.5f), bg::FadeOut::create(0.5f), bg::CallFunc::create([&](bg::Node*) { ++blinks; })})));
  // Fading in and out takes 30 frames each and the callback no time, so 600 frames make ten
  // rounds.
  director.advance(600);
  EXPECT_EQ(blinks, 10);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1);
  // The node pointer must not be used after this; the remaining lines look only at the counter.
  node->removeFromParent();  // releases the node and, with it, the action
  director.advance(120);
  EXPECT_EQ(blinks, 10);
}

TEST_F(ActionTest, FrameAnimationShowsEachFrameForItsDelay) {
  std::vector<bg::SpriteFrame*> frames;
  for (int i = 0; i < 4; ++i) frames.push_back(bg::SpriteFrame::create("sheet.png", bg::Rect(10.0f * i, 0, 10, 10)));
  // Four pictures of 0.1 s shown twice: 0.8 s, or 48 frames.
  auto* animate = bg::Animate::create(bg::Animation::create(frames, 0.1f, 2));
  animate->retain();  // kept for reuse, as the dice roll is
  node->runAction(animate);
  std::vector<float> shown;
  for (int f = 0; f < 48; f += 6) {
    // Sampled before advancing, so the first value is what runAction shows at once, and each later
    // one is read just as a new picture begins.
    shown.push_back(node->getTextureRect().minX());
    director.advance(6);
  }
  EXPECT_EQ(shown, (std::vector<float>{0, 10, 20, 30, 0, 10, 20, 30}));
  EXPECT_TRUE(animate->isDone());
  EXPECT_EQ(node->getTextureRect().minX(), 30) << "ends on the last frame";
  node->runAction(animate);  // a finished action runs again from the start
  EXPECT_EQ(node->getTextureRect().minX(), 0);
  director.advance(48);
  EXPECT_TRUE(animate->isDone());
  animate->release();
}

TEST_F(ActionTest, TimersFireOnTheirIntervalWithoutDriftAndStopWhenUnscheduled) {
  auto* ticker = Ticker::create();
  scene->addChild(ticker);
  ticker->schedule(&Ticker::cb_tick, 0.1f);
  ticker->scheduleOnce(&Ticker::cb_once, 0.5f);
  // At 60 frames a second this is 1000 intervals of 0.1 s, long enough for a small rounding error
  // per tick to move a late tick to another frame.
  const int frames = 6000;  // 100 s
  for (int f = 0; f < frames; ++f) {
    ticker->frame = f;
    director.step(1.0f / 60);
  }
  ASSERT_EQ(ticker->ticks.size(), 1000u);
  // Each tick falls on the sixth frame of its interval: the first on frame 5, the last on frame
  // 5999.
  for (size_t i = 0; i < ticker->ticks.size(); ++i) ASSERT_EQ(ticker->ticks[i], long(6 * i + 5)) << "tick " << i;
  // The callback is given the timer's interval, not the 1/60 s of a single frame.
  EXPECT_NEAR(ticker->lastDt, 0.1f, 1e-6);
  EXPECT_EQ(ticker->onces, 1);
  EXPECT_EQ(ticker->onceAt, 29) << "after 0.5 s: the 30th frame";

  EXPECT_TRUE(ticker->isScheduled(&Ticker::cb_tick));
  ticker->unschedule(&Ticker::cb_tick);
  EXPECT_FALSE(ticker->isScheduled(&Ticker::cb_tick));
  // A timer still scheduled would add ten ticks in these 60 frames.
  director.advance(60);
  EXPECT_EQ(ticker->ticks.size(), 1000u);
}

TEST_F(ActionTest, NothingRunsWhileDrawingIsStopped) {
  auto* ticker = Ticker::create();
  scene->addChild(ticker);
  ticker->schedule(&Ticker::cb_tick, 0.1f);
  node->runAction(bg::MoveBy::create(1, {60, 0}));
  director.stopDrawing();
  // Two seconds, twice the length of the move, so any progress while stopped would show.
  director.advance(120);
  EXPECT_TRUE(ticker->ticks.empty());
  EXPECT_EQ(node->getPositionX(), 100);
  director.startDrawing();
  // The stopped time is not caught up: one second gives ten ticks and the whole move from 100 to
  // 160, no more.
  director.advance(60);
  EXPECT_EQ(ticker->ticks.size(), 10u);
  EXPECT_FLOAT_EQ(node->getPositionX(), 160);
}
