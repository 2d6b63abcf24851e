// The login screen. For an account without a character it goes on to hold the creation screen.
#pragma once

#include <vector>

#include "base/Subscription.h"
#include "client/core/Host.h"
#include "engine/Node.h"

namespace zumel {

class Label;
class MenuItem;
class TextField;

class GameStart : public NodeOf<GameStart> {
 public:
  // The server's answer to a login that it has no room to check now.
  static constexpr std::string_view busyMessage = "9";

  explicit GameStart(const Host& host);
  ~GameStart() override;

  void onCreate();
  // The server has too many logins to check: this one is sent again by itself, after a wait that
  // grows with each refusal.
  void tryAgainLater();
  // The server cannot be trusted, for this reason: nobody can log in.
  void refuse(const std::string& why);
  bool creating() const { return !startContainer_; }

 private:
  TextField& addField(const char* name, const char* caption, double y);
  void login();
  void sendLogin();

  const Host& host_;
  MenuItem* startBtn_;
  NodeRef<> startContainer_;
  Node* form_;  // The fields and the line that says why nobody answers.
  TextField* account_;
  TextField* password_;
  Label* noServer_;    // Says so while no server answers.
  int retryWait_ = 0;  // In seconds; 0 before the server has been too busy.
  Subscription retry_;
  Subscription keyring_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace zumel
