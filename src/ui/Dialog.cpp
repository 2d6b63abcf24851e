/*
 * Builds modal questions in layers: the base dialog lays the backdrop, the box and the two
 * buttons, and the derived ones add their words on top. Both answers end with the dialog leaving
 * its parent.
 */
#include "ui/Dialog.h"

#include "base/NumberText.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "ui/Button.h"
#include "ui/UIUtil.h"

namespace zumel {

DoubleDialog::DoubleDialog(Engine& engine, std::function<void()> onYes)
    : NodeOf(engine, skin("fullPanelBack30"), UIConfig::panelPadding, engine.winSize()) {
  at(engine.winSize().center());
  add<ScaleSprite>(skin("panelBack30_1"), UIConfig::panelPadding).sized(400, 300);
  add<Button>(ButtonLook::confirm(), "确定").at(-100, -95).onTap([this, onYes = std::move(onYes)] {
    // The handler may itself take the dialog off the stage. This reference keeps `this` valid
    // until removeFromParent() below has run.
    const auto alive = shared_from_this();
    if (onYes) onYes();
    removeFromParent();
  });
  add<Button>(ButtonLook::confirm(), "取消").at(100, -95).onTap([this] { removeFromParent(); });
}

LabelDialog::LabelDialog(Engine& engine, std::string text, std::function<void()> onYes)
    : DoubleDialog(engine, std::move(onYes)) {
  add<Label>(20, std::move(text)).boxed(360, 0, Align::Center).at(0, 15);
}

PriceRow::PriceRow(Engine& engine, std::string purpose) : NodeOf(engine) {
  const auto word = [this](std::string text, Color color) {
    return &add<Label>(20, std::move(text)).colored(color).anchored(0, 0);
  };
  word("是否花费", ColorConfig::white);
  price_ = word("", ColorConfig::yellow);
  word("钻石", ColorConfig::yellow);
  word(std::move(purpose), ColorConfig::white);
}

// The words are stacked here and not in the constructor, so a row needs this call once before it
// shows, and again whenever the number changes its width.
void PriceRow::setPrice(double diamonds) {
  price_->setText(numberText(diamonds));
  UIUtil::stackChildren(*this);
}

CostDialog::CostDialog(Engine& engine, double diamonds, std::string name,
                       std::function<void()> onYes)
    : DoubleDialog(engine, std::move(onYes)) {
  add<PriceRow>("购买").at(-140, 25).setPrice(diamonds);
  add<Label>(24, std::move(name));
}

}  // namespace zumel
