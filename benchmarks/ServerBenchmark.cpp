// The server under moving players on loopback, beside a minimal server that only frames and
// broadcasts the same messages. Throughput: each client keeps one move in flight. Capacity: each
// client moves every 200 ms, and the largest number whose 99th percentile stays under 50 ms counts.
#include <benchmark/benchmark.h>

#include <pthread.h>

#include <atomic>
#include <thread>

#include "Load.h"
#include "MinimalServer.h"
#include "base/Amf3.h"
#include "base/Clock.h"
#include "base/FileLookup.h"
#include "base/Log.h"
#include "net/Certificate.h"
#include "net/rpc/Account.h"
#include "net/rpc/Ladder.h"
#include "net/rpc/Rank.h"
#include "server/Server.h"
#include "server/host/PacketService.h"
#include "server/standin/PasswordHash.h"
#include "servers/ScratchMariaDb.h"
#include "servers/TestServer.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

// The real server, served by a thread of its own.
class ServerThread {
 public:
  ServerThread(std::optional<server::MariaDbUrl> database, int players) {
    server::Server::Options options{{"127.0.0.1", "0"}, data_.path(), server::HashCost::Minimal};
    options.database = std::move(database);
    options.limits.perAddress = options.limits.connections;  // All come from the loopback.
    test::storeCharacters(options, players);
    thread_ = std::thread([this, options] {
      pthread_getcpuclockid(pthread_self(), &cpuClock_);
      pthread_setname_np(pthread_self(), "server");  // For a profiler.
      const SystemClock clock;
      server::Server server(options, test::sampleContent(), clock);
      endpoint_ = server.endpoint();
      ready_ = true;
      // Waiting rather than spinning, so that its thread's time is the time that it works.
      while (!stop_) server.poll(std::chrono::milliseconds(1));
    });
    while (!ready_) std::this_thread::yield();
  }
  ~ServerThread() {
    stop_ = true;
    thread_.join();
  }
  const Endpoint& endpoint() const { return endpoint_; }
  std::string fingerprint() const {
    return fingerprintOfPem(readFile(Certificate::file(data_.path())).value_or(""));
  }
  double cpuSeconds() const {
    timespec spent{};
    clock_gettime(cpuClock_, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
  }

 private:
  test::TempDir data_;
  Endpoint endpoint_;
  clockid_t cpuClock_{};
  std::atomic<bool> ready_ = false, stop_ = false;
  std::thread thread_;
};

void report(benchmark::State& state, const bench::LoadResult& result) {
  state.counters["requests/s"] = result.requestsPerSecond;
  state.counters["median_ms"] = result.medianMs;
  state.counters["p99_ms"] = result.p99Ms;
  if (result.serverCpuUs > 0) state.counters["server_us_per_request"] = result.serverCpuUs;
}

void MinimalThroughput(benchmark::State& state) {
  for ([[maybe_unused]] auto _ : state) {
    const bench::MinimalServer server;
    report(state, bench::runLoad(server.endpoint(),
                                 {.clients = static_cast<int>(state.range()), .logIn = false}));
  }
}
BENCHMARK(MinimalThroughput)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

void ServerThroughput(benchmark::State& state) {
  const LogRedirect quiet([](std::string_view) {});
  for ([[maybe_unused]] auto _ : state) {
    const ServerThread server(std::nullopt, static_cast<int>(state.range()));
    report(state, bench::runLoad(server.endpoint(),
                                 {.clients = static_cast<int>(state.range()),
                                  .serverCpuSeconds = [&] { return server.cpuSeconds(); }}));
  }
}
BENCHMARK(ServerThroughput)->Arg(10)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

// First arg 0: SQLite, 1: MariaDB. Second arg 0: each move goes anywhere in the town, 1: players
// walk, at most 40 px a move in either direction.
void ServerCapacity(benchmark::State& state) {
  const LogRedirect quiet([](std::string_view) {});
  if (state.range(0) == 1 && !test::ScratchMariaDb::available())
    return state.SkipWithError("this machine has no MariaDB server");
  for ([[maybe_unused]] auto _ : state) {
    int capacity = 0;
    for (const int players : {50, 100, 200, 400, 800, 1200, 1600, 2000, 3000}) {
      std::optional<test::ScratchMariaDb> mariaDb;
      if (state.range(0) == 1) mariaDb.emplace();
      const ServerThread server(mariaDb ? std::optional(mariaDb->url()) : std::nullopt, players);
      const auto result = bench::runLoad(server.endpoint(),
                                         {.clients = players,
                                          .periodMs = 200,
                                          .step = state.range(1) == 1 ? 40.0 : 0.0,
                                          .threads = 4,
                                          .serverCpuSeconds = [&] { return server.cpuSeconds(); }});
      state.counters["p99_ms_at_" + std::to_string(players)] = result.p99Ms;
      state.counters["us_per_move_at_" + std::to_string(players)] = result.serverCpuUs;
      if (result.answered == 0 || result.p99Ms >= 50) break;
      capacity = players;
    }
    state.counters["players"] = capacity;
  }
}
BENCHMARK(ServerCapacity)->ArgsProduct({{0, 1}, {0, 1}})->Iterations(1)->Unit(benchmark::kSecond);

// The server's own time for one look at the ladder, whose four opponents are all stored characters
// who are not online, among this many. Second arg 0: SQLite, 1: MariaDB.
void LadderLook(benchmark::State& state) {
  const LogRedirect quiet([](std::string_view) {});
  const auto backend = state.range(1) == 1 ? test::Backend::MariaDb : test::Backend::Sqlite;
  if (!test::available(backend)) return state.SkipWithError("this machine has no MariaDB server");
  test::TestServer server(backend, [&](server::Server::Options& options) {
    test::storeCharacters(options, static_cast<int>(state.range(0)));
  });
  test::WireClient me(server, "me");
  const server::ConnectionId connection = server.world().getPlayerByName("me")->connection();
  const std::string request = amf3::encode(Value::array({RPC::getLadderData.name}));
  server::PacketService& packets = server.world().host.packets;
  int sinceDrained = 0;
  for ([[maybe_unused]] auto _ : state) {
    server.clock().advance(0.2);  // Past the interval that one connection must keep.
    packets.handleRequest(connection, request);
    if (++sinceDrained == 100) {
      state.PauseTiming();
      me.takeMessages();
      sinceDrained = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(LadderLook)->ArgsProduct({{2000}, {0, 1}})->Unit(benchmark::kMicrosecond);

// How long another player waits for an answer while one connection has just sent 200 looks at the
// ladder at once, among this many stored characters. Second arg 0: SQLite, 1: MariaDB.
void LadderFlood(benchmark::State& state) {
  const LogRedirect quiet([](std::string_view) {});
  if (state.range(1) == 1 && !test::ScratchMariaDb::available())
    return state.SkipWithError("this machine has no MariaDB server");
  std::optional<test::ScratchMariaDb> mariaDb;
  if (state.range(1) == 1) mariaDb.emplace();
  const ServerThread server(mariaDb ? std::optional(mariaDb->url()) : std::nullopt,
                            static_cast<int>(state.range(0)));
  test::WireClient flooder(server.endpoint(), server.fingerprint());
  test::WireClient other(server.endpoint(), server.fingerprint());
  flooder.call(RPC::login, "p0", "pw");
  other.call(RPC::login, "p1", "pw");
  std::vector<double> waits;
  for ([[maybe_unused]] auto _ : state) {
    for (int i = 0; i < 200; ++i) flooder.post(RPC::getLadderData, {});
    flooder.connection().poll();
    const auto begun = std::chrono::steady_clock::now();
    other.call(RPC::getRank, "level");
    waits.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun)
            .count());
    flooder.takeMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(250));  // Past the interval.
  }
  std::ranges::sort(waits);
  state.counters["other_wait_ms_median"] = waits[waits.size() / 2];
  state.counters["other_wait_ms_max"] = waits.back();
}
BENCHMARK(LadderFlood)
    ->ArgsProduct({{2000}, {0, 1}})
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zumel
