// A node that hands every touch that reaches it to a function, wherever on the screen it lands.
#pragma once

#include "engine/Node.h"

namespace zumel {

class TouchLayer : public NodeOf<TouchLayer> {
 public:
  // The handler claims a touch that begins by answering true.
  TouchLayer(Engine& engine, int priority, std::function<bool(const Touch&)> handler)
      : NodeOf(engine), handler_(std::move(handler)) {
    enableTouch(priority);
  }

 private:
  bool onTouch(const Touch& touch) override { return handler_(touch); }

  std::function<bool(const Touch&)> handler_;
};

}  // namespace zumel
