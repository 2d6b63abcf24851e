#include "client/fight/BattleResList.h"

#include <algorithm>
#include <set>

#include "base/StringUtil.h"
#include "battle/BattleConfig.h"
#include "battle/ai/AIManager.h"
#include "client/world/MapService.h"
#include "data/BattleObjUtil.h"
#include "data/Content.h"
#include "data/PathConfig.h"
#include "data/Xml.h"

namespace zumel {
namespace {

const std::string itemRoot(battle::BattleConfig::itemRoot);
const std::string monsterRoot(battle::BattleConfig::monsterRoot);

// The animations of the item folder that a fight can play, by the name of their action: those of
// the skills that its figures have, of what those skills shoot, and of their hits. Skills, their
// hits, scripts and buffs name one another by id in any column, and each is followed to what it
// names; a text that happens to be some row's id only adds to what is read ahead. The buffs are all
// followed, since the fight gives some of them by itself.
class PlayedEffects {
 public:
  explicit PlayedEffects(const Template& templates) : templates_(templates) {
    for (const Row* buff : templates.getTemplate("Buff")) visit(buff->id());
  }

  void visit(const std::string& id) {
    if (Row::isNull(id) || !seen_.insert(id).second) return;
    for (const std::string_view table : tables) {
      const Row* row = templates_.find(table, id);
      if (!row) continue;
      if (table == "Skill") names_.insert(row->text("res"));
      if (table == "SubSkill") names_.insert(row->text("hitEffect"));
      for (const auto& [column, text] : row->columns()) {
        if (column == "id") continue;
        for (const std::string& part : split(text, "|")) visit(part);
      }
    }
  }

  bool contains(const std::string& name) const { return names_.contains(name); }

 private:
  static constexpr std::string_view tables[] = {"Skill", "SubSkill", "BattleScript", "Buff"};

  const Template& templates_;
  std::set<std::string> seen_, names_;
};

class Lister {
 public:
  explicit Lister(const Content& content) : content_(content) {
    // Which steers the pets, and the characters that no player steers.
    noteTree(battle::AIManager::petAI);
  }

  void noteCharacter(const Value& character) {
    for (const Value& id : character["skillList"].list()) noteSkill(id);
    for (const Value& pet : character["pets"].list()) {
      noteFolder(others_, content_.resLogic().getPetResPack(pet["pid"]));
      noteSkills(pet["skillList"]);
    }
    const Row* job = content_.templates.get("BattleClass", character["cls"]);
    if (!job) return;
    for (std::string& key : split(job->text("resList"), ",")) usedKeys_.insert(std::move(key));
    for (const char* column : {"dazhao1", "forward"}) {
      if (job->has(column)) noteSkill(job->text(column));
    }
    for (const char* column : {"skillId", "itemUse", "dazhao2", "dazhao3", "dazhao4"}) {
      plays_.visit(job->text(column));
    }
    const std::string root = PathConfig::jobFolder(job->id());
    const bool armed = character.has("weaponRes");
    noteFolder(characters_, content_.resLogic().getResPack(
                                root, armed ? character["weaponRes"].text() : job->text("wRes")));
  }

  void noteEnemy(const Key& id) {
    const Row* enemy = content_.templates.get("Enemy", id);
    const Row* creature = enemy ? content_.templates.get("Creature", enemy->text("cid")) : nullptr;
    if (!creature) return;
    const std::string root = monsterRoot + creature->text("res") + "/";
    noteFolder(others_, content_.resLogic().getResPack(root));
    for (const std::string& skill : split(creature->text("StandSkill"), "|")) plays_.visit(skill);
    if (enemy->has("ai")) noteTree(enemy->text("ai"));
  }

  // A behaviour tree casts the skills that it names, whether or not the figure's list has them:
  // an attack's skill is its first argument, whatever that argument is called.
  void noteTree(const std::string& name) {
    if (!trees_.insert(name).second) return;
    const auto tree = loadXml(content_.files, "res/AI/Battle/" + name + ".xml");
    if (!tree) return;
    for (const pugi::xpath_node& skill :
         tree->select_nodes("//skill | //node[op = 'attack']/params/*[1]")) {
      plays_.visit(skill.node().text().get());
    }
  }

  void noteSkills(const Value& skillList) {
    for (const Value& id : skillList.list()) plays_.visit(id.text());
  }

  BattleResList takeList() && {
    for (const ResPack& pack : others_) {
      for (const auto& [name, files] : pack.resConfig->actions) add(pack, pack.resRoot, files);
      addItems(pack);
    }
    // A character has many more actions and effects than one battle can use.
    for (const ResPack& pack : characters_) {
      addItems(pack, &plays_);
      for (const auto& [name, files] : pack.resConfig->actions) {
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
    plays_.visit(id.id());
  }

  static void noteFolder(std::vector<ResPack>& folders, ResPack pack) {
    const bool known = std::ranges::find(folders, pack.resRoot, &ResPack::resRoot) != folders.end();
    if (pack.resConfig && !known) folders.push_back(std::move(pack));
  }

  // Of a character's items only those that the fight's skills can play: the others are all of his
  // job's, most of which his skill pad does not hold.
  void addItems(const ResPack& pack, const PlayedEffects* playable = nullptr) {
    if (pack.resConfig->itemList.empty()) return;
    const FolderConfig* items = content_.battleRes().getConfig(itemRoot);
    for (const std::string& name : pack.resConfig->itemList) {
      if (playable && !playable->contains(name)) continue;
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
    if (file.empty()) return;
    std::string path = BattleObjUtil::getKey(folder + file) + PathConfig::resFormat;
    if (std::ranges::find(list_, path) == list_.end()) list_.push_back(std::move(path));
  }

  const Content& content_;
  PlayedEffects plays_{content_.templates};
  std::set<std::string> usedKeys_, trees_;
  std::vector<ResPack> characters_, others_;
  BattleResList list_;
};

}  // namespace

BattleResList getBattleResList(const Content& content, const Value& battleData) {
  Lister lister(content);
  for (const char* side : {"1", "2"}) {
    const Value& team = battleData["team"][side];
    for (const Value& character : team["charList"].list()) lister.noteCharacter(character);
    for (const Value& enemy : team["enemies"].list()) {
      lister.noteSkills(enemy["skillList"]);
      lister.noteEnemy(enemy["id"]);
    }
  }
  BattleResList list = std::move(lister).takeList();

  if (const Row* field = content.templates.get("BattleField", battleData["bfTempID"])) {
    std::ranges::move(
        MapService::getMultiLayerResList(content.files, "res/scene/" + field->text("root"),
                                         field->integer("layerNum")),
        std::back_inserter(list));
  }
  return list;
}

}  // namespace zumel
