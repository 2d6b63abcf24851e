/*
 * Builds the status plate and ties each of its texts and bars to the events that change it. The
 * binding runs through follow, which draws the value at once and again on each event. The refresh
 * functions read the current record and ignore the event's own value, so it does not matter which
 * event calls them.
 */
#include "client/hud/Portrait.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"
#include "client/character/EventNames.h"
#include "client/character/PropertyManager.h"
#include "client/core/EventNames.h"
#include "client/core/Platform.h"
#include "client/hud/MenuRow.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "engine/TouchLayer.h"
#include "rules/LevelProgress.h"
#include "rules/VipLogic.h"
#include "ui/Button.h"
#include "ui/Clearance.h"
#include "ui/Currency.h"
#include "ui/Language.h"
#include "ui/NumberLabel.h"
#include "ui/Pictures.h"
#include "ui/ProgressBar.h"

namespace zumel {

Portrait::Portrait(Core& core, const PropertyManager& properties)
    : NodeOf(core.engine), Module(core) {
  const double top = winSize().height;
  // Names in the town and the tutorial's arrow keep clear of it.
  auto& plate =
      add<KeepClear>().add<Sprite>(uiPicture("portrait", "back")).anchored(0, 1).at(0, top - 5);
  plate.add<Sprite>(uiPicture("portrait", player().text("job"))).at(60, 77);
  // A tap on the plate is no tap on the ground behind it, which would walk the character there.
  plate.add<TouchLayer>(defaultPriority - 1, [&plate](const Touch& touch) {
    return stageBounds(plate).contains(touch.location);
  });

  auto& level = plate.add<Label>(20).at(30, 27);
  follow({EventConfig::level}, [this, &core, &level] {
    level.setText(player().text("level"));
    // On iOS the platform is told the level too, at login and on each change.
    if (core.platform.ios()) core.platform.setLevel(player().level());
  });

  // The level may arrive after the experience that earned it.
  auto& strip = plate.add<Sprite>(uiPicture("portrait", "exp")).anchored(0, 0).at(47, 18);
  follow({EventConfig::exp, EventConfig::level}, [this, &strip] { updateExp(strip); });

  addPurse(plate, EventConfig::gold, 145);
  addPurse(plate, EventConfig::money, 270);
  addVigor(plate);

  auto& power = plate.add<NumberLabel>(Digits::small).at(170, 22);
  // The power is a computed value and no field of the record, so it follows the property events.
  // `properties` is held by reference and must outlive the portrait.
  follow({EventConfig::PropChange, EventConfig::PetPropChange},
         [&power, &properties] { power.setText(std::to_string(properties.getPower())); });

  // Added to the portrait and not to the plate, so its place counts from the window's top.
  auto& vip = add<NumberLabel>(Digits::vip, Align::Center).at(174, top - 29);
  follow({EventConfig::vip}, [this, &vip] { vip.setText(numberText(player().number("vip"))); });

  auto& recharge = add<Button>(ButtonLook{mainIcon("recharge")});
  recharge.at(plate.width() - recharge.imageSize().width / 2 - 80, top - 25).onTap([&core] {
    core.screens.open("VipPanel");
  });
}

// The first call fills the display, which would otherwise stay blank until something changes. Each
// event then gets its own copy of `refresh`, so whatever that captures by reference must live as
// long as the portrait.
void Portrait::follow(std::initializer_list<EventConfig::Name> events,
                      std::function<void()> refresh) {
  refresh();
  for (const EventConfig::Name event : events) watch(event, refresh);
}

void Portrait::addPurse(Node& plate, EventConfig::Name field, double x) {
  plate.add<Sprite>(currencyIcon(field)).at(x, 73);
  // Anchored at its right edge, so longer amounts grow leftwards to the icon: for gold at x = 145
  // the text ends at 240.
  auto& amount = plate.add<Label>(20).anchored(1, 0.5).at(x + 95, 73);
  follow({field}, [this, field, &amount] {
    amount.setText(LanguageCN::getNumberString(player().number(field)));
  });
}

void Portrait::addVigor(Node& plate) {
  auto& bar = plate.add<ProgressBar>(skin("vigorProgress"), "", 4, 174).at(229, 47);
  plate.add<Sprite>(currencyIcon("vigor")).at(142, 47).scaled(0.8);
  auto& label = plate.add<Label>(16).outlined().at(233, 47);
  follow({EventConfig::vigor}, [this, &bar, &label] {
    // Looked up at each refresh and not kept, since it depends on the player as well as on the
    // templates.
    const double maximum = VipLogic::getLevelValue(templates(), player(), "vigorMax");
    const double vigor = player().number("vigor");
    label.setText(numberText(vigor) + '/' + numberText(maximum));
    bar.setProgress(vigor, maximum);
  });
}

void Portrait::updateExp(Sprite& strip) const {
  const auto exp = levelProgress(templates(), player());
  // Without a next step to measure against, the strip keeps the width it had, and the division by
  // zero is avoided.
  if (!exp || exp->needed <= 0) return;
  const double percent = std::floor(exp->gained * 100 / exp->needed);
  // The full size comes from the texture, not from the strip, whose own rectangle is already
  // cropped by earlier updates.
  const Size whole = strip.frame().texture->size();
  // Experience can exceed the need until the new level arrives; the clamp then shows a full strip.
  strip.setTextureRect({0, 0, whole.width * std::clamp(percent, 0.0, 100.0) / 100, whole.height});
}

}  // namespace zumel
