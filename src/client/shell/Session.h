// One login: the core and every feature, each after those that it stands on.
#pragma once

#include <memory>

#include "client/core/Core.h"

namespace zumel {

class ChatFeature;
class GuildFeature;
class WorldFeature;

class Session {
 public:
  // Starts to load the town.
  Session(const Host& host, Value record, double serverTime, bool newCharacter);
  ~Session();

  Core& core() { return core_; }
  WorldFeature& world();
  ChatFeature& chat();
  GuildFeature& guilds();
  bool isLoading() const;

 private:
  struct Features;

  Core core_;
  std::unique_ptr<Features> features_;
};

}  // namespace zumel
