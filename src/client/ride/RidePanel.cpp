/*
 * Shows the mount's picture, its bonuses now and at the next level, its stars and progress, and
 * three training buttons. A button only sends a request; the screen changes when rideExp or
 * rideNum changes in the record. reset redraws everything from the record at once, while
 * onRideUpdate redraws the stars and the bar and lets a gained level slide in the new values.
 * Levels are not stored but worked out from the experience each time.
 */
#include "client/ride/RidePanel.h"

#include "base/NumberText.h"
#include "client/core/Layers.h"
#include "data/Template.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "net/rpc/Mount.h"
#include "rules/VipLogic.h"
#include "ui/Animation.h"
#include "ui/Boxes.h"
#include "ui/Column.h"
#include "ui/Frames.h"
#include "ui/ProgressBar.h"
#include "ui/UIConfig.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

constexpr int starsPerStage = 10;
constexpr Size paneSize{510, 366};
constexpr double slideSeconds = 0.5, swapSeconds = 0.3, slideDistance = 30;
// The rate of energy recovery shows as a share.
constexpr size_t rateLine = RideLogic::bonusPairs - 1;

// Names stand from their column, values end at theirs.
const std::vector<double> lineColumns{0, 155, 168, 325};

std::string ridePicture(const Row& row) { return "res/ride/" + row.text("res") + ".png"; }

}  // namespace

RidePanel::RidePanel(Core& core) : Panel(core, "RidePanel", Reopen::Closes) {
  addFullFrame();
  add<Button>(ButtonLook::common("topBtn01"), "培养规则").at(FullPanel::topButton).onTap([&core] {
    core.screens.open("RideRulePanel");
  });

  constexpr Point panePlace{-170, 62};
  add<InnerBox>(Box::sunken, Size{paneSize.width, paneSize.height}).at(panePlace);
  picturePane_ = &add<Group>().sized(paneSize.width, paneSize.height).at(panePlace);
  // A new picture starts one pane width to the right; clipping hides it until it slides in.
  picturePane_->setClipping(true);
  picture_ = &picturePane_->add<Sprite>().at(paneSize.center());

  addBonusPane();
  addBottomPane();

  // Needs trainBtn1_, which addBottomPane sets, so the panes must be built first.
  resetNum();
  watch(EventConfig::rideExp,
        [this](const Event& change) { onRideUpdate(change.value, change.old); });
  watch(EventConfig::rideNum, [this] { resetNum(); });
}

void RidePanel::addBonusPane() {
  add<Window>(Size{340, 365}, "属性加成").at(265, 195);
  add<Label>(20, "当前属性").colored(ColorConfig::yellow).at(180, 180);
  add<Label>(20, "下级属性").colored(ColorConfig::green).at(350, 180);
  constexpr Column rows{{102, 145}, 36};
  for (size_t line = 0; line < RidePropertyList.size(); ++line) {
    auto& row = add<ColumnRow>(lineColumns, RowStyle{.fontSize = 18}).at(rows.row(line));
    for (size_t column = 0; column < lineColumns.size(); ++column) {
      // Even columns hold names and are anchored left, odd ones hold values and are anchored
      // right.
      row.column(column).anchored(column % 2 == 0 ? 0 : 1, 0.5);
      if (column >= 2) row.column(column).colored(ColorConfig::green);
    }
    // Kept in the order of RidePropertyList, since setLabel matches rows and properties by index.
    lines_.push_back(&row);
  }
}

void RidePanel::addBottomPane() {
  add<InnerBox>(Box::sunken, Size{860, 170}).at(0, -212);
  constexpr Point barPlace{0, -148}, stagePlace{100, -196};
  bar_ = &add<ProgressBar>(skin("rideProgress"), skin("rideProgressBack"), 15, 820).at(barPlace);
  barText_ = &bar_->add<Label>(18).outlined();

  constexpr Across stars{{-390, -196}, 36};
  for (int star = 0; star < starsPerStage; ++star) {
    // All stars start unlit; setStage lights them from the left.
    stars_.push_back(&add<Sprite>(skin("star02")).at(stars.place(star)));
  }
  add<Streamer>(200).at(stagePlace);
  stage_ = &add<Label>(22, "0阶0星").colored(ColorConfig::yellow).at(stagePlace);
  add<Button>(ButtonLook::plain(), "侍奉").at(340, -196).onTap([this] {
    core().screens.open("RideBuffPanel");
  });

  const auto look = ButtonLook::common("panelBtn04", "panelBtn05", "panelBtn03");
  struct Training {
    const char* caption;
    const char* trainType;
    const char* currency;
    double price;  // As the rules dialog tells it: the server takes it.
  };
  const std::array<Training, 3> trainings{{{"普通培养", "1", "gold", 50000},
                                           {"钻石培养", "2", "money", 50},
                                           {"批量培养", "3", "money", 500}}};
  // Each price stands beside its button. Left of the first there is room for the tutorial's arrow.
  constexpr Across buttons{{-230, -262}, 240};
  for (int number = 1; const auto& [caption, trainType, currency, price] : trainings) {
    const Point place = buttons.place(number - 1);
    auto& button = add<Button>(look, caption).at(place);
    add<PriceTag>(currency, 18).at(place + Point{90, 0}).setPrice(price);
    button.onTap([this, trainType] { trainRide(trainType); });
    // Only the first training shows a count of tries left, so resetNum needs this button alone.
    if (number == 1) trainBtn1_ = &button;
    // The loop's only increment is here, so the uses of number above it still see this button's
    // own number.
    anchor("trainBtn" + std::to_string(number++), button);
  }
}

int RidePanel::level() const {
  return RideLogic::getLevel(templates(), player().number("rideExp"));
}

void RidePanel::reset(const Value&) {
  // Slides still running would go on moving and fading what is drawn below, so they are cut off
  // first.
  settle();
  const int now = level();
  setImg(now);
  setLabel(now);
  setStage(now);
  setProgress(now, player().number("rideExp"));
}

void RidePanel::onClose() {
  settle();
  core().screens.close("RideRulePanel");
  core().screens.close("RideBuffPanel");
  showGuide(GuideConfig::trace8);
}

// A crit while the screen is closed is not seen.
void RidePanel::onRideCrit() {
  if (isOpen()) add<Animation>(Effects::crit).scaled(2).z(10);
}

// Neither price nor count is checked here: the server decides.
void RidePanel::trainRide(const char* trainType) {
  showGuide(GuideConfig::ridePanel_close);
  request(RPC::trainRide, trainType);
}

// The VIP level counts only when the trainings change.
void RidePanel::resetNum() {
  const double allowed = VipLogic::getLevelValue(templates(), player(), "ride");
  // With 10 allowed and 3 used the button shows 7 and stays enabled; at 0 or below it is disabled.
  const int left = toInt(allowed - player().number("rideNum"));
  trainBtn1_->showNum(left);
  trainBtn1_->setEnabled(left > 0);
}

void RidePanel::onRideUpdate(const Value& exp, const Value& oldExp) {
  // Both levels come from the change itself, so a gain that stays within one level moves only the
  // bar.
  const int now = RideLogic::getLevel(templates(), exp.number());
  const int before = RideLogic::getLevel(templates(), oldExp.number());
  // What slides while the screen is closed would slide when it opens, over what it then shows.
  if (now > before && isOpen()) {
    // Must run before imageMove: labelMove calls settle, which would remove a picture that has
    // just begun to arrive.
    labelMove(now);
    if (now % starsPerStage == 1 && now > starsPerStage) imageMove(now);
  }
  // The stars and the bar change at once, while the bonus values wait for the middle of their
  // slide.
  setStage(now);
  setProgress(now, exp.number());
}

void RidePanel::setStage(int level) {
  if (level == 0) return stage_->setText("0阶0星");
  // Levels count from 1 and a stage ends on its tenth star: level 10 is stage 0 with 10 stars,
  // level 11 is stage 1 with 1 star. Taking 1 off before dividing keeps level 10 in stage 0.
  const int stage = (level - 1) / starsPerStage;
  const int star = level % starsPerStage == 0 ? starsPerStage : level % starsPerStage;
  stage_->setText(numberText(stage) + "阶" + numberText(star) + "星");
  for (int mark = 0; mark < starsPerStage; ++mark) {
    stars_[mark]->setImage(skin(mark < star ? "star01" : "star02"));
  }
}

void RidePanel::setLabel(int level) {
  // Level 0 stands for a mount below the first level: it has no row, and its current bonuses show
  // as +0.
  const Row* current = level > 0 ? templates().get("Ride", level) : nullptr;
  const Row* next = templates().find("Ride", level + 1);
  const auto value = [](const Row* row, size_t line) {
    // This also covers the last level, whose missing next row shows +0 in the right-hand columns.
    if (!row) return std::string("+0");
    const double amount = row->number("v" + std::to_string(line + 1));
    return "+" + (line == rateLine ? numberText(amount * 100) + "%" : numberText(amount));
  };
  for (size_t line = 0; line < lines_.size(); ++line) {
    const Row* property = templates().get("Property", RidePropertyList[line]);
    const std::string name = property ? property->text("dsp") : "";
    lines_[line]->set({name, value(current, line), name, value(next, line)});
  }
}

// At the top there is no next level to go to. Below the first level the way counts from nothing,
// so that a training that has not yet reached it still shows what it gave.
void RidePanel::setProgress(int level, double exp) {
  const Row* low = level > 0 ? templates().get("Ride", level) : nullptr;
  const Row* high = templates().find("Ride", level + 1);
  if (!high) {
    bar_->setProgress(1, 1);
    return barText_->setText("Max");
  }
  // Experience is a running total, so both figures are taken from the start of the level. With
  // rows at 100 and 250 and 160 gained in all, the bar shows 60/150.
  const double from = low ? low->number("exp") : 0;
  const double gained = exp - from;
  const double needed = high->number("exp") - from;
  bar_->setProgress(gained, needed);
  barText_->setText(numberText(gained) + "/" + numberText(needed));
}

// A level without a row keeps the picture that is there.
void RidePanel::setImg(int level) {
  // Level 0 shows the picture of level 1, which is why reaching level 1 needs no picture slide.
  if (const Row* row = templates().find("Ride", std::max(level, 1))) {
    picture_->setImage(ridePicture(*row));
  }
}

// Closing stops the slides where they are.
void RidePanel::settle() {
  // Drops a picture still on its way in, together with its pending actions.
  arriving_.remove();
  for (ColumnRow* row : lines_) {
    Label& current = row->column(1);
    // Stopped before the values are put back, or a running move would shift them again. This also
    // cancels a pending setLabel, so the caller has to see to the texts.
    current.stopAllActions();
    current.setOpacity(1);
    // Back to the value's own column, undoing whatever part of the slide had run.
    current.at(lineColumns[1], 0);
  }
}

void RidePanel::labelMove(int level) {
  // The moves are relative, so a slide begun in the middle of another would end off its column.
  settle();
  const Action out = parallel({moveBy(slideSeconds, {slideDistance, 0}), fadeTo(slideSeconds, 0)});
  const Action back =
      parallel({moveBy(slideSeconds, {-slideDistance, 0}), fadeTo(slideSeconds, 1)});
  for (ColumnRow* row : lines_) {
    // The rows slide in step and setLabel rewrites all of them, so one call from the first row is
    // enough. It falls between the two halves, when the old values have faded out.
    row->column(1).run(sequence({out, call([this, level, row] {
                                   if (row == lines_.front()) setLabel(level);
                                 }),
                                 back}));
  }
}

void RidePanel::imageMove(int level) {
  // A level without a row gets no slide, and the picture shown stays.
  const Row* row = templates().find("Ride", level);
  if (!row) return;
  arriving_.remove();
  auto& arriving = picturePane_->add<Sprite>(ridePicture(*row));
  // Kept so that settle, or a later slide, can remove the sprite before it arrives.
  arriving_ = arriving;
  // Starts 510 to the right of the centre, just outside the clipped pane, and moves back by the
  // same width.
  arriving.at(paneSize.center() + Point{paneSize.width, 0});
  // The order matters: the lasting picture takes the new image under the arrived sprite before
  // that sprite removes itself, so the old mount does not flash up between them.
  arriving.run(sequence({moveBy(swapSeconds, {-paneSize.width, 0}),
                         call([this, path = ridePicture(*row)] { picture_->setImage(path); }),
                         removeSelf()}));
}

}  // namespace zumel
