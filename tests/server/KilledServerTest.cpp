// The real server program, killed with no chance to end cleanly, must have stored all that it told
// its clients: it is started again on the same storage and asked.
#include <gmock/gmock.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/Database.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "base/TimeUtil.h"
#include "net/Certificate.h"
#include "net/rpc/Account.h"
#include "net/rpc/Battle.h"
#include "net/rpc/Quest.h"
#include "net/rpc/Scene.h"
#include "net/rpc/Seat.h"
#include "net/rpc/WorldBoss.h"
#include "servers/BattlePilot.h"
#include "servers/TestServer.h"
#include "support/Fixtures.h"

extern char** environ;

namespace zumel::server {
namespace {

using test::ScratchMariaDb;
using test::WireClient;

// `zumel-server` in a process of its own, on loopback.
class ServerProcess {
 public:
  // `options` are further ones of the command line.
  ServerProcess(const std::filesystem::path& data, const ScratchMariaDb* mariaDb,
                const std::vector<std::string>& options = {}) {
    std::vector<std::string> arguments{ZUMEL_SERVER_BINARY, "--listen", "127.0.0.1:0", "--data",
                                       data.string()};
    arguments.insert(arguments.end(), options.begin(), options.end());
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    if (mariaDb) {
      arguments.insert(arguments.end(), {"--database", mariaDb->url().text()});
      environment.push_back("ZUMEL_DB_PASSWORD=" + mariaDb->url().password);
    }
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const int spawned = posix_spawn(&pid_, arguments[0].c_str(), &actions, nullptr,
                                    pointers(arguments).data(), pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    const std::unique_ptr<int, void (*)(const int*)> reading(&output[0],
                                                             [](const int* fd) { close(*fd); });
    if (spawned != 0) throw std::runtime_error("cannot start " + arguments[0]);
    try {
      endpoint_ = Endpoint::parse(awaitLine(*reading, "listening on "));
    } catch (...) {
      kill();
      throw;
    }
    fingerprint_ = fingerprintOfPem(readFile(Certificate::file(data)).value_or(""));
  }
  ServerProcess(const ServerProcess&) = delete;
  ~ServerProcess() { kill(); }

  // As the system does to a program that runs out of memory, or a machine that loses power.
  void kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitpid(std::exchange(pid_, 0), nullptr, 0);
  }

  // Logs in, making the character if the account has none. Gives what the scene was entered with.
  Value enter(WireClient& client, const std::string& name) const {
    Value::List messages = client.call(RPC::login, name, "secret");
    if (std::ranges::none_of(messages, entered)) messages = client.call(RPC::create, name, 1);
    const auto found = std::ranges::find_if(messages, entered);
    return found == messages.end() ? Value() : found->at(1);
  }
  const Endpoint& endpoint() const { return endpoint_; }
  const std::string& fingerprint() const { return fingerprint_; }

 private:
  static bool entered(const Value& message) { return message.at(0) == "onEnterScene"; }

  static std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
  }

  static std::string awaitLine(int reading, std::string_view prefix) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    std::string lines;
    while (std::chrono::steady_clock::now() < deadline) {
      for (size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos;
           start = end + 1) {
        const std::string_view line = std::string_view(lines).substr(start, end - start);
        if (line.starts_with(prefix)) return std::string(line.substr(prefix.size()));
      }
      pollfd ready{.fd = reading, .events = POLLIN};
      if (::poll(&ready, 1, 1000) <= 0) continue;
      char bytes[512];
      const ssize_t count = read(reading, bytes, sizeof bytes);
      if (count <= 0) break;
      lines.append(bytes, static_cast<size_t>(count));
    }
    throw std::runtime_error("the server did not start: " + lines);
  }

  pid_t pid_ = 0;
  Endpoint endpoint_;
  std::string fingerprint_;
};

Value argumentsOf(const Value::List& messages, std::string_view name) {
  for (const Value& message : messages) {
    if (message.at(0) == name) return Value::List(message.list().begin() + 1, message.list().end());
  }
  return {};
}

// The built content, with the world boss out all day: the real program runs on the real clock, and
// a test may run at any hour.
class AllDayBoss {
 public:
  AllDayBoss() {
    for (const auto& entry : std::filesystem::directory_iterator(defaultContentDir())) {
      const std::filesystem::path copy = folder_.path() / entry.path().filename();
      if (entry.path().filename() == Template::fileName) {
        std::filesystem::copy_file(entry.path(), copy);
      } else {
        std::filesystem::create_symlink(entry.path(), copy);
      }
    }
    SQLite::Database(folder_.path() / Template::fileName, SQLite::OPEN_READWRITE)
        .exec(
            "UPDATE Activity SET startTime = 'Date:time(hour|0)', "
            "endTime = 'Date:time(hour|23, min|59)' WHERE id = 'activity14'");
    // Each day has a boss of its own: the test must not see two.
    while (localTime(std::time(nullptr)).tm_hour == 23 &&
           localTime(std::time(nullptr)).tm_min == 59) {
      std::this_thread::sleep_for(std::chrono::seconds(1));
    }
  }
  std::vector<std::string> options(double hitPoints) const {
    return {"--content", folder_.path().string(), "--boss-hit-points",
            fmt::format("{}", hitPoints)};
  }

 private:
  test::TempDir folder_;
};

// The boss's damage, from the fight that the messages open, fought as its player would.
double strike(WireClient& player, const Value& record, const Value::List& opened) {
  const Value data = argumentsOf(opened, "onPrepareEnterBattle").at(0);
  if (!data.isMap()) return 0;
  const Value report = test::foughtReport(data, record["id"].text());
  player.call(RPC::exitBattle, report);
  return -report["damage"].number();
}

struct KilledServer : testing::TestWithParam<test::Backend> {
  void SetUp() override {
    if (!available(GetParam())) GTEST_SKIP() << "this machine has no MariaDB server";
    if (GetParam() == test::Backend::MariaDb) mariaDb.emplace();
  }

  const ScratchMariaDb* database() const { return mariaDb ? &*mariaDb : nullptr; }

  test::TempDir data;
  std::optional<ScratchMariaDb> mariaDb;
};

INSTANTIATE_TEST_SUITE_P(, KilledServer,
                         testing::Values(test::Backend::Sqlite, test::Backend::MariaDb),
                         test::backendName);

TEST_P(KilledServer, KeepsWhatItToldItsClients) {
  Value gold;
  {
    ServerProcess server(data.path(), database());
    WireClient ann(server.endpoint(), server.fingerprint());
    ASSERT_TRUE(server.enter(ann, "Ann").isMap());
    ann.call(RPC::takeQuest, "1");
    // The last that Ann is told: the first quest's reward.
    for (const Value& message : ann.call(RPC::completeQuest, "1")) {
      if (message.at(0) == "onDataChange" && message.at(1) == "gold") gold = message.at(2);
    }
    ASSERT_GT(gold.integer(), 0);
    server.kill();
  }
  // The storage is taken again at once: the lock of the one killed went with it.
  const ServerProcess again(data.path(), database());
  WireClient ann(again.endpoint(), again.fingerprint());
  const Value record = again.enter(ann, "Ann");
  EXPECT_EQ(record["gold"], gold);
}

// A seat is stored with the request that took it, not when its holder leaves.
TEST_P(KilledServer, KeepsTheSeatsThatItGaveOut) {
  {
    ServerProcess server(data.path(), database());
    WireClient ann(server.endpoint(), server.fingerprint());
    ASSERT_TRUE(server.enter(ann, "Ann").isMap());
    ann.call(RPC::getSeat, "5");
    server.kill();
  }
  const ServerProcess again(data.path(), database());
  WireClient bo(again.endpoint(), again.fingerprint());
  ASSERT_TRUE(again.enter(bo, "Bo").isMap());
  Value seats;
  for (const Value& message : bo.call(RPC::getSeatData)) {
    if (message.at(0) == "onSeatData") seats = message.at(1);
  }
  EXPECT_EQ(seats["5"]["data"]["name"], "Ann");
  EXPECT_EQ(bo.call(RPC::getSeat, "5"), test::refusal("801")) << "Ann's guard still runs";
}

// Each strike is stored with the request that reported it: killed after it, the server has the
// boss's pool, its ranking and who struck first, and after the next kill, that the boss is dead.
TEST_P(KilledServer, KeepsTheWorldBossAsItsFightersLeftIt) {
  constexpr double hitPoints = 3000;
  const AllDayBoss content;
  double annHit = 0;
  {
    ServerProcess server(data.path(), database(), content.options(hitPoints));
    WireClient ann(server.endpoint(), server.fingerprint());
    const Value record = server.enter(ann, "Ann");
    annHit = strike(ann, record, ann.call(RPC::bossAttack));
    ASSERT_GT(annHit, 0);
    ASSERT_LT(annHit, hitPoints);
    server.kill();
  }
  {
    ServerProcess server(data.path(), database(), content.options(hitPoints));
    WireClient ann(server.endpoint(), server.fingerprint()),
        bo(server.endpoint(), server.fingerprint());
    EXPECT_EQ(server.enter(ann, "Ann")["b_boss"]["first"]["value"], 5000) << "paid, and kept";
    const Value record = server.enter(bo, "Bo");
    const Value status = argumentsOf(bo.call(RPC::bossStatus), "onBossRank");
    EXPECT_EQ(status.at(3), hitPoints - annHit);
    ASSERT_EQ(status.at(0).size(), 1u);
    EXPECT_EQ(status.at(0).list()[0]["name"], "Ann");

    bool dead = false;
    for (int fights = 0; fights < 10 && !dead; ++fights) {
      strike(bo, record, bo.call(RPC::bossAttack));
      dead = argumentsOf(bo.call(RPC::bossStatus), "onBossRank").at(2) == 1;
    }
    ASSERT_TRUE(dead);
    server.kill();
  }
  ServerProcess server(data.path(), database(), content.options(hitPoints));
  WireClient ann(server.endpoint(), server.fingerprint()),
      bo(server.endpoint(), server.fingerprint());
  const Value bos = server.enter(bo, "Bo")["b_boss"];
  EXPECT_EQ(bos["kill"]["value"], 20000);
  EXPECT_FALSE(bos.has("first")) << "Ann struck first";
  EXPECT_EQ(bo.call(RPC::bossAttack), test::refusal("c201")) << "a killed boss stays dead";
  EXPECT_EQ(argumentsOf(bo.call(RPC::bossStatus), "onBossRank").at(2), 1);
  // Online at the kill, Ann was paid for her share of the damage and her place.
  const Value anns = server.enter(ann, "Ann")["b_boss"];
  EXPECT_EQ(anns["first"]["value"], 5000);
  EXPECT_EQ(anns["hurt"]["value"], std::floor(annHit / 100));
  EXPECT_TRUE(anns.has("rank"));
}

}  // namespace
}  // namespace zumel::server
