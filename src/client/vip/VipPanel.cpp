#include "client/vip/VipPanel.h"

#include "base/NumberText.h"
#include "client/item/ItemFeature.h"
#include "client/vip/EventNames.h"
#include "client/vip/VipCell.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/VipLogic.h"
#include "ui/Clearance.h"
#include "ui/Frames.h"
#include "ui/NumberLabel.h"
#include "ui/Page.h"
#include "ui/Pictures.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollPanel.h"
#include "ui/UIConfig.h"
#include "ui/UIUtil.h"

namespace zumel {
namespace {

constexpr double barWidth = 414;
constexpr Point infoStart{-247, 178};

}  // namespace

VipPanel::VipPanel(Core& core, ItemFeature& items)
    : Panel(core, "VipPanel", Reopen::Stays, Cleanup::No) {
  addFullFrame({.title = "VIP特权"});
  addHeader();

  std::vector<int> levels;
  for (int level = 1; level <= VipLogic::topLevel; ++level) levels.push_back(level);
  auto& pages =
      add<ScrollPanel<int>>(Size{800, 360}, rowsOf<VipCell>(core, items.logic, items.tooltips));
  constexpr Point pagesPlace{0, -105};
  pages.paged().at(pagesPlace);
  pages.setData(levels);
  add<PageArrows>(420).at(pagesPlace);

  watch(EventConfig::pay, [this] { update(); });
  watch(EventConfig::vip, [this] { update(); });
  update();
}

void VipPanel::addHeader() {
  // The badge opens this very screen, which is open already.
  auto& badge = add<Button>(ButtonLook{uiPicture("vip", "VIP")}).at(-360, 142);
  badge.onTap([this] { core().screens.open("VipPanel"); });
  badgeDigits_ = &badge.add<NumberLabel>(Digits::vip, Align::Center).at(24, -2);

  // The pay towards the next level, written over its bar. Toasts keep clear of it and of the line
  // above it, which say what the next level asks.
  auto& bar = add<KeepClear>().at(-40, 142);
  progress_ =
      &bar.add<ProgressBar>(skin("rideProgress"), skin("loadingProgressBack2"), 14, barWidth);
  barLabel_ = &bar.add<Label>(24).outlined();
  add<Sprite>("res/icon/common/diamond1" + std::string(PathConfig::iconFormat)).at(200, 142);
  // There is no paying in this client: the button is there, and does nothing.
  add<Button>(ButtonLook::primary(), "充值").at(300, 142);

  infoLine_ = &add<KeepClear>().at(infoStart);
  for (size_t i = 0; i < info_.size(); ++i) {
    info_[i] =
        &infoLine_->add<Label>(i == 3 ? 24 : 20).colored(ColorConfig::green).anchored(0, 0.5);
  }
}

void VipPanel::update() {
  const int vip = player().integer("vip");
  badgeDigits_->setText(std::to_string(vip));
  const auto next = VipLogic::getValue(templates(), vip + 1);
  const auto base = VipLogic::getValue(templates(), vip);
  for (Label* text : info_) text->setText("");
  if (vip >= VipLogic::topLevel || !next || !base) {
    info_[0]->setText("啊啊, 你太牛B了！VIP已经到顶级！");
    progress_->setProgress(1, 1);
    barLabel_->setText("");
  } else {
    const double pay = player().number("pay");
    const double total = *next - *base, current = pay - *base;
    info_[0]->setText("再充值 ");
    info_[1]->setText(numberText(*next - pay));
    info_[2]->setText(" 钻石您将升级到VIP ");
    info_[3]->setText(std::to_string(vip + 1));
    // Two levels that begin at the same amount leave nothing to measure.
    if (total > 0) progress_->setProgress(current, total);
    barLabel_->setText(numberText(current) + '/' + numberText(total));
  }
  UIUtil::stackChildren(*infoLine_);
}

}  // namespace zumel
