/*
 * Assembles the screens' frames from stretched skins, with coordinates taken from the middle. The
 * full panel holds a title panel and hands its titles on to it, but keeps the corner buttons for
 * itself. Buttons and titles come in later, through calls that can be chained.
 */
#include "ui/Frames.h"

#include "engine/BitmapLabel.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Boxes.h"
#include "ui/Column.h"

namespace zumel {

Title::Title(Engine& engine, double width, std::string text) : NodeOf(engine) {
  add<ScaleSprite>(skin("subTitleBack"), Insets{20, 0}).sized(width, 40);
  for (const int side : {-1, 1}) add<Sprite>(skin("dot")).at(side * (width / 2 - 20), 0);
  label_ = &add<BitmapLabel>(Font::title, std::move(text));
}

TitlePanel::TitlePanel(Engine& engine, Size size, const std::string& image)
    : NodeOf(engine, image, UIConfig::panelPadding, size) {}

// The button lies 10 in from the upper right corner, and z(1) keeps it above a title bar added
// later. A second call would add a second button.
TitlePanel& TitlePanel::onClose(std::function<void()> handler) {
  closeBtn_ = &add<Button>(ButtonLook::close()).at(frameSize().center() - Point{10, 10}).z(1);
  closeBtn_->onTap(std::move(handler));
  return *this;
}

// The bar is 40 high, so the 20 is its half. At a height of 554 and a margin of 10 its centre lies
// at 247 and its top at 267, 10 below the rim. To change the wording, removeTitle() must come
// first.
TitlePanel& TitlePanel::addTitle(std::string text, double margin) {
  const auto [width, height] = frameSize();
  if (!title_) {
    title_ = add<Title>(width - 2 * margin, std::move(text)).at(0, height / 2 - 20 - margin);
  }
  return *this;
}

FullPanel::FullPanel(Engine& engine)
    : NodeOf(engine, skin("fullPanelBack30"), UIConfig::panelPadding, engine.winSize()),
      titlePanel_(add<TitlePanel>(Size{884, 554}, skin("panelBack30_2")).at(middle)) {
  // Seven lines, from 232 down to 232 - 6 * 72 = -200.
  constexpr Column splits{{0, 232}, 72};
  for (int line = 0; line < 7; ++line) {
    titlePanel_.add<ScaleSprite>(skin("split0"), Insets{1, 0}).sized(860, 4).at(splits.row(line));
  }
  backBtn_ = addCornerButton(ButtonLook::common("back0"), Side::Left);
}

FullPanel& FullPanel::onClose(std::function<void()> handler) {
  closeBtn_ = &addCornerButton(ButtonLook::cornerClose(), Side::Right).z(1);
  closeBtn_->onTap(std::move(handler));
  return *this;
}

// Takes away whatever stands in the left corner, the ornament or an earlier back button, so
// calling it again replaces the handler.
FullPanel& FullPanel::onBack(std::function<void()> handler) {
  backBtn_.remove();
  backBtn_ = addCornerButton(ButtonLook::common("back1", "back2"), Side::Left);
  backBtn_->onTap(std::move(handler));
  return *this;
}

FullPanel& FullPanel::setTitle(std::string text) {
  titlePanel_.setTitle(std::move(text));
  return *this;
}

// Half the frame less half the button sets the button flush into the corner; the side's value, -1
// or 1, mirrors x.
Button& FullPanel::addCornerButton(const ButtonLook& look, Side side) {
  auto& button = add<Button>(look);
  const Point corner = frameSize().center() - button.imageSize().center();
  return button.at(static_cast<int>(side) * corner.x, corner.y);
}

// The field's top edge lies at 50 whatever its height, so the strip, from 18.5 to 51.5, covers it.
Window::Window(Engine& engine, Size size, std::string title) : NodeOf(engine) {
  add<InnerBox>(Box::sunken.withInsets(15), size).at(0, 50 - size.height / 2);
  add<InnerBox>(Box::header.withInsets(15), Size{size.width, 33}).at(0, 35);
  label_ = &add<Label>(20, std::move(title)).colored(ColorConfig::black).at(0, 35);
}

CloseButtonA::CloseButtonA(Engine& engine, std::function<void()> handler)
    : NodeOf(engine, ButtonLook::close()) {
  at(engine.winSize().width - 40, engine.winSize().height - 40).onTap(std::move(handler));
}

Streamer::Streamer(Engine& engine, double width) : NodeOf(engine) {
  add<ScaleSprite>(skin("streamer"), Insets{30, 0}).sized(width, 64);
  add<Sprite>(skin("corner")).at(width / 2 - 30, 0);
}

}  // namespace zumel
