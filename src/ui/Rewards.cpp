#include "ui/Rewards.h"

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Currency.h"
#include "ui/Language.h"
#include "ui/UIConfig.h"

namespace zumel {

Value Reward::asItem() const { return Value::object({{"id", item}, {"num", amount}}); }

double Reward::total(const std::vector<Reward>& rewards, std::string_view field) {
  double sum = 0;
  for (const Reward& reward : rewards) sum += reward.currency == field ? reward.amount : 0;
  return sum;
}

std::vector<Reward> readRewards(const Value& list) {
  std::vector<Reward> rewards;
  for (const Value& entry : list.list()) {
    const std::string kind = (entry.has("type") ? entry["type"] : entry["key"]).text();
    const double amount = (entry.has("value") ? entry["value"] : entry["num"]).number();
    if (kind == "item" || (kind.empty() && entry.has("id"))) {
      if (const Id item = entry["id"].text(); !item.empty()) rewards.push_back({"", item, amount});
    } else if (!kind.empty()) {
      rewards.push_back({kind, {}, amount});
    }
  }
  return rewards;
}

RewardStrip::RewardStrip(Engine& engine, ItemSlot itemSlot, double entryWidth)
    : NodeOf(engine), itemSlot_(std::move(itemSlot)), entryWidth_(entryWidth) {}

void RewardStrip::setRewards(const std::vector<Reward>& rewards) {
  removeAllChildren();
  count_ = 0;
  for (const Reward& reward : rewards) {
    const Point centre(entryWidth_ * (count_ + 0.5), 0);
    if (reward.isItem()) {
      if (!itemSlot_) continue;
      addChild(itemSlot_(*this, reward));
      children().back()->setPosition(centre);
    } else {
      add<Sprite>(currencyIcon(reward.currency)).at(centre + Point(0, 12));
      add<Label>(18, Language::getNumberString(reward.amount))
          .colored(ColorConfig::heading)
          .outlined()
          .at(centre + Point(0, -20));
    }
    ++count_;
  }
}

}  // namespace zumel
