#include "client/story/StoryPanel.h"

#include "client/core/Layers.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Clearance.h"
#include "ui/ContinueKey.h"
#include "ui/ScaleMenu.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr double stripHeight = 300;
constexpr double pictureMargin = 150;
constexpr int overBattle = 100;

}  // namespace

StoryPanel::StoryPanel(Core& core) : Panel(core, "StoryPanel", Reopen::Stays, Cleanup::No) {
  const double width = winSize().width;
  auto& strip = add<Group>().at(Point() - winSize().center());
  // The notices keep clear of the whole band, whose lines show what lies beneath them.
  strip.add<KeepClear>()
      .add<ScaleMenu>(skin("black64"), 10, Size{width, stripHeight})
      .at(width / 2, stripHeight / 2)
      .onTap([this] { next(); });
  strip.add<ScaleSprite>(skin("yellow"), Insets(2, 0)).at(width / 2, stripHeight).setWidth(width);
  auto& speaker = strip.add<KeepClear>();
  image_ = &speaker.add<Sprite>();
  name_ = &speaker.add<Label>(24).anchored(0, 0.5).colored(ColorConfig::heading);
  label_ = &strip.add<Label>(20).boxed(width - 400, 60).anchored(0, 1);
  // Over a fight nothing covers the strip; in town a screen opened over it takes the keys.
  keep(onContinueKey(
      core.engine, [this] { next(); },
      [this] { return shown() && (isOnTop() || parent() == &this->core().layers.battle()); }));
}

void StoryPanel::play(const Key& storyId, std::function<void()> callback, Place place) {
  // A fight is held until its story is over, and would never hear of it otherwise.
  if (place == Place::Town && parent() == &core().layers.battle()) finish();
  story_ = templates().get("Story", storyId);
  callback_ = std::move(callback);
  index_ = 0;
  if (story_ && story_->has("d1")) moveTo(place);
  next();
}

void StoryPanel::next() {
  const std::string line = 'd' + std::to_string(++index_);
  if (story_ && story_->has(line)) {
    runScript(story_->text(line));
  } else {
    finish();
  }
}

void StoryPanel::finish() {
  detach();
  if (const auto callback = std::exchange(callback_, {})) callback();
}

void StoryPanel::say(Side side, const std::string& picture, std::string name, std::string text) {
  const bool left = side == Side::Player;
  image_->setImage(picture);
  image_->at(left ? pictureMargin : winSize().width - pictureMargin, stripHeight);
  const double textX = left ? 2 * pictureMargin : 100;
  name_->at(textX, 230).setText(std::move(name));
  label_->at(textX, 210).setText(std::move(text));
}

void StoryPanel::moveTo(Place place) {
  if (place == Place::Town && isOpen()) return;
  detach();
  setZOrder(place == Place::Battle ? overBattle : 0);
  if (place == Place::Town) return Panel::open();
  // Closing only paused the town's pop-in, which has no place over a fight.
  stopAllActions();
  setScale(1);
  core().layers.battle().addChild(shared_from_this());
}

void StoryPanel::detach() { isOpen() ? close() : removeFromParent(); }

}  // namespace zumel
