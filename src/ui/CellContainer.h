// A grid of slots, counted from 1, whose position is its lower left corner. By itself it answers a
// touch as it begins, without claiming it; in a row of a scrolling list it answers a tap.
//
//   class ItemCell : public SlotCell, public Module {
//    public:
//     using Record = Value;                     // An empty slot gets Record{}.
//     static constexpr Size cellSize{72, 72};
//     explicit ItemCell(Core& core);            // May take the slot's number as a last argument.
//     void setData(const Record& item);
//     void onTap() override;
//   };
//
//   auto& drops = add<CellContainer<ItemCell>>(TileLayout(4, {336, 84}), core).at(-168, -60);
//   drops.setDataList(items);
#pragma once

#include <functional>
#include <string>

#include "base/Id.h"
#include "engine/Node.h"
#include "ui/Layouts.h"

namespace zumel {

// It stands at the centre of its slot, and its children stand around that.
class SlotCell : public Node {
 public:
  using Node::Node;

  // Known once the cell has been built.
  int slot() const { return slot_; }

  // Empty slots are told too.
  virtual void onTap() {}
  virtual void doSelect() {}
  virtual void unSelect() {}

 private:
  friend class SlotGrid;

  int slot_ = 0;
};

// What all grids have in common, whatever their cells.
class SlotGrid : public Node {
 public:
  int maxCells() const { return static_cast<int>(slots_.centres.size()); }
  // Null for a slot that the grid does not have.
  SlotCell* findCell(const Key& slot) const;
  // The slot at a point of the grid's own space.
  std::optional<int> getIndex(Point point) const;
  // The centre of a slot, counted from 1, in the grid's own space.
  Point centreOf(int slot) const;

  void tapAt(Point onStage);
  // Only the grid's own answer to touches: the buttons of its cells stay as they are.
  void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
  // A grid that answers touches as they begin would also answer those that miss whatever stands
  // above it, such as a tooltip; this says when nothing does.
  void answerTouchesWhile(std::function<bool()> condition) { touchGate_ = std::move(condition); }

  // The slot that was last touched or selected.
  std::optional<int> selectedIndex() const { return selected_; }
  void selectIndex(int slot);
  void unSelect();

 protected:
  SlotGrid(Engine& engine, const Layout& layout, Size cellSize);

  // Cells take the slots in order; a grid may have fewer cells than slots.
  void addCell(std::shared_ptr<SlotCell> cell);
  void removeCells();
  void addBackgrounds(const std::string& image);

 private:
  bool onTouch(const Touch& touch) override;

  Size cellSize_;
  Slots slots_;
  std::vector<SlotCell*> cells_;
  std::optional<int> selected_;
  bool touchEnabled_ = true;
  std::function<bool()> touchGate_;
};

template <class Cell>
class CellContainer : public NodeOf<CellContainer<Cell>, SlotGrid> {
 public:
  using Record = typename Cell::Record;

  // Every cell is built from the same arguments.
  template <class... Args>
  CellContainer(Engine& engine, const Layout& layout, Args&&... args)
      : NodeOf<CellContainer, SlotGrid>(engine, layout, Cell::cellSize) {
    for (int slot = 1; slot <= this->maxCells(); ++slot) {
      if constexpr (std::is_constructible_v<Cell, Args&..., int> ||
                    std::is_constructible_v<Cell, Engine&, Args&..., int>) {
        this->addCell(this->template make<Cell>(args..., slot));
      } else {
        this->addCell(this->template make<Cell>(args...));
      }
    }
  }

  // Draws `Cell::backgroundImage` under every slot.
  CellContainer& autoBackground() { return this->addBackgrounds(Cell::backgroundImage), *this; }

  Cell* getCell(const Key& slot) const { return static_cast<Cell*>(this->findCell(slot)); }

  // Surplus records are ignored, and slots without one are emptied.
  void setDataList(const std::vector<Record>& records) {
    for (size_t i = 0; Cell* cell = getCell(i + 1); ++i) {
      cell->setData(i < records.size() ? records[i] : Record{});
    }
  }
};

}  // namespace zumel
