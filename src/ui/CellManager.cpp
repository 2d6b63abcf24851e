/*
 * Stores row kinds under their names with the record type erased, and hands a tap on a row to the
 * slot grids in it.
 */
#include "ui/CellManager.h"

#include "base/Log.h"
#include "ui/CellContainer.h"

namespace zumel {
namespace {

void tapGrids(const Node& node, Point onStage) {
  // Iterates over its own copy, so a tap may add or remove children. The search ends at a grid,
  // which deals with its own cells.
  for (const Node::Children children = node.children(); const auto& child : children) {
    if (!child->visible()) continue;
    auto* grid = dynamic_cast<SlotGrid*>(child.get());
    grid ? grid->tapAt(onStage) : tapGrids(*child, onStage);
  }
}

}  // namespace

void ScrollCell::onTap(Point onStage) { tapGrids(*this, onStage); }

const std::any* CellManager::find(std::string_view name) const {
  const auto found = types_.find(name);
  return found == types_.end() ? nullptr : &found->second;
}

void CellManager::reportUnknown(std::string_view name) { logMissing("cell", name); }

}  // namespace zumel
