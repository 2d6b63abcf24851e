#include "client/operation/OpPanel.h"

#include "client/operation/EventNames.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "ui/Boxes.h"
#include "ui/Frames.h"

namespace zumel {

OpPanel::OpPanel(Core& core, const OperationModel& model, TooltipManager& tooltips)
    : Panel(core, "OpPanel", Reopen::Closes), model_(model) {
  addFullFrame({.title = "精彩活动"});
  const Size tabs{171, 448};
  scroll_ = &add<ScrollPanel<OperationModel::Page>>(
      tabs, pagesOf<OpCell>(tabs, TileLayout(OperationModel::maxCell, tabs), core, chosen_,
                            [this](OpEvent& event) { select(event); }));
  scroll_->vertical().paged().at(-332, -40);

  // The time stands beside its heading to leave the description the room; a description that
  // fills its whole box ends under the tiers, which are drawn over it.
  add<InnerBox>(Box::sunken, Size{674, 470}).at(90, -40);
  add<Label>(20, "活动时间").colored(ColorConfig::heading).anchored(0, 0.5).at(-230, 180);
  time_ = &add<Label>(18).anchored(0, 0.5).at(-130, 180);
  add<Label>(20, "活动描述").colored(ColorConfig::heading).anchored(0, 0.5).at(-230, 156);
  info_ = &add<Label>(18).boxed(600, 200).clipped().anchored(0, 1).at(-230, 143);
  rewardScroll_ = &add<ScrollPanel<OpTier>>(Size{660, 234}, rowsOf<OpRewardCell>(core, tooltips));
  rewardScroll_->vertical().at(90, -156);

  watch(EventConfig::OnAct, [this] { update(); });
  watch(EventConfig::b_act, [this] { updateRewardScroll(); });
  update();
}

// Later pages stand above earlier ones, since the list fills from the bottom.
void OpPanel::update() { scroll_->setData(model_.getData()); }

void OpPanel::select(const OpEvent& event) {
  data_ = &event;
  chosen_.select(&event);
  time_->setText(event.data["starts"].text() + "  至  " + event.data["ends"].text());
  info_->setText(event.data["msg"].text());
  updateRewardScroll();
}

// Tier 1 comes last to the list, and so stands at its top.
void OpPanel::updateRewardScroll() {
  if (!data_) return;
  const Value& awards = data_->data["b_award"];
  const Value& claimed = player().get(EventConfig::b_act, data_->data["id"].text())["t"];
  std::vector<OpTier> tiers;
  for (int tier = maxTier; tier >= 1; --tier) {
    const std::string index = std::to_string(tier);
    if (!awards.has(index)) continue;
    const Value& mark = claimed[index];
    const bool hasGet = !mark.isNull() && mark != Value(false);
    tiers.push_back({data_->data, index, awards[index], hasGet});
  }
  rewardScroll_->setData(tiers);
}

}  // namespace zumel
