// The skills and ultimate skills of the player's job: which are learned, loaded, or ready to be
// advanced. This is a view, cheap to make, that reads the record anew on every call.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/Value.h"

namespace zumel {

class PlayerRecord;
class Template;

struct SkillSlot {
  Id skillId;  // "" in an empty slot.
  int learnLevel = 0;
  std::optional<int> level = {};  // Nothing until it is learned.

  bool operator==(const SkillSlot&) const = default;
};

struct UltiSlot {
  Id skillId;  // "" where the job has none.
  std::optional<int> level = {};
  bool active = false;

  bool operator==(const UltiSlot&) const = default;
};

class LearnSkillLogic {
 public:
  static constexpr int classSkills = 12;
  static constexpr int loadedSkills = 3;
  static constexpr int ultiSlots = 4;

  // "" stands for an empty slot.
  using Loaded = std::array<Id, loadedSkills>;

  LearnSkillLogic(const Template& templates, const PlayerRecord& player)
      : templates_(templates), player_(player) {}

  // What a job offers, whatever the player has learned.
  std::vector<SkillSlot> getSkillList(const Key& job) const;
  std::vector<UltiSlot> getUltiList(const Key& job) const;

  // The class skills, then the loaded ones. Requests name a slot by its place here, from 1.
  std::vector<SkillSlot> generateSkillDataList() const;
  std::vector<UltiSlot> generateUltiDataList() const;

  // The price of reaching a level. Nothing beyond the highest.
  std::optional<double> getCost(const Key& skillId, int level) const;
  bool canAdvance(const SkillSlot& slot) const;
  // For the menu's badge: only learned skills count, and the points must exceed the cost.
  bool hasSkillCanAdvance() const;

  // The damage factors of all the skill's hits and of those of its projectiles, summed.
  double getHurtParam(const Key& skillId) const;

  Loaded getActiveSkillList() const;
  static Loaded getActiveSkillListByData(const Value& activeSkills);
  std::optional<Id> getUltiId() const;

 private:
  std::optional<int> levelOf(std::string_view container, const Id& skillId) const;
  double sumOfHits(const Key& skillId) const;

  const Template& templates_;
  const PlayerRecord& player_;
};

}  // namespace zumel
