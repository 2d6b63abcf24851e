/*
 * Keeps a grid's cells in slot order, finds the slot under a point and passes taps and selection
 * on to its cell. Slots count from 1 and the vectors from 0, so each lookup shifts by one. Touches
 * come in through onTouch, except inside a TableView, where tapAt is left to the row.
 */
#include "ui/CellContainer.h"

#include <utility>

#include "base/Value.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"

namespace zumel {
namespace {

bool insideList(const Node& node) {
  const Node* parent = node.parent();
  return parent && (dynamic_cast<const TableView*>(parent) || insideList(*parent));
}

}  // namespace

SlotGrid::SlotGrid(Engine& engine, const Layout& layout, Size cellSize)
    : Node(engine), cellSize_(cellSize), slots_(layout(cellSize)) {
  enableTouch(menuPriority);
}

void SlotGrid::addCell(std::shared_ptr<SlotCell> cell) {
  cell->setPosition(slots_.centres[cells_.size()]);
  cells_.push_back(cell.get());
  // The size is read again after the push, so the third cell stands at centres[2] and is slot 3.
  cell->slot_ = static_cast<int>(cells_.size());
  addChild(std::move(cell));
}

void SlotGrid::removeCells() {
  // Must come before the list is emptied, since unSelect looks the cell up in it.
  unSelect();
  for (SlotCell* cell : std::exchange(cells_, {})) cell->removeFromParent();
}

Point SlotGrid::centreOf(int slot) const {
  return slot >= 1 && slot <= maxCells() ? slots_.centres[slot - 1] : Point{};
}

void SlotGrid::addBackgrounds(const std::string& image) {
  for (const Point centre : slots_.centres) add<Sprite>(image).at(centre).z(-1);
}

SlotCell* SlotGrid::findCell(const Key& slot) const {
  const int number = Value(slot.id()).integer();
  return number >= 1 && number <= std::ssize(cells_) ? cells_[number - 1] : nullptr;
}

std::optional<int> SlotGrid::getIndex(Point point) const {
  const auto [width, height] = cellSize_;
  for (int i = 0; i < maxCells(); ++i) {
    // Measured from the cell's lower left corner: with a width of 72 and a centre at x 100, a
    // point at 64 gives 0 and is inside, while 136 gives 72 and belongs to the next cell.
    const auto [x, y] = point - slots_.centres[i] + cellSize_.center();
    const bool inRow = slots_.holdTopEdge ? y > 0 && y <= height : y >= 0 && y < height;
    if (x >= 0 && x < width && inRow) return i + 1;
  }
  return std::nullopt;
}

void SlotGrid::tapAt(Point onStage) {
  const auto slot = getIndex(toLocal(onStage));
  SlotCell* cell = slot && touchEnabled_ ? findCell(*slot) : nullptr;
  if (!cell) return;
  // The cell's handler may remove the grid, which has to outlive the call.
  const auto alive = shared_from_this();
  selected_ = slot;
  cell->onTap();
}

void SlotGrid::selectIndex(int slot) {
  SlotCell* cell = findCell(slot);
  if (!cell) return;
  selected_ = slot;
  cell->doSelect();
}

void SlotGrid::unSelect() {
  // The cell is there: selected_ is only set for a slot that has one.
  if (const auto slot = std::exchange(selected_, std::nullopt)) findCell(*slot)->unSelect();
}

bool SlotGrid::onTouch(const Touch& touch) {
  if (!insideList(*this) && (!touchGate_ || touchGate_())) tapAt(touch.location);
  return false;
}

}  // namespace zumel
