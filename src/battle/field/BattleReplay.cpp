#include "battle/field/BattleReplay.h"

#include "battle/field/BattleField.h"

namespace zumel::battle {
namespace {

struct Judge : BattleListener {
  void onJudged(const ExitRecord& record) override { result = record.result; }
  std::optional<BattleResult> result;
};

}  // namespace

std::optional<BattleResult> replayBattle(BattleDesign& design, BattleData data,
                                         const PlayerInputs& inputs) {
  if (inputs.empty()) return std::nullopt;
  BattleField field(design, std::move(data));
  Judge judge;
  field.start(judge);
  auto holding = inputs.begin();
  while (!judge.result && field.tick() < inputs.back().tick) {
    const int next = field.tick() + BattleConfig::STEP;
    while (std::next(holding) != inputs.end() && std::next(holding)->tick <= next) ++holding;
    field.replayFrame(*holding);
  }
  return judge.result;
}

}  // namespace zumel::battle
