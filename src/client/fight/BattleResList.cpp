/*
 * Lists the resource files that one battle needs, without duplicates among those of its fighters.
 * First both teams are walked, and the Lister notes their folders and the keys of the actions they
 * may use. Only then does takeList turn folders into files, because a character's actions are
 * filtered by keys that any fighter may still add. The layers of the backdrop are appended last.
 */
#include "client/fight/BattleResList.h"

#include <algorithm>
#include <set>

#include "base/StringUtil.h"
#include "battle/BattleConfig.h"
#include "client/world/MapService.h"
#include "data/BattleObjUtil.h"
#include "data/Content.h"
#include "data/PathConfig.h"

namespace zumel {
namespace {

const std::string itemRoot = battle::BattleConfig::getItemRoot();

class Lister {
 public:
  explicit Lister(const Content& content) : content_(content) {}

  void noteCharacter(const Value& character) {
    for (const Value& id : character["skillList"].list()) noteSkill(id);
    for (const Value& pet : character["pets"].list()) {
      noteFolder(others_, content_.resLogic().getPetResPack(pet["pid"]));
    }
    const Row* job = content_.templates.get("BattleClass", character["cls"]);
    // Without a class row the character's skills and pets still count, but it has no folder of its
    // own to list.
    if (!job) return;
    for (std::string& key : split(job->text("resList"), ",")) usedKeys_.insert(std::move(key));
    // These two columns name skills that belong to the class itself, so they are noted even when
    // the character's skillList lacks them.
    for (const char* column : {"dazhao1", "forward"}) {
      if (job->has(column)) noteSkill(job->text(column));
    }
    const std::string root = PathConfig::getCharRoot(job->id());
    // The character's own weapon takes the place of the class's default one.
    const bool armed = character.has("weaponRes");
    noteFolder(characters_, content_.resLogic().getResPack(
                                root, armed ? character["weaponRes"].text() : job->text("wRes")));
  }

  void noteEnemy(const Key& id) {
    const Row* enemy = content_.templates.get("Enemy", id);
    const Row* creature = enemy ? content_.templates.get("Creature", enemy->text("cid")) : nullptr;
    if (!creature) return;
    noteFolder(others_, content_.resLogic().getResPack(
                            battle::BattleConfig::getMonsterRoot(creature->text("res"))));
  }

  // Moves the list out and leaves the Lister spent, so it is called once, after everything has
  // been noted.
  BattleResList takeList() && {
    for (const ResPack& pack : others_) {
      // Pets and enemies are listed with all their actions, and their weapon files are looked for
      // in their own folder.
      for (const auto& [name, files] : pack.resConfig->actions) add(pack, pack.resRoot, files);
      addItems(pack);
    }
    // A character has many more actions than one battle can use.
    for (const ResPack& pack : characters_) {
      addItems(pack);
      for (const auto& [name, files] : pack.resConfig->actions) {
        // An action is recognised by its body file alone; one without a body is passed over, even
        // if it has a weapon or an effect. The keys are pooled, so a skill noted for one character
        // also admits a matching action of another.
        if (files.body.empty() || !usedKeys_.contains(BattleObjUtil::getKey(files.body))) continue;
        add(pack, pack.weaponFolder(), files);
      }
    }
    return std::move(list_);
  }

 private:
  void noteSkill(const Key& id) {
    if (const Row* skill = content_.templates.get("Skill", id))
      usedKeys_.insert(skill->text("res"));
  }

  static void noteFolder(std::vector<ResPack>& folders, ResPack pack) {
    const bool known = std::ranges::find(folders, pack.resRoot, &ResPack::resRoot) != folders.end();
    // Folders are compared by resRoot, so ten enemies of one kind are listed once. A pack without
    // a config is dropped here, which is why takeList and addItems may use resConfig unchecked.
    if (pack.resConfig && !known) folders.push_back(std::move(pack));
  }

  void addItems(const ResPack& pack) {
    if (pack.resConfig->itemList.empty()) return;
    const FolderConfig* items = content_.battleRes().getConfig(itemRoot);
    for (const std::string& name : pack.resConfig->itemList) {
      // Items live in a folder of their own, with its own config; a name that it lacks, or a
      // missing config, adds nothing.
      if (const ActionFiles* files = items ? items->find(name) : nullptr) {
        add(itemRoot, files->body);
        add(itemRoot, files->effect);
      }
    }
  }

  void add(const ResPack& pack, const std::string& weaponFolder, const ActionFiles& files) {
    add(pack.resRoot, files.body);
    add(weaponFolder, files.weapon);
    add(pack.resRoot, files.effect);
  }

  void add(const std::string& folder, const std::string& file) {
    // An action need not have all three files, and an empty name would otherwise yield a path made
    // from the folder alone.
    if (file.empty()) return;
    std::string path = BattleObjUtil::getKey(folder + file) + PathConfig::resFormat;
    // Files keep the order in which they were first met.
    if (std::ranges::find(list_, path) == list_.end()) list_.push_back(std::move(path));
  }

  const Content& content_;
  std::set<std::string> usedKeys_;
  std::vector<ResPack> characters_, others_;
  BattleResList list_;
};

}  // namespace

BattleResList getBattleResList(const Content& content, const Value& battleData) {
  Lister lister(content);
  for (const char* side : {"1", "2"}) {
    const Value& team = battleData["team"][side];
    for (const Value& character : team["charList"].list()) lister.noteCharacter(character);
    for (const Value& enemy : team["enemies"].list()) lister.noteEnemy(enemy["id"]);
  }
  BattleResList list = std::move(lister).takeList();

  // An unknown battlefield leaves the fighters' files as the whole list.
  if (const Row* field = content.templates.get("BattleField", battleData["bfTempID"])) {
    std::ranges::move(
        MapService::getMultiLayerResList(content.files, "res/scene/" + field->text("root"),
                                         field->integer("layerNum")),
        std::back_inserter(list));
  }
  return list;
}

}  // namespace zumel
