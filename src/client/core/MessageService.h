// Shows short notices as toasts. Each one has a toast of its own at the same place, a newer one
// over the older ones that are still fading.
#pragma once

#include <string>

#include "base/Id.h"

namespace zumel {

class Node;

class MessageService {
 public:
  static constexpr const char* client_strengthen_level = "c1";
  static constexpr const char* client_low_gold = "6";
  static constexpr const char* client_appleNum = "c6";
  static constexpr const char* client_low_vigor = "99";
  static constexpr const char* client_dungeon_noclear = "100";
  static constexpr const char* client_ulti_equiped = "506";
  static constexpr const char* client_boss_dead = "c201";
  static constexpr const char* client_boss_outTime = "c202";
  static constexpr const char* client_boss_getted = "c203";

  // A toast's middle stands so far below the top of the window.
  static constexpr double belowTheTop = 150;

  explicit MessageService(Node& popLayer) : popLayer_(popLayer) {}

  // An unknown id is logged and shows nothing.
  void onMessage(const Key& id);
  void showMessage(std::string text);
  void onMessageStr(std::string text) { showMessage(std::move(text)); }

 private:
  Node& popLayer_;
};

}  // namespace zumel
