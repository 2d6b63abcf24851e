/*
 * Keeps the ladder of characters in places_, with placeOf_ as its reverse, and runs the daily
 * tries, the challenges and the reward by place. The two are loaded from the ladderPlace notes at
 * the start, and later changes must touch both, after keepPlaces. sendLadder offers opponents and
 * notes the place of each; challenge accepts those alone and starts the battle; settle, called
 * when it has been fought, trades the places if the note still holds.
 */
#include "server/standin/LadderRules.h"

#include <algorithm>
#include <ranges>

#include "base/Clock.h"
#include "base/TimeUtil.h"
#include "net/rpc/Ladder.h"
#include "rules/LadderTerms.h"
#include "server/battle/BattleEntrance.h"
#include "server/standin/BattleRules.h"
#include "server/standin/NewRecord.h"
#include "server/standin/Roster.h"
#include "server/util/ObjectUtil.h"
#include "server/world/PlayerStore.h"

namespace zumel::server {
namespace {

constexpr const char* placeNote = "ladderPlace";
// offerNote holds the places last shown to the player, dayNote the time of the last renewal.
constexpr const char* offerNote = "ladderOffer";
constexpr const char* dayNote = "ladderDay";
constexpr const char* restingNote = "resting";
constexpr int claimable = 0, claimed = 1;
constexpr int renewalCheckSeconds = 60;

struct Resting {
  const char* name;
  int job, level, gear;  // `gear` is the tier of what they wear, 1 to 4.
};
// From the top of the ladder down.
constexpr Resting resting[LadderRules::restingCharacters] = {
    {"石破天", 1, 24, 4}, {"星月", 3, 21, 4}, {"苍狼", 1, 18, 3},  {"云游客", 3, 15, 3},
    {"铁壁", 1, 12, 2},   {"小蛮", 3, 9, 2},  {"林间客", 1, 6, 1}, {"红衣剑", 1, 3, 1}};

// A weapon of the job and the helmet, gloves and armour of the tier, the better strengthened the
// higher the place, so that no two stand equal on the board of power.
Value restingGear(const Resting& character, int place) {
  const auto piece = [](int id, int level) {
    return Value::object(
        {{"id", std::to_string(id)}, {"num", 1}, {"level", level}, {"gems", Value::object()}});
  };
  // Falls with the place: of the eight, the first gets 7 and the last 0.
  const int strengthened = LadderRules::restingCharacters - place;
  // The weapon's id is made of job and tier: job 3 with gear 4 gives 134, where the tier's helmet
  // is 204.
  return Value::object({{"1", piece(100 + 10 * character.job + character.gear, strengthened)},
                        {"2", piece(200 + character.gear, 0)},
                        {"3", piece(300 + character.gear, 0)},
                        {"4", piece(400 + character.gear, 0)}});
}

}  // namespace

LadderRules::LadderRules(World& world, bool restingCharacters) : Rules(world) {
  // Seeding comes before loadPlaces, which would otherwise miss the new characters; and placeOf_
  // must be filled before players enter, or one with a place would join again.
  if (restingCharacters) seedRestingCharacters();
  roster_.emplace(world);
  loadPlaces();
  when(world.created, [this](Player& player) { join(player); });
  when(world.entering, [this](Player& player) {
    if (!placeOf(player.id())) join(player);
    renew(player);
  });
  // Catches the change of day for those who stay online past midnight.
  every(renewalCheckSeconds, [this](Player& player) { renew(player); });
  when(rules<BattleRules>().arenaFought,
       [this](Player& player, const Value& data, battle::BattleResult result) {
         settle(player, data, result);
       });

  on(
      RPC::getLadderData, [this](Player& player) { sendLadder(player); }, lookInterval);
  on(RPC::ladderChallenge, [this](Player& player, const Id& id) { challenge(player, id); });
  on(RPC::ladderBuy, [this](Player& player) { buy(player); });
  on(RPC::getLadderJL, [this](Player& player) { claim(player); });
}

// Places count from 1, so 0 stands for no place at all.
int LadderRules::placeOf(const Id& id) const {
  const auto found = placeOf_.find(id);
  return found == placeOf_.end() ? 0 : found->second;
}

std::vector<Id> LadderRules::topPlaces(size_t count) const {
  return {places_.begin(), places_.begin() + std::min(count, places_.size())};
}

Value LadderRules::summary(const Id& id) {
  const Value* found = roster_->summary(id);
  if (!found) return {};
  return Value(*found).set("rank", placeOf(id));
}

std::optional<PlayerStore::Account> LadderRules::stored(const Id& id) const {
  auto account = world().host.store.findById(id);
  if (!account || account->record.isNull()) return std::nullopt;
  return account;
}

// Their accounts have no password that any login could match.
void LadderRules::seedRestingCharacters() {
  PlayerStore& store = world().host.store;
  const auto accounts = store.characters();
  // One resting character in the store is enough to skip this, so a restart does not add them
  // again.
  if (std::ranges::any_of(accounts,
                          [](const auto& each) { return each.notes[restingNote].truthy(); }))
    return;
  store.atomically([&] {
    int place = 0;
    for (const Resting& character : resting) {
      const PlayerStore::Account account = store.add("resting " + std::to_string(++place), "");
      Value record = newRecord();
      record.set("id", account.id).set("name", character.name).set("job", character.job);
      record.set("level", character.level).set("b_equip", restingGear(character, place));
      store.save(record, Value::object({{restingNote, true}, {placeNote, place}}));
    }
  });
}

// Places are kept in the characters' notes; a character without one joins at the end.
void LadderRules::loadPlaces() {
  std::vector<std::pair<double, Id>> placed;
  for (const PlayerStore::Account& account : world().host.store.characters()) {
    // A missing note reads as 1e9 and so sorts behind the real places; equal ones go by id.
    const double place = account.notes[placeNote].number(1e9);
    placed.emplace_back(place, account.id);
  }
  std::ranges::stable_sort(placed);
  for (const auto& [place, id] : placed) {
    places_.push_back(id);
    // Places are numbered anew, which closes gaps: notes of 1, 2 and 5 become 1, 2 and 3 in
    // memory.
    placeOf_[id] = static_cast<int>(places_.size());
  }
}

void LadderRules::join(Player& player) {
  // Must come before the push, so that a failed transaction takes the newcomer off again.
  keepPlaces();
  places_.push_back(player.id());
  placeOf_[player.id()] = static_cast<int>(places_.size());
  player.setNote(placeNote, static_cast<int>(places_.size()));
}

void LadderRules::renew(Player& player) const {
  if (isSameDay(static_cast<std::time_t>(player.note(dayNote).number()), now())) return;
  player.setNote(dayNote, now());
  // Set, not added, so tries left over or bought the day before do not carry on; with ladderAdd at
  // 0 the price starts again too.
  player.set("ladderNum", triesPerDay);
  player.set("ladderAdd", 0);
  player.set("ladderJL", claimable);
}

// The four places above the player's own, or the best four but his own near the top.
void LadderRules::sendLadder(Player& player) {
  const int own = placeOf(player.id());
  Value::List opponents;
  Value offer = Value::object();
  // With four opponents, place 10 gives 6 to 9; place 2 starts at 1, leaves itself out and gives
  // 1, 3, 4 and 5.
  const int first = std::max(1, own - opponentCount);
  for (int place = first; place < first + opponentCount + 1; ++place) {
    if (place == own || place > static_cast<int>(places_.size())) continue;
    if (static_cast<int>(opponents.size()) == opponentCount) break;
    const Id& id = places_[place - 1];
    if (Value card = summary(id); !card.isNull()) {
      opponents.push_back(std::move(card));
      offer.set(id, place);
    }
  }
  player.setNote(offerNote, offer);
  player.send(RPC::onLadderRank, own);
  player.send(RPC::onLadderData, opponents);
}

void LadderRules::challenge(Player& player, const Id& opponent) {
  require(player.record().number("ladderNum") > 0, "701");
  // An id that sendLadder did not offer has no entry here, so the client cannot pick an opponent
  // of its own choice.
  const Value& offered = player.note(offerNote)[opponent];
  require(!offered.isNull());
  // Someone else may have taken that place meanwhile: the player sees how it stands now.
  if (offered.integer() != placeOf(opponent)) return sendLadder(player);

  IdMap<PlayerRecord> absent;
  if (!world().getPlayerById(opponent)) {
    auto account = stored(opponent);
    require(account.has_value());
    absent.emplace(opponent, PlayerRecord(std::move(account->record)));
  }
  // The try is spent at the start, whether the fight is won or lost.
  player.add("ladderNum", -1);
  auto request = battle::getRawBattleFieldData(player.id(), {}, {opponent}, true);
  request.isSolo = true;
  rules<BattleEntrance>().enterBattle(player, request, absent);
}

void LadderRules::buy(Player& player) const {
  // The price depends on the tries bought since the last renewal, so it is read before ladderAdd
  // goes up.
  const double price = LadderTerms::priceAfter(templates(), player.record().integer("ladderAdd"));
  require(player.hasEnoughProp(price, "money"), "7");
  player.add("money", -price);
  player.add("ladderAdd", 1);
  player.add("ladderNum", 1);
}

void LadderRules::claim(Player& player) const {
  require(player.record().get("ladderJL") == Value(claimable), "c5");
  // The place at the moment of claiming counts, not that at the day's start; a place without a
  // reward leaves ladderJL claimable.
  const auto reward = LadderTerms::rewardOf(templates(), placeOf(player.id()));
  require(reward.has_value());
  player.add("gold", reward->gold);
  player.add("holyMoney", reward->holy);
  player.set("ladderJL", claimed);
}

// A win takes the opponent's place, and he steps down to the winner's, if he was above.
void LadderRules::settle(Player& player, const Value& battleData, battle::BattleResult result) {
  if (result != battle::BattleResult::Win) return;
  Id opponent;
  for (const Value& side : battleData["team"].map() | std::views::values) {
    for (const Value& character : side["charList"].list()) {
      if (character["aid"].text() != player.id()) opponent = character["aid"].text();
    }
  }
  // Both are read before setPlace changes them. A player at 9 who beats 6 goes to 6 and the loser
  // to 9; beating someone lower moves nobody.
  const int own = placeOf(player.id()), theirs = placeOf(opponent);
  // A place that changed hands during the fight is no longer the one that was fought for.
  if (!theirs || theirs > own || player.note(offerNote)[opponent].integer() != theirs) return;
  setPlace(player.id(), theirs);
  setPlace(opponent, own);
  player.send(RPC::onLadderRank, theirs);
}

// The places are put back if the transaction fails, and one who is offline has his stored with it.
void LadderRules::setPlace(const Id& id, int place) {
  keepPlaces();
  places_[place - 1] = id;
  placeOf_[id] = place;
  if (Player* online = world().getPlayerById(id)) return online->setNote(placeNote, place);
  world().join(
      &placeOf_.at(id),
      [this, id] {
        if (auto account = stored(id)) {
          // placeOf is asked when this runs, so what is stored is the place held by then, and not
          // one passed in earlier.
          account->notes.set(placeNote, placeOf(id));
          world().host.store.save(account->record, account->notes);
        }
      },
      [] {});
}

void LadderRules::keepPlaces() {
  // The copies are captured as this is called, which is why it has to precede the change; the last
  // callback moves them back.
  world().join(
      &places_, [] {},
      [this, places = places_, placeOf = placeOf_]() mutable {
        places_ = std::move(places);
        placeOf_ = std::move(placeOf);
      });
}

}  // namespace zumel::server
