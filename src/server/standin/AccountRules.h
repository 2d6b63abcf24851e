// Logging in and creating a character: the only requests that are served before the scene.
#pragma once

#include "rules/WordFilter.h"
#include "server/host/Task.h"
#include "server/standin/Backoff.h"
#include "server/standin/PasswordHash.h"
#include "server/world/PlayerStore.h"
#include "server/world/Rules.h"

namespace zumel::server {

class Network;

class AccountRules : public Rules {
 public:
  AccountRules(World& world, Network& network, HashCost cost);

 private:
  // An unknown account is registered by its first login.
  Task login(ConnectionId from, Value::List arguments);
  Task create(ConnectionId from, Value::List arguments);

  // Resumes the login with the account's hash if the password is good, and otherwise with nothing.
  // A new account gets a new hash. False, and the client told why, when the check cannot wait in
  // the queue.
  bool checkPassword(ConnectionId from, const std::string& password,
                     const std::optional<PlayerStore::Account>& known);
  bool queueCheck(ConnectionId from, const std::string& password,
                  const std::optional<PlayerStore::Account>& known);
  void admit(ConnectionId from, const std::string& account, const Value& hash);
  Milliseconds clockMs() const;
  void checkName(const std::string& name) const;

  Network& network_;
  HashCost cost_;
  WordFilter wordFilter_{templates()};
  std::map<ConnectionId, Id> admitted_;  // The connections that have given a good password.

  Backoff failures_, addresses_, registrations_;
  std::map<std::string, int> hashing_;  // Passwords in the queue, by address.
  std::map<ConnectionId, Subscription> pauses_;
};

}  // namespace zumel::server
