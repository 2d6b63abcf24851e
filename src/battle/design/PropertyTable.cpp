/*
 * Reads the property rows into a list and builds an index from id to row over it. A row's slot is
 * its place in that list, so slots run without gaps however sparse the ids are. The ids that
 * modify a property come from the fixed list below, matched by the property's name.
 */
#include "battle/design/PropertyTable.h"

#include "battle/Named.h"
#include "data/Template.h"

namespace zumel::battle {
namespace {

constexpr int maxId = 65535;

// The ids of the two properties that modify a third. "Att" has {212, 211}: a raw value of 100 with
// 0.1 in 212 and 5 in 211 counts as 100 x 1.1 + 5 = 115.
struct Derivation {
  int percentage, flat;
};

// clang-format off
constexpr Named<Derivation> derivations[] = {
    {"HpMax", {113, 112}},       {"MpMax", {123, 122}},      {"Pleech", {1202, 1201}},
    {"Att", {212, 211}},         {"Def", {222, 221}},        {"Mag", {232, 231}},
    {"Mad", {242, 241}},         {"Fire", {512, 511}},       {"Ice", {522, 521}},
    {"Wind", {532, 531}},        {"Earth", {542, 541}},      {"Thunder", {552, 551}},
    {"SpeedRun", {312, 311}},    {"EpRecover", {135, 134}},  {"EpRecParam", {138, 137}},
    {"LieTime", {314, 313}},     {"HurtTime", {316, 315}},   {"DownTime", {319, 318}},
    {"BeBeatParam", {615, 614}}, {"BeFlyParam", {625, 624}}, {"BeatParam", {653, 652}},
    {"FlyParam", {663, 662}},

    {"EpMax", {0, 132}},         {"CpMax", {0, 142}},        {"Hit", {0, 251}},
    {"Dodge", {0, 261}},         {"Crit", {0, 271}},         {"Cdr", {0, 281}},
    {"BeStoneResist", {0, 412}}, {"Stone", {0, 414}},        {"BeSleepResist", {0, 422}},
    {"Sleep", {0, 424}},         {"BeDizzyResist", {0, 432}}, {"Dizzy", {0, 434}},
    {"BeChaosResist", {0, 442}}, {"Chaos", {0, 444}},        {"FireResist", {0, 514}},
    {"IceResist", {0, 524}},     {"WindResist", {0, 534}},   {"EarthResist", {0, 544}},
    {"ThunderResist", {0, 554}}, {"BeBeatHurt", {0, 613}},   {"BeFlyHurt", {0, 623}},

    {"Beat", {651, 0}},          {"Fly", {661, 0}},
};
// clang-format on

}  // namespace

PropertyTable::PropertyTable(const Template& templates) {
  for (const Row* row : templates.getTemplate("Property")) {
    const int id = row->integer("id");
    // Bounds the index, which grows to the highest id. A skipped row uses up no slot.
    if (id <= 0 || id > maxId) continue;
    const Derivation* derivation = findNamed(derivations, row->text("name"));
    rows_.push_back({.id = id,
                     .slot = rows_.size(),
                     .name = row->text("name"),
                     .percentage = derivation ? derivation->percentage : 0,
                     .flat = derivation ? derivation->flat : 0,
                     .hasMax = row->has("hasMax"),
                     .maxProp = row->integer("maxProp"),
                     .max = row->number("max")});
    if (row->has("hasMin")) rows_.back().min = row->number("min");
  }
  // Only once the list is complete, since push_back may move the rows and leave earlier pointers
  // dangling. Ids without a row stay null; of two rows with one id, the later is found.
  for (const PropertyRow& row : rows_) {
    if (row.id >= std::ssize(byId_)) byId_.resize(row.id + 1);
    byId_[row.id] = &row;
  }
}

}  // namespace zumel::battle
