/*
 * Turns a request into one Value that holds the battlefield, the seed and two teams. Without PvP,
 * getEnemies() runs first, because the drawn wave also decides the battlefield, and every position
 * is then read from that field's row. Characters, pets and enemies all start from placed(), which
 * adds a random scatter, and are completed with skills and, for the player's side and its
 * opponents, properties. All chance comes from the one Random passed in, so the order of the calls
 * decides what each draw is used for.
 */
#include "battle/BattleEmu.h"

#include <algorithm>

#include "base/Log.h"
#include "base/MathUtil.h"
#include "base/Random.h"
#include "base/StringUtil.h"
#include "battle/BattleCopy.h"
#include "data/Content.h"
#include "rules/LearnSkillLogic.h"
#include "rules/Party.h"
#include "rules/property/PropertyLogic.h"

namespace zumel::battle {
namespace {

constexpr int waveSlots = 5;
// The full width of the scatter: a slot at 600 yields an x from 500 up to, but not including, 700.
constexpr double slotWidth = 200;
constexpr double petSpacing = 60;
// Frames between two decisions of a pet, or of a character that the computer plays.
constexpr int companionAiTime = 8;
const Id arena = "2";

Value battleProperty(const Property& property) {
  Value copy;
  makeBattleCopy([&](int id) { return property.getProp(id); },
                 [&](int id, double value) { copy.set(id, value); });
  return copy;
}

// A column "5|7" gives a list of two ids; a row without the column gives an empty list, not
// nothing.
Value skillsOf(const Row& row) {
  Value skills = Value::array();
  if (row.has("skillList")) {
    for (const Id& id : split(row.text("skillList"), "|")) skills.push(id);
  }
  return skills;
}

}  // namespace

// The requesting player must stay first, since getBattleFieldData() takes the level and side A
// from that place. Player 1 with group {1, 2} and list {2, 3} gives 1, 2, 3.
RawBattleFieldData getRawBattleFieldData(const Key& player, const std::vector<Key>& group,
                                         const std::vector<Key>& list, bool isPVP) {
  RawBattleFieldData request = getRawBattleFieldData_Mobile(player);
  auto& ids = request.charList;
  for (const auto* others : {&group, &list}) {
    for (const Key& other : *others) {
      if (std::ranges::find(ids, other.id()) == ids.end()) ids.push_back(other.id());
    }
  }
  for (const Id& id : ids) logPrint("BattleEmu.getRawBattleFieldData", id);
  request.isPVP = isPVP;
  request.isSolo = ids.size() == 1;
  return request;
}

RawBattleFieldData getRawBattleFieldData_Mobile(const Key& player) { return {{player.id()}}; }

std::optional<Value> BattleEmu::getBattleFieldData(const Key& key,
                                                   const RawBattleFieldData& request,
                                                   const FindPlayer& findPlayer) {
  // These are defaults: the wave replaces bfTempID, and the first player, if found, replaces the
  // level. The seed picks one of the 100 places in SimpleRandom's table.
  Value data = Value::object({{"bfInstID", key.id()},
                              {"bfTempID", arena},
                              {"isSolo", false},
                              {"level", 0},
                              {"seed", random_.between(1, 100)}});
  if (!request.dungeon.empty()) data.set("dungeon", request.dungeon);

  // Stays null against other players, and as set() removes a member that is set to nothing, team 2
  // then has no "enemies" at all.
  Value enemies;
  if (!request.isPVP) {
    const auto wave = getEnemies({request.enemyList});
    if (!wave || wave->enemies.empty()) return std::nullopt;
    enemies = wave->enemies;
    data.set("bfTempID", wave->bfTempID).set("eid", wave->eid);
  }
  const Row* field = content_.templates.get("BattleField", data["bfTempID"]);
  if (!field) return std::nullopt;

  Value::List sideA, sideB;
  for (size_t i = 0; i < request.charList.size(); ++i) {
    const PlayerRecord* player = findPlayer(request.charList[i]);
    if (!player) continue;
    if (i == 0) data.set("level", player->level());
    const bool onSideA = i == 0 || !request.isPVP;
    (onSideA ? sideA : sideB).push_back(characterRecord(*field, *player, onSideA));
  }
  data.set("team",
           Value::object({{"1", Value::object({{"charList", sideA}})},
                          {"2", Value::object({{"charList", sideB}}).set("enemies", enemies)}}));
  // Comes last so that a mark of the same name replaces what was set above, whole and not merged.
  for (const auto& [name, value] : request.extra.map()) data.set(name, value);
  return data;
}

std::optional<BattleEmu::Wave> BattleEmu::getEnemies(const std::vector<Id>& enemyLists,
                                                     const Id& battlefield) {
  if (enemyLists.empty()) return std::nullopt;
  const Template& templates = content_.templates;
  const int choice = random_.between(0, static_cast<int>(enemyLists.size()) - 1);
  const Row* list = templates.get("EnemyList", enemyLists[choice]);
  if (!list) return std::nullopt;
  const Row* field =
      templates.get("BattleField", battlefield.empty() ? list->text("battlefieldID") : battlefield);
  if (!field) return std::nullopt;

  Wave wave{{}, field->id(), list->id()};
  const auto add = [&](const Id& slot) {
    wave.enemies.push_back(enemyRecord(*field, list->text("foe" + slot), list->text("pos" + slot)));
  };
  IdMap<double> fillers;
  bool counted = true;  // The first slot without a count ends the fixed part of the wave.
  // With num1 = 2, num2 = 0 and num3 = 1, slot 1 is added twice and slot 2 ends the fixed part.
  // Slot 3 is then skipped, and is no filler either, because its count is not 0.
  for (int k = 1; k <= waveSlots; ++k) {
    const Id slot = std::to_string(k);
    const int count = list->integer("num" + slot);
    counted = counted && count > 0;
    for (int n = 0; counted && n < count; ++n) add(slot);
    // A slot that names a foe but has no count becomes a filler, drawn by the rate of its enemy's
    // row. A foe without a row cannot be drawn.
    if (count == 0 && list->has("foe" + slot)) {
      const Row* enemy = templates.get("Enemy", list->text("foe" + slot));
      if (enemy) fillers[slot] = enemy->number("rate");
    }
  }
  const int total = random_.between(list->integer("minNum"), list->integer("maxNum"));
  // The total only fills up and never cuts: four fixed enemies stay four when the total is 3. If
  // no slot can be drawn, the wave stays short, as the loop would otherwise never end.
  while (std::ssize(wave.enemies) < total) {
    const auto slot = MathUtil::randomIndex(random_, fillers);
    if (!slot) break;
    add(*slot);
  }
  return wave;
}

double BattleEmu::randomPos(double width) { return (random_.unit() - 0.5) * width; }

Value BattleEmu::placed(const Row& field, const Id& slot, int dir) {
  return Value::object({{"pos", slot},
                        {"posx", field.number("pos" + slot) + randomPos(slotWidth)},
                        {"posy", field.number("ground")},
                        {"dir", dir}});
}

// A foe without a row in "Enemy" still gets a record, but one without level and skills.
Value BattleEmu::enemyRecord(const Row& field, const Id& foe, const Id& slot) {
  Value record = placed(field, slot, -1).set("id", foe).set("num", 1);
  if (const Row* enemy = content_.templates.get("Enemy", foe)) {
    record.set("level", enemy->number("level")).set("skillList", skillsOf(*enemy));
    if (enemy->has("aiTime")) record.set("aiTime", enemy->number("aiTime"));
  }
  return record;
}

Value BattleEmu::characterRecord(const Row& field, const PlayerRecord& player, bool sideA) {
  // Drawn once and shared with the pets, so that they line up with their master's scattered x; a
  // second call would scatter them anew.
  const Value place = placed(field, sideA ? "2" : "4", sideA ? 1 : -1);
  Value pets = Value::array();
  for (const PartyMember& member : PetLogic::generateBattlePetData(player)) {
    if (member.isPet()) pets.push(petRecord(place, player, member.id, member.petIndex));
  }
  const Value property =
      battleProperty(PropertyLogic::getPlayerProperty(content_.templates, player));
  return Value(place)
      .set("aid", player.id())
      .set("team", sideA ? "1" : "2")
      .set("cls", player.text("job"))
      .set("level", player.level())
      .set("name", player.text("name"))
      .set("property", property)
      .set("rawProperty", property)
      .set("weaponRes", content_.resLogic().getWeaponRoot(player.data()))
      .set("skillList", skillList(player))
      .set("aiTime", companionAiTime)
      .set("pets", pets);
}

// Pets stand behind their master, against the facing: with the master at 500, the pet of index 2
// is at 380 if he faces right and at 620 if he faces left. The place comes by value, so one pet's
// changes do not reach the next.
Value BattleEmu::petRecord(Value place, const PlayerRecord& player, const Id& petId,
                           int petIndex) const {
  const Template& templates = content_.templates;
  if (const Row* pet = templates.get("Pet", petId)) place.set("skillList", skillsOf(*pet));
  return place.set("pid", petId)
      .set("masterID", player.id())
      .set("posx", place["posx"].number() - place["dir"].number() * petSpacing * petIndex)
      .set("aiTime", companionAiTime)
      .set("property",
           battleProperty(PropertyLogic::getBattlePetProperty(templates, player, petIndex)));
}

// What the skill pad offers.
Value BattleEmu::skillList(const PlayerRecord& player) const {
  Value skills = Value::array();
  const auto offer = [&](const Id& id) {
    if (!Row::isNull(id)) skills.push(id);
  };
  if (const Row* job = content_.templates.get("BattleClass", player.get("job"))) {
    offer(job->text("skillId"));
    offer(job->text("forward"));
  }
  const LearnSkillLogic learned(content_.templates, player);
  for (const Id& id : learned.getActiveSkillList()) offer(id);
  const std::optional<Id> ultimate = learned.getUltiId();
  offer(ultimate.value_or(""));
  // Whichever ultimate is active, the button casts the job's first.
  const Row* job = content_.templates.get("BattleClass", player.get("job"));
  // Adds the job's first ultimate beside the active one only when they differ, so that it is not
  // offered twice here.
  if (ultimate && job && job->text("dazhao1") != *ultimate) offer(job->text("dazhao1"));
  return skills;
}

}  // namespace zumel::battle
