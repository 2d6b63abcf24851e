// The battle bench's first screen: a list of things to start, and a way to end the program.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class CreateTestMenu : public NodeOf<CreateTestMenu> {
 public:
  struct Entry {
    bool isSupported;
    std::string name;
    std::function<void()> open;
  };

  CreateTestMenu(Engine& engine, const std::vector<Entry>& entries);
};

}  // namespace zumel
