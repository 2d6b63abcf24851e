/*
 * Handles a single request, the training of the mount. The handler rolls for a double gain,
 * train() checks the conditions and takes the price, and only then is the experience added and
 * reported. A refusal in train() therefore leaves no experience behind and sends no message from
 * here.
 */
#include "server/standin/RideRules.h"

#include <map>

#include "net/rpc/Mount.h"
#include "rules/RideLogic.h"
#include "rules/VipLogic.h"

namespace zumel::server {
namespace {

struct Training {
  const char* currency;
  double price;
  double exp;
};

// As the rules dialog tells them.
const std::map<std::string, Training, std::less<>> trainings{
    {"1", {"gold", 50000, 20}}, {"2", {"money", 50, 50}}, {"3", {"money", 500, 500}}};

constexpr double critChance = 0.2;

}  // namespace

RideRules::RideRules(World& world) : Rules(world) {
  on(RPC::trainRide, [this](Player& player, const std::string& trainType) {
    const bool crit = this->world().random.unit() < critChance;
    // Only the gain is doubled, not the price: type 2 costs 50 and gives 50, or 100 on a double.
    const double exp = train(player, trainType) * (crit ? 2 : 1);
    player.add("rideExp", exp);
    if (crit) player.send(RPC::onRideCrit);
    player.send(RPC::onRideTrain, exp);
  });
}

double RideRules::train(Player& player, const std::string& trainType) const {
  const auto training = trainings.find(trainType);
  require(training != trainings.end());
  const double rideExp = player.record().number("rideExp");
  // The level is tested before the gain is added, so the last training may carry the experience
  // past what the top level needs.
  require(RideLogic::getLevel(templates(), rideExp) < RideLogic::maxLevel, "420");

  const auto& [currency, price, exp] = training->second;
  // Only type 1 is counted against the VIP allowance in rideNum; with an allowance of 3, a count
  // of 2 passes and 3 is refused.
  if (trainType == "1") {
    const double allowed = VipLogic::getLevelValue(templates(), player.record(), "ride");
    require(player.record().number("rideNum") < allowed);
    player.add("rideNum", 1);
  }
  // The string_view makes this a comparison of text; two plain char pointers would be compared by
  // address.
  require(player.hasEnoughProp(price, currency), currency == std::string_view("gold") ? "6" : "7");
  player.add(currency, -price);
  return exp;
}

}  // namespace zumel::server
