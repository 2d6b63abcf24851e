/*
 * Builds the chat's parts, each before those that refer to it, and registers the screen.
 */
#include "client/chat/ChatFeature.h"

#include "client/chat/ChatPanel.h"

namespace zumel {

ChatFeature::ChatFeature(Core& core)
    : model(core), logic(core), friends(core, model), service_(core, model, friends) {
  core.screens.add<ChatPanel>("ChatPanel", model, logic, friends);
}

}  // namespace zumel
