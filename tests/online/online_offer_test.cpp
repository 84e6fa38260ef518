// "Play online" on the title: offered by the host while signed in, a tap looks
// for an opponent (the title shows its waiting view), closing it puts it away
// until the title is next shown.
#include "bridge/message_queue.h"
#include "bridge/online_protocol.h"
#include "match_scene_env.h"
#include "online_fixture.h"
#include "online_offer.h"
#include "overlay.h"
#include "platform/director.h"
#include "platform/scene_routes.h"
#include "scenes/title_layer.h"
#include "scenes_fixture.h"

namespace {

using namespace testing_online;

class OnlineOfferTest : public ScenesTest {
 protected:
  bool pictures() const override { return true; }
  void SetUp() override {
    ScenesTest::SetUp();
    ASSERT_TRUE(server.start());
    online::SessionConfig c;
    c.servers = {server.url()};
    c.name = "dana";
    c.reseekMs = 300;
    session = std::make_unique<online::Session>(c, [this](const online::Payload& m, std::optional<int> w) {
      inbox.push(m, w);
      setGooPlayMessage(m.data(), kGooMsgSize);  // the title hears them too
    });
    std::string error;
    ASSERT_TRUE(session->signIn(error)) << error;
    ASSERT_TRUE(inbox.waitFor(GOO_SIGNIN, kSoon));
    offer = std::make_unique<host::OnlineOffer>(overlay, *session);
    run(bg::routes::kTitle);
  }
  void TearDown() override {
    offer.reset();
    overlay.release();
    session.reset();
    ScenesTest::TearDown();
  }
  // Host frames: the offer and the overlay, then the scene.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      offer->frame();
      overlay.frame();
      ticks(1);
    }
  }
  bool offerShown() const { return overlay.panel() && overlay.panel()->getName() == "online-offer"; }

  NatsServer server;
  Inbox inbox;
  std::unique_ptr<online::Session> session;
  host::Overlay overlay;
  std::unique_ptr<host::OnlineOffer> offer;
};

TEST_F(OnlineOfferTest, ATapLooksForAnOpponentAndTheTitleWaits) {
  frames(3);
  ASSERT_TRUE(offerShown());
  match_env::screenshot("host", "online-offer");
  tap({400, 192});  // "Look for an opponent"
  frames(3);
  EXPECT_FALSE(offerShown());
  EXPECT_EQ(session->state(), online::SessionState::Seeking);
  EXPECT_TRUE(inbox.waitFor(GOO_WAIT, kSoon));
  frames(3);
  EXPECT_TRUE(title()->waiting());
  EXPECT_FALSE(offerShown()) << "not while the title waits";
}

TEST_F(OnlineOfferTest, ClosedItStaysAwayOnThisTitle) {
  frames(3);
  ASSERT_TRUE(offerShown());
  tap({40, 40});  // outside the window
  frames(10);
  EXPECT_FALSE(offerShown());
  EXPECT_EQ(session->state(), online::SessionState::SignedIn);
}

}  // namespace
