/*
 * Registers named functions with a script engine in four groups: values and comparisons, reward
 * descriptions, progress, and readings of the player's growth. Each function gets its evaluated
 * arguments and the run's environment in a ScriptCall and reads the player record from there, not
 * from a stored one. Beside its return value it can note entries in call.info, a list that the
 * whole run shares. No name occurs in two groups, so their order does not matter.
 */
#include "rules/Vocabulary.h"

#include <algorithm>

#include "base/StringUtil.h"
#include "data/Template.h"
#include "rules/DailyQuestLogic.h"
#include "rules/DungeonLogic.h"
#include "rules/PlayerRecord.h"
#include "rules/QuestCount.h"
#include "rules/QuestLogic.h"
#include "rules/RideLogic.h"
#include "rules/script/ScriptEngine.h"

namespace zumel {
namespace {

constexpr int equipSlots = 8;
constexpr int wainSlots = 7;
constexpr int dailyBounties = 10;

// Turns an operand or count into a number, and into null when it cannot be read as one.
Value asNumber(const Value& value) {
  const auto number = value.toNumber();
  return number ? Value(*number) : Value();
}

Value compare(const ScriptCall& call) {
  const Value left = asNumber(call[0]), right = asNumber(call[2]);
  // What an operand has left stays, so that the list reads "level", ">=", 10.
  size_t position = 0;
  // With Player:get as the left operand of a run's first comparison, "level" is already noted at
  // position 0, so only ">=" and 10 are appended. With two literals, 5 and 3, the list is still
  // empty and all three tokens go in.
  for (const Value& token : {left, call[1], right}) {
    if (position == call.info.size()) call.info.push_back(token);
    ++position;
  }

  const std::string relation = call[1].text();
  // The ordering relations need a number on both sides and are false otherwise. Equality compares
  // the converted values without that test, and an unknown relation gives null.
  const bool numbers = left.isNumber() && right.isNumber();
  if (relation == "=") return left == right;
  if (relation == ">") return numbers && left.number() > right.number();
  if (relation == "<") return numbers && left.number() < right.number();
  if (relation == ">=") return numbers && left.number() >= right.number();
  if (relation == "<=") return numbers && left.number() <= right.number();
  return {};
}

// Date:time(hour|12, min|30)
Value timePoint(const ScriptCall& call) {
  Value point = Value::object();
  // "hour|12" and "min|30" give a map with hour 12 and min 30. An argument that does not split in
  // two is left out.
  for (const Value& pair : call.arguments.list()) {
    const auto parts = splitFirst(pair.text(), "|");
    if (parts.size() == 2) point.set(parts[0], asNumber(parts[1]));
  }
  return point;
}

Value dropEntry(const Value& id, const Value& count) {
  return Value().set("id", id).set("num", asNumber(count));
}

Value itemReward(const Value& id, const Value& count) {
  return dropEntry(id, count).set("type", "item");
}

// As an action this hands null back to the script, so a caller finds the reward in the run's info,
// as two entries in argument order.
void noteReward(const ScriptCall& call) { call.info.insert(call.info.end(), {call[0], call[1]}); }

// Slots count from 1 and one gap is enough to fail: with 8 slots wanted, entries 1 to 7 alone give
// false.
bool fillsSlots(const Value& container, int slots) {
  for (int slot = 1; slot <= slots; ++slot) {
    if (!container.has(slot)) return false;
  }
  return true;
}

double highestLevel(const Value& container) {
  double level = 0;
  for (const auto& [slot, entry] : container.map())
    level = std::max(level, entry["level"].number());
  return level;
}

size_t gemCount(const PlayerRecord& player) {
  size_t count = 0;
  for (const char* container : {"b_equip", "b_petEquip"}) {
    for (const auto& [slot, equip] : player.get(container).map()) count += equip["gems"].size();
  }
  return count;
}

// Among the numbers of a map, and of the maps in it.
bool holdsNonZero(const Value& value) {
  return value.number() != 0 ||
         std::ranges::any_of(value.map(), [](const auto& m) { return holdsNonZero(m.second); });
}

void defineValues(ScriptEngine& engine, const Template& templates) {
  engine.define("Common:compare", compare);
  engine.define("Date:time", timePoint);
  engine.define("String:format", [](const ScriptCall& call) {
    std::string text;
    for (const Value& part : call.arguments.list()) text += part.text();
    return text;
  });
  engine.define("Template:get", [&templates](const ScriptCall& call) {
    const Row* row = templates.get(call[0].text(), call[1]);
    return row && row->columns().contains(call[2].text()) ? Value(row->text(call[2].text()))
                                                          : Value();
  });
  engine.define("Player:get", [](const ScriptCall& call) {
    call.info.push_back(call[0]);
    return call.env.player.get(call[0].text());
  });
  engine.define("Player:notEmpty",
                [](const ScriptCall& call) { return call.env.player.get(call[0].text()) != ""; });
}

void defineRewards(ScriptEngine& engine) {
  engine.defineAction("Player:update", noteReward);
  engine.defineAction("Quest:update", noteReward);
  // Has no effect and notes nothing, but being defined it is not logged as missing. A later
  // definition of the same name replaces it.
  engine.defineAction("Player:set", [](const ScriptCall&) {});
  engine.define("Drop:item", [](const ScriptCall& call) { return dropEntry(call[0], call[1]); });
  engine.define("Item:add", [](const ScriptCall& call) { return itemReward(call[0], call[1]); });
  engine.define("Item:addJob", [](const ScriptCall& call) {
    const int job = call.env.player.integer("job");
    // The arguments are pairs of id and count by job: job 1 reads places 0 and 1, job 2 reads 2
    // and 3, job 3 reads 4 and 5. Any other job gives an item entry made from a null id and count.
    return job >= 1 && job <= 3 ? itemReward(call[2 * job - 2], call[2 * job - 1])
                                : itemReward({}, {});
  });
}

void defineProgress(ScriptEngine& engine, const Template& templates) {
  // The functions below copy this helper, because it is gone once defineProgress returns. The
  // copies still refer to the engine and the templates. A QuestLogic is built for each call, since
  // the player comes with the call.
  const auto quests = [&engine, &templates](const ScriptCall& call) {
    return QuestLogic(templates, engine, call.env.player);
  };
  engine.define("Quest:isComplete", [quests, &templates](const ScriptCall& call) {
    const Row* quest = templates.get("Quest", call[0]);
    // Noted before the check, so the name is there whether or not the quest is complete. An
    // unknown id notes nothing and gives false.
    if (quest) call.info.insert(call.info.end(), {"QuestScript.isComplete", quest->text("name")});
    return quest && quests(call).isCompleted(quest->id());
  });
  engine.define("Quest:getCount", [quests](const ScriptCall& call) {
    return QuestCount::getCount(quests(call), call.env.subject, call[0], call[1]);
  });
  engine.define("Quest:get", [quests](const ScriptCall& call) {
    const Value& field = quests(call).accepted(call.env.subject)[call[0]];
    // The engine drops null arguments. As the left operand of a comparison, a null here would let
    // the relation slide into the first place, while 0 keeps its own.
    return field.isNull() ? Value(0) : field;
  });
  engine.define("Ride:level", [&templates](const ScriptCall& call) {
    return RideLogic::getLevel(templates, call.env.player.number("rideExp"));
  });
  engine.define("Dungeon:clear", [&templates](const ScriptCall& call) {
    const Row* dungeon = templates.get("Dungeon", call[0]);
    if (dungeon) call.info.insert(call.info.end(), {"DungeonScript.clear", dungeon->text("name")});
    return dungeon && DungeonLogic(templates, call.env.player).isClear(dungeon->id());
  });
}

void defineGrowth(ScriptEngine& engine) {
  using Player = const PlayerRecord&;
  // Fits a reader of the record to the engine's signature. The reader is copied into the
  // registered function, and script arguments are ignored.
  const auto define = [&](const char* name, std::function<Value(Player)> read) {
    engine.define(name, [read](const ScriptCall& call) { return read(call.env.player); });
  };
  const auto positive = [](const char* field) {
    return [field](Player p) { return p.number(field) > 0; };
  };
  const auto filled = [](const char* container) {
    return [container](Player p) { return p.get(container).size() > 0; };
  };

  define("Apple:isUsed", positive("appleNum"));
  // True while the difference is below the limit: 12 and 3 leave 9, which passes, while 13 and 3
  // leave 10, which does not.
  define("BH:hasUsed",
         [](Player p) { return p.number("bhNum") - p.number("bhBuyNum") < dailyBounties; });
  define("Equip:hasEquip", filled("b_equip"));
  define("Equip:equipAll", [](Player p) { return fillsSlots(p.get("b_equip"), equipSlots); });
  define("Equip:maxSLevel", [](Player p) { return highestLevel(p.get("b_equip")); });
  define("Equip:hasCreate", [](Player p) { return p.number("ecNum") != 0; });
  define("Equip:hasGem", [](Player p) { return gemCount(p) > 0; });
  define("Equip:gemNum", gemCount);
  define("Holywar:isUsed", [](Player p) {
    return std::ranges::any_of(p.get("b_holywar").map(),
                               [](const auto& track) { return track.second.number() > 0; });
  });
  // The sum over all tracks, whatever the name suggests.
  define("Holywar:maxTLevel", [](Player p) {
    double sum = 0;
    for (const auto& [track, level] : p.get("b_holywar").map()) sum += level.number();
    return sum;
  });
  define("Pet:hasPet", filled("b_pet"));
  define("Pet:hasBattlePet", filled("b_battlePet"));
  define("Pet:maxSLevel", [](Player p) { return highestLevel(p.get("b_pet")); });
  define("Pet:employed", positive("pe"));
  define("Pet:uplevel", positive("ps"));
  define("Quest:dailyOnce",
         [](Player p) { return p.number("dailyQuestNum") < DailyQuestLogic::maxQuests; });
  define("Ride:isUsed", positive("rideExp"));
  define("Skill:hasSkill", filled("b_skill"));
  define("Skill:hasUlti", filled("b_ulti"));
  define("Train:isUsed", [](Player p) {
    return holdsNonZero(p.get("b_train")) || holdsNonZero(p.get("b_trainp"));
  });
  define("Wain:isUsed", positive("wainNum"));
  define("Wain:hasWain",
         [](Player p) { return p.get("b_wain").size() + p.get("b_petWain").size() > 0; });
  define("Wain:equipAll", [](Player p) { return fillsSlots(p.get("b_wain"), wainSlots); });

  engine.define("Skill:skillNumLevel", [](const ScriptCall& call) {
    // The first argument is the number of skills wanted, the second the level each must reach.
    // With (3, 10), skills at 12, 10 and 9 count as two, so the result is false.
    const auto reached = [&](const auto& skill) {
      return skill.second["level"].number() >= call[1].number();
    };
    return std::ranges::count_if(call.env.player.get("b_skill").map(), reached) >=
           call[0].integer();
  });
}

}  // namespace

void defineVocabulary(ScriptEngine& engine, const Template& templates) {
  defineValues(engine, templates);
  defineRewards(engine);
  defineProgress(engine, templates);
  defineGrowth(engine);
}

}  // namespace zumel
