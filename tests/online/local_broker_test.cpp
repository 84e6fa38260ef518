// With nothing answering, the game starts nats-server and the matchmaker as its
// children; two players then find each other through them.
#include <dirent.h>
#include <signal.h>

#include <fstream>
#include <thread>

#include "bridge/online_protocol.h"
#include "game_process.h"
#include "online/local_broker.h"
#include "online_fixture.h"

namespace {

using namespace testing_online;

// Starts real servers on free ports and checks them from outside: by connecting, by reading /proc
// and by the game's stderr. The broker is run first inside the test process, with two sessions
// paired through it, and then by a separate game process that is killed. The last test gives the
// game an address where nothing listens. The /proc helpers tie this code to Linux.
TEST(LocalBroker, StartsAServerAndAMatchmakerThatPairPlayersAndStopsThem) {
  const int port = freePort();
  const std::string url = "nats://127.0.0.1:" + std::to_string(port);
  // Without this, a server already on the port could make the later checks pass.
  ASSERT_FALSE(online::brokerAnswers(url, 200));
  online::LocalBroker broker;
  std::string error;
  ASSERT_TRUE(broker.start(port, testDir("local-broker"), BG_MATCHMAKER, error)) << error;
  EXPECT_TRUE(online::brokerAnswers(url, 500));

  // Declared before the sessions, so they are destroyed after them and the callbacks never push
  // into a dead inbox.
  Inbox annIn, bobIn;
  online::SessionConfig c;
  c.servers = {url};
  c.reseekMs = 300;
  c.name = "ann";
  online::Session ann(c, [&](const online::Payload& m, std::optional<int> w) { annIn.push(m, w); });
  c.name = "bob";
  online::Session bob(c, [&](const online::Payload& m, std::optional<int> w) { bobIn.push(m, w); });
  ASSERT_TRUE(ann.signIn(error) && bob.signIn(error)) << error;
  ASSERT_TRUE(annIn.waitFor(GOO_SIGNIN, kSoon));
  ASSERT_TRUE(bobIn.waitFor(GOO_SIGNIN, kSoon));
  ann.seek(0);
  bob.seek(0);
  // The matchmaker may need a moment to join the queue group: seekers re-seek.
  EXPECT_TRUE(annIn.waitFor(GOO_MATCH, std::chrono::milliseconds(6000)));
  EXPECT_TRUE(bobIn.waitFor(GOO_MATCH, std::chrono::milliseconds(6000)));
  broker.stop();
  EXPECT_FALSE(broker.running());
  EXPECT_FALSE(online::brokerAnswers(url, 200));
}

// The children of `parent` as /proc lists them, zombies left out.
std::vector<pid_t> childrenOf(pid_t parent) {
  std::vector<pid_t> out;
  DIR* proc = opendir("/proc");
  // If /proc cannot be opened the loop ends at once and the list stays empty.
  while (dirent* e = proc ? readdir(proc) : nullptr) {
    std::ifstream stat(std::string("/proc/") + e->d_name + "/stat");
    std::string line;
    if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) continue;
    // The program name stands in parentheses and may itself hold spaces or ")", so fields are read
    // after the last one: "12 (a b) S 7" leaves state S and parent 7.
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    char state = 0;
    pid_t ppid = 0;
    if (rest >> state >> ppid && ppid == parent && state != 'Z') out.push_back(std::stoi(e->d_name));
  }
  if (proc) closedir(proc);
  return out;
}

// A zombie counts as dead: it has exited and only waits to be reaped, which is not the test's job
// once the game is gone.
bool alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line) || line.rfind(')') == std::string::npos) return false;
  return line[line.rfind(')') + 2] != 'Z';
}

TEST(LocalBroker, AGameKilledOutrightTakesItsServerAndMatchmakerWithIt) {
  const int port = freePort();
  Game game{testDir("local-broker-killed")};
  game.run({"--online", "--name", "ann", "--demo", "1", "--speed", "20"}, {"BG_ONLINE_PORT=" + std::to_string(port)});
  std::vector<pid_t> children;
  // Allows 10 s. The message may come before both children are visible, so the listing is repeated
  // until there are two.
  for (int i = 0; i < 200 && children.size() < 2; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (game.stderrText().find("started nats-server") != std::string::npos) children = childrenOf(game.pid);
  }
  ASSERT_EQ(children.size(), 2u) << game.stderrText();
  // SIGKILL gives the game no chance to clean up, so the children must end without its help.
  game.kill();
  // A loaded machine can take seconds to deliver the signal and shut a server down.
  for (int i = 0; i < 400 && (alive(children[0]) || alive(children[1])); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (pid_t c : children) {
    EXPECT_FALSE(alive(c)) << "child " << c << " outlived the game";
    // Keeps a failed run from leaving processes behind on the port.
    if (alive(c)) ::kill(c, SIGKILL);
  }
  EXPECT_FALSE(online::brokerAnswers("nats://127.0.0.1:" + std::to_string(port), 200));
}

TEST(LocalBroker, AServerThatDoesNotAnswerIsNamedToThePlayer) {
  const std::string url = "nats://127.0.0.1:" + std::to_string(freePort());
  Game game{testDir("online-no-server")};
  // Needs a folder of its own, because run() empties the game's folder before starting it.
  const std::string script = testDir("online-no-server-script") + "/wait.txt";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the game starts.
  std::ofstream(script) << "wait 30\n";
  game.run({"--online", "--nats", url, "--name", "ann", "--script", script});
  // wait() gives -1 on a time-out, so 0 means the game ended by itself although no server ever
  // answered.
  EXPECT_EQ(game.wait(std::chrono::seconds(20)), 0);
  EXPECT_NE(game.stderrText().find("No online server answers at " + url + ": still trying."), std::string::npos)
      << game.stderrText();
}

}  // namespace
