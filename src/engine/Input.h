// Turns the window's events into touches on the stage, typing and the engine's own signals.
#pragma once

namespace zumel {

class Engine;

void handleWindowEvents(Engine& engine);

}  // namespace zumel
