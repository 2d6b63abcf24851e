/*
 * Builds the resource pack of a character or a pet: template rows and the record give the folder
 * names, and the index gives the config kept for the root folder.
 */
#include "data/ResLogic.h"

#include "base/Log.h"
#include "data/PathConfig.h"

namespace zumel {

ResPack ResLogic::getResPack(std::string resRoot, std::string weaponRoot) const {
  // The lookup comes first because the next line moves `resRoot` away.
  const FolderConfig* config = index_.getConfig(resRoot);
  return {std::move(resRoot), std::move(weaponRoot), config};
}

ResPack ResLogic::getCharResPack(const Value& record) const {
  return getResPack(PathConfig::getCharRoot(record["job"].text()), getWeaponRoot(record));
}

ResPack ResLogic::getPetResPack(const Key& petId) const {
  ResPack pack = getResPack(getPetRoot(petId));
  logPrint("ResLogic.getPetResPack", petId.id(), pack.resRoot);
  return pack;
}

std::string ResLogic::getWeaponRoot(const Value& record) const {
  if (const Value& weapon = record["b_equip"]["1"]; !weapon.isNull()) {
    const Row* equip = templates_.get("Equip", weapon["id"]);
    if (equip && equip->has("res")) return equip->text("res");
  }
  // Reached with no weapon, with no row for it, or with a row whose "res" is "" or "0".
  const Row* job = templates_.get("BattleClass", record["job"]);
  return job ? job->text("wRes") : "";
}

std::string ResLogic::getPetRoot(const Key& petId) const {
  const Row* pet = templates_.get("Pet", petId);
  return PathConfig::battleRoot + (pet ? pet->text("battleRes") : "") + "/";
}

}  // namespace zumel
