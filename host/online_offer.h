// "Play online": what the desktop host offers on the title scene once the
// player is signed in, as a phone's host shows its own game-service screens.
// Looking for an opponent starts here; the title scene then hears GOO_WAIT.
#pragma once

namespace bg {
class Node;
}
namespace online {
class Session;
}

namespace host {

class Overlay;

class OnlineOffer {
 public:
  OnlineOffer(Overlay& overlay, online::Session& session) : overlay_(overlay), session_(session) {}
  // Once a frame: shows the offer on an idle title scene while signed in, takes it away otherwise.
  void frame();

 private:
  void show();
  void hide();

  Overlay& overlay_;
  online::Session& session_;
  bg::Node* shown_ = nullptr;       // our panel while the overlay holds it
  const void* dismissedOn_ = nullptr;  // the title scene on which the player closed it
};

}  // namespace host
