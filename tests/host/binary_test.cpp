// The desktop game run as a player's automation would run it: headless, with a
// script, a trace and screenshots.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string outDir() {
  const char* out = std::getenv("BG_TEST_OUT");
  std::string base = out ? out : "/tmp";
  mkdir(base.c_str(), 0755);
  std::string dir = base + "/host-binary";
  mkdir(dir.c_str(), 0755);
  return dir;
}

std::string readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs the game with its writable directory under the test output; returns the exit code.
int runGame(const std::vector<std::string>& args, const std::string& dir) {
  std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + dir + "/data",
                                  "HOME=" + dir, "LANG=ko_KR.UTF-8", "PATH=/usr/bin:/bin"};
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> all = {BG_HOST_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (dir + "/stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, BG_HOST_BINARY, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Every trace line is "TICK KIND DETAIL" with ticks that never go back, and each
// kind's detail has its one form (a bear-off's destination is source - die for the
// second side, so it may be negative). Returns the lines by kind.
std::map<std::string, std::vector<std::string>> checkTrace(const std::string& text) {
  static const std::map<std::string, std::regex> kForms = {
      {"scene", std::regex(R"([A-Za-z]\w*)")},        {"host", std::regex(R"([A-Za-z_]+( .+)?)")},
      {"sound", std::regex(R"(snd/[\w.-]+)")},        {"music", std::regex(R"(snd/[\w.-]+|stop)")},
      {"dialog", std::regex(R"(([1-9]|1[01]))")},      {"move", std::regex(R"(\d+ -?\d+)")},
      {"undo", std::regex(R"(\d+ -?\d+)")},            {"result", std::regex(R"(win|lose)")},
      {"state", std::regex(R"([a-z][A-Za-z]* (opening|playing|over) (moving|waiting|rolling|settled))")},
  };
  const std::regex lineForm(R"((\d+) ([a-z]+) (.+))");
  std::map<std::string, std::vector<std::string>> byKind;
  std::istringstream in(text);
  long lastTick = 0;
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (!std::regex_match(line, m, lineForm)) {
      ADD_FAILURE() << "not TICK KIND DETAIL: " << line;
      continue;
    }
    long tick = std::stol(m[1]);
    EXPECT_GE(tick, lastTick) << line;
    lastTick = tick;
    auto form = kForms.find(m[2]);
    if (form == kForms.end()) {
      ADD_FAILURE() << "unknown kind: " << line;
      continue;
    }
    EXPECT_TRUE(std::regex_match(m[3].str(), form->second)) << line;
    byKind[m[2]].push_back(line);
  }
  return byKind;
}

bool anyContains(const std::vector<std::string>& lines, const std::string& part, long fromTick = 0) {
  for (const std::string& l : lines)
    if (std::stol(l) >= fromTick && l.find(part) != std::string::npos) return true;
  return false;
}

TEST(HostBinary, ScriptRunsHeadlessWithTraceAndScreenshot) {
  std::string dir = outDir();
  std::string script = dir + "/script.txt";
  // Player 1's die sits right of the bar; a tap on it rolls the opening die.
  std::ofstream(script) << "# the opening roll\nwait 35\nscreenshot opening.png\ntap 580 200\nwait 30\n"
                           "screenshot after-tap.png\nquit\n";
  std::filesystem::remove_all(dir + "/shots");  // created by the run
  ASSERT_EQ(runGame({"--match", "computer", "--script", script, "--out", dir + "/shots", "--trace", dir + "/trace.txt",
                     "--fast", "--seed", "7", "--lang", "en"},
                    dir),
            0)
      << readAll(dir + "/stderr.txt");

  std::string png = readAll(dir + "/shots/opening.png");
  ASSERT_GT(png.size(), 1000u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_GT(readAll(dir + "/shots/after-tap.png").size(), 1000u);

  auto trace = checkTrace(readAll(dir + "/trace.txt"));
  EXPECT_TRUE(anyContains(trace["scene"], " scene match"));
  EXPECT_TRUE(anyContains(trace["host"], " host doGooanalytics \"GAMEPLAY\""));
  EXPECT_TRUE(anyContains(trace["music"], " music snd/"));
  EXPECT_TRUE(anyContains(trace["sound"], " sound snd/dice.ogg", 35)) << "the scripted tap did not reach the dice";
}

// A newcomer's run: the splash, the title, the setup scene, the match; Esc opens
// the pause popup, leaving (home, then YES on the forfeit question) returns to
// the title, whose quit dialog ends the game with exit code 0 and a save file.
TEST(HostBinary, SplashTitleSetupMatchTitleQuit) {
  std::string dir = outDir();
  std::string script = dir + "/leave.txt";
  std::ofstream(script) << "wait 12\ntap 140 246  # one player\nwait 3\ntap 400 54  # start\n"
                           "wait 35\ntap 580 200  # roll the opening die\nwait 40\ntap 400 157  # close the notice\n"
                           "wait 5\nkey back\nwait 5\ntap 400 265  # home\nwait 5\ntap 700 122  # yes, forfeit\n"
                           "wait 20\nkey back  # the quit dialog\nwait 2\ntap 701 120  # yes\n"
                           "wait 5\nscreenshot never.png\n";
  std::filesystem::remove_all(dir + "/leave-shots");
  std::filesystem::remove_all(dir + "/data");
  ASSERT_EQ(runGame({"--script", script, "--out", dir + "/leave-shots", "--trace", dir + "/leave.trace", "--fast",
                     "--seed", "3", "--lang", "en"},
                    dir),
            0)
      << readAll(dir + "/stderr.txt");
  auto trace = checkTrace(readAll(dir + "/leave.trace"));
  std::vector<std::string> scenes;
  for (const std::string& line : trace["scene"]) scenes.push_back(line.substr(line.rfind(' ') + 1));
  EXPECT_EQ(scenes, (std::vector<std::string>{"splash", "title", "setup", "match", "title"}));
  EXPECT_TRUE(anyContains(trace["dialog"], " dialog 6")) << "the forfeit question did not open";
  EXPECT_TRUE(anyContains(trace["host"], " host doFullAdView"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/leave-shots/never.png"));
  EXPECT_EQ(readAll(dir + "/data/backgammon/zavriInfo.dat"), std::string("\x01\x00\x00\x00", 4));
}

// --demo through the real binary: both local play types run to their result
// window unattended and the process exits 0, leaving a complete trace.
TEST(HostBinary, DemoMatchesRunToTheirResultAndExitZero) {
  std::string dir = outDir();
  // More seeds run in-process (tests/match); here each play type once, end to end.
  for (const char* match : {"computer", "two"}) {
    SCOPED_TRACE(match);
    std::string file = dir + "/demo-" + match + ".txt";
    ASSERT_EQ(runGame({"--demo", "2", "--match", match, "--seed", "4", "--fast", "--trace", file}, dir), 0)
        << readAll(dir + "/stderr.txt");
    auto trace = checkTrace(readAll(file));
    ASSERT_EQ(trace["result"].size(), 1u);
    EXPECT_GT(trace["move"].size(), 28u);  // the winner alone moves 167 pips, at most 6 a step
    EXPECT_TRUE(anyContains(trace["sound"], " sound snd/"));
  }
}

TEST(HostBinary, SameSeedSameTrace) {
  std::string dir = outDir();
  std::string script = dir + "/seeded.txt";
  std::ofstream(script) << "wait 35\ntap 580 200\nwait 40\nquit\n";
  std::string traces[2];
  for (int run = 0; run < 2; ++run) {
    std::string trace = dir + "/seeded-" + std::to_string(run) + ".txt";
    ASSERT_EQ(runGame({"--match", "computer", "--script", script, "--trace", trace, "--fast", "--seed", "12345"}, dir),
              0);
    traces[run] = readAll(trace);
  }
  EXPECT_NE(traces[0].find("dialog 2"), std::string::npos);
  EXPECT_EQ(traces[0], traces[1]);
}

TEST(HostBinary, BadCommandLinesAndScriptsExitWithAMessage) {
  std::string dir = outDir();
  std::string script = dir + "/bad.txt";
  std::ofstream(script) << "wait 1\nscreenshot ../escape.png\n";
  struct Case {
    std::vector<std::string> args;
    int code;
    const char* message;
  };
  const Case cases[] = {
      {{"--help"}, 0, ""},
      {{"--level", "7"}, 2, "--level"},
      {{"--frobnicate"}, 2, "unknown option"},
      {{"--script", script}, 2, "bad.txt:2:"},
      {{"--script", dir + "/missing.txt"}, 2, "cannot read"},
      // A player's run on a machine without a display says so instead of waiting invisibly.
      {{"--match", "two"}, 1, "no display"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    EXPECT_EQ(runGame(c.args, dir), c.code);
    EXPECT_NE(readAll(dir + "/stderr.txt").find(c.message), std::string::npos) << readAll(dir + "/stderr.txt");
  }
}

}  // namespace
