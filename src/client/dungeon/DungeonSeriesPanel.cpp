/*
 * Builds the frame and the paged scroll once, in the constructor, and refills them on each reset
 * from the entries that DungeonLogic gives for the set. A cell keeps its entry, which decides both
 * what its card shows and whether a tap opens that dungeon's panel.
 */
#include "client/dungeon/DungeonSeriesPanel.h"

#include "client/dungeon/DungeonCard.h"
#include "client/dungeon/GuideSteps.h"
#include "ui/Frames.h"
#include "ui/Page.h"

namespace zumel {
namespace {

constexpr int maxCells = 8;

class DungeonCell : public SlotCell, public Module {
 public:
  using Record = DungeonLogic::Entry;
  static constexpr Size cellSize{196, 200};

  explicit DungeonCell(Core& core) : SlotCell(core.engine), Module(core) {}

  void setData(const Record& entry) {
    entry_ = entry;
    // An entry with an empty id is a place with no dungeon, so its card is hidden; a locked
    // dungeon keeps its card, but the card gets no row.
    card_.setVisible(!entry.id.empty());
    card_.show(entry.unlocked ? templates().get("Dungeon", entry.id) : nullptr);
  }

  void onTap() override {
    if (!entry_.unlocked) return;
    core().screens.open("DungeonPanel", entry_.id);
    showGuide(GuideConfig::dungeon_enter2);
    showGuide(GuideConfig::dungeon_enter3);
  }

 private:
  DungeonCard& card_ = add<DungeonCard>();
  Record entry_;
};

}  // namespace

DungeonSeriesPanel::DungeonSeriesPanel(Core& core)
    : Panel(core, "DungeonSeriesPanel", Reopen::Stays) {
  panel_ = &addFullFrame();

  const Size page{780, 400};
  auto cards = pagesOf<DungeonCell>(page, TileLayout(maxCells, {896, 400}), core);
  scroll_ = &anchor("scroll", add<ScrollPanel<std::vector<DungeonLogic::Entry>>>(page, cards));
  scroll_->paged().dots(anchor("page", add<Page>().at(0, -250))).at(FullPanel::middle);
}

void DungeonSeriesPanel::reset(const Value& setId) {
  // The old title goes first, so a set id without a row leaves no title from the set shown before.
  panel_->removeTitle();
  if (const Row* set = templates().get("DungeonSet", setId)) panel_->setTitle(set->text("name"));
  scroll_->setData(cut(DungeonLogic(templates(), player()).getEntries(setId), maxCells));
}

}  // namespace zumel
