// The battle bench's first screen: a list of things to start, and a way to end the program.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class TestMenu : public NodeOf<TestMenu> {
 public:
  struct Entry {
    bool isSupported;
    std::string name;
    std::function<void()> open;
  };

  TestMenu(Engine& engine, const std::vector<Entry>& entries);
};

}  // namespace zumel
