// Stands in for the server on the battle bench: it passes on what the bench has to say, and agrees
// with whatever the client reports of a battle.
#pragma once

#include <vector>

#include "base/Subscription.h"
#include "base/Value.h"
#include "net/Connection.h"

namespace zumel {

class BenchConnection final : public Connection {
 public:
  // Arrives with the next poll.
  void post(Value message) { inbox_.push_back(std::move(message)); }

  void connect(const Endpoint&, const std::string&) override { connecting_ = true; }
  void send(const Frame& frame) override;
  void close() override { inbox_.clear(); }
  void poll() override;

  Signal<> clientExited;

 private:
  bool connecting_ = false;
  std::vector<Value> inbox_;
};

}  // namespace zumel
