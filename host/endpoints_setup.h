// The CDN and policy web server the game is told about at start-up; "--cdn local"
// serves the repository's sample tree from this process on 127.0.0.1.
#pragma once
#include <memory>
#include <string>

#include "options.h"

namespace bg::test {
class CdnServer;
}

namespace host {

struct Endpoints {
  std::unique_ptr<bg::test::CdnServer> localCdn;  // running while the game runs
  Endpoints();
  ~Endpoints();
};

// Sets the game's CDN and policy web bases from the options. For "local" the
// tree is BG_CDN_DIR when set, else the repository's cdn/. false with a message
// when the local server cannot start.
bool setUpEndpoints(const Options& options, Endpoints& out, std::string& error);

}  // namespace host
