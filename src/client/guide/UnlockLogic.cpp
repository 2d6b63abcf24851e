/*
 * Turns a level event or a newly filled quest slot into prompts, one for each menu entry that it
 * unlocks. A tap or the continue key takes the prompt through close(), which flies the icon to the
 * menu, and then land(), which inserts the entry and raises its guide step. Without a menu to fly
 * to, close() goes straight to land().
 */
#include "client/guide/UnlockLogic.h"

#include "client/core/EventNames.h"
#include "client/core/Layers.h"
#include "client/core/UnlockMenu.h"
#include "client/guide/Prompt.h"
#include "engine/Sprite.h"
#include "ui/ContinueKey.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

// Shows the function's icon, which a tap sends flying to its place in its menu.
class PopupGuide : public Prompt {
 public:
  PopupGuide(Core& core, const Row& entry)
      : Prompt(core, &Prompts::newFunction, "guideBack"),
        entry_(entry),
        icon_(add<Sprite>(uiPicture("main", entry.text("icon"))).at(0, -25).scaled(1.5)),
        headline_(add<Sprite>(uiPicture("guide", "guideText")).at(0, 300).hidden()) {
    // The headline stays hidden for the 0.5 seconds in which the prompt grows, then drops from 300
    // to 70 within a second.
    headline_.run(sequence({delay(growSeconds), call([this] { headline_.setVisible(true); }),
                            moveBy(1, {0, -230}, bounceOut())}));
    // It only shows what has opened, so a key may send it on as well.
    key_ = onContinueKey(
        core.engine, [this] { dismiss(); }, [this] { return isFirstInLine(); });
  }

 private:
  static constexpr double flightSeconds = 0.5;

  void close() override {
    // The prompt outlives the tap by the length of the flight, so the key is released here and not
    // left to the destructor.
    key_.cancel();
    headline_.removeFromParent();
    auto* menu = dynamic_cast<UnlockMenu*>(core().anchors.find(entry_.text("target")));
    if (!menu) return land(nullptr);

    // An entry with a parent flies to the parent's place, as it gets none of its own in the menu.
    const Point place =
        menu->landingPlace(entry_.has("parent") ? entry_.text("parent") : entry_.id());
    // The icon is a child of the prompt, so its goal is relative: with the prompt at (480, 320), a
    // place at (900, 50) becomes (420, -270).
    icon_.run(parallel({moveTo(flightSeconds, place - position()), scaleTo(flightSeconds, 1)}));
    run(sequence({delay(flightSeconds), call([this, menu] { land(menu); })}));
  }

  // The prompt has left the layer when its step is raised.
  void land(UnlockMenu* menu) {
    if (menu && !entry_.has("parent")) menu->insert(entry_.id());
    // Removal may drop the last other reference, and entry_ is still read after it.
    const auto keepAlive = shared_from_this();
    removeFromParent();
    if (entry_.has("guideId")) {
      core().events.dispatch(EventConfig::GuideArrowShow, {entry_.text("guideId")});
    }
  }

  const Row& entry_;
  Node &icon_, &headline_;
  Subscription key_;
};

}  // namespace

UnlockLogic::UnlockLogic(Core& core) : Module(core) {
  watch(EventConfig::level, [this] { funcPop(); });
  watch(EventConfig::b_quest, [this](const Event& change) { funcPopByQuest(change); });
}

void UnlockLogic::funcPop() const {
  for (const Row* entry : templates().getTemplateCondition("Menu", {{"level", player().level()}})) {
    // Entries tied to a quest are left to funcPopByQuest(), or they would be announced by level as
    // well.
    if (!entry->has("quest")) core().layers.pop().add<PopupGuide>(core(), *entry);
  }
}

void UnlockLogic::funcPopByQuest(const Event& change) const {
  // Passes just a single slot that goes from null to a value. Progress on a quest has an old
  // value, a finished one has no new value, and a change of the whole container names no slot.
  if (change.slot.empty() || change.value.isNull() || !change.old.isNull()) return;
  const Row* quest = templates().get("Quest", change.value["questID"]);
  if (!quest || !quest->has("menuId")) return;
  if (const Row* entry = templates().get("Menu", quest->text("menuId"))) {
    core().layers.pop().add<PopupGuide>(core(), *entry);
  }
}

}  // namespace zumel
