#include "client/fight/BattleLadderPanel.h"

#include <cmath>

#include "base/NumberText.h"
#include "battle/property/BattleDataUtil.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "ui/ContinueKey.h"
#include "ui/UIConfig.h"

namespace zumel {

BattleLadderPanel::BattleLadderPanel(Engine& engine, const char* picture,
                                     const BattleSummary& summary, std::function<void()> leave)
    : NodeOf(engine) {
  add<Sprite>(picture);
  const auto addLine = [this](double y, const char* caption, std::string value) {
    auto& line = add<Group>().at(0, y);
    line.add<Label>(24, caption).anchored(0, 0.5).at(-145, 0);
    line.add<Label>(24, std::move(value)).colored(ColorConfig::prize).anchored(1, 0.5).at(145, 0);
  };
  addLine(11, "最高伤害:", numberText(std::abs(std::ceil(summary.maxSkillDamage))));
  addLine(-45, "最高连击:", numberText(summary.maxCombo));
  addLine(-101,
          "战斗时间:", battle::BattleDataUtil::getTimeString((summary.milliseconds + 999) / 1000));
  add<MenuItem>("res/others/okUp.png", "res/others/okDown.png").at(0, -180).onTap(leave);

  // The keys that go on are the attack and the dash too: pressed as the last blow lands, they
  // would leave before the panel has been read, so they count only once it has come to rest, and
  // the player has stopped hammering them.
  const Size screen = engine.winSize();
  at(screen.width / 2, screen.height * 1.5)
      .run(sequence({moveTo(1, screen.center(), easeOut(0.3)), call([this, &engine, leave] {
                       key_ = onContinueKeyAfterFight(engine, leave);
                     })}));
}

}  // namespace zumel
