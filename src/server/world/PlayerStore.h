// Accounts and their characters in the server's database: one row each, whose `aid` is the
// character's id. Whatever fails throws.
#pragma once

#include <functional>

#include "server/host/Storage.h"
#include "server/util/Database.h"

namespace zumel::server {

class PlayerStore {
 public:
  struct Account {
    Id id;
    std::string passwordHash;
    Value record;  // Nothing until a character has been created.
    Value notes;
  };

  explicit PlayerStore(std::unique_ptr<Storage> storage);

  std::optional<Account> find(const std::string& account);
  std::optional<Account> findById(const Id& playerId);
  Account add(const std::string& account, const std::string& passwordHash);
  // True when a character has this name, or one that looks the same.
  bool hasName(const std::string& name);
  // The stored record of a character, if there is one.
  std::optional<Value> load(const Id& playerId);

  // The mark is the operator's to give, never a request's. False for an unknown account.
  bool setGameMaster(const std::string& account, bool gameMaster);
  bool isGameMaster(const Id& playerId);
  // Every account that has a character, for what spans them all: the boards and the ladder.
  std::vector<Account> characters();
  void save(const Value& record, const Value& notes);

  // Stores all that `write` saves, or none of it.
  void atomically(const std::function<void()>& write);

  // For other tables in the same place, written as part of `atomically`.
  Storage& storage() { return *storage_; }

 private:
  std::unique_ptr<Storage> storage_;
  Database database_{*storage_};
};

}  // namespace zumel::server
