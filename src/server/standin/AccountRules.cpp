#include "server/standin/AccountRules.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "base/Utf8.h"
#include "server/host/Network.h"
#include "server/host/PacketService.h"
#include "server/standin/NewRecord.h"
#include "server/util/ObjectUtil.h"

namespace zumel::server {
namespace {

constexpr size_t maxCredentialBytes = 1024;
constexpr size_t maxNameCharacters = 8;
constexpr int closedJob = 2;

}  // namespace

AccountRules::AccountRules(World& world, Network& network, HashCost cost)
    : Rules(world), network_(network), cost_(cost) {
  PacketService& packets = world.host.packets;
  packets.registerResponser("login", std::bind_front(&AccountRules::login, this));
  packets.registerResponser("create", std::bind_front(&AccountRules::create, this));
  when(network.closed, [this](ConnectionId id) { admitted_.erase(id); });
}

Task AccountRules::login(ConnectionId from, Value::List arguments) {
  std::string account, password;
  std::tie(account, password) = expectArguments<std::string, std::string>(arguments);
  require(account.size() <= maxCredentialBytes && password.size() <= maxCredentialBytes);
  if (admitted_.contains(from) || account.empty() || password.empty()) {
    world().post(from, {"onMessage", admitted_.contains(from) ? "2" : "4"});
    co_return {};
  }

  // Gives the account's hash if the password is good, and otherwise nothing.
  network_.inBackground(
      [known = world().host.store.find(account), password, cost = cost_] {
        if (!known) return Value(hashPassword(password, cost));
        return verifyPassword(password, known->passwordHash) ? Value(known->passwordHash) : Value();
      },
      [this, from](const Value& hash) {
        world().host.packets.resumeRequest(from, "login", {hash});
      });
  const Value::List verdict = co_await Task::Resumption{};

  answer(from, [&] { admit(from, account, verdict.at(0)); });
  co_return {};
}

void AccountRules::admit(ConnectionId from, const std::string& name, const Value& hash) {
  require(hash.isText(), "1");
  // Read anew: while the password was being hashed, someone else may have come or gone.
  PlayerStore& store = world().host.store;
  auto account = store.find(name);
  if (!account) account = store.add(name, hash.text());
  require(hash == account->passwordHash, "1");
  require(std::ranges::none_of(admitted_, [&](auto& other) { return other.second == account->id; }),
          "2");

  if (account->record.isNull()) {
    world().post(from, {"onCreate"});
  } else {
    dataInit(account->record, newRecord());
    world().enterScene(from, account->record, account->notes, World::Arrival::Returning);
  }
  admitted_[from] = account->id;
}

Task AccountRules::create(ConnectionId from, Value::List arguments) {
  answer(from, [&] {
    const auto [typed, job] = expectArguments<std::string, int>(arguments);
    require(admitted_.contains(from) && !world().getPlayerByCID(from));
    require(job != closedJob && templates().find("BattleClass", job));
    const std::string name(trim(typed));
    checkName(name);

    Value record = newRecord();
    record.set("id", admitted_[from]).set("name", name).set("job", job);
    world().enterScene(from, record, {}, World::Arrival::New);
  });
  co_return {};
}

void AccountRules::checkName(const std::string& name) const {
  require(!name.empty(), "5");
  const std::u32string characters = utf8::decode(name);
  require(characters.size() <= maxNameCharacters && std::ranges::min(characters) >= U' ', "13");
  require(wordFilter_.allowsName(name), "13");
  require(!world().host.store.hasName(name), "3");
}

}  // namespace zumel::server
