// Reference counting, ownership by the scene graph, and scene replacement.
#include <vector>

#include "engine_fixture.h"
#include "platform/action.h"
#include "platform/menu.h"
#include "platform/object.h"
#include "platform/scene.h"
#include "platform/scene_routes.h"
#include "platform/sprite.h"
#include "platform/trace.h"

namespace {
// Raised by the constructor and lowered by the destructor of ProbeLayer, so a test can see when a
// layer is really destroyed and not merely detached.
int g_probesAlive = 0;

// A screen like the game's: sprites, a menu, an endless action, a timer and listeners.
class ProbeLayer : public bg::Layer {
 public:
  static ProbeLayer* create() { return bg::createAutoreleased(new ProbeLayer); }
  ProbeLayer() { ++g_probesAlive; }
  ~ProbeLayer() override { --g_probesAlive; }
  // The endless action, the timer and the input handlers are the things that could hold on to a
  // layer after its scene has gone, so destroying this one exercises all of them.
  bool init() override {
    if (!bg::Layer::init()) return false;
    auto* s = bg::Sprite::create("red.png");
    s->runAction(bg::RepeatForever::create(bg::RotateBy::create(1, 90)));
    addChild(s, 1);
    addChild(bg::Menu::create({bg::MenuItem::createFromFile("green.png", nullptr)}), 2);
    bindTouchHandlers();
    bindKeyHandler();
    schedule(&ProbeLayer::tick, 0.1f);
    return true;
  }
  void tick(float) { ++ticks; }
  int ticks = 0;
};

// The layer is the scene's first child, which the replacement test relies on when it casts
// getChildren().front().
bg::Scene* probeScene() {
  auto* scene = bg::Scene::create();
  scene->addChild(ProbeLayer::create());
  return scene;
}
}  // namespace

TEST_F(EngineTest, ParentRetainsChildrenAndPoolDrainsOncePerFrame) {
  auto* parent = bg::Node::create();
  // The step below drains the pool, and without this reference the parent would be destroyed there
  // and take the child with it.
  parent->retain();
  auto* child = bg::Sprite::create("red.png");
  parent->addChild(child);
  EXPECT_EQ(child->referenceCount(), 2);  // the pool's and the parent's
  director.step();
  EXPECT_EQ(child->referenceCount(), 1);
  // Makes the count 2, so removal brings it to 1 and the child can still be inspected. The release
  // further down then destroys it.
  child->retain();
  parent->removeChild(child);
  EXPECT_EQ(child->referenceCount(), 1);
  EXPECT_EQ(child->getParent(), nullptr);
  child->release();
  parent->release();
  // Cached textures count as live objects too, so the cache has to be emptied before the count can
  // return to its starting value.
  bg::texture_cache::clear();
  EXPECT_EQ(bg::Object::liveCount(), liveAtStart);
}

TEST_F(EngineTest, ReplacingTheSceneReleasesEverythingItOwnedBetweenFrames) {
  std::vector<std::string> traced;
  // The sink refers to the local vector, so it must be taken out before this test returns, as the
  // setSink(nullptr) near the end does.
  bg::trace::setSink([&](const std::string& kind, const std::string& detail) {
    if (kind == "scene") traced.push_back(detail);
  });
  director.runWithScene(probeScene());
  director.advance(12);
  auto* probe = static_cast<ProbeLayer*>(director.getRunningScene()->getChildren().front());
  // Six frames make up 0.1 s, so twelve frames give two ticks. The pointer must be used before the
  // replacement takes effect, because the layer is destroyed with its scene.
  EXPECT_EQ(probe->ticks, 2);
  int liveWithOne = bg::Object::liveCount();

  auto* next = bg::Scene::create();
  next->setName("NextScene");
  director.replaceScene(next);
  EXPECT_EQ(g_probesAlive, 1) << "replacement waits for the frame boundary";
  director.step();
  EXPECT_EQ(g_probesAlive, 0);
  EXPECT_EQ(director.getRunningScene(), next);
  EXPECT_LT(bg::Object::liveCount(), liveWithOne);

  // Coming back and leaving again leaks nothing.
  int liveEmpty = bg::Object::liveCount();
  for (int i = 0; i < 3; ++i) {
    director.replaceScene(probeScene());
    director.advance(3);
    director.replaceScene(bg::Scene::create());
    director.step();
  }
  EXPECT_EQ(g_probesAlive, 0);
  EXPECT_EQ(bg::Object::liveCount(), liveEmpty + 0) << "only the cached textures may stay";
  bg::trace::setSink(nullptr);
  ASSERT_GE(traced.size(), 2u);
  // The first scene was given no name and is traced as its layer, while the second is traced by
  // the name set on it. The loop adds further entries, so only the first two are compared.
  EXPECT_EQ(traced[0], "ProbeLayer");
  EXPECT_EQ(traced[1], "NextScene");
}

TEST_F(EngineTest, NamedRoutesBuildTheirSceneAndAnUnknownOrFailingOneChangesNothing) {
  // The routes are shared by the whole program, so they are cleared before and after to keep tests
  // from seeing each other's names.
  bg::routes::clear();
  bg::routes::registerScene("probe", [] { return probeScene(); });
  // The factory exists but yields no scene. replaceWith must then return false and leave the
  // running scene alone, just as for an unknown name.
  bg::routes::registerScene("broken", [] { return static_cast<bg::Scene*>(nullptr); });
  auto* first = bg::Scene::create();
  director.runWithScene(first);

  EXPECT_FALSE(bg::routes::replaceWith("nowhere"));
  EXPECT_FALSE(bg::routes::replaceWith("broken"));
  director.step();
  EXPECT_EQ(director.getRunningScene(), first);

  EXPECT_TRUE(bg::routes::replaceWith("probe"));
  director.step();
  EXPECT_EQ(g_probesAlive, 1);
  director.replaceScene(bg::Scene::create());
  director.step();
  bg::routes::clear();
  EXPECT_FALSE(bg::routes::has("probe"));
}

TEST_F(EngineTest, RemovingANodeByTagStopsItsActionsAndTimers) {
  auto* scene = bg::Scene::create();
  auto* node = bg::Node::create();
  int fired = 0;
  node->schedule([&](float) { ++fired; }, 0.1f, "t");
  node->runAction(bg::RepeatForever::create(bg::MoveBy::create(0.5f, {1, 0})));
  // A bystander with the neighbouring tag, which must still be there after 42 is removed.
  scene->addChild(bg::Node::create(), 0, 41);
  scene->addChild(node, 0, 42);
  ASSERT_EQ(scene->getChildByTag(42), node);
  director.runWithScene(scene);
  director.advance(6);
  EXPECT_EQ(fired, 1);
  // Keeps the node alive after removal so that it can be added again. Twelve more frames would
  // fire a surviving timer twice, so a count still at 1 shows that removal, and not destruction,
  // stopped it.
  node->retain();
  scene->removeChildByTag(42);
  EXPECT_EQ(scene->getChildByTag(42), nullptr);
  EXPECT_NE(scene->getChildByTag(41), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0);
  scene->addChild(node);
  node->release();
  director.advance(12);
  EXPECT_EQ(fired, 1) << "removal with cleanup unschedules the timer";
}

TEST_F(EngineTest, ACallBackThatRemovesItsOwnNodeIsSafe) {
  auto* scene = bg::Scene::create();
  auto* node = bg::Sprite::create("red.png");
  bool ran = false;
  // The callback detaches the node in the middle of its own sequence, with the MoveBy still to
  // come. The delay is about three frames, so ten frames leave time to run on past the removal.
  node->runAction(bg::Sequence::create({bg::DelayTime::create(0.05f), bg::CallFunc::create([&](bg::Node* n) {
                                          ran = true;
                                          n->removeFromParent();
                                        }),
                                        bg::MoveBy::create(1, {10, 0})}));
  scene->addChild(node);
  director.runWithScene(scene);
  director.advance(10);
  EXPECT_TRUE(ran);
  EXPECT_TRUE(scene->getChildren().empty());
}
