#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <thread>

#include "platform/files.h"
#include "platform/http.h"
#include "platform/main_queue.h"
#include "platform/store.h"
#include "settings/settings.h"

namespace {

std::string scratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bg-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data()) ? pattern : std::string("/tmp");
}

// A flush of a store of the game's size and of a larger one.
void BM_StoreFlush(benchmark::State& state) {
  const std::string dir = scratchDir();
  bg::Store store(dir + "/store.json");
  for (int i = 0; i < state.range(0); ++i) store.setInt("KEY_" + std::to_string(i), i);
  for (auto _ : state) {
    store.setString("AGREE_SAVETIME", "1766476800");
    benchmark::DoNotOptimize(store.flush());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreFlush)->Arg(3)->Arg(1000);

// What a sound switch costs: the save file replaced and synced.
void BM_InfoWrite(benchmark::State& state) {
  const std::string dir = scratchDir();
  g_strInfoName = dir + "/zavriInfo.dat";
  for (auto _ : state) benchmark::DoNotOptimize(infoWrite());
  g_strInfoName.clear();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InfoWrite);

// One GET to a local server until its call-back ran on this thread.
void BM_HttpRoundTrip(benchmark::State& state) {
  httplib::Server server;
  const std::string body(static_cast<size_t>(state.range(0)), 'x');
  server.Get("/body", [&](const httplib::Request&, httplib::Response& res) {
    res.set_content(body, "application/octet-stream");
  });
  server.set_tcp_nodelay(true);  // measure the client, not Nagle on the server side
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread listener([&] { server.listen_after_bind(); });
  const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/body";
  for (auto _ : state) {
    bool done = false;
    bg::http::get(url, [&](const bg::http::Response& r) { done = r.success; });
    while (!done) {
      bg::waitForMainQueue(std::chrono::milliseconds(100));
      bg::runMainQueue();
    }
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
  bg::http::shutdown();
  while (!server.is_running()) std::this_thread::yield();
  server.stop();
  listener.join();
}
BENCHMARK(BM_HttpRoundTrip)->Arg(1 << 10)->Arg(1 << 20)->UseRealTime();

}  // namespace
