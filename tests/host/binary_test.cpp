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

TEST(HostBinary, ScriptRunsHeadlessWithTraceAndScreenshot) {
  std::string dir = outDir();
  std::string script = dir + "/script.txt";
  // Player 1's die sits right of the bar; a tap on it rolls the opening die.
  std::ofstream(script) << "# the opening roll\nwait 35\nscreenshot opening.png\ntap 580 200\nwait 30\n"
                           "screenshot after-tap.png\nquit\n";
  std::filesystem::remove_all(dir + "/shots");  // created by the run
  ASSERT_EQ(runGame({"--script", script, "--out", dir + "/shots", "--trace", dir + "/trace.txt", "--fast", "--seed", "7",
                     "--lang", "en"},
                    dir),
            0)
      << readAll(dir + "/stderr.txt");

  std::string png = readAll(dir + "/shots/opening.png");
  ASSERT_GT(png.size(), 1000u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_GT(readAll(dir + "/shots/after-tap.png").size(), 1000u);

  std::istringstream trace(readAll(dir + "/trace.txt"));
  const std::regex lineForm(R"(\d+ [a-z]+( .*)?)");
  bool scene = false, analytics = false, rolled = false;
  long lastTick = 0;
  for (std::string line; std::getline(trace, line);) {
    EXPECT_TRUE(std::regex_match(line, lineForm)) << line;
    long tick = std::stol(line);
    EXPECT_GE(tick, lastTick) << line;
    lastTick = tick;
    scene |= line.find(" scene BoardLayer") != std::string::npos;
    analytics |= line.find(" host doGooanalytics \"GAMEPLAY\"") != std::string::npos;
    rolled |= tick >= 35 && line.find(" sound snd/dice.ogg") != std::string::npos;
  }
  EXPECT_TRUE(scene);
  EXPECT_TRUE(analytics);
  EXPECT_TRUE(rolled) << "the scripted tap did not reach the dice";
}

TEST(HostBinary, SameSeedSameTrace) {
  std::string dir = outDir();
  std::string script = dir + "/seeded.txt";
  std::ofstream(script) << "wait 35\ntap 580 200\nwait 40\nquit\n";
  std::string traces[2];
  for (int run = 0; run < 2; ++run) {
    std::string trace = dir + "/seeded-" + std::to_string(run) + ".txt";
    ASSERT_EQ(runGame({"--script", script, "--trace", trace, "--fast", "--seed", "12345"}, dir), 0);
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
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[0]);
    EXPECT_EQ(runGame(c.args, dir), c.code);
    EXPECT_NE(readAll(dir + "/stderr.txt").find(c.message), std::string::npos) << readAll(dir + "/stderr.txt");
  }
}

}  // namespace
