/*
 * Builds the astrology screen and keeps it in step with the player's record. The draw, pick-up and
 * sale buttons hand over to AstrologyLogic; the tiers and the temporary bag change when b_wainBtn
 * or b_wainTemp is raised and their lists are read afresh from WainLogic. Both are also filled
 * once by hand while the screen is built, before their watches start.
 */
#include "client/starsoul/WainGetPanel.h"

#include "base/NumberText.h"
#include "client/character/CharPanel.h"
#include "client/core/CurrencyBox.h"
#include "client/item/WainLogic.h"
#include "client/starsoul/AstrologyLogic.h"
#include "client/starsoul/EventNames.h"
#include "client/starsoul/GuideSteps.h"
#include "client/starsoul/WainCells.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "rules/Astrology.h"
#include "ui/Boxes.h"
#include "ui/Column.h"
#include "ui/Frames.h"
#include "ui/MenuItemForGuide.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

// Indexed by tier - 1, so astrology::tiers may not exceed the five names here.
constexpr const char* tierColors[] = {"green", "blue", "purple", "orange", "red"};

Button& addButton(Node& parent, std::string caption, Point position) {
  return parent.add<NormalButton>(ButtonLook::confirm(), Size{150, 50}, 22, std::move(caption))
      .at(position);
}

}  // namespace

WainGetPanel::WainGetPanel(Core& core, const WainLogic& souls, AstrologyLogic& astrology)
    : Panel(core, "WainGetPanel", Reopen::Closes), souls_(souls), astrology_(astrology) {
  addFullFrame();
  addCounters();
  addTiers();
  addTempBag();
}

void WainGetPanel::addCounters() {
  ButtonLook look = ButtonLook::accept();
  look.font = Font::title;
  anchor("topBtn", add<Button>(look, "神拳")).at(0, 258).onTap([this] { openWainPanel(); });

  constexpr Across purses{{-420, 212}, 184};
  for (int place = 0; const char* currency : {"money", "gold", "wainEnergy"}) {
    add<CurrencyBox>(core(), currency).at(purses.place(place++));
  }
  add<Button>(ButtonLook{uiPicture("wain", "shop")}).at(404, 222).onTap([this] {
    openWainShopPanel();
  });
}

void WainGetPanel::addTiers() {
  // Five places 172 apart run from x -344 to 344, which centres the row: tier 3 stands at -344 + 2
  // * 172 = 0.
  constexpr Across tiers{{-344, 146}, 172};
  for (int tier = 1; tier <= astrology::tiers; ++tier) {
    const Point place = tiers.place(tier - 1);
    const std::string lit = uiPicture("wain", tierColors[tier - 1]);
    auto& button = add<MenuItemForGuide>(lit, lit, uiPicture("wain", "grey")).at(place);
    anchor("WainBtn" + std::to_string(tier), button).onTap([this, tier] {
      astrology_.getWain(tier);
    });
    // Kept in tier order, since onWainBtnUpdate matches buttons to the lit list by position.
    tierButtons_.push_back(&button);
    add<Label>(20, numberText(astrology::price(tier)) + "金币")
        .colored(ColorConfig::yellow)
        .outlined()
        .at(place.x, 80);
  }
  // Comes after the loop because it sets only the buttons already in tierButtons_.
  onWainBtnUpdate();
  watch(EventConfig::b_wainBtn, [this] { onWainBtnUpdate(); });
}

void WainGetPanel::addTempBag() {
  add<InnerBox>(Box::night, Size{850, 290}).at(0, -86);
  cellContainer_ = &add<CellContainer<WainTempCell>>(WainTempLayout(), core());
  anchor("cellContainer", *cellContainer_).at(-342.5, -151);
  // Touches that miss the shop or a tooltip above would collect souls.
  cellContainer_->answerTouchesWhile([this] { return isOnTop(); });
  onWainTempUpdate();
  watch(EventConfig::b_wainTemp, [this] { onWainTempUpdate(); });

  addButton(*this, "一键占星", {-250, -266}).onTap([this] { astrology_.autoDraw(); });
  addButton(*this, "一键拾取", {0, -266}).onTap([this] { astrology_.pickAll(); });
  addButton(*this, "一键卖出", {250, -266}).onTap([this] { astrology_.sellAll(); });
}

void WainGetPanel::onClose() { showGuide(GuideConfig::trace13); }

// Closing raises trace13 through onClose, besides the step raised below.
void WainGetPanel::openWainPanel() {
  close();
  auto& sheet = core().screens.get<CharPanel>();
  sheet.open();
  sheet.selectPage(CharPanel::StarSoulTab);
  showGuide(GuideConfig::wain_click);
}

void WainGetPanel::openWainShopPanel() {
  // The star-soul feature does not register this screen itself, so it asks first; without the
  // screen, the tap ends in a message.
  if (!core().screens.contains("ExchangePanel")) return showMessage("999");
  core().screens.open("ExchangePanel", "1");
}

// Position 0 is tier 1. The list must hold at least as many entries as there are buttons, whose
// count bounds the loop.
void WainGetPanel::onWainBtnUpdate() {
  const auto lit = souls_.getWainBtnList();
  for (size_t tier = 0; tier < tierButtons_.size(); ++tier)
    tierButtons_[tier]->setEnabled(lit[tier]);
}

void WainGetPanel::onWainTempUpdate() {
  cellContainer_->setDataList(souls_.generateWainTempList());
}

}  // namespace zumel
