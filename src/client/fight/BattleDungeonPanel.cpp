#include "client/fight/BattleDungeonPanel.h"

#include "client/item/ItemCells.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TouchLayer.h"

namespace zumel {
namespace {

constexpr double slideSeconds = 1;
constexpr double beatSeconds = 0.15;
constexpr int starsInRow = 3;

std::string picture(std::string_view name) { return "res/ui/battle/" + std::string(name) + ".png"; }

void stamp(Node& node) {
  node.setScale(3);
  node.run(scaleTo(0.3, 1));
}

}  // namespace

BattleDungeonPanel::BattleDungeonPanel(Core& core, TooltipManager& tooltips,
                                       const Value::List& rewards, std::optional<Ratings> ratings,
                                       std::function<void()> leave)
    : NodeOf(core.engine), Module(core), leave_(std::move(leave)) {
  add<Sprite>(picture("dback"));
  add<Sprite>(picture(ratings ? "wp" : "lp")).at(205, 10);
  showRewards(rewards, tooltips);

  at(winSize().width * 2, winSize().height / 2);
  run(moveTo(slideSeconds, winSize().center(), easeOut(0.25)));
  if (ratings) {
    reveal(*ratings);
  } else {
    addTitle("fail");
    run(sequence({delay(slideSeconds), call([this] { invite(); })}));
  }
}

void BattleDungeonPanel::showRewards(const Value::List& rewards, TooltipManager& tooltips) {
  const auto addAmount = [this](double x, const char* caption) -> Label& {
    auto& label = add<Label>(24, caption).anchored(0, 0.5).at(x, -48);
    return add<Label>(24).colored({255, 222, 110}).anchored(0, 0.5).at(x + label.width(), -48);
  };
  Label& gold = addAmount(-304, "金币 : ");
  Label& exp = addAmount(-128, "经验 : ");

  Value::List items;
  for (const Value& reward : rewards) {
    if (reward["type"] == "gold") gold.setText(reward["value"].text());
    if (reward["type"] == "exp") exp.setText(reward["value"].text());
    if (reward["type"] == "item") items.push_back(reward);
  }
  auto& grid =
      add<CellContainer<ItemInfoCell>>(TileLayout(4, {336, 84}), tooltips).autoBackground();
  grid.at(-304, -160).setTouchEnabled(false);
  grid.setDataList(items);
}

// Every place for a star has its beat, whether or not the star was earned.
void BattleDungeonPanel::reveal(Ratings ratings) {
  std::vector<Action> steps{delay(slideSeconds)};
  for (int row = 0; const int earned : {ratings.time, ratings.hp, ratings.total()}) {
    for (int column = 0; column < starsInRow; ++column) {
      steps.push_back(delay(beatSeconds));
      const Point place(-120 + 60 * column, 145 - 62 * row);
      if (column < earned) {
        steps.push_back(call([this, place] { stamp(add<Sprite>(picture("s")).at(place)); }));
      }
    }
    ++row;
  }
  steps.push_back(
      call([this, ratings] { stamp(addTitle("c" + std::to_string(ratings.total()))); }));
  steps.push_back(delay(beatSeconds));
  steps.push_back(call([this] { invite(); }));
  run(sequence(std::move(steps)));
}

Node& BattleDungeonPanel::addTitle(const std::string& name) {
  return add<Sprite>(picture(name)).at(0, 236);
}

void BattleDungeonPanel::invite() {
  add<Label>(24, "点击屏幕继续").at(0, -197);
  add<TouchLayer>(defaultPriority, [leave = leave_](const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) leave();
    return true;
  });
}

}  // namespace zumel
