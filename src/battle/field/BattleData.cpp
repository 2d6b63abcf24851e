/*
 * Turns the battle message into the ObjectData records from which the field builds its fighters.
 * The Reader walks side A and then side B, and each kind of fighter starts from the shared
 * fighter() and adds what is its own. A failed check at any depth throws a Refusal, which ends the
 * whole reading, so no half-read battle gets out. The result points into the rows of the design
 * tables and is of use only as long as they are there.
 */
#include "battle/field/BattleData.h"

#include "base/Log.h"
#include "battle/ai/AIManager.h"
#include "battle/design/BattleDesign.h"
#include "battle/design/EnemyLogic.h"
#include "data/PathConfig.h"
#include "data/ResLogic.h"

namespace zumel::battle {
namespace {

// Which characters the computer plays.
enum class ControlType { Ally = 1, Both, None };

// Of fighters, and of one fighter's properties or skills. Every enemy gets its own copy of the
// properties of its kind, so without a limit a short message could fill the memory.
constexpr size_t maxEntries = 1000;

// Stays within this file: BattleData::read catches it and returns nothing. Other exceptions pass
// through that catch.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void checkCount(size_t count, std::string_view what) {
  // Exactly 1000 entries pass; 1001 are refused.
  if (count > maxEntries) throw Refusal(fmt::format("too many {}", what));
}

std::map<int, double> readProperties(const Value& map) {
  checkCount(map.size(), "properties");
  std::map<int, double> properties;
  // The keys come as text. If two of them convert to the same number, the later one overwrites the
  // earlier.
  for (const auto& [id, value] : map.map()) properties[Value(id).integer()] = value.number();
  return properties;
}

// Holds only references, so it is made and used within a single expression, while its arguments
// are still alive.
class Reader {
 public:
  Reader(const Value& message, const Id& ownId, const BattleDesign& design)
      : message_(message), ownId_(ownId), design_(design) {}

  BattleData read() const {
    BattleData data{.bfInstID = message_["bfInstID"],
                    .bfTempID = message_["bfTempID"],
                    .field = &require("BattleField", message_["bfTempID"]),
                    .seed = message_["seed"].integer(1),
                    .dungeon = message_["dungeon"].text()};
    const auto add = [&](ObjectData object) {
      data.objects.push_back(std::move(object));
      // Checked after every addition, so the 1001st fighter stops the reading instead of a long
      // list being read to its end.
      checkCount(data.objects.size(), "fighters");
    };
    for (const Side side : {Side::A, Side::B}) {
      const Value& team = message_["team"][static_cast<int>(side)];
      for (const Value& record : team["enemies"].list()) add(enemy(record, side));
      for (const Value& record : team["charList"].list()) {
        add(character(record, side));
        // Pets follow their character because the field looks up a pet's master at the moment the
        // pet enters. A master that comes later in the list would not be found.
        for (const Value& each : record["pets"].list()) add(pet(each, side));
      }
      // A battle is judged when someone falls, so one against nobody would never end.
      if (data.objects.empty() || data.objects.back().team != side) {
        throw Refusal("a side is absent");
      }
    }
    // The field uses its current player in every running frame without a null check, so a battle
    // without one must not pass.
    if (std::ranges::none_of(data.objects, &ObjectData::isOwn)) {
      throw Refusal("the own character is absent");
    }
    return data;
  }

 private:
  const Row& require(std::string_view table, const Key& id) const {
    if (const Row* row = design_.templates().get(table, id)) return *row;
    throw Refusal(fmt::format("{} has no row {}", table, id.id()));
  }

  static ObjectData fighter(const Value& record, Group group, Side side, const Row& row) {
    const bool isChar = group == Group::Char;
    ObjectData data{.group = group,
                    .team = side,
                    .id = isChar ? record["aid"].text() : row.id(),
                    .posx = record["posx"].number(),
                    .posy = record["posy"].number(),
                    .dir = record["dir"].number() < 0 ? -1 : 1,
                    .viewScale = row.number(isChar ? "scale" : "view"),
                    .dataScale = row.number(isChar ? "scale" : "data"),
                    .row = &row,
                    .property = readProperties(record["property"])};
    checkCount(record["skillList"].size(), "skills");
    for (const Value& id : record["skillList"].list()) data.skillList.push_back(id.text());
    // Left empty when the message has none, which differs from 0: the recovery after an attack
    // asks only whether a value is there.
    if (record.has("aiTime")) data.aiTime = record["aiTime"].integer();
    return data;
  }

  ObjectData character(const Value& record, Side side) const {
    const Row& job = require("BattleClass", record["cls"]);
    ObjectData data = fighter(record, Group::Char, side, job);
    data.resRoot = PathConfig::getCharRoot(job.id());
    data.name = record["name"].text();
    data.weaponRoot = record.has("weaponRes") ? record["weaponRes"].text() : job.text("wRes");
    data.isOwn = data.id == ownId_;
    data.jumpCost = job.number("jumpCost");
    data.defCost = job.number("defCost");
    data.itemUse = job.text("itemUse");
    const auto control = static_cast<ControlType>(message_["controlType"].integer());
    // With control type 1 every character but the own one gets an AI, with 3 the own one gets it
    // too, and with 2 or any other number nobody does. isOwn must be set before this.
    if (control == ControlType::None || (control == ControlType::Ally && !data.isOwn)) {
      data.ai = AIManager::petAI;
    }
    return data;
  }

  ObjectData pet(const Value& record, Side side) const {
    ObjectData data = fighter(record, Group::Pet, side, require("Pet", record["pid"]));
    data.resRoot = ResLogic(design_.templates(), design_.index()).getPetRoot(data.id);
    data.ai = AIManager::petAI;
    data.masterID = record["masterID"].text();
    return data;
  }

  ObjectData enemy(const Value& record, Side side) const {
    const Row& row = require("Enemy", record["id"]);
    ObjectData data = fighter(record, Group::Monster, side, row);
    data.creature = &require("Creature", row.text("cid"));
    data.resRoot = BattleConfig::getMonsterRoot(data.creature->text("res"));
    // Replaces what fighter() read from the record. The list is keyed by the row's id, so all
    // enemies of one kind get the same values.
    data.property = readProperties(message_["propList"][data.id]);
    if (data.id != "0") data.ai = row.text("ai");
    data.level = record["level"].number();
    data.isBoss = EnemyLogic::isBoss(design_.templates(), data.id);
    return data;
  }

  const Value& message_;
  const Id& ownId_;
  const BattleDesign& design_;
};

}  // namespace

std::optional<BattleData> BattleData::read(const Value& message, const Key& ownId,
                                           const BattleDesign& design) {
  try {
    return Reader(message, ownId.id(), design).read();
  } catch (const Refusal& refusal) {
    logPrint("battle data refused:", refusal.what());
    return std::nullopt;
  }
}

}  // namespace zumel::battle
