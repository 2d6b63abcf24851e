// A scripted client with the whole tutorial before it, and short ways to what the tutorial shows.
#pragma once

#include "client/guide/GuideArrow.h"
#include "clients/TestClient.h"

namespace zumel::test {

struct GuideClient : ScriptedClient {
  // What the login itself asks of the server is no business of the tutorial.
  explicit GuideClient(Value fields = {}) {
    enterScene(fields.set("b_guide", Value::object()));
    takeRequests();
  }

  void raise(int step) { core().events.dispatch("GuideArrowShow", {step}); }
  Node* anchor(std::string_view name) { return core().anchors.find(name); }
  // Null unless an arrow is in sight.
  Node* pointedAt() const { return find<GuideArrow>() ? find<GuideArrow>()->parent() : nullptr; }

  static Value item(const char* id) { return Value::object({{"id", id}, {"num", 1}}); }
  static Value quest(int id) { return Value::object({{"questID", id}, {"index", id}}); }
};

}  // namespace zumel::test
