// What every feature of one login shares. A logout destroys it, so the next login starts clean.
#pragma once

#include <ctime>

#include "client/core/AudioLogic.h"
#include "client/core/EventBus.h"
#include "client/core/Host.h"
#include "client/core/PanelScript.h"
#include "client/core/Registries.h"
#include "rules/PlayerRecord.h"
#include "ui/CellManager.h"
#include "ui/PanelManager.h"

namespace zumel {

struct Core : Host {
  Core(const Host& host, Value record, double serverTime);
  Core(const Core&) = delete;

  // The server's clock, in seconds.
  std::time_t time() const;

  PlayerRecord player;  // Only the server's messages change it.
  EventBus events;
  AudioLogic audio;

  // Holds the main screen's widgets and, above them, the open panels.
  const std::shared_ptr<Node> mainView;
  PanelManager panels{*mainView};

  Prompts prompts;
  ScriptEngine scripts;
  PanelScript panelScript{scripts, prompts};
  Anchors anchors;
  CellManager cells;
  Handlers menuHandlers;
  Screens screens{*this};

 private:
  std::time_t timeDiff_;
};

}  // namespace zumel
