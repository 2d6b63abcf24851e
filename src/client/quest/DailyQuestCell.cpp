#include "client/quest/DailyQuestCell.h"

#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "rules/DailyQuestLogic.h"
#include "ui/Language.h"
#include "ui/UIConfig.h"

namespace zumel {

Color DailyQuest::color() const { return ColorConfig::getColor(grade).value_or(Color()); }

DailyQuestCell::DailyQuestCell(Core& core, std::function<void(DailyQuestCell&)> onSelect)
    : SlotCell(core.engine), Module(core), onSelect_(std::move(onSelect)) {
  add<ScaleSprite>(skin("sprite30"), 30).sized(190, 245);
  add<ScaleSprite>(skin("spriteBack14_4"), 15).sized(170, 132).at(0, 46);
  add<ScaleSprite>(plate, 14).sized(170, 90).at(0, -68);
  icon_ = &add<Sprite>().at(0, 42);
  badge_ = &add<Sprite>().at(-55, 95);
  const auto addValue = [this](const char* caption, double y) {
    add<Label>(20, caption).colored(ColorConfig::brown).anchored(0, 0.5).at(-66, y);
    return &add<Label>(20).anchored(0, 0.5).at(-14, y);
  };
  score_ = addValue("积分", -42);
  exp_ = addValue("经验", -68);
  gold_ = addValue("金币", -94);
}

void DailyQuestCell::setData(const Record& data) {
  data_ = data;
  setVisible(data.quest);
  if (!data.quest) return;

  icon_->setImage("res/icon/" + data.quest->text("icon") + PathConfig::iconFormat);
  badge_->setImage("res/icon/dailyQuest/" + data.grade + PathConfig::iconFormat);
  const auto show = [&](Label* label, double amount) {
    label->colored(data.color()).setText('+' + Language::getNumberString(amount));
  };
  const auto reward = DailyQuestLogic::getReward(templates(), player().level(), data.grade);
  show(score_, reward.score);
  show(exp_, reward.exp);
  show(gold_, reward.gold);
}

void DailyQuestCell::doSelect() {
  if (data_.quest) onSelect_(*this);
}

}  // namespace zumel
