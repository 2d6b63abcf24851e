/*
 * Shows the ring of elements, sends the requests to seek, light and summon, and plays the answers.
 * Lit elements and energy are drawn from the record by onPearlUpdate and onDragonMoneyUpdate,
 * which run when an animation has reached the point of revealing them, or at once where there is
 * none. The animations live under shows_, so that closing can drop them together and then draw the
 * final state.
 */
#include "client/skill/UltiResPanel.h"

#include "base/NumberText.h"
#include "client/core/Layers.h"
#include "client/skill/DragonPearl.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "net/rpc/Skill.h"
#include "rules/DragonPearls.h"
#include "ui/Boxes.h"
#include "ui/Frames.h"
#include "ui/Pictures.h"
#include "ui/Popups.h"
#include "ui/ValueLabels.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

constexpr Point ringCentre{0, -25};

// The ring's places, clockwise from the upper left.
constexpr std::array<Point, DragonPearls::elements> places{
    {{-72, 145}, {72, 145}, {160, 40}, {140, -100}, {0, -160}, {-140, -100}, {-160, 40}}};

// The miracle always announces this much, whatever the server gives.
const std::string miracleText = "奇迹能量 +" + std::to_string(DragonPearls::miracleEnergy);

std::string unlitPicture(int element) { return uiPicture("ulti", element, "_2"); }

}  // namespace

UltiResPanel::UltiResPanel(Core& core) : Panel(core, "UltiResPanel", Reopen::Closes) {
  addFullFrame({.title = "奇迹能量"});
  dragonMoney_ = &add<MoneyLabel>("dragonMoney").at(FullPanel::currency);
  anchor("ultiBtn", add<Button>(ButtonLook::common("topBtn01"), "培养必杀"))
      .at(FullPanel::topButton)
      .onTap([this] { openUltiPanel(); });

  add<Sprite>(uiPicture("ulti", "ultiBack")).at(ringCentre);
  const auto addHint = [this](double y, const char* text) {
    add<InnerBox>(Box::night, Size{230, 170}).at(-320, y);
    add<Label>(20, text).boxed(200).anchored(0.5, 1).at(-320, y + 70);
  };
  addHint(80, "点击元素可以直接激活元素之力，并且获得双倍的奇迹碎片奖励");
  addHint(-130, "寻找元素会随机获得一个元素，收集齐七大元素可以发动奇迹获得大量奇迹碎片");
  addElements();

  const ButtonLook look = ButtonLook::common("panelBtn04_new", "panelBtn05_new", "panelBtn06_new");
  btn1_ = &anchor("btn1", add<Button>(look, "寻找元素")).at(330, 20);
  btn1_->onTap([this] {
    request(RPC::getPearl);
    showGuide(GuideConfig::ulti_open);
  });
  add<Button>(look, "发动奇迹").at(330, -80).onTap([this] { request(RPC::callDragon); });
  shows_ = &add<Group>().z(5);

  // The elements must exist by now, since onPearlUpdate goes through the pointers that addElements
  // stored.
  onPearlUpdate();
  onDragonMoneyUpdate();
  resetNum();
  // Only the count of seeks is watched here. The lit elements wait for the server's answers, so
  // that a roll can reveal its find.
  watch(EventConfig::dragonNum, [this] { resetNum(); });
}

void UltiResPanel::addElements() {
  for (int element = 1; element <= elements; ++element) {
    // Elements count from 1 and the array from 0: element 3 takes places[2], and (160, 40) moved
    // by the ring's centre gives (160, 15).
    const Point place = ringCentre + places[element - 1];
    add<Sprite>(uiPicture("ulti", "back")).at(place);
    const std::string lit = DragonPearl::litPicture(element);
    dragons_[element - 1] =
        &add<MenuItem>(unlitPicture(element), "", lit).at(place).onTap([this, element] {
          request(RPC::lightPearl, element);
        });
    add<PriceTag>("money", 18)
        .at(place + Point{-14, -58})
        .setPrice(DragonPearls::element(element).price);
  }
}

bool UltiResPanel::isLit(int element) const {
  // Only a value of 1 counts as lit; any other leaves the element open to be lit.
  return player().get("b_dragon", DragonPearls::key(element)).number() == 1;
}

void UltiResPanel::onPearlUpdate() {
  for (int element = 1; element <= elements; ++element) {
    // A lit element is disabled, which is how it comes to show its lit picture.
    dragons_[element - 1]->setEnabled(!isLit(element));
  }
}

void UltiResPanel::onDragonMoneyUpdate() { dragonMoney_->setNum(player().number("dragonMoney")); }

// Lighting plays no animation, so the element and the energy are both brought up to date at once.
void UltiResPanel::onLightPearl() {
  onPearlUpdate();
  onDragonMoneyUpdate();
}

void UltiResPanel::resetNum() {
  const int seeks = player().integer("dragonNum");
  btn1_->showNum(seeks);
  btn1_->setEnabled(seeks > 0);
}

// A seek that is answered while the screen is closed has nothing to show.
void UltiResPanel::onGetPearl(int element) {
  // The range check also protects the lookups below: an element of 0 or 8 only redraws the ring.
  if (!isOpen() || element < 1 || element > elements) return onPearlUpdate();
  const int energy = DragonPearls::element(element).energy;
  // The roll reports twice: the gain rises when the element is found, and the ring and the total
  // change only on arrival. The gain is copied into the callback, which runs after this method has
  // returned.
  const DragonPearl::Course course{
      .element = element,
      .place = ringCentre + places[element - 1],
      .onFound = [this, energy] { rise("奇迹能量 +" + numberText(energy)); },
      .onArrived =
          [this] {
            onPearlUpdate();
            onDragonMoneyUpdate();
          }};
  // Nothing is cleared first, so a second seek rolls beside one still under way.
  shows_->add<DragonPearl>(core().random, course).at(ringCentre);
}

void UltiResPanel::onCallDragon() {
  onPearlUpdate();
  if (!isOpen()) return;
  // Rolls still under way are dropped; the ring is already redrawn, and the energy follows at the
  // end of the miracle.
  shows_->removeAllChildren();
  auto& gathering = shows_->add<Group>();
  for (int element = 1; element <= elements; ++element) {
    gathering.add<Sprite>(DragonPearl::litPicture(element))
        .at(ringCentre + places[element - 1])
        .run(moveTo(0.5, ringCentre));
  }
  auto& dragon = shows_->add<Sprite>(uiPicture("ulti", "dragon")).at(ringCentre).hidden();
  const Action pulse = sequence({scaleTo(0.1, 1.1), scaleTo(0.1, 1)});
  // The first delay matches the 0.5 seconds the elements take to reach the centre. Two pulses of
  // 0.2 and a wait of 0.6 follow, so the gain and the new total appear after 1.5 seconds, and the
  // dragon then fades for one more.
  dragon.run(sequence({delay(0.5), call([&gathering, &dragon] {
                         gathering.removeFromParent();
                         dragon.setVisible(true);
                       }),
                       pulse, pulse, delay(0.6), call([this] {
                         rise(miracleText);
                         onDragonMoneyUpdate();
                       }),
                       fadeTo(1, 0)}));
}

void UltiResPanel::rise(const std::string& text) const {
  // The text goes to the pop layer and not under shows_, so clearing the animations does not take
  // it down.
  core().layers.pop().add<PopupLabel>(text).at(winSize().center());
}

void UltiResPanel::onClose() {
  // Dropping an unfinished animation also drops the step that would have updated the screen, so
  // both updates are made here.
  shows_->removeAllChildren();
  onPearlUpdate();
  onDragonMoneyUpdate();
}

void UltiResPanel::openUltiPanel() {
  // Closing comes first, so the animations are cleared before the other screen opens and its guide
  // step shows.
  close();
  core().screens.open("UltiPanel");
  showGuide(GuideConfig::ulti_advance);
}

}  // namespace zumel
