/*
 * Runs the opener stored under the script call's first argument; an unknown name does nothing, and
 * neither does a known one while the newFunction prompt is up. The prompts are held by reference
 * and read at each call.
 */
#include "client/core/PanelScript.h"

namespace zumel {

PanelScript::PanelScript(ScriptEngine& scripts, const Prompts& prompts) {
  scripts.defineAction("Panel:open", [this, &prompts](const ScriptCall& call) {
    const auto opener = openers_.find(call[0].text());
    if (!prompts.newFunction && opener != openers_.end()) opener->second(call);
  });
}

void PanelScript::add(std::string name, Opener opener) {
  openers_[std::move(name)] = std::move(opener);
}

}  // namespace zumel
