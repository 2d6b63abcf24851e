/*
 * Holds the figures of one map's non-player characters. populate() replaces them all, update()
 * advances and culls each, and both look-ups scan the list from its front, so the earlier figure
 * wins.
 */
#include "client/world/NPCManager.h"

#include "client/core/Host.h"
#include "client/core/Layers.h"
#include "data/Content.h"
#include "data/PathConfig.h"

namespace zumel {

void NPCManager::populate(const Id& mapId) {
  // Clearing the list drops only its own pointers, so each figure first leaves its parent.
  for (const auto& npc : list_) npc->removeFromParent();
  list_.clear();

  const Content& content = host_.content;
  for (const Row* row : content.templates.getTemplateCondition("Npc", {{"mapId", mapId}})) {
    const ResPack pack = content.resLogic().getResPack(PathConfig::battleRoot + row->text("res"));
    if (pack.resConfig) list_.push_back(host_.layers.chars().make<NPC>(host_, *row, pack));
  }
}

void NPCManager::update(double left, double right) {
  for (const auto& npc : list_) {
    npc->update();
    npc->cull(left, right);
  }
}

// The pointer is the list's, good until the next populate().
NPC* NPCManager::get(const Id& id) const {
  for (const auto& npc : list_) {
    if (npc->id() == id) return npc.get();
  }
  return nullptr;
}

NPC* NPCManager::findTouched(Point point) const {
  for (const auto& npc : list_) {
    if (npc->containsTouchLocation(point)) return npc.get();
  }
  return nullptr;
}

}  // namespace zumel
