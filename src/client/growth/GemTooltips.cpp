/*
 * Describes a gem and turns the tooltip's buttons into requests. Each button closes the tooltip
 * first; setting a gem then aims at the equipment chosen in the gem tab, while taking one out
 * finds its equipment from the socket itself.
 */
#include "client/growth/GemTooltips.h"

#include "base/NumberText.h"
#include "client/growth/GuideSteps.h"
#include "client/growth/WornSlot.h"
#include "net/rpc/Gem.h"
#include "rules/property/Property.h"
#include "ui/Button.h"

namespace zumel {

void GemInfoTooltip::fill(const Row& item) {
  addHeading("基础属性");
  if (const Row* gem = templates().get("Gem", item.id())) {
    const Row* property = Property::getTemplate(templates(), gem->text("pro1"));
    // Amounts are stored by level in rows and by property in columns: a gem of level 3 whose pro1
    // is 112 reads column 112 of row G3. If a row is missing, only the description is shown.
    const Row* amounts = templates().get("PropertyValue", "G" + gem->text("level"));
    if (property && amounts) {
      addLine(property->text("dsp") + "+" + numberText(amounts->number(gem->text("pro1"))));
    }
  }
  addDescription(item, ColorConfig::yellow);
}

GemTooltip::GemTooltip(Core& core, const Selection<PartySlot>& chosen)
    : GemInfoTooltip(core, "GemTooltip"), chosen_(chosen) {
  anchor("btn3", addButton("合成", [this] { gemCompose(); }));
  anchor("btn1", addButton("镶嵌", [this] { gemOn(); }));
}

void GemTooltip::gemOn() {
  close();
  // With no equipment chosen, the tap does no more than close the tooltip.
  if (!chosen_.key()) return;
  requestForWorn(core().net, player(), *chosen_.key(), RPC::gemOn, RPC::petGemOn, {slot().index});
  showGuide(GuideConfig::charPanel_close5);
}

void GemTooltip::gemCompose() {
  close();
  const Row* gem = templates().get("Gem", slot().id());
  // A gem with no next one never opens the composing panel.
  if (gem && gem->has("next")) core().screens.open("GemCompoPanel", slot().id());
}

GemOnTooltip::GemOnTooltip(Core& core) : GemInfoTooltip(core, "GemOnTooltip") {
  addButton("卸下", [this] {
    close();
    if (const auto worn = wornSlot(slot())) {
      requestForWorn(this->core().net, player(), *worn, RPC::gemOff, RPC::petGemOff,
                     {slot().index});
    }
  });
}

}  // namespace zumel
