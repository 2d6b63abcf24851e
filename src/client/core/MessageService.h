// Shows short notices as toasts. They come one after the other: a new one starts a moment after the
// last, which moves up to make room, so that none covers another. Toasts keep clear of the other
// notices, of the open screens' title bars and close buttons, and of what the login and creation
// screens mark to be kept clear.
#pragma once

#include <deque>
#include <string>

#include "base/Id.h"
#include "base/Subscription.h"

namespace zumel {

class Node;
class PanelManager;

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

  static constexpr double gapSeconds = 0.8;

  explicit MessageService(Node& popLayer) : popLayer_(popLayer) {}

  // An unknown id is logged and shows nothing.
  void onMessage(const Key& id);
  void showMessage(std::string text);
  // The screens of the session, while there is one.
  void keepClearOf(const PanelManager* panels) { panels_ = panels; }
  // A layer that holds screens of its own, off the panel stack.
  void keepClearWithin(const Node* layer) { layer_ = layer; }

 private:
  void showNext();
  void placeToasts();

  Node& popLayer_;
  const PanelManager* panels_ = nullptr;
  const Node* layer_ = nullptr;
  std::deque<std::string> waiting_;
  std::string lastShown_;
  Subscription gap_;
};

}  // namespace zumel
