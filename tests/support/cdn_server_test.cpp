// The local CDN through the game's own HTTP client: files, each fault switch, hit
// counts, held answers, and https with the certificate made at start.
#include "cdn_server.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/http.h"
#include "pump.h"

namespace {

using bg::test::CdnServer;
using bg::test::Fault;
using bg::http::Response;

// The fixture takes the plain http default and the https test passes true, so both serve the same
// folder. BG_SAMPLE_CDN_DIR is a macro the build has to define.
bg::test::CdnServerOptions sampleTree(bool https = false) {
  bg::test::CdnServerOptions o;
  o.root = BG_SAMPLE_CDN_DIR;
  o.https = https;
  return o;
}

// Makes the client's call-back style read as a plain call: the call-back stores a copy and
// director frames run until it arrives. After a timeout the expectation fails and a default
// Response comes back, so the caller's own checks still run.
Response fetch(const std::string& url) {
  std::optional<Response> got;
  bg::http::get(url, [&](const Response& r) { got = r; });
  EXPECT_TRUE(bg::test::pumpUntil([&] { return got.has_value(); }));
  return got.value_or(Response{});
}

class CdnServerTest : public ::testing::Test {
 protected:
  // gtest runs TearDown before it destroys the fixture, so the client shuts down while server_
  // still exists.
  void TearDown() override { bg::http::shutdown(); }
  CdnServer server_{sampleTree()};
};

TEST_F(CdnServerTest, ServesTheSampleTreeAndRefusesPathsOutOfIt) {
  ASSERT_TRUE(server_.running());
  Response policy = fetch(server_.url("/policy_ver_check/policy.json"));
  EXPECT_TRUE(policy.success);
  Json::Value doc;
  ASSERT_TRUE(Json::Reader().parse(policy.text(), doc));
  EXPECT_TRUE(doc["version"].isInt());
  EXPECT_EQ(server_.hits("/policy_ver_check/policy.json"), 1);

  // A folder, two climbs out of the root with the dots written as %2e, and a missing file: each
  // has to look like an ordinary 404.
  for (const char* path : {"/policy_ver_check", "/policy_ver_check/%2e%2e/%2e%2e/CMakeLists.txt",
                           "/%2e%2e/CMakeLists.txt", "/nothing.json"}) {
    EXPECT_EQ(fetch(server_.url(path)).status, 404) << path;
  }
}

TEST_F(CdnServerTest, FaultSwitchesChangeOnlyTheirPath) {
  const std::string path = "/doc.json";
  server_.setBody(path, R"({"version":3,"name":"x","list":[1,"a"],"on":true})");
  struct Case {
    Fault fault;
    long status;
    bool success;
    std::string body;
  };
  // Broken and mistyped JSON still count as success, because the client judges the transfer and
  // not the content. kWrongTypes swaps the types member by member: 3 becomes "3", "x" becomes 7,
  // and [1,"a"] becomes ["1",7].
  const Case cases[] = {
      {Fault::kNone, 200, true, R"({"version":3,"name":"x","list":[1,"a"],"on":true})"},
      {Fault::kNotFound, 404, false, "not found"},
      {Fault::kBrokenJson, 200, true, R"({"version":3,"name":"x",)"},
      {Fault::kWrongTypes, 200, true, R"({"list":["1",7],"name":7,"on":"true","version":"3"})"},
  };
  for (const auto& c : cases) {
    server_.setFault(path, c.fault);
    Response r = fetch(server_.url(path));
    EXPECT_EQ(r.status, c.status) << static_cast<int>(c.fault);
    EXPECT_EQ(r.success, c.success) << static_cast<int>(c.fault);
    EXPECT_EQ(r.text(), c.body) << static_cast<int>(c.fault);
  }
  // One fetch for each case, so the 404 is counted as a hit too.
  EXPECT_EQ(server_.hits(path), 4);
  EXPECT_TRUE(fetch(server_.url("/policy_ver_check/policy.json")).success);

  server_.setFault(path, Fault::kHuge);
  server_.setHugeBytes(path, 4096);
  Response padded = fetch(server_.url(path));
  EXPECT_EQ(padded.body.size(), 4096u);
  // One byte over the client's own limit, so the refusal comes from the client.
  server_.setHugeBytes(path, bg::http::kMaxBodyBytes + 1);
  EXPECT_FALSE(fetch(server_.url(path)).success);
}

TEST_F(CdnServerTest, HeldAndSlowAnswersComeLater) {
  const std::string path = "/policy_ver_check/policy.json";
  server_.setFault(path, Fault::kHold);
  std::optional<Response> got;
  bg::http::get(server_.url(path), [&](const Response& r) { got = r; });
  // Wait until the server holds the request; otherwise the check for no answer could pass just
  // because nothing had arrived yet.
  ASSERT_TRUE(bg::test::pumpUntil([&] { return server_.held() == 1; }));
  bg::Director::instance().step();
  EXPECT_FALSE(got.has_value());
  EXPECT_EQ(server_.hits(path), 1);
  server_.release(path);
  ASSERT_TRUE(bg::test::pumpUntil([&] { return got.has_value(); }));
  EXPECT_TRUE(got->success);

  server_.setFault(path, Fault::kSlow);
  server_.setDelayMs(path, 300);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(fetch(server_.url(path)).success);
  // Only the lower bound is checked, as a busy machine may take longer.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST_F(CdnServerTest, StoppingReleasesHeldRequests) {
  // On the heap, so that the test can destroy the server while a request is still waiting.
  auto held = std::make_unique<CdnServer>();
  held->setBody("/x", "{}");
  held->setFault("/x", Fault::kHold);
  std::optional<Response> got;
  bg::http::get(held->url("/x"), [&](const Response& r) { got = r; });
  ASSERT_TRUE(bg::test::pumpUntil([&] { return held->held() == 1; }));
  held.reset();
  ASSERT_TRUE(bg::test::pumpUntil([&] { return got.has_value(); }));
}

TEST(CdnServerHttps, TrustedThroughItsOwnCertificate) {
  CdnServer server(sampleTree(true));
  ASSERT_TRUE(server.running());
  ASSERT_TRUE(std::filesystem::exists(server.caFile()));
  const std::string url = server.url("/policy_ver_check/policy.json");
  EXPECT_EQ(url.rfind("https://127.0.0.1:", 0), 0u);

  // This fetch has to come before the CA file is set, or it would not show the refusal.
  EXPECT_FALSE(fetch(url).success) << "an unknown certificate is refused";
  bg::http::setDefaultCaFile(server.caFile());
  EXPECT_TRUE(fetch(url).success);
  // The CA file is a client setting that outlives this server, and there is no fixture here to
  // clean up.
  bg::http::setDefaultCaFile("");
  bg::http::shutdown();
}

}  // namespace
