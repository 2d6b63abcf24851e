/*
 * Drives a scripted client through record changes and checks the property sets that a
 * PropertyManager keeps for the player and the fielded pets. One test compares them with sets that
 * PropertyLogic computes from the whole record; the other checks which change events a push
 * raises. Both read their results straight after a push, so the manager has to follow the record
 * within that call.
 */
#include "client/character/PropertyManager.h"

#include <gmock/gmock.h>

#include "client/character/EventNames.h"
#include "clients/TestClient.h"
#include "rules/property/PropertyLogic.h"
#include "support/Fixtures.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Value thing(const Value& id, int level = 0) {
  return Value::object({{"id", id}, {"level", level}});
}

// The scene comes first, so the manager is built on a record that already has pet 3 in party slot
// 2. Declared after the client, the manager is also destroyed before it. It is optional so that a
// test can drop it.
struct PropertyManagerTest : testing::Test {
  PropertyManagerTest() {
    client.enterScene(Value::object({{"b_battlePet", Value::object({{"2", thing("3")}})}}));
    properties.emplace(client.core());
  }

  test::ScriptedClient client;
  std::optional<PropertyManager> properties;
};

TEST_F(PropertyManagerTest, SetsKeptCurrentEqualSetsBuiltAfresh) {
  const Template& templates = test::sampleContent().templates;
  Random random(11);
  // The table must have rows: the index is drawn up to size() - 1, which wraps around for an empty
  // one.
  const auto anyId = [&](std::string_view table) {
    const auto& rows = templates.getTemplate(table);
    return rows[random.between(0, rows.size() - 1)]->id();
  };
  // Of the draws 0 to 3 only 0 gives the empty Value, so about one push in four clears its slot
  // instead of filling it.
  const auto mostly = [&](const Value& value) { return random.between(0, 3) ? value : Value(); };
  const auto equip = [&] {
    const Value gems = Value().set(random.between(1, 4), mostly(thing(anyId("Gem"))));
    return mostly(thing(anyId("Equip"), random.between(0, 9)).set("gems", gems));
  };
  const auto soul = [&] { return mostly(thing(anyId("Wain"), random.between(1, 12))); };
  const auto training = [&] {
    return mostly(Value::object({{"112", random.between(0, 99)}, {"211", random.between(0, 9)}}));
  };
  const auto slot = [&] { return random.between(1, 10); };
  const auto petKey = [&] { return PartySlot{random.between(1, 3), slot()}.key(); };

  // Each entry makes one change and draws its slots, ids and values when it is called, not when
  // the table is built. Swaps work on whatever earlier rounds left in the slots, empty ones
  // included.
  const std::function<void()> pushes[] = {
      [&] { client.push("b_equip", slot(), equip()); },
      [&] { client.push("b_petEquip", petKey(), equip()); },
      [&] { client.receive("swap", "equip", slot(), "petEquip", petKey()); },
      [&] { client.push("b_wain", slot(), soul()); },
      [&] { client.push("b_petWain", petKey(), soul()); },
      [&] { client.receive("swap", "wain", slot(), "wainBag", slot()); },
      [&] { client.push("b_train", training()); },
      [&] { client.push("b_trainp", anyId("Pet"), training()); },
      [&] { client.push("rideExp", client.player().number("rideExp") + random.between(0, 900)); },
      [&] { client.push("b_holywar", random.between(1, 5), random.between(0, 10)); },
      [&] { client.push("b_petCo", anyId("PetCollect"), 1); },
      [&] { client.push("b_pet", anyId("Pet"), Value().set("level", random.between(1, 30))); },
      [&] {
        // A pet that is already fielded is not placed again; the round clears one of the two slots
        // instead, and not necessarily that pet's own. So no pet stands in both slots at once.
        const Id petId = anyId("Pet");
        const bool fielded = PetLogic::isBattlePet(client.player(), petId);
        client.push("b_battlePet", random.between(1, 2), fielded ? Value() : thing(petId));
      },
  };
  for (int round = 0; round < 1500; ++round) {
    pushes[random.between(0, std::size(pushes) - 1)]();
    // The members are listed anew from the record in each round, since a push to b_battlePet may
    // have added or removed one.
    for (const PartyMember& member : PetLogic::generateBattlePetData(client.player())) {
      const Property fresh =
          member.isPet()
              ? PropertyLogic::getBattlePetProperty(templates, client.player(), member.petIndex)
              : PropertyLogic::getPlayerProperty(templates, client.player());
      for (const auto& [id, value] : fresh.values()) {
        // The assertion ends the test at the first mismatch, because later rounds build on the
        // same kept sets and would only repeat it. The message gives the round that brought it
        // about.
        ASSERT_NEAR(properties->find(member)->innerProp(id), value, 1e-9)
            << "property " << id << " of slot " << member.petIndex << " in round " << round;
      }
    }
  }
}

TEST_F(PropertyManagerTest, OnlyWhatChangesASetIsAnnounced) {
  properties.reset();  // The login's own is then the only one.
  std::vector<std::string_view> raised;
  std::vector<Subscription> listeners;
  for (const auto name : {EventConfig::PropChange, EventConfig::PetPropChange}) {
    // The name is captured by copy because the loop variable ends with each pass, while the
    // callback runs later.
    listeners.push_back(client.core().events.add(name, [&, name] { raised.push_back(name); }));
  }
  const auto after = [&](const auto&... change) {
    client.push(change...);
    // Taking the list also empties it, so each expectation sees the events of its own push alone.
    return std::exchange(raised, {});
  };

  EXPECT_THAT(after("b_equip", 1, thing("111")), ElementsAre("PetPropChange"));
  EXPECT_THAT(after("b_petEquip", 57, thing("701")), ElementsAre("PropChange"));
  EXPECT_THAT(after("b_petWain", 3, thing("2001", 1)), ElementsAre("PetPropChange"));
  EXPECT_THAT(after("b_pet", 3, thing("3", 2)), ElementsAre("PetPropChange"));
  EXPECT_THAT(after("rideExp", 100), ElementsAre("PropChange"));
  // The step from 100 to 101 changes the record but no property, and so nothing is announced.
  EXPECT_THAT(after("rideExp", 101), IsEmpty());
  // Slot 2 held nothing, so clearing it leaves the set as it was.
  EXPECT_THAT(after("b_equip", 2, Value()), IsEmpty());
  EXPECT_THAT(after("b_trainp", 1, Value().set("211", 5)), IsEmpty()) << "not in the party";
  // This takes out the pet that the fixture fielded; losing a whole set counts as a change too.
  EXPECT_THAT(after("b_battlePet", 2, Value()), ElementsAre("PetPropChange"));
}

}  // namespace
}  // namespace zumel
