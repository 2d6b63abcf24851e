/*
 * Runs the daily activities: the quiz, the party, shaking for gold, the bounties and the seats.
 * The constructor ties requests and events to the methods. Counters and bounty cards live in each
 * player's record, while the seats are one table shared by all, so a player's record and the table
 * must be brought together again when he returns. Requests that use up a daily counter call
 * renewDay first, so that yesterday's count does not decide. A bounty leaves through bhEnter to
 * BattleRules and comes back through activityFought to bhWon.
 */
#include "server/standin/ActivityRules.h"

#include <algorithm>
#include <cmath>

#include "base/Clock.h"
#include "base/MathUtil.h"
#include "base/TimeUtil.h"
#include "net/rpc/Apple.h"
#include "net/rpc/Banquet.h"
#include "net/rpc/BountyHunter.h"
#include "net/rpc/Quiz.h"
#include "net/rpc/Record.h"
#include "net/rpc/Seat.h"
#include "rules/Activities.h"
#include "rules/ActivityTimes.h"
#include "rules/VipLogic.h"
#include "rules/Vocabulary.h"
#include "server/standin/LevelRules.h"

namespace zumel::server {
namespace {

constexpr const char* activityDay = "activityDay";
constexpr int renewalCheckSeconds = 60;
constexpr int challengesPerDay = 10;
constexpr double partyVigor = 20;
constexpr std::time_t quizGraceSeconds = 120;
constexpr double seatSeconds = 6 * 3600, seatGuardSeconds = 300;
constexpr int bountySlots = 3;
constexpr double buyPrice = 20;
constexpr int winsPerGift = 3;
constexpr double giftPetMoney = 100;
constexpr const char* bountyKind = "bh";
// Weights by the target's color; a target of a color that is not listed here is never drawn.
const IdMap<double> colorWeights{{"1", 40}, {"2", 30}, {"3", 18}, {"4", 9}, {"5", 3}};

}  // namespace

// The draws are seeded from the host's clock, so they depend on the second at which the server
// starts.
ActivityRules::ActivityRules(World& world)
    : Rules(world), random_(static_cast<uint64_t>(world.host.clock.seconds())) {
  defineVocabulary(scripts_, templates());
  when(world.entering, [this](Player& player) {
    renewDay(player);
    returnToSeat(player);
  });
  // For players who stay online past midnight: their counters start over within about a minute.
  every(renewalCheckSeconds, [this](Player& player) { renewDay(player); });
  // Someone who has just reached the paying level gets his bounty cards at once, without waiting
  // for the next check.
  when(rules<LevelRules>().levelledUp, [this](Player& player) { renewDay(player); });

  on(RPC::gameDoAnswer,
     [this](Player& player, int count, double seconds) { gameDoAnswer(player, count, seconds); });
  on(RPC::getSeatData, [this](Player& player) {
    Value all = Value::object();
    for (const auto& [seat, entry] : seats_.records()) {
      if (entry.has("holder")) all.set(seat, Value::object({{"data", entry["holder"]}}));
    }
    player.send(RPC::onSeatData, all);
  });
  on(RPC::getSeat, [this](Player& player, const std::string& seat) { getSeat(player, seat); });
  on(RPC::getSeatReward, [this](Player& player) { getSeatReward(player); });
  on(RPC::getParty, [this](Player& player) {
    renewDay(player);
    require(isActTime(player, "activity13"));
    // 1 marks the party as taken, until renewDay sets it back to 0.
    require(player.record().integer("party") != 1, "16");
    player.set("party", 1);
    player.add("vigor", partyVigor);
  });
  on(RPC::appleGold, [this](Player& player) {
    renewDay(player);
    require(
        player.record().integer("appleNum") < AppleLogic::allowance(templates(), player.record()),
        "c6");
    // The allowance has been checked already, so a shake that fails here fails for want of money.
    require(shake(player), "7");
  });
  on(RPC::appleGoldMulti, [this](Player& player) {
    renewDay(player);
    require(player.record().integer("vip") > 1);
    require(
        player.record().integer("appleNum") < AppleLogic::allowance(templates(), player.record()),
        "c6");
    require(shake(player), "7");
    // The work is done in the condition: after the first shake up to nine more, ten in all.
    // Running out of shakes or money now ends the loop without an error, so with three left, three
    // are made and kept.
    for (int more = 1; more < 10 && shake(player); ++more) {
    }
  });
  on(RPC::bhEnter, [this](Player& player, const std::string& slot) { bhEnter(player, slot); });
  on(RPC::bhGiveUp, [this](Player& player, const std::string& slot) { bhGiveUp(player, slot); });
  on(RPC::bhBuy, [this](Player& player) { bhBuy(player); });
  when(rules<BattleRules>().activityFought,
       [this](Player& player, const Value& data, const BattleRules::Fought& fought, Value&,
              Value::List& rewards) {
         // A fight that is not won pays nothing and leaves the card in its slot, but the try was
         // spent in bhEnter.
         if (data["activity"] == bountyKind && fought.result == battle::BattleResult::Win)
           bhWon(player, data, rewards);
       });
  on(RPC::bhGet, [this](Player& player) { bhGet(player); });
}

// Bounties are offered from the level at which they pay, and the counters start over each day.
void ActivityRules::renewDay(Player& player) const {
  if (!isSameDay(static_cast<std::time_t>(player.note(activityDay).number()), now())) {
    player.setNote(activityDay, static_cast<double>(now()));
    // bhHasGet is not among these, so a gift that was earned but not fetched lasts into the next
    // day. bhCount is, so two wins today do not count towards a gift tomorrow.
    player.set("answerNum", 0);
    player.set("appleNum", 0);
    player.set("party", 0);
    player.set("bhNum", challengesPerDay);
    player.set("bhBuyNum", 0);
    player.set("bhCount", 0);
  }
  if (player.record().level() < BountyLogic::payingLevel) return;
  // Only empty slots are filled: a card stays over the days until it is won or given up.
  for (int slot = 1; slot <= bountySlots; ++slot) {
    if (!player.record().get("b_bhEl")[slot].has("el")) player.set("b_bhEl", slot, drawTarget());
  }
}

// Asks about the moment that lies `ago` seconds back. If an activity ends at 20:00, then at
// 20:01:30 with 120 seconds the question is about 19:59:30, and the answer is still yes.
bool ActivityRules::isActTime(const Player& player, const Id& activityId, std::time_t ago) const {
  const ActivityTimes times(templates(), scripts_, player.record());
  return times.isActTime(activityId, localTime(now() - ago));
}

void ActivityRules::gameDoAnswer(Player& player, int count, double seconds) const {
  renewDay(player);
  require(count >= 0 && count <= QuizLogic::maxQuestion);
  // Count and time come from the client. Each answer needs at least a sixtieth of a second, so six
  // need 0.1, and a time that is not a number fails both comparisons.
  require(seconds >= count / 60.0 && seconds <= 100);
  // The second question lets in a result that arrives up to two minutes after the quiz has closed.
  require(isActTime(player, "activity1") || isActTime(player, "activity1", quizGraceSeconds));
  require(player.record().number("answerNum") < QuizLogic::runsPerDay, "c20");
  player.add("answerNum", 1);
  player.add("gold", QuizLogic::coins(player.record().level(), count, seconds));
}

// Answers false, with nothing changed, when the day's allowance is used up or the money is short.
// appleNum is both the count against the allowance and what the next price depends on.
bool ActivityRules::shake(Player& player) const {
  const int used = player.record().integer("appleNum");
  const double price = AppleLogic::price(templates(), used);
  if (used >= AppleLogic::allowance(templates(), player.record())) return false;
  if (!player.hasEnoughProp(price, "money")) return false;
  player.add("money", -price);
  player.add("appleNum", 1);
  player.add("gold", AppleLogic::getGold(player.record().level()));
  return true;
}

// The weight belongs to each target, not to the color as a whole: two targets of color "1" and one
// of color "5" weigh 40, 40 and 3, so a color with more targets comes up more often.
Value ActivityRules::drawTarget() const {
  IdMap<double> weights;
  for (const auto& [el, target] : targets_.all()) {
    const auto weight = colorWeights.find(target->text("color"));
    if (weight != colorWeights.end()) weights[el] = weight->second;
  }
  const auto el = MathUtil::randomIndex(random_, weights);
  require(el.has_value());
  return Value::object({{"el", *el}});
}

int ActivityRules::bountySlot(const Player& player, const std::string& slot) const {
  // Only a single character from "1" to "3" passes: "2" gives 2, while an empty text or "12" gives
  // 0 and is refused.
  const int index = slot.size() == 1 ? slot[0] - '0' : 0;
  require(index >= 1 && index <= bountySlots);
  require(player.record().get("b_bhEl")[index].has("el"));
  return index;
}

void ActivityRules::bhEnter(Player& player, const std::string& slot) const {
  renewDay(player);
  require(player.record().level() >= BountyLogic::payingLevel, "10");
  const int index = bountySlot(player, slot);
  require(player.record().number("bhNum") > 0, "17");
  const Value el = player.record().get("b_bhEl")[index]["el"];
  // Both rows are checked before the try is spent, so a card that cannot be fought costs nothing.
  // A target "7" needs the enemy list "bh7".
  required(targets_.find(el.text()));
  const Id enemies = "bh" + el.text();
  required(templates().find("EnemyList", enemies));
  player.add("bhNum", -1);
  // The slot and the card travel with the battle, and bhWon reads them from its data.
  rules<BattleRules>().enterActivity(player, bountyKind, enemies,
                                     Value::object({{"bhSlot", index}, {"bhEl", el}}));
}

// The card is paid as it was when the fight began, if it is still in its slot.
void ActivityRules::bhWon(Player& player, const Value& battleData, Value::List& rewards) const {
  const int index = battleData["bhSlot"].integer();
  const Value& el = battleData["bhEl"];
  // The card may have been given up during the fight, and another one now lies in the slot.
  if (player.record().get("b_bhEl")[index]["el"] != el) return;
  const Row* target = targets_.find(el.text());
  if (!target) return;
  const int level = player.record().level();
  const double gold = BountyLogic::getGold(level, target->text("color"));
  player.add("gold", gold);
  player.add("petMoney", BountyLogic::getPetMoney(level, target->text("color")));
  player.add("bhCount", 1);
  // The win is counted first, so the third makes 3 % 3 = 0 and earns a gift, and a count of 0
  // never does.
  if (player.record().integer("bhCount") % winsPerGift == 0) player.add("bhHasGet", 1);
  player.set("b_bhEl", index, drawTarget());
  rewards.push_back(Value::object({{"type", "gold"}, {"value", gold}}));
}

// Costs neither a try nor money. The draw is from all targets, so the same card can come back.
void ActivityRules::bhGiveUp(Player& player, const std::string& slot) const {
  player.set("b_bhEl", bountySlot(player, slot), drawTarget());
}

void ActivityRules::bhBuy(Player& player) const {
  renewDay(player);
  require(player.record().level() >= BountyLogic::payingLevel, "10");
  const double limit = VipLogic::getLevelValue(templates(), player.record(), "bh");
  require(player.record().number("bhBuyNum") < limit, "15");
  require(player.hasEnoughProp(buyPrice, "money"), "7");
  player.add("money", -buyPrice);
  player.add("bhBuyNum", 1);
  // renewDay sets bhNum to ten whatever is left, so a bought try does not outlast the day.
  player.add("bhNum", 1);
}

// Hands out one gift for each request; bhWon adds them.
void ActivityRules::bhGet(Player& player) const {
  require(player.record().number("bhHasGet") > 0, "16");
  player.add("bhHasGet", -1);
  player.add("petMoney", giftPetMoney);
}

void ActivityRules::getSeat(Player& player, const std::string& seat) const {
  const int number = Value(seat).integer();
  // The text itself is the key in the table, so it must be spelled just as the number is: "07"
  // would otherwise name a second entry for seat 7.
  require(number >= 1 && number <= SeatGrades::seats && std::to_string(number) == seat);
  const PlayerRecord& record = player.record();
  // A player holds one seat at a time, and must claim the reward of the old one, even if he has
  // lost it, before he takes another.
  require(record.text("seatIndex").empty() || record.text("seatIndex") == "0", "c101");
  const double moment = static_cast<double>(now());
  const Value* found = seats_.find(seat);
  // When former holders lost the seat while they were away, by their ids. It is carried over,
  // because the entry is replaced whole below.
  Value ended = found && (*found)["ended"].isMap() ? (*found)["ended"] : Value::object();
  if (const Value holder = found ? (*found)["holder"] : Value(); !holder.isNull()) {
    // A seat can be taken once its guard or its period is over: taken at 1000, it is guarded until
    // 1300 and runs until 22600.
    require(moment >= holder["proTime"].number() || moment >= holder["endTime"].number(), "801");
    const Id holderId = holder["id"].text();
    // A holder who is online has his period cut now. For one who is away the moment is noted, and
    // returnToSeat cuts it when he enters.
    if (Player* other = world().getPlayerById(holderId)) {
      if (other->record().text("seatIndex") == seat) endPeriod(*other, moment);
    } else {
      ended.set(holderId, moment);
    }
  }
  const Value holder = Value::object({{"id", player.id()},
                                      {"name", record.text("name")},
                                      {"job", record.text("job")},
                                      {"endTime", moment + seatSeconds},
                                      {"proTime", moment + seatGuardSeconds}});
  seats_.change(seat) = Value::object({{"name", seat}, {"holder", holder}, {"ended", ended}});
  player.set("seatST", moment);
  player.set("seatET", moment + seatSeconds);
  player.set("seatPT", moment + seatGuardSeconds);
  player.set("seatIndex", seat);
  sendSeats({Value::object({{"index", seat}, {"data", holder}})});
}

// Every field that the seat box watches goes out, changed or not, so that it is drawn anew.
void ActivityRules::endPeriod(Player& holder, double moment) {
  const PlayerRecord& record = holder.record();
  // The new values are worked out before any is set. If a seat with seatET 22600 and seatPT 1300
  // is lost at 5000, seatET becomes 5000, and seatPT stays 1300 but is sent all the same.
  const std::pair<const char*, Value> fields[] = {
      {"seatET", std::min(record.number("seatET"), moment)},
      {"seatPT", std::min(record.number("seatPT"), moment)},
      {"seatIndex", record.get("seatIndex")}};
  for (const auto& [field, value] : fields) {
    if (record.get(field) == value)
      holder.send(RPC::onDataChange, field, value);
    else
      holder.set(field, value);
  }
}

// Settles what became of the player's seat while he was away. If he still holds it, nothing
// changes.
void ActivityRules::returnToSeat(Player& player) const {
  const PlayerRecord& record = player.record();
  const std::string seat = record.text("seatIndex");
  if (seat.empty() || seat == "0") return;
  const Value* found = seats_.find(seat);
  const Value holder = found ? (*found)["holder"] : Value();
  if (holder["id"].text() == player.id()) return;
  // The end can only move earlier: to the noted loss or, without a note, to when the present
  // holder sat down, which is his endTime less six hours, so 30600 gives 9000.
  double end = record.number("seatET");
  if (const Value lost = found ? (*found)["ended"][player.id()] : Value(); !lost.isNull()) {
    end = std::min(end, lost.number());
    Value& entry = seats_.change(seat);
    // The note has done its work, since seatET keeps the result from here on.
    entry.set("ended", Value(entry["ended"]).set(player.id(), Value()));
  } else if (holder.isNull()) {
    // A seat that his record names but that the table does not: it was taken before the seats
    // were stored. It is his again for what is left of his period.
    if (end > static_cast<double>(now())) {
      seats_.change(seat) =
          Value::object({{"name", seat},
                         {"holder", Value::object({{"id", player.id()},
                                                   {"name", record.text("name")},
                                                   {"job", record.text("job")},
                                                   {"endTime", end},
                                                   {"proTime", record.number("seatPT")}})},
                         {"ended", Value::object()}});
    }
    return;
  } else {
    // Another took it, and when he lost it is not known: at the latest when the other sat down.
    end = std::min(end, holder["endTime"].number() - seatSeconds);
  }
  player.set("seatET", end);
  // The guard must not outlast the period.
  if (record.number("seatPT") > end) player.set("seatPT", end);
}

// Paid once: the claim leaves the seat.
void ActivityRules::getSeatReward(Player& player) const {
  const std::string seat = player.record().text("seatIndex");
  require(!seat.empty() && seat != "0");
  // Time counts up to the claim or the end of the period, whichever is earlier: claimed at 30000
  // with seatET 22600, it counts to 22600.
  const double end = std::min(static_cast<double>(now()), player.record().number("seatET"));
  const double exp = SeatGrades::getExp(templates(), player.record(), end);
  player.set("seatIndex", "0");
  player.set("seatET", end);
  if (exp > 0) rules<LevelRules>().gainExp(player, exp);
  const Value* found = seats_.find(seat);
  // One who lost his seat is paid too, but the table is left alone, because the seat is someone
  // else's by now.
  if (found && (*found)["holder"]["id"].text() == player.id()) {
    seats_.change(seat).set("holder", Value());
    // A change without data tells the clients that the seat has no holder.
    sendSeats({Value::object({{"index", seat}})});
  }
}

// Goes to every player present, and carries only the seats that changed; the whole table is the
// answer to getSeatData.
void ActivityRules::sendSeats(const Value::List& changes) const {
  for (Player* each : world().players()) each->send(RPC::onSeat, changes);
}

}  // namespace zumel::server
