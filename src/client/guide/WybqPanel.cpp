/*
 * Builds both tabs' entry buttons up front from the "Wybq" templates and then just switches which
 * column is visible. Selecting a tab runs selectPage(), which clicks its first entry, and click()
 * hands that entry's cards to the one shared container. Tabs and entries are counted from 1
 * throughout.
 */
#include "client/guide/WybqPanel.h"

#include "ui/Boxes.h"
#include "ui/Column.h"
#include "ui/Frames.h"
#include "ui/TabStrip.h"

namespace zumel {
namespace {

constexpr int entriesPerTab = 6;
constexpr int cardColumns = 10;
constexpr int cardPlaces = 6;

const TabStrip::Labels topList{"我要变强", "我要资源"};

std::vector<WybqCard> cardsOf(const Row* entry) {
  std::vector<WybqCard> cards;
  // A null entry fails the loop's condition at once and gives an empty list.
  for (int card = 1; entry && card <= cardColumns; ++card) {
    const std::string n = std::to_string(card);
    // Gaps close up: an entry with res1 and res3 gives two cards side by side in the list.
    if (!entry->has("res" + n)) continue;
    cards.push_back({entry->text("res" + n), entry->integer("star" + n), entry->text("func" + n),
                     entry->integer("level" + n)});
  }
  return cards;
}

}  // namespace

WybqPanel::WybqPanel(Core& core) : Panel(core, "WybqPanel", Reopen::Closes) {
  panel_ = &addFullFrame();
  tabs_ =
      &add<TabStrip>(topList).at(FullPanel::tabs).onSelect([this](int tab) { selectPage(tab); });

  add<ScaleSprite>(skin("spriteBack30_1"), UIConfig::panelPadding).sized(190, 476).at(-327, -46);
  for (int tab = 1; tab <= std::ssize(topList); ++tab) {
    anchor("btn" + std::to_string(tab), tabs_->tab(tab));
    addEntries(tab);
  }

  add<InnerBox>(Box::sunken, Size{644, 476}).at(100, -46);
  cellContainer_ = &add<CellContainer<WybqCell>>(TileLayout(cardPlaces, {570, 430}), *this);
  anchor("cellContainer", *cellContainer_).at(-185, -261);
}

void WybqPanel::addEntries(int tab) {
  constexpr Column buttons{{0, 0}, 76};
  Node& column = *(entryButtons_[tab] = &add<Group>().at(-327, 144));
  for (int entry = 1; entry <= entriesPerTab; ++entry) {
    const Row* row = findEntry(tab, entry);
    // A missing entry leaves its place free, since the place below follows the entry's number and
    // not the count of buttons.
    if (!row) continue;
    auto& button = column.add<Button>(ButtonLook::plain(), row->text("label"));
    button.at(buttons.row(entry - 1)).onTap([=, this] { click(tab, entry); });
    // The numbers run on across the tabs, so entry 2 of tab 2 is "subBtn8".
    anchor("subBtn" + std::to_string(entry + entriesPerTab * (tab - 1)), button);
  }
}

// The 1 stands in for a missing argument. Selecting is what fills the page, as the constructor
// leaves the container without cards.
void WybqPanel::reset(const Value& tab) { tabs_->select(tab.integer(1)); }

void WybqPanel::selectPage(int tab) {
  panel_->removeTitle();
  // The labels are indexed from 0, the tabs from 1.
  panel_->setTitle(topList.at(tab - 1));
  for (const auto& [each, column] : entryButtons_) column->setVisible(each == tab);
  // Replaces the cards of the tab that was left.
  click(tab, 1);
}

void WybqPanel::click(int tab, int entry) {
  cellContainer_->setDataList(cardsOf(findEntry(tab, entry)));
}

const Row* WybqPanel::findEntry(int tab, int entry) const {
  // Type and order together name an entry; if several rows match, the first is taken.
  const auto rows = templates().getTemplateCondition("Wybq", {{"type", tab}, {"order", entry}});
  return rows.empty() ? nullptr : rows.front();
}

}  // namespace zumel
