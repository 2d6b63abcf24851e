/*
 * Builds a starting record in layers: fields with a value of their own, counters at zero, empty
 * containers, and two containers whose keys exist from the outset. Each call builds a new Value,
 * which belongs to the caller. Rules read these fields by the same names, so a key changed here
 * has to change there too.
 */
#include "server/standin/NewRecord.h"

namespace zumel::server {

Value newRecord() {
  Value record = Value::object({{"area", 1},
                                {"level", 1},
                                {"vigor", 100},
                                {"goalLevel", 1},
                                {"loginCount", 1},
                                {"sevenCount", 1},
                                {"bag_max", 80},
                                {"equip_max", 8},
                                {"pet_equip_max", 8},
                                {"gem_max", 80},
                                {"wain_max", 7},
                                {"wainBag_max", 16},
                                {"wainTemp_max", 12},
                                {"pet_wain_max", 7}});
  // Numbers that start from nothing, such as the exp that LevelRules adds to and the pe and ps
  // that PetRules counts up. A counter that starts at another value belongs in the object above.
  for (const char* counter :
       {"exp",        "vip",        "pay",        "money",         "gold",        "petMoney",
        "wainMoney",  "wainEnergy", "skillMoney", "dragonMoney",   "holyMoney",   "starEnergy",
        "pe",         "ps",         "questOpen",  "dailyQuestNum", "questScore",  "dragonNum",
        "activeUlti", "rideNum",    "rideExp",    "wainNum",       "appleNum",    "answerNum",
        "gs",         "ecNum",      "alive",      "aliveOpen",     "party",       "bhNum",
        "bhCount",    "bhBuyNum",   "bhHasGet",   "seatIndex",     "seatPT",      "seatST",
        "seatET",     "diamond",    "dailyTime",  "sevenReward",   "loginReward", "guild",
        "gexp",       "ladderAdd",  "ladderNum",  "ladderJL"}) {
    record.set(counter, 0);
  }
  // Maps that start without entries. An empty b_petExchange has no "normal" entry, which makes
  // PetRules::renewDraws fill the free draws even if the day matches.
  for (const char* container :
       {"b_bag",         "b_equip",   "b_petEquip", "b_gem",      "b_pet",      "b_battlePet",
        "b_petExchange", "b_petCo",   "b_quest",    "b_questLog", "b_guide",    "b_dungeon",
        "b_goal",        "b_skill",   "b_dragon",   "b_ulti",     "b_ride",     "b_train",
        "b_traint",      "b_trainp",  "b_trainpt",  "b_wainBtn",  "b_wainTemp", "b_wainBag",
        "b_wain",        "b_petWain", "b_star",     "b_alive",    "b_mystery",  "b_vip",
        "b_act",         "b_boss",    "b_bhEl",     "b_friend",   "b_gapply"}) {
    record.set(container, Value::object());
  }
  // Clients count on these keys being there from the start.
  record.set("b_activeSkill", Value::object({{"skill1", ""}, {"skill2", ""}, {"skill3", ""}}));
  record.set("b_holywar", Value::object({{"1", 0}, {"2", 0}, {"3", 0}, {"4", 0}, {"5", 0}}));
  return record;
}

}  // namespace zumel::server
