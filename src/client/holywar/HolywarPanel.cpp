#include "client/holywar/HolywarPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/NumberText.h"
#include "client/core/CurrencyBox.h"
#include "client/core/MessageService.h"
#include "client/holywar/StarItem.h"
#include "data/Template.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "net/rpc/Constellation.h"
#include "rules/property/Property.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/TabStrip.h"
#include "ui/UIConfig.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

constexpr int tiers = 5;
constexpr int stars = HolywarLogic::starsPerTier;
constexpr double lineThickness = 8;
constexpr const char* tooLittle = "11";  // "战魂不足"
constexpr const char* earnedIn = "LadderPanel";

std::string background(int track) { return uiPicture("holywar", "back", track); }

// The tier whose picture a level shows. The last level shows the last tier complete.
int tierOf(int level) { return std::min(level / stars + 1, tiers); }

}  // namespace

HolywarPanel::HolywarPanel(Core& core) : Panel(core, "HolywarPanel", Reopen::Closes) {
  addFullFrame();
  add<CurrencyBox>(core, "holyMoney").at(-330, 288);
  addTotals();
  addRequirement();
  addStarArea();

  auto& lightBtn = add<Button>(ButtonLook{uiPicture("star", "btn01"), uiPicture("star", "btn02")});
  anchor("lightBtn", lightBtn).at(-90, -252).onTap([this] { lightStar(); });
  lightBtn.add<Sprite>(uiPicture("star", "btnText"));

  watch(EventConfig::b_holywar, [this](const Event& change) {
    onUpdate();
    if (!change.slot.empty() && !change.value.isNull())
      announce(change.slot, change.value.integer());
  });
  selectPage(1);
}

void HolywarPanel::addTotals() {
  add<Window>(Size{300, 260}, "主角属性加成").at(280, 200);
  for (size_t track = 0; track < propertyList.size(); ++track) {
    const Row* property = templates().get("Property", propertyList[track]);
    auto& line = add<CaptionValue>(property ? property->text("dsp") : "",
                                   RowStyle{.value = ColorConfig::green});
    totals_.push_back(&line.at(165, 180 - 40.0 * track));
  }
}

void HolywarPanel::addRequirement() {
  add<Window>(Size{300, 200}, "当前激活需求").at(280, -90);
  for (int line = 0; const char* caption : {"等级需求", "激活效果", "消耗战魂"}) {
    details_.push_back(&add<CaptionValue>(caption).at(150, -125 - 40.0 * line++));
  }
}

void HolywarPanel::addStarArea() {
  const ButtonLook look{skin("topBtn08"), skin("topBtn07")};
  tabs_ = &add<TabStrip>(TabStrip::Labels(HolywarLogic::tracks), Point{0, -92}, look);
  tabs_->at(-380, 180).onSelect([this](int track) { selectPage(track); });
  for (int track = 1; track <= HolywarLogic::tracks; ++track) {
    auto& tab = tabs_->tab(track);
    tab.add<Sprite>(uiPicture("holywar", "btn", track)).at(tab.size().center());
    anchor("toggle" + std::to_string(track), tab);
  }

  back_ = &add<Sprite>(background(1)).at(-90, -10);
  for (int line = 1; line < stars; ++line) {
    lines_.push_back(&back_->add<Sprite>(skin("split3")).z(1));
  }
  for (int star = 1; star <= stars; ++star) stars_.push_back(&back_->add<StarItem>().z(2));
}

// Whatever the record says, no track has more levels than the table.
int HolywarPanel::levelOf(int track) const {
  return std::clamp(player().get("b_holywar", track).integer(), 0, maxLevel);
}

void HolywarPanel::reset(const Value&) {
  setTotal();
  selectPage(1);
}

// The backgrounds are loaded again on the next opening.
void HolywarPanel::onClose() {
  for (int track = 1; track <= HolywarLogic::tracks; ++track) {
    engine().textures().remove(background(track));
  }
  for (StarItem* star : stars_) star->stop();
  showGuide(GuideConfig::trace11);
}

void HolywarPanel::selectPage(int track) {
  currentPage_ = track;
  tabs_->setCurrent(track);
  back_->setImage(background(track));
  onUpdate();
}

void HolywarPanel::onUpdate() {
  setStars();
  setTotal();
  setRequirement();
}

void HolywarPanel::setStars() {
  const int level = levelOf(currentPage_);
  const int tier = tierOf(level);
  const int lit = level >= maxLevel ? stars : level % stars;
  for (int number = 1; StarItem * star : stars_) {
    const Row* place = templates().get("Holywar", stars * (currentPage_ - 1) + number);
    star->stop();
    if (place) {
      star->at(place->number("x" + std::to_string(tier)),
               place->number("y" + std::to_string(tier)));
    }
    star->setState(number <= lit ? tier : 0);
    if (number++ <= lit) star->start();
  }
  // Each line lies along the way from one star to the next, a vertical one included.
  for (size_t line = 0; line < lines_.size(); ++line) {
    const Point from = stars_[line]->position(), to = stars_[line + 1]->position();
    const Point way = to - from;
    lines_[line]->at((from + to) * 0.5);
    lines_[line]->setSize({way.length(), lineThickness});
    lines_[line]->setRotation(-std::atan2(way.y, way.x) * 180 / std::numbers::pi);
  }
}

void HolywarPanel::setTotal() {
  for (int track = 1; track <= HolywarLogic::tracks; ++track) {
    double total = 0;
    for (int level = 1; level <= levelOf(track); ++level) {
      if (const Row* row = templates().get("Holywar", level)) {
        total += row->number("value" + std::to_string(track));
      }
    }
    totals_[track - 1]->setValue("+" + numberText(total));
  }
}

// The colours follow the level and the balance only when the pane is drawn again.
void HolywarPanel::setRequirement() {
  const std::string track = std::to_string(currentPage_);
  const Row* next = templates().find("Holywar", levelOf(currentPage_) + 1);
  if (!next) {
    for (int line = 0; const char* text : {"已升至最高等级", "无", "无"}) {
      details_[line++]->setValue(text).value().setColor(ColorConfig::green);
    }
    return;
  }
  const double needed = next->number("level" + track), cost = next->number("cost" + track);
  details_[0]->setValue(needed).value().setColor(player().level() < needed ? ColorConfig::red
                                                                           : ColorConfig::green);
  if (const Row* property = Property::getTemplate(templates(), next->text("pro" + track))) {
    details_[1]->setValue(property->text("dsp") + "+" + next->text("value" + track));
    details_[1]->value().setColor(ColorConfig::green);
  }
  details_[2]->setValue(cost).value().setColor(
      player().number("holyMoney") < cost ? ColorConfig::red : ColorConfig::green);
}

// The level asked for is only shown: the server checks it.
void HolywarPanel::lightStar() {
  const std::string track = std::to_string(currentPage_);
  if (const Row* next = templates().find("Holywar", levelOf(currentPage_) + 1)) {
    if (player().number("holyMoney") >= next->number("cost" + track)) {
      request(RPC::light, track);
    } else if (core().screens.contains(earnedIn)) {
      askGoTo("战魂不足，前往获取战魂?", earnedIn);
    } else {
      showMessage(tooLittle);
    }
  }
  showGuide(GuideConfig::holywarPanel_close);
}

void HolywarPanel::announce(const Key& track, int level) const {
  const Row* row = templates().find("Holywar", level);
  const Row* property =
      row ? Property::getTemplate(templates(), row->text("pro" + track.id())) : nullptr;
  if (!property) return;
  core().messages.showMessage("点亮成功，" + property->text("dsp") + "+" +
                              row->text("value" + track.id()));
}

}  // namespace zumel
