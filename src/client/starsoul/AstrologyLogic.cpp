#include "client/starsoul/AstrologyLogic.h"

#include "client/item/WainLogic.h"
#include "client/starsoul/GuideSteps.h"
#include "net/rpc/StarSoul.h"
#include "rules/Astrology.h"

namespace zumel {

void AstrologyLogic::getWain(int tier) const {
  request(RPC::getWain, tier);
  showGuide(GuideConfig::wain_collect);
}

void AstrologyLogic::autoDraw() {
  for (Ticker* idle : draws_) {
    if (!idle->active()) return idle->restart();
  }
  auto self = std::make_shared<Ticker*>();
  *self = &every(tickSeconds, [this, self] { tick(**self); });
  draws_.push_back(*self);
}

// The record may not yet show what the last draw did, so a draw can go out that the server then
// refuses. A lower tier is never tried in place of the highest.
void AstrologyLogic::tick(Ticker& draw) const {
  if (isTempBagFull()) return draw.cancel();
  const auto tier = highestLitTier();
  if (!tier) return;
  if (!isGoldEnough(*tier)) {
    showMessage("6");
    return draw.cancel();
  }
  getWain(*tier);
}

void AstrologyLogic::pickAll() const {
  for (int slot = 1; slot <= astrology::tempSlots; ++slot) request(RPC::collectWain, slot);
}

void AstrologyLogic::sellAll() const { request(RPC::sellAllWain); }

bool AstrologyLogic::isTempBagFull() const {
  const bool full = player().get("b_wainTemp").size() >= astrology::tempSlots;
  if (full) showMessage("401");
  return full;
}

bool AstrologyLogic::isGoldEnough(int tier) const {
  return player().number("gold") >= astrology::price(tier);
}

std::optional<int> AstrologyLogic::highestLitTier() const {
  const auto lit = souls_.getWainBtnList();
  for (int tier = astrology::tiers; tier >= 1; --tier) {
    if (lit[tier - 1]) return tier;
  }
  return std::nullopt;
}

}  // namespace zumel
