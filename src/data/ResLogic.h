// Resource packs: how a figure finds its folder, its weapon and its actions.
#pragma once

#include "data/BattleRes.h"
#include "data/Template.h"

namespace zumel {

struct ResPack {
  std::string resRoot;     // Ends in "/".
  std::string weaponRoot;  // The weapon's folder name; "" for a figure without one.
  const FolderConfig* resConfig = nullptr;

  std::string weaponFolder() const { return resRoot + "w/" + weaponRoot + "/"; }

  bool operator==(const ResPack&) const = default;
};

class ResLogic {
 public:
  ResLogic(const Template& templates, const BattleRes& index)
      : templates_(templates), index_(index) {}

  ResPack getResPack(std::string resRoot, std::string weaponRoot = "") const;
  // From a character's record: its job, and the weapon that it wears or else that of its job.
  ResPack getCharResPack(const Value& record) const;
  ResPack getPetResPack(const Key& petId) const;

  std::string getWeaponRoot(const Value& record) const;
  std::string getPetRoot(const Key& petId) const;

 private:
  const Template& templates_;
  const BattleRes& index_;
};

}  // namespace zumel
