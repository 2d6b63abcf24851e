// The timed activities. What the client shows it works out alike from rules/Activities.h; what it
// leaves unsaid is the stand-in's own:
//
// Days. Each day's allowances are counted by the server's local date, and renewed at the first
// entry or request of a new day.
//
// Quiz. A run reports its right answers and its time in seconds; the time is held between 1/60 s
// for each right answer and 100 s, the most that ten questions can take. It counts if the window
// of "activity1" is open, or was two minutes before, when the run may have begun.
//
// Training seats. The 32 seats are a table of their own, stored with the request that changes
// them. A seat is taken for six hours, with a guard of five minutes; seizing a seat whose guard
// has run out ends its holder's period there, so that the holder may claim what it earned. A holder
// who is online is told at once; one who is away finds it in his record when he comes back. A
// claim pays the experience of the period up to its end or to now, and frees the seat.
//
// The banquet is open by the window of "activity13", once a day, and gives 20 vigour.
//
// Golden apples. A shake costs the price of its band and pays the client's gold; ten shakes, from
// VIP 2, are as many single ones as the day's tries and the diamonds allow, and at least one.
//
// Bounties. Each day, by the server's local date, a player has 10 challenges, and 0 of the buys
// that the VIP table's row "bh" allows; a buy costs 20 diamonds and gives one challenge. The three
// targets are drawn from "Bh" with these weights by colour: 1: 40, 2: 30, 3: 18, 4: 9, 5: 3, and
// stay from day to day. A challenge takes one of the day's and opens a fight against the row
// "bh" + el of "EnemyList". A win that the server's replay bears out pays the card's gold and pet
// money, counts in bhCount and draws a new target for the slot; a lost fight leaves the target
// where it was. Giving a target up draws a new one for free. Every third win of a day puts a gift
// in bhHasGet, and bhGet opens one for 100 pet money.
#pragma once

#include "rules/Activities.h"
#include "rules/script/ScriptEngine.h"
#include "server/standin/BattleRules.h"
#include "server/world/RecordTable.h"
#include "server/world/Rules.h"

namespace zumel::server {

class ActivityRules : public Rules {
 public:
  explicit ActivityRules(World& world);

 private:
  void renewDay(Player& player) const;
  // By the server's local calendar, now or so many seconds ago.
  bool isActTime(const Player& player, const Id& activityId, std::time_t ago = 0) const;
  void gameDoAnswer(Player& player, int count, double seconds) const;
  // Answers whether a shake was made.
  bool shake(Player& player) const;
  Value drawTarget() const;
  int bountySlot(const Player& player, const std::string& slot) const;
  void bhEnter(Player& player, const std::string& slot) const;
  void bhGiveUp(Player& player, const std::string& slot) const;
  void bhBuy(Player& player) const;
  void bhGet(Player& player) const;

  void bhWon(Player& player, const Value& battleData, Value::List& rewards) const;

  void getSeat(Player& player, const std::string& seat) const;
  void getSeatReward(Player& player) const;
  void sendSeats(const Value::List& changes) const;
  // Brings the record of one who comes back up to what befell his seat meanwhile.
  void returnToSeat(Player& player) const;
  static void endPeriod(Player& holder, double moment);

  ScriptEngine scripts_;
  BountyTargets targets_{templates()};
  // Its own, so that drawing targets changes no other feature's draws.
  mutable Random random_;
  // By seat number: {name, holder: {id, name, job, endTime, proTime} while it is held, ended:
  // {player: moment} for holders who lost it while they were away}.
  mutable RecordTable seats_{world(), "seats"};
};

}  // namespace zumel::server
