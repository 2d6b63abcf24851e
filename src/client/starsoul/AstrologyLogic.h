// Drawing star souls by tier, and the automatic draw, which repeats the highest lit tier until the
// temporary bag is full or the gold runs short. An automatic draw belongs to the login: it goes on
// when the screen closes, and ends with the logout.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class WainLogic;

class AstrologyLogic : public Module {
 public:
  static constexpr double tickSeconds = 0.2;

  AstrologyLogic(Core& core, const WainLogic& souls) : Module(core), souls_(souls) {}

  void getWain(int tier) const;
  // Another press starts another draw beside the first, and each stops by itself.
  void autoDraw();
  // Asks for every slot, whether or not it holds a soul.
  void pickAll() const;
  void sellAll() const;

  // Says so when it is.
  bool isTempBagFull() const;
  bool isGoldEnough(int tier) const;
  std::optional<int> highestLitTier() const;

 private:
  void tick(Ticker& draw) const;

  const WainLogic& souls_;
  std::vector<Ticker*> draws_;
};

}  // namespace zumel
