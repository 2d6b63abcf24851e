/*
 * Builds the two boxes, each with a fixed part set once and a text on the right that setNum()
 * replaces.
 */
#include "ui/ValueLabels.h"

#include "data/Template.h"
#include "engine/Label.h"
#include "ui/Boxes.h"
#include "ui/Currency.h"
#include "ui/Language.h"
#include "ui/UIConfig.h"

namespace zumel {

MoneyLabel::MoneyLabel(Engine& engine, std::string_view currency) : NodeOf(engine, skin("box")) {
  anchored(0, 0.5);
  add<Sprite>(currencyIcon(currency)).at(35, height() / 2);
  // Anchored on its right edge, so that a longer number grows leftwards and stays 25 from the
  // border.
  amount_ = &add<Label>(20).anchored(1, 0.5).at(width() - 25, height() / 2);
}

void MoneyLabel::setNum(double amount) { amount_->setText(LanguageCN::getNumberString(amount)); }

PropertyLabel::PropertyLabel(Engine& engine, const Template& templates, const Key& property)
    : NodeOf(engine, skin(Box::label.picture), Box::label.insets) {
  anchored(0, 1).sized(180, 40);
  // Without a row for the property the name stays blank, and the value still works.
  const Row* row = templates.get("Property", property);
  add<Label>(20, row ? row->text("dsp") : "").colored(ColorConfig::ink).anchored(0, 0.5).at(10, 20);
  value_ = &add<Label>(20).anchored(1, 0.5).at(170, 20);
}

}  // namespace zumel
