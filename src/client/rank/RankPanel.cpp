/*
 * Shows one ranking at a time and lets the server's answers decide which. A button only sends a
 * request; when the rows arrive, onRankData() switches headings and highlight and fills the list
 * in one go. The own place comes by a signal of its own and changes just the label below.
 */
#include "client/rank/RankPanel.h"

#include <algorithm>

#include "client/rank/RankCell.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Frames.h"
#include "ui/TabStrip.h"
#include "ui/ValueRows.h"

namespace zumel {

RankPanel::RankPanel(Core& core, RankLogic& ranks)
    : Panel(core, "RankPanel", Reopen::Stays, Cleanup::No) {
  addFullFrame();
  toggleList_ = &add<TabStrip>(TabStrip::Labels{"个人排名"}).at(FullPanel::tabs);
  addRankPlayer(ranks);

  constexpr Point listPlace{90, 10};
  add<InnerBox>(Box::sunken, Size{650, 390}).at(listPlace);
  const RowStyle heading{.value = ColorConfig::heading};
  // The headings use the cells' own column positions, measured from the row's left edge, so they
  // start where the rows do: 90 less half of 620 is -220, which puts the first heading at -160.
  labelList_ = &add<HeadingRow>(RankCell::columns, heading)
                    .at(listPlace.x - RankCell::cellSize.width / 2, 180);
  scroll_ = &add<ScrollPanel<RankRow>>(Size{RankCell::cellSize.width, 280}, rowsOf<RankCell>());
  scroll_->vertical().at(listPlace);
  rankLabel_ =
      &add<CaptionValue>("我的排名: ", RowStyle{.fontSize = 22, .caption = ColorConfig::heading})
           .at(-220, -160)
           .value();

  // The handlers write to the headings, the list and the label, so they are connected after all of
  // these exist.
  keep(ranks.rankData.connect(
      [this](std::string_view type, const std::vector<RankRow>& rows) { onRankData(type, rows); }));
  keep(ranks.rank.connect(
      [this](std::string_view type, const Value& place) { onRank(type, place); }));
  // Gives the headings and the highlight a first state until rows arrive for the board requested
  // next.
  setIndex(0);
  ranks.getRankData(RankLogic::boards[0].type);
}

void RankPanel::addRankPlayer(RankLogic& ranks) {
  constexpr Column buttons{{-330, 140}, 80};
  for (size_t board = 0; board < RankLogic::boards.size(); ++board) {
    // The index is captured by value, since the loop's variable is gone by the time of a tap.
    // ranks is captured by reference and has to outlive the button.
    boardButtons_.push_back(
        &add<Button>(ButtonLook::common("panelBtn01", "panelBtn02"),
                     std::string(RankLogic::boards[board].label))
             .at(buttons.row(board))
             .onTap([&ranks, board] { ranks.getRankData(RankLogic::boards[board].type); }));
  }
}

// The button of the board shown has its caption in yellow: the arena board shows levels, as the
// level board does, and may hold the same players in the same order.
void RankPanel::setIndex(size_t board) {
  // The index is used on `boards` unchecked, so it must be below their number.
  index_ = board;
  for (size_t each = 0; each < boardButtons_.size(); ++each) {
    boardButtons_[each]->label().setColor(each == board ? ColorConfig::yellow : ColorConfig::white);
  }
  labelList_->set({"排行", "职业", "角色名称", std::string(RankLogic::boards[board].valueHeading)});
}

// The headings follow the board whose rows came last, not the button pressed last.
void RankPanel::onRankData(std::string_view type, const std::vector<RankRow>& rows) {
  const auto found = std::ranges::find(RankLogic::boards, type, &RankBoard::type);
  // A type without a board is dropped here, before the search result would become an index out of
  // range. The rows on show stay.
  if (found == RankLogic::boards.end()) return;
  setIndex(found - RankLogic::boards.begin());
  scroll_->setData(rows);
}

void RankPanel::onRank(std::string_view type, const Value& place) {
  // The type is needed because the boards do not all count places from the same number.
  rankLabel_->setText(RankLogic::placeText(type, place));
}

}  // namespace zumel
