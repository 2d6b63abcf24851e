/*
 * Builds the constellation screen and keeps it in step with the player's record. Every redraw goes
 * through onUpdate, which reads the levels afresh for the stars, the totals and the requirement
 * pane. Lighting a star changes nothing here: lightStar sends a request, and the picture moves on
 * when the record's b_holywar changes. The static levelOf and totalOf need no open screen, so list
 * rows use them too.
 */
#include "client/holywar/HolywarPanel.h"

#include <algorithm>

#include "base/NumberText.h"
#include "client/core/CurrencyBox.h"
#include "client/core/MessageService.h"
#include "client/holywar/StarMap.h"
#include "data/Template.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "net/rpc/Constellation.h"
#include "rules/property/Property.h"
#include "ui/Column.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/TabStrip.h"
#include "ui/UIConfig.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

constexpr const char* tooLittle = "11";  // "战魂不足"
constexpr const char* earnedIn = "LadderPanel";

}  // namespace

HolywarPanel::HolywarPanel(Core& core) : Panel(core, "HolywarPanel", Reopen::Closes) {
  addFullFrame();
  add<CurrencyBox>(core, "holyMoney").at(FullPanel::currency);
  addTotals();
  addRequirement();
  // The three add calls fill totals_, details_, tabs_ and map_, which selectPage uses through
  // onUpdate, so they have to come before it.
  addStarArea();

  auto& lightBtn = add<Button>(ButtonLook{uiPicture("star", "btn01"), uiPicture("star", "btn02")});
  anchor("lightBtn", lightBtn).at(-90, -252).onTap([this] { lightStar(); });
  lightBtn.add<Sprite>(uiPicture("star", "btnText"));

  watch(EventConfig::b_holywar, [this](const Event& change) {
    onUpdate();
    // A change that names no track, or that carries a null value, redraws the screen but announces
    // nothing.
    if (!change.slot.empty() && !change.value.isNull())
      announce(change.slot, change.value.integer());
  });
  selectPage(1);
}

void HolywarPanel::addTotals() {
  add<Window>(Size{300, 260}, "主角属性加成").at(280, 200);
  constexpr Column rows{{165, 180}, 40};
  for (size_t track = 0; track < propertyList.size(); ++track) {
    const Row* property = templates().get("Property", propertyList[track]);
    auto& line = add<CaptionValue>(property ? property->text("dsp") : "",
                                   RowStyle{.value = ColorConfig::green});
    // Lines are kept in track order, so setTotal finds track 1 at index 0.
    totals_.push_back(&line.at(rows.row(track)));
  }
}

void HolywarPanel::addRequirement() {
  add<Window>(Size{300, 200}, "当前激活需求").at(280, -90);
  constexpr Column rows{{150, -125}, 40};
  for (int line = 0; const char* caption : {"等级需求", "激活效果", "消耗战魂"}) {
    // setRequirement fills these lines by index: 0 is the level needed, 1 the effect, 2 the cost.
    details_.push_back(&add<CaptionValue>(caption).at(rows.row(line++)));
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

  map_ = &add<StarMap>(core()).at(-90, -10);
}

int HolywarPanel::levelOf(int track) const { return levelOf(player(), track); }

// Whatever the record says, no track has more levels than the table.
int HolywarPanel::levelOf(const PlayerRecord& player, int track) {
  // The table's rows begin at level 1, so 0 means that nothing is lit yet. A record of 60 reads as
  // 50, and a negative one as 0.
  return std::clamp(player.get("b_holywar", track).integer(), 0, maxLevel);
}

void HolywarPanel::reset(const Value&) {
  setTotal();
  selectPage(1);
}

// The backgrounds are loaded again on the next opening.
void HolywarPanel::onClose() {
  for (int track = 1; track <= HolywarLogic::tracks; ++track) {
    // Goes over all the tracks, not just the chosen one, since each tab visited has set its own
    // background.
    engine().textures().remove(StarMap::background(track));
  }
  map_->stop();
  showGuide(GuideConfig::trace11);
}

void HolywarPanel::selectPage(int track) {
  // The page is stored before onUpdate runs, because the stars and the requirement are both drawn
  // for currentPage_.
  currentPage_ = track;
  tabs_->setCurrent(track);
  onUpdate();
}

void HolywarPanel::onUpdate() {
  setStars();
  setTotal();
  setRequirement();
}

void HolywarPanel::setStars() { map_->show(currentPage_, levelOf(currentPage_)); }

// Each row holds what its own level adds, so the total is a sum over the rows from 1 up to the
// level. If rows 1 to 3 hold 10, 10 and 15 for a track, level 3 gives 35. Level 0 gives 0, and a
// row that is not there adds nothing.
double HolywarPanel::totalOf(const Template& templates, int track, int level) {
  double total = 0;
  for (int each = 1; each <= level; ++each) {
    if (const Row* row = templates.get("Holywar", each)) {
      total += row->number("value" + std::to_string(track));
    }
  }
  return total;
}

void HolywarPanel::setTotal() {
  for (int track = 1; track <= HolywarLogic::tracks; ++track) {
    totals_[track - 1]->setValue("+" + numberText(totalOf(templates(), track, levelOf(track))));
  }
}

// The colours follow the level and the balance only when the pane is drawn again.
void HolywarPanel::setRequirement() {
  const std::string track = std::to_string(currentPage_);
  // The pane is about the level after the present one: at level 12 it reads row 13. Having no such
  // row is what marks a finished track, and its three lines then turn green.
  const Row* next = templates().find("Holywar", levelOf(currentPage_) + 1);
  if (!next) {
    for (int line = 0; const char* text : {"已升至最高等级", "无", "无"}) {
      details_[line++]->setValue(text).value().setColor(ColorConfig::green);
    }
    return;
  }
  const double needed = next->number("level" + track), cost = next->number("cost" + track);
  // Reaching the needed level exactly is enough: 30 against 30 is green, 29 is red.
  details_[0]->setValue(needed).value().setColor(player().level() < needed ? ColorConfig::red
                                                                           : ColorConfig::green);
  if (const Row* property = Property::getTemplate(templates(), next->text("pro" + track))) {
    details_[1]->setValue(property->text("dsp") + "+" + next->text("value" + track));
    details_[1]->value().setColor(ColorConfig::green);
  }
  // A balance equal to the cost is green, in line with the >= by which lightStar decides to send
  // the request.
  details_[2]->setValue(cost).value().setColor(
      player().number("holyMoney") < cost ? ColorConfig::red : ColorConfig::green);
}

// The level asked for is only shown: the server checks it.
void HolywarPanel::lightStar() {
  const std::string track = std::to_string(currentPage_);
  // A track with no next row sends nothing and shows no message, but the guide step at the end is
  // raised in every case.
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
  // Reads the row of the level just reached, so the message names what this one step added and not
  // the track's total. For slot 2 at level 7 it takes pro2 and value2 from row 7. Without the row
  // or its property nothing is shown.
  const Row* row = templates().find("Holywar", level);
  const Row* property =
      row ? Property::getTemplate(templates(), row->text("pro" + track.id())) : nullptr;
  if (!property) return;
  core().messages.showMessage("点亮成功，" + property->text("dsp") + "+" +
                              row->text("value" + track.id()));
}

}  // namespace zumel
