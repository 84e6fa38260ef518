// The desktop game run as a player's automation would run it: headless, with a
// script, a trace and screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "spawn.h"

namespace {

std::string outDir() { return test_spawn::outDir("host-binary"); }

// Runs the game with its writable directory under the test output; returns the exit code.
// A game an earlier run quit in the middle of would carry on: each run starts without one.
int runGame(const std::vector<std::string>& args, const std::string& dir, const std::vector<std::string>& extraEnv = {}) {
  std::filesystem::remove(dir + "/data/backgammon/match_state.txt");
  std::vector<std::string> env = test_spawn::gameEnv(dir);
  env.insert(env.end(), extraEnv.begin(), extraEnv.end());
  return test_spawn::wait(test_spawn::start(BG_HOST_BINARY, args, env, dir + "/stderr.txt"));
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
      {"seed", std::regex(R"(\d+)")},                 {"roll", std::regex(R"([1-6]( [1-6])?)")},
      {"opening", std::regex(R"([1-6] [1-6])")},       {"history", std::regex(R"(/.+\.mat)")},
      {"turn", std::regex(R"([12] [13] (\d+,){27}\d+ [0-6](,[0-6]){3})")},
      {"resume", std::regex(R"([12] [13] (\d+,){27}\d+ [0-6](,[0-6]){3})")},
      {"saved", std::regex(R"(refused)")},             {"players", std::regex(R"(\S+ \S+)")},
      {"consent", std::regex(R"(form|accept|reject|later)")},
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
      << bg::test::readBytes(dir + "/stderr.txt");

  std::string png = bg::test::readBytes(dir + "/shots/opening.png");
  ASSERT_GT(png.size(), 1000u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_GT(bg::test::readBytes(dir + "/shots/after-tap.png").size(), 1000u);

  auto trace = checkTrace(bg::test::readBytes(dir + "/trace.txt"));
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
      << bg::test::readBytes(dir + "/stderr.txt");
  auto trace = checkTrace(bg::test::readBytes(dir + "/leave.trace"));
  std::vector<std::string> scenes;
  for (const std::string& line : trace["scene"]) scenes.push_back(line.substr(line.rfind(' ') + 1));
  EXPECT_EQ(scenes, (std::vector<std::string>{"splash", "title", "setup", "match", "title"}));
  EXPECT_TRUE(anyContains(trace["dialog"], " dialog 6")) << "the forfeit question did not open";
  EXPECT_TRUE(anyContains(trace["host"], " host doFullAdView"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/leave-shots/never.png"));
  EXPECT_EQ(bg::test::readBytes(dir + "/data/backgammon/zavriInfo.dat"), std::string("\x01\x00\x00\x00", 4));
}

std::vector<std::string> sceneNames(const std::vector<std::string>& lines);

// A fresh data folder and the local CDN: the first launch caches the sample
// catalogue, the next one shows the promotion after the splash; start and the
// back key lead on to the title, whose two more-games buttons show it again.
// On the real clock: the splash lasts while the documents arrive.
TEST(HostBinary, LocalCdnCatalogueIsCachedAndShownAtTheNextLaunch) {
  const std::string dir = outDir();
  const std::string cache = dir + "/data/backgammon/moregame";
  std::filesystem::remove_all(dir + "/data");
  const std::string script = dir + "/promo.txt";
  std::ofstream(script) << "wait 25\nscreenshot promo.png\ntap 700 40  # start\nwait 5\n"
                           "tap 400 120  # the title's more games\nwait 3\nkey back\nwait 5\n"
                           "tap 60 29  # the bottom bar's more games\nwait 3\nquit\n";
  for (int launch = 1; launch <= 2; ++launch) {
    SCOPED_TRACE(launch);
    const std::string trace = dir + "/promo-" + std::to_string(launch) + ".trace";
    ASSERT_EQ(runGame({"--cdn", "local", "--lang", "en", "--promo-grid", "row", "--script", script, "--out",
                       dir + "/promo-" + std::to_string(launch), "--trace", trace},
                      dir),
              0)
        << bg::test::readBytes(dir + "/stderr.txt");
    size_t cached = 0;
    for (const auto& f : std::filesystem::directory_iterator(cache)) cached += f.is_regular_file();
    EXPECT_EQ(cached, 14u + 6u);  // the thirteen open games and one for Korea, six pictures of the scene
    if (launch == 2) {
      EXPECT_EQ(sceneNames(checkTrace(bg::test::readBytes(trace))["scene"]),
                (std::vector<std::string>{"splash", "more", "title", "more", "title", "more"}));
    }
  }
}

std::vector<std::string> sceneNames(const std::vector<std::string>& lines) {
  std::vector<std::string> scenes;
  for (const std::string& line : lines) scenes.push_back(line.substr(line.rfind(' ') + 1));
  return scenes;
}

// A Korean newcomer with the sample CDN served by the game itself: the agreement,
// then the desktop's consent form, then the splash and the title. The second
// launch remembers both.
TEST(HostBinary, KoreanFirstStartAgreesThenConsentsAgainstTheLocalCdn) {
  std::string dir = outDir();
  std::string script = dir + "/agree.txt";
  // The policy answer comes in real time; with --fast the taps would outrun it.
  std::ofstream(script) << "wait 5\nwait http\nscreenshot agree.png\ntap 180 315\ntap 180 225\nwait 1\n"
                           "screenshot agree-checked.png\ntap 400 45  # OK\nwait 5\nscreenshot consent.png\n"
                           "tap 560 150  # accept\nwait 15\nquit\n";
  std::filesystem::remove_all(dir + "/data");
  std::filesystem::remove_all(dir + "/agree-shots");
  // The sample catalogue would show the promotion after the splash; this test is about the terms.
  const std::vector<std::string> args = {"--cdn", "local", "--consent-required", "--promo-skip-first", "--script",
                                         script, "--out", dir + "/agree-shots", "--trace", dir + "/agree.trace",
                                         "--fast"};
  ASSERT_EQ(runGame(args, dir), 0) << bg::test::readBytes(dir + "/stderr.txt");
  auto trace = checkTrace(bg::test::readBytes(dir + "/agree.trace"));
  EXPECT_EQ(sceneNames(trace["scene"]), (std::vector<std::string>{"agree", "splash", "title"}));
  EXPECT_EQ(sceneNames(trace["consent"]), (std::vector<std::string>{"form", "accept"}));
  const std::string store = bg::test::readBytes(dir + "/data/backgammon/store.json");
  EXPECT_NE(store.find("20250301"), std::string::npos) << "the sample CDN's version was agreed to: " << store;
  EXPECT_EQ(bg::test::readBytes(dir + "/data/backgammon/consent_choice.txt"), "accepted\n");
  for (const char* shot : {"agree.png", "agree-checked.png", "consent.png"})
    EXPECT_GT(bg::test::readBytes(dir + "/agree-shots/" + shot).size(), 1000u) << shot;

  // The next launch goes straight to the splash; the title's privacy options reopen the form.
  std::ofstream(script) << "wait 15\ntap 763 358  # settings\nwait 5\ntap 400 92  # privacy options\nwait 3\n"
                           "screenshot privacy.png\ntap 400 150  # reject\nwait 3\nquit\n";
  ASSERT_EQ(runGame(args, dir), 0) << bg::test::readBytes(dir + "/stderr.txt");
  trace = checkTrace(bg::test::readBytes(dir + "/agree.trace"));
  EXPECT_EQ(sceneNames(trace["scene"]), (std::vector<std::string>{"splash", "title"}));
  EXPECT_EQ(sceneNames(trace["consent"]), (std::vector<std::string>{"form", "reject"}));
  EXPECT_EQ(bg::test::readBytes(dir + "/data/backgammon/consent_choice.txt"), "rejected\n");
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
        << bg::test::readBytes(dir + "/stderr.txt");
    auto trace = checkTrace(bg::test::readBytes(file));
    ASSERT_EQ(trace["result"].size(), 1u);
    EXPECT_GT(trace["move"].size(), 28u);  // the winner alone moves 167 pips, at most 6 a step
    EXPECT_TRUE(anyContains(trace["sound"], " sound snd/"));
  }
}

// The same tours of the front end and of the match's screens in a window of the
// design's shape at 1x and 2x, and in a 5:4 one, where the game keeps its 5:3
// screen between bars of wood. The screenshots are for people to look at.
TEST(HostBinary, EveryWindowSizeGetsAFiveByThreeScreen) {
  std::string dir = outDir();
  std::string frontEnd = dir + "/tour-front.txt", match = dir + "/tour-match.txt";
  std::ofstream(frontEnd) << "wait 3\nscreenshot 01_splash.png\nwait 25\nscreenshot 02_title.png\n"
                             "tap 140 250  # against the computer\nwait 5\nscreenshot 03_setup.png\nquit\n";
  std::ofstream(match) << "wait 12\nscreenshot 11_first_player.png\nwait 23\ntap 580 200\nwait 17\n"
                          "screenshot 12_who_begins.png\ntap 400 157\nwait 5\nkey back\nwait 3\n"
                          "screenshot 13_pause.png\ntap 400 265\nwait 3\nscreenshot 14_forfeit.png\n"
                          "tap 551 120  # no\nwait 3\ntap 400 84  # continue\nwait 80\n"
                          "screenshot 15_computer_moved.png\nwait 30\nscreenshot 16_roll_invite.png\n"
                          "tap 650 198\nwait 15\nscreenshot 17_dice_rolled.png\nquit\n";
  struct Case {
    const char* size;
    int w, h;
    int barRows;  // rows of wood above the game
  };
  for (const Case& c : {Case{"800x480", 800, 480, 0}, Case{"1600x960", 1600, 960, 0}, Case{"1280x1024", 1280, 1024, 128}}) {
    SCOPED_TRACE(c.size);
    std::string shots = dir + "/sizes/" + c.size;
    std::filesystem::remove_all(shots);
    for (const std::string& script : {frontEnd, match}) {
      std::vector<std::string> args = {"--script", script, "--out", shots, "--fast", "--seed", "7", "--lang", "en",
                                       "--size", c.size};
      if (script == match) args.insert(args.end(), {"--match", "computer"});
      ASSERT_EQ(runGame(args, dir), 0) << bg::test::readBytes(dir + "/stderr.txt");
    }
    bg::Image shot = bg::backend::loadImage(shots + "/14_forfeit.png");
    ASSERT_EQ(shot.width, c.w);
    ASSERT_EQ(shot.height, c.h);
    auto px = [&](int x, int y) { return &shot.rgba[(size_t(y) * size_t(c.w) + size_t(x)) * 4]; };
    if (c.barRows > 0) {
      const uint8_t* wood = px(c.w / 2, c.barRows / 2);
      EXPECT_GT(wood[0], wood[2] + 10) << "the bar is wood, not black";
      EXPECT_GT(wood[0], 20);
    }
    // The board's frame starts the same fraction of the screen down at every size.
    int frameTop = c.barRows + (c.h - 2 * c.barRows) * 77 / 480;
    const uint8_t* frame = px(c.w / 100, frameTop + 2);
    EXPECT_GT(frame[0], frame[2]) << "wood of the board's frame";
    EXPECT_GT(bg::test::readBytes(shots + "/03_setup.png").size(), 1000u);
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
    traces[run] = bg::test::readBytes(trace);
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
    EXPECT_NE(bg::test::readBytes(dir + "/stderr.txt").find(c.message), std::string::npos) << bg::test::readBytes(dir + "/stderr.txt");
  }
}

// The built tree as symlinks, less one file: what a player's damaged install looks like.
std::string treeWithout(const std::string& dir, const std::string& missing) {
  const std::filesystem::path tree = dir + "/partial-assets";
  std::filesystem::remove_all(tree);
  const auto built = std::filesystem::canonical(std::filesystem::path(BG_HOST_BINARY).parent_path() / ".." / "assets");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(built)) {
    const auto target = tree / std::filesystem::relative(entry.path(), built);
    if (entry.is_directory()) {
      std::filesystem::create_directories(target);
    } else if (target != tree / missing) {
      std::filesystem::create_symlink(entry.path(), target);
    }
  }
  return tree.string();
}

TEST(HostBinary, OutsideFilesAndFailedWritesGiveOneClearLine) {
  const std::string dir = outDir();
  const std::string fifo = dir + "/script.fifo", quit = dir + "/quit.txt";
  std::filesystem::remove(fifo);
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::ofstream(quit) << "wait 2\nscreenshot shot.png\nquit\n";
  std::filesystem::remove_all(dir + "/blocked");
  std::filesystem::create_directories(dir + "/blocked/shot.png");  // the screenshot cannot be written
  const std::string partial = treeWithout(dir, "ingame/move_select1.png");
  const struct {
    const char* name;
    std::vector<std::string> args, env;
    int code;
    const char* message;
  } cases[] = {
      {"a FIFO as the script", {"--script", fifo}, {}, 2, "not a regular file"},
      {"an endless script", {"--script", "/dev/zero"}, {}, 2, "not a regular file"},
      {"no asset tree", {"--demo", "2", "--fast"}, {"BG_ASSET_DIR=/nonexistent"}, 1, "/nonexistent/ has no readable manifest.txt"},
      {"a picture missing", {"--demo", "2", "--fast"}, {"BG_ASSET_DIR=" + partial}, 1, "lacks 1 file: ingame/move_select1.png"},
      {"a trace on a full disk", {"--script", quit, "--out", dir, "--trace", "/dev/full", "--fast"}, {}, 1,
       "cannot write the trace /dev/full: No space left on device"},
      {"a screenshot that cannot be written", {"--script", quit, "--out", dir + "/blocked", "--fast"}, {}, 1,
       "cannot write"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(runGame(c.args, dir, c.env), c.code);
    const std::string err = bg::test::readBytes(dir + "/stderr.txt");
    EXPECT_NE(err.find(c.message), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// A statistics file that is a device, and what a kill during a save left behind.
TEST(HostBinary, StartUpSurvivesForeignFilesInTheDataFolder) {
  const std::string dir = outDir();
  const std::string data = dir + "/data/backgammon";
  std::filesystem::remove_all(dir + "/data");
  std::filesystem::create_directories(data);
  std::filesystem::create_symlink("/dev/zero", data + "/cloud_data.txt");
  std::ofstream(data + "/zavriInfo.dat.Ab12Cd") << "x";
  std::filesystem::last_write_time(data + "/zavriInfo.dat.Ab12Cd",
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  const std::string quit = dir + "/quit-only.txt";
  std::ofstream(quit) << "wait 2\nquit\n";
  EXPECT_EQ(runGame({"--script", quit, "--fast"}, dir), 0) << bg::test::readBytes(dir + "/stderr.txt");
  EXPECT_FALSE(std::filesystem::exists(data + "/zavriInfo.dat.Ab12Cd"));
}

}  // namespace
