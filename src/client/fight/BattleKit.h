// What the battles of one login share.
#pragma once

#include "battle/design/BattleDesign.h"
#include "client/core/Host.h"
#include "client/fight/FontManager.h"
#include "client/fight/Label2D.h"

namespace zumel {

class TooltipManager;

struct BattleKit {
  BattleKit(const Host& host, TooltipManager& itemTooltips)
      : design(host.content),
        fonts(host.engine, host.random),
        combo(Node::share(new Label2D(host.engine, FontManager::digitsPicture, 14))),
        tooltips(itemTooltips) {}

  battle::BattleDesign design;
  FontManager fonts;
  // Shared, because each battle's HUD takes the label as its child, while the kit keeps it alive
  // for the next battle.
  const std::shared_ptr<Label2D> combo;
  // Not owned: the manager must outlive the kit.
  TooltipManager& tooltips;
};

}  // namespace zumel
