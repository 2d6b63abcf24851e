// The card of a daily quest: its picture, its grade and what that pays.
#pragma once

#include "client/core/Module.h"
#include "ui/CellContainer.h"
#include "ui/Selection.h"

namespace zumel {

class CaptionValue;
class Sprite;

struct DailyQuest {
  Color color() const;

  const Row* quest = nullptr;
  Id grade;
};

class DailyQuestCell : public SlotCell, public Module {
 public:
  using Record = DailyQuest;
  static constexpr Size cellSize{210, 260};
  // A light ground, since the colours of the grades are dark.
  static constexpr const char* plate = "res/icon/dailyQuest/plate.png";

  // The card is marked while `chosen` holds its quest.
  DailyQuestCell(Core& core, const Selection<Id>& chosen,
                 std::function<void(DailyQuestCell&)> onSelect);

  const Record& data() const { return data_; }
  void setData(const Record& data);
  void onTap() override { doSelect(); }
  void doSelect() override;

 private:
  std::function<void(DailyQuestCell&)> onSelect_;
  Record data_;
  Sprite *icon_, *badge_;
  CaptionValue *score_, *exp_, *gold_;
  SelectionMark* mark_;
};

}  // namespace zumel
