/*
 * Draws one daily quest as a card and passes taps on to its owner. setData stores the record
 * first, and the mark, the pictures and the reward rows are then drawn from it. A tap only calls
 * onSelect_; the mark follows the shared selection and not the tap itself.
 */
#include "client/quest/DailyQuestCell.h"

#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "rules/DailyQuestLogic.h"
#include "ui/Boxes.h"
#include "ui/Column.h"
#include "ui/Language.h"
#include "ui/UIConfig.h"
#include "ui/ValueRows.h"

namespace zumel {

// A grade that has no colour in the table gets the default Color.
Color DailyQuest::color() const { return ColorConfig::getColor(grade).value_or(Color()); }

DailyQuestCell::DailyQuestCell(Core& core, const Selection<Id>& chosen,
                               std::function<void(DailyQuestCell&)> onSelect)
    : SlotCell(core.engine), Module(core), onSelect_(std::move(onSelect)) {
  add<ScaleSprite>(skin("sprite30"), 30).sized(190, 245);
  add<InnerBox>(Box::night.withInsets(15), Size{170, 132}).at(0, 46);
  add<ScaleSprite>(plate, 14).sized(170, 90).at(0, -68);
  icon_ = &add<Sprite>().at(0, 42);
  badge_ = &add<Sprite>().at(-55, 95);
  const RowStyle reward{.caption = ColorConfig::brown};
  constexpr Column lines{{-66, -42}, 26};
  score_ = &add<CaptionValue>("积分  ", reward).at(lines.row(0));
  exp_ = &add<CaptionValue>("经验  ", reward).at(lines.row(1));
  gold_ = &add<CaptionValue>("金币  ", reward).at(lines.row(2));
  mark_ = &add<SelectionMark>("res/icon/dailyQuest/select.png", Size{194, 249});
  // The function reads data_ whenever it is asked, so the mark stays right when the card is given
  // another quest. An empty card has no id to offer.
  mark_->follow<Id>(chosen, [this]() -> std::optional<Id> {
    return data_.quest ? std::optional(data_.quest->id()) : std::nullopt;
  });
}

void DailyQuestCell::setData(const Record& data) {
  data_ = data;
  // Comes after data_ is stored, because the mark asks for the id of the current quest, and before
  // the return below, so that a card which becomes empty is refreshed too.
  mark_->refresh();
  setVisible(data.quest);
  if (!data.quest) return;

  icon_->setImage("res/icon/" + data.quest->text("icon") + PathConfig::iconFormat);
  badge_->setImage("res/icon/dailyQuest/" + data.grade + PathConfig::iconFormat);
  const auto show = [&](CaptionValue* row, double amount) {
    row->value().colored(data.color());
    row->setValue('+' + LanguageCN::getNumberString(amount));
  };
  // The reward depends on the player's level and the grade alone; two quests of one grade pay the
  // same.
  const auto reward = DailyQuestLogic::getReward(templates(), player().level(), data.grade);
  show(score_, reward.score);
  show(exp_, reward.exp);
  show(gold_, reward.gold);
}

void DailyQuestCell::doSelect() {
  // An empty place has no quest to select, so the callback can count on data().quest.
  if (data_.quest) onSelect_(*this);
}

}  // namespace zumel
