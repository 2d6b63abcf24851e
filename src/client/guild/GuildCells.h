// The rows of the guild screen: a member on the my-guild tab, an application and a member on the
// management tab, and a guild of the ranked list. Each is drawn from its record as received.
#pragma once

#include <vector>

#include "base/Value.h"
#include "ui/CellManager.h"
#include "ui/Selection.h"

namespace zumel {

class Button;
class ColumnRow;
class GuildLogic;
class GuildModel;

// The position is the leader's or a member's; the row is white while the member is online.
class GuildMemberCell : public ScrollCell {
 public:
  using Record = Value;
  static constexpr Size cellSize{540, 56};
  static inline const std::vector<double> columns{80, 200, 300, 420, 510};

  GuildMemberCell(Engine& engine, const GuildModel& model);
  void onUpdate(const Value& member);

 private:
  const GuildModel& model_;
  ColumnRow& labels_;
};

class GuildApplyCell : public ScrollCell {
 public:
  using Record = Value;
  static constexpr Size cellSize{784, 80};
  static inline const std::vector<double> columns{90, 240, 380, 520, 680};

  GuildApplyCell(Engine& engine, std::function<void(const Id&)> pass);
  void onUpdate(const Value& applicant);

 private:
  ColumnRow& labels_;
  Button& pass_;
  Id id_;
};

// A touch chooses the member; the row of the chosen one is marked.
class GuildManageCell : public ScrollCell {
 public:
  using Record = Value;
  static constexpr Size cellSize{784, 56};
  static inline const std::vector<double> columns{90, 240, 380, 520, 680};

  GuildManageCell(Engine& engine, Selection<Id>& chosen, std::function<void(const Value&)> choose);
  void onUpdate(const Value& member);
  void onTap(Point onStage) override;

 private:
  std::function<void(const Value&)> choose_;
  ColumnRow& labels_;
  SelectionMark& mark_;
  Value member_;
};

// "申请" only for a player without a guild who has not applied to this one.
class GuildListCell : public ScrollCell {
 public:
  using Record = Value;
  static constexpr Size cellSize{784, 70};
  static inline const std::vector<double> columns{60, 200, 330, 440, 580};

  GuildListCell(Engine& engine, const GuildLogic& logic, std::function<void(const Id&)> apply);
  void onUpdate(const Value& guild);

 private:
  const GuildLogic& logic_;
  ColumnRow& labels_;
  Button& apply_;
  Id id_;
};

}  // namespace zumel
