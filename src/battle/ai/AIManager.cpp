/*
 * Loads trees and skill reaches on first request and keeps them in maps, failures included, so
 * that a missing one is looked up only once.
 */
#include "battle/ai/AIManager.h"

#include "base/Log.h"
#include "data/Template.h"
#include "data/Xml.h"

namespace zumel::battle {

const BattleTree& AIManager::getAI(const std::string& name) {
  // References into a std::map survive later insertions, so a returned tree stays valid while
  // others are loaded.
  const auto [entry, isNew] = trees_.try_emplace(name);
  BattleTree& tree = entry->second;
  if (isNew) {
    tree.file = read("res/AI/Battle/" + name + ".xml");
    // Operations are added in the order of the leaves, so both share one index.
    for (const LeafData& leaf : tree.file.leaves) {
      tree.operations.emplace_back(leaf, expressions_, tree.keys);
    }
  }
  return tree;
}

TreeFile AIManager::read(const std::string& path) {
  const auto document = loadXml(files_, path);
  if (!document) return {};
  try {
    return {document->document_element(), [this](std::string_view objType, pugi::xml_node element) {
              return BattleParamFactory::createObj(objType, element, expressions_);
            }};
  } catch (const MalformedTree& error) {
    logMissing("behaviour tree", fmt::format("{} ({})", path, error.what()));
    return {};
  }
}

std::optional<SkillSpan> AIManager::getSkillSpan(const Id& skillId) {
  const auto [entry, isNew] = spans_.try_emplace(skillId);
  // Without a row the entry stays empty, and later calls return that without a new lookup.
  if (const Row* skill = isNew ? templates_.get("Skill", skillId) : nullptr) {
    entry->second = {skill->number("minregion"), skill->number("maxregion")};
  }
  return entry->second;
}

}  // namespace zumel::battle
