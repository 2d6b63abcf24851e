#include "client/starsoul/WainService.h"

#include "base/Log.h"
#include "client/item/TooltipManager.h"
#include "client/starsoul/WainTooltips.h"
#include "net/rpc/StarSoul.h"

namespace zumel {

WainService::WainService(Core& core, const TooltipManager& tooltips)
    : Module(core), tooltips_(tooltips) {
  handle(RPC::onWainAdvance, [this](const std::string& kind, const Value& soul) {
    logPrint("onWainAdvance", kind, soul);
    onWainAdvance(kind, soul);
  });
  // The screens follow the record's bags and counters, as after every other request.
  ignore(RPC::onWainAllSell);
}

void WainService::onWainAdvance(const std::string& kind, const Value& soul) {
  WainTooltipBase* tooltip = nullptr;
  if (kind == "wain") tooltip = tooltips_.built<WainOnTooltip>(ItemPlace::Worn, ItemKind::StarSoul);
  if (kind == "wainBag") tooltip = tooltips_.built<WainTooltip>(ItemPlace::Bag, ItemKind::StarSoul);
  // A closed tooltip is filled again when it next opens.
  if (tooltip && tooltip->isOpen()) tooltip->update(soul);
}

}  // namespace zumel
