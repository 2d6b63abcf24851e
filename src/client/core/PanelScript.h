// The script function "Panel:open(name, value)". Each feature adds the names of its own screens.
#pragma once

#include "rules/script/ScriptEngine.h"

namespace zumel {

// Which of the tutorial's prompts are up. Any of them holds back the automatic quest trace.
struct Prompts {
  bool newFunction = false;  // This one also keeps scripts from opening screens.
  bool newEquip = false;
  bool newSkill = false;

  bool any() const { return newFunction || newEquip || newSkill; }
};

class PanelScript {
 public:
  // The call's second argument is the value.
  using Opener = std::function<void(const ScriptCall&)>;

  PanelScript(ScriptEngine& scripts, const Prompts& prompts);
  PanelScript(const PanelScript&) = delete;

  void add(std::string name, Opener opener);
  bool contains(std::string_view name) const { return openers_.contains(name); }

 private:
  std::map<std::string, Opener, std::less<>> openers_;
};

}  // namespace zumel
