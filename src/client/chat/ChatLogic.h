// The chat's channels, and the sending of lines through the word filter. Nothing is filed here:
// the server sends every line back as it was accepted.
#pragma once

#include "client/core/Module.h"
#include "rules/WordFilter.h"

namespace zumel {

class ChatLogic : public Module {
 public:
  static constexpr int WORLD = 1, GUILD = 2, PRIVATE = 3, STRANGER = 4;
  // What the input takes, in characters.
  static constexpr size_t maxInput = 31;

  explicit ChatLogic(Core& core) : Module(core), filter_(templates()) {}

  void talk(int channel, const std::string& text) const;
  void talkTo(const Id& peer, const std::string& text) const;

 private:
  WordFilter filter_;
};

}  // namespace zumel
