#include "server/standin/AccountRules.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "base/Utf8.h"
#include "net/rpc/Account.h"
#include "server/host/Network.h"
#include "server/host/PacketService.h"
#include "server/standin/NewRecord.h"
#include "server/util/ObjectUtil.h"
#include "server/util/ReadableText.h"

namespace zumel::server {
namespace {

constexpr size_t maxAccountBytes = 1024;
// Hashing time grows with the password, and nobody types more than this.
constexpr size_t maxPasswordBytes = 128;
// A guesser's own address waits far longer than an account may be kept waiting by strangers.
constexpr Backoff::Policy perAccount{.free = 3, .first = 500, .ceiling = 4000};
constexpr Backoff::Policy perAddress{.free = 10, .first = 500, .ceiling = 60'000};
// New accounts, from one address.
constexpr Backoff::Policy registering{
    .free = 5, .first = 2000, .ceiling = 10 * 60'000, .forget = 60 * 60'000};
constexpr size_t maxNameCharacters = 8;
constexpr int closedJob = 2;
// So that one address cannot fill the queue of hashes that everyone waits in.
constexpr int maxHashingPerAddress = 8;
// The queue is full: the login screen says so, and tries again by itself a little later.
constexpr const char* busyMessage = "9";
// The addresses from which an account has logged in last, most recent first, in its notes. Its
// logins from these come before all others, so that a crowd guessing the passwords of other
// accounts cannot keep a player out who logs in from where he always does.
constexpr const char* familiarNote = "loginFrom";
constexpr size_t familiarAddresses = 4;

bool isFamiliar(const Value& notes, const std::string& address) {
  return std::ranges::any_of(notes[familiarNote].list(),
                             [&](const Value& each) { return each.text() == address; });
}

Value withFamiliar(Value notes, const std::string& address) {
  Value::List addresses{Value(address)};
  for (const Value& each : notes[familiarNote].list()) {
    if (addresses.size() == familiarAddresses) break;
    if (each.text() != address) addresses.push_back(each);
  }
  if (!notes.isMap()) notes = Value::object();
  return notes.set(familiarNote, Value(std::move(addresses)));
}

}  // namespace

Milliseconds AccountRules::clockMs() const { return getMilliSeconds(world().host.clock); }

AccountRules::AccountRules(World& world, Network& network, HashCost cost)
    : Rules(world),
      network_(network),
      cost_(cost),
      failures_(perAccount),
      addresses_(perAddress),
      registrations_(registering) {
  PacketService& packets = world.host.packets;
  // Both come before a player is there: the connection is all that they have.
  packets.registerResponser(std::string(RPC::login.name),
                            [this](Caller from, Value::List arguments) {
                              return login(from.connection, std::move(arguments));
                            });
  packets.registerResponser(std::string(RPC::create.name),
                            [this](Caller from, Value::List arguments) {
                              return create(from.connection, std::move(arguments));
                            });
  when(network.closed, [this](ConnectionId id) {
    admitted_.erase(id);
    pauses_.erase(id);
  });
}

Task AccountRules::login(ConnectionId from, Value::List arguments) {
  std::string account, password;
  std::tie(account, password) = expectArguments<std::string, std::string>(arguments);
  require(account.size() <= maxAccountBytes && password.size() <= maxPasswordBytes);
  if (admitted_.contains(from) || account.empty() || password.empty()) {
    world().post(from, RPC::onMessage(admitted_.contains(from) ? "2" : "4"));
    co_return {};
  }

  // Waiting comes before hashing, so that a guesser's attempts cost the others nothing.
  const std::string address = network_.address(from);
  const bool isNew = !world().host.store.find(account);
  if (const Milliseconds wait =
          std::max({failures_.delay(account, clockMs()), addresses_.delay(address, clockMs()),
                    isNew ? registrations_.delay(address, clockMs()) : 0});
      wait > 0) {
    pauses_[from] = world().host.timer.setTimeout(wait, [this, from] {
      pauses_.erase(from);
      world().host.packets.resumeRequest(from, std::string(RPC::login.name), {});
    });
    co_await Task::Resumption{};
  }

  std::optional<PlayerStore::Account> known = world().host.store.find(account);
  if (!checkPassword(from, password, known)) co_return {};
  Value hash = (co_await Task::Resumption{}).at(0);
  // Another first login of this account may have registered it meanwhile, with a salt of its own.
  if (!known && hash.isText()) {
    known = world().host.store.find(account);
    if (known && known->passwordHash != hash.text()) {
      if (!checkPassword(from, password, known)) co_return {};
      hash = (co_await Task::Resumption{}).at(0);
    } else {
      registrations_.strike(address, clockMs());
    }
  }

  if (hash.isText()) {
    failures_.clear(account);
  } else {
    failures_.strike(account, clockMs());
    addresses_.strike(address, clockMs());
  }
  answer(from, [&] { admit(from, account, hash); });
  co_return {};
}

bool AccountRules::checkPassword(ConnectionId from, const std::string& password,
                                 const std::optional<PlayerStore::Account>& known) {
  bool queued = false;
  answer(from, [&] { queued = queueCheck(from, password, known); });
  return queued;
}

bool AccountRules::queueCheck(ConnectionId from, const std::string& password,
                              const std::optional<PlayerStore::Account>& known) {
  const std::string address = network_.address(from);
  const auto pending = hashing_.find(address);
  require(pending == hashing_.end() || pending->second < maxHashingPerAddress, busyMessage);
  // Those who have an account come before strangers who would make one, however many these are,
  // and those who come from where they logged in before come first of all.
  const Network::Lane lane = !known                              ? Network::Lane::Third
                             : isFamiliar(known->notes, address) ? Network::Lane::First
                                                                 : Network::Lane::Second;
  const bool queued = network_.inBackground(
      [known, password, cost = cost_] {
        if (!known) return Value(hashPassword(password, cost));
        return verifyPassword(password, known->passwordHash) ? Value(known->passwordHash) : Value();
      },
      [this, from, address](const Value& hash) {
        if (--hashing_[address] == 0) hashing_.erase(address);
        world().host.packets.resumeRequest(from, std::string(RPC::login.name), {hash});
      },
      lane);
  require(queued, busyMessage);
  ++hashing_[address];
  return true;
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
    world().post(from, RPC::onCreate());
  } else {
    dataInit(account->record, newRecord());
    world().enterScene(from, account->record, withFamiliar(account->notes, network_.address(from)),
                       World::Arrival::Returning);
  }
  admitted_[from] = account->id;
  network_.trust(from);
}

Task AccountRules::create(ConnectionId from, Value::List arguments) {
  answer(from, [&] {
    const auto [typed, job] = expectArguments<std::string, int>(arguments);
    require(admitted_.contains(from) && !world().getPlayerByCID(from));
    require(job != closedJob && templates().find("BattleClass", job));
    require(isReadableName(typed), "13");
    // Kept in the form in which it is compared, so that a look-alike finds it taken.
    const std::string name(trim(normalizedName(typed)));
    checkName(name);

    Value record = newRecord();
    record.set("id", admitted_[from]).set("name", name).set("job", job);
    world().enterScene(from, record, withFamiliar({}, network_.address(from)), World::Arrival::New);
  });
  co_return {};
}

void AccountRules::checkName(const std::string& name) const {
  require(!name.empty(), "5");
  const std::u32string characters = utf8::decode(name);
  require(characters.size() <= maxNameCharacters && isReadableName(name), "13");
  require(isUnmistakableName(name) && wordFilter_.allowsName(name), "13");
  require(!world().host.store.hasName(name), "3");
}

}  // namespace zumel::server
