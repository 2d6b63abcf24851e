/*
 * Draws two kinds of list row for a constellation track. The list hands a row its track number
 * through onUpdate, which stores it and redraws; a change to b_holywar redraws the row with the
 * number it already holds. Levels come from HolywarPanel::levelOf, so the rows and the screen
 * agree.
 */
#include "client/holywar/HolywarCells.h"

#include "base/NumberText.h"
#include "client/character/EventNames.h"
#include "client/holywar/HolywarPanel.h"
#include "client/holywar/StarMap.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "rules/property/Property.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {

ConstellationCell::ConstellationCell(Core& core)
    : ScrollCell(core.engine),
      Module(core),
      map_(add<StarMap>(core).at(cellSize.width / 2, cellSize.height / 2)) {
  watch(EventConfig::b_holywar, [this] { redraw(); });
  // track_ starts at 1, so a row shows the first track until the list gives it a number.
  redraw();
}

void ConstellationCell::onUpdate(int track) {
  track_ = track;
  redraw();
}

void ConstellationCell::redraw() { map_.show(track_, HolywarPanel::levelOf(player(), track_)); }

HolywarScrollCell::HolywarScrollCell(Core& core)
    : ScrollCell(core.engine),
      Module(core),
      icon_(add<Sprite>().at(cellSize.width / 2, 360)),
      level_(add<Label>(24).outlined().colored(ColorConfig::heading).at(cellSize.width / 2, 270)),
      property_(add<Label>(22).anchored(0, 0.5).at(100, 200)),
      total_(add<Label>(22).colored(ColorConfig::green).anchored(1, 0.5).at(322, 200)) {
  watch(EventConfig::b_holywar, [this] { redraw(); });
  redraw();
}

void HolywarScrollCell::onUpdate(int track) {
  track_ = track;
  redraw();
}

void HolywarScrollCell::redraw() {
  const int level = HolywarPanel::levelOf(player(), track_);
  icon_.setImage(uiPicture("holywar", "btn", track_));
  level_.setText("Lv" + numberText(level));
  // Tracks count from 1, the array from 0. Track 0 would wrap to the largest size_t, so the one
  // bound check below turns away numbers on both sides, and the name is then left blank.
  const std::size_t index = static_cast<std::size_t>(track_ - 1);
  const Row* property = index < HolywarPanel::propertyList.size()
                            ? templates().get("Property", HolywarPanel::propertyList[index])
                            : nullptr;
  property_.setText(property ? property->text("dsp") : "");
  total_.setText("+" + numberText(HolywarPanel::totalOf(templates(), track_, level)));
}

}  // namespace zumel
