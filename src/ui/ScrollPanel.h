// A scrolling list of records, centred on its position. It runs from left to right unless made
// vertical, and a vertical list shows its last record at the top.
//
//   class NpcCell : public ScrollCell, public Module {
//    public:
//     using Record = const Row*;
//     static constexpr Size cellSize{400, 60};
//     explicit NpcCell(Core& core);
//     void onUpdate(const Record& quest);   // Rows are reused, so it sets all that it shows.
//     void onTap(Point onStage) override;
//   };
//
//   add<ScrollPanel<const Row*>>(Size{400, 240}, rowsOf<NpcCell>(core)).vertical().setData(quests);
//
//   auto pages = pagesOf<ItemCell>({400, 400}, BagLayout(), core);
//   auto& bag = add<ScrollPanel<Value::List>>(Size{400, 400}, pages).paged().dots(page);
//   bag.setData(cut(items, 16));
#pragma once

#include <tuple>

#include "engine/TableView.h"
#include "ui/CellContainer.h"
#include "ui/CellManager.h"

namespace zumel {

class Page;
class Sprite;

// What all lists have in common, whatever their records. Pages count from 1.
class PagedList : public TableView {
 public:
  // The record nearest the left edge.
  int page() const;
  // Jumps there, and reports it a moment later.
  void setPage(int page);

 protected:
  using TableView::TableView;

  // The dots follow at once. The report waits until the caller has finished what it was doing,
  // such as filling the list and turning it, and then comes once.
  void reportPageSoon();

  std::function<void(int)> onPage_;
  NodeRef<Page> dots_;

 private:
  void tapRow(Node& row, Point onStage) override;
  void onSettled() override;
  void onScrolled() override;
  void showPage();
  void reportPage();

  Subscription pendingReport_;
  // A vertical list that scrolls freely shows a chevron at an end beyond which rows are hidden.
  Sprite* moreAbove_ = nullptr;
  Sprite* moreBelow_ = nullptr;
};

template <class Record>
class ScrollPanel : public NodeOf<ScrollPanel<Record>, PagedList> {
 public:
  ScrollPanel(Engine& engine, Size view, CellType<Record> type)
      : NodeOf<ScrollPanel, PagedList>(engine, view, type.size), type_(std::move(type)) {}

  ScrollPanel& vertical() { return this->setDirection(TableView::Direction::Vertical), *this; }
  // `onPage` hears the page when a drag has settled, and 0.15 s after setData() and setPage().
  ScrollPanel& paged(std::function<void(int page)> onPage = {}) {
    this->setPaged();
    this->onPage_ = std::move(onPage);
    return *this;
  }
  // From the next setData() on, the dots follow the number of pages and the page shown.
  ScrollPanel& dots(std::derived_from<Page> auto& page) { return this->dots_ = page, *this; }

  const std::vector<Record>& getData() const { return data_; }
  // Returns the list to its start.
  void setData(std::vector<Record> records) {
    data_ = std::move(records);
    this->reload(static_cast<int>(data_.size()));
    this->reportPageSoon();
  }

  // The row of a record, counted from 0, while it is in sight.
  template <class Cell>
  Cell* row(int index) const {
    return dynamic_cast<Cell*>(this->visibleRow(index));
  }

 private:
  std::shared_ptr<Node> makeRow() override { return type_.create(*this); }
  void fillRow(Node& row, int index) override {
    type_.update(static_cast<ScrollCell&>(row), data_[index]);
  }

  CellType<Record> type_;
  std::vector<Record> data_;
};

// Rows built as Cell(args...). Named arguments are kept by reference, and temporaries by value.
template <class Cell, class... Args>
CellType<typename Cell::Record> rowsOf(Args&&... args) {
  return {Cell::cellSize,
          [kept = std::tuple<Args...>(std::forward<Args>(args)...)](Node& list) {
            return std::apply([&](auto&... each) { return list.make<Cell>(each...); }, kept);
          },
          [](ScrollCell& row, const auto& record) { static_cast<Cell&>(row).onUpdate(record); }};
}

// A row that is one page of slots.
template <class Slot>
class ContainerCell : public ScrollCell {
 public:
  using Record = std::vector<typename Slot::Record>;
  static constexpr Size cellSize{};  // That of the page, which pagesOf() is told.

  ContainerCell(Engine& engine, const Layout& layout, auto&... args)
      : ScrollCell(engine), cellContainer(add<CellContainer<Slot>>(layout, args...)) {
    if constexpr (
        requires { Slot::backgroundImage; } && !requires { Slot::ownBackground; }) {
      cellContainer.autoBackground();
    }
  }

  void onUpdate(const Record& page) { cellContainer.setDataList(page); }

  CellContainer<Slot>& cellContainer;
};

// Pages of slots built as Slot(args...), each over `Slot::backgroundImage` if there is one, unless
// the slot marks it as its `ownBackground`: one that goes with the slot's record.
template <class Slot, class... Args>
auto pagesOf(Size page, Layout layout, Args&&... args) {
  auto type = rowsOf<ContainerCell<Slot>>(std::move(layout), std::forward<Args>(args)...);
  type.size = page;
  return type;
}

// Cuts records into pages, of which the last may be short.
template <class Record>
std::vector<std::vector<Record>> cut(const std::vector<Record>& records, size_t perPage) {
  std::vector<std::vector<Record>> pages;
  for (const Record& record : records) {
    if (pages.empty() || pages.back().size() == perPage) pages.emplace_back();
    pages.back().push_back(record);
  }
  return pages;
}

}  // namespace zumel
