// A draw card of the recruiting screen: the free draws that are left today, or the time until the
// next free one, what a draw costs, and the button that draws.
#pragma once

#include "client/core/Module.h"
#include "client/pet/EventNames.h"
#include "client/pet/GuideSteps.h"
#include "net/rpc/Pet.h"
#include "rules/PetDraws.h"

namespace zumel {

class Button;
class Label;
class PriceTag;

class PetExchangeItem : public NodeOf<PetExchangeItem>, public Module {
 public:
  // `index` counts the cards from 1, in the order of PetDraws::kinds.
  PetExchangeItem(Core& core, int index, std::function<void()> callback);

  const PetDraw& type() const { return draw_; }
  Button& exchangeBtn() const { return *exchangeBtn_; }
  // Redraws the card from the record.
  void setData();
  // "1天01:01:01", or "00:00:59" below a day.
  static std::string getTime(double seconds);

 private:
  void tick();
  void showSuperFree();

  const PetDraw& draw_;
  Label *label_, *times_;
  PriceTag* money_;
  Button* exchangeBtn_;
  Ticker& countdown_;
};

}  // namespace zumel
