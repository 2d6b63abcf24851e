// One battle on the screen, from its first frame until the player leaves its result. It steps the
// field with what the player's fingers say, and shows what comes of that: the map and the fighters
// in the battle layer's field container, which the camera moves, and the HUD and the result panels
// in the scene itself, which stands in the interface container.
#pragma once

#include "battle/BattleExit.h"
#include "battle/field/BattleField.h"
#include "battle/field/BattleProcess.h"
#include "client/fight/BattleFigure.h"
#include "client/fight/BattleIntro.h"
#include "client/fight/BattleLadderPanel.h"
#include "client/fight/BattleMap.h"
#include "client/fight/BattleStory.h"
#include "client/fight/BattleUltima.h"

namespace zumel {

class BattleLayer;
struct BattleKit;

class BattleScene : public NodeOf<BattleScene>, public Module, private battle::BattleListener {
 public:
  enum class Exit { ToTown, ToHub };
  // The order of what the scene holds.
  static constexpr int ui = 1, panel = 2;

  // `leave` is never called from within tick(), and may destroy the scene.
  BattleScene(Core& core, BattleKit& kit, battle::BattleData data, std::function<void(Exit)> leave);

  // One logic frame, unless a story, an intro or a cut-in holds the battle.
  void tick();
  // The server's verdict. Its result panel comes with the next frame.
  void serverExit(Value exitInfo, Value::List itemList);
  // The fight is over and its result is up.
  bool ended() const { return ended_; }

  const battle::BattleField& field() const { return field_; }
  const Id& bfID() const { return bfID_; }
  const BattleMap& map() const { return map_; }
  const BattleMainUI& hud() const { return hud_; }

 private:
  void onObjectAdded(const battle::BattleObj& obj) override;
  void onObjectRemoved(const battle::BattleObj& obj) override;
  void onSkillStarted(const battle::BattleObj& obj, const battle::SkillRow& skill) override;
  void onCooldown(const battle::SkillRow& skill, int milliseconds) override;
  void onHit(const battle::BattleObj& target, const battle::HitReport& hit) override;
  void onMiss(const battle::BattleObj& target) override;
  void onCombo(int hits) override;
  void onJudged(const battle::ExitRecord& record) override;
  void onEnded(battle::BattleResult result) override;
  // Two seconds after the judgement: the jingle, and the report to the server.
  void clientExit(const battle::ExitRecord& record);

  // The map in the field's container and the boss's bar on the HUD.
  void initScene();
  // After each logic frame: the figures, the camera and the HUD.
  void step();
  void moveCamera();
  // Where the camera holds the field's container to show this object.
  Point cameraOn(const battle::BattleObj& obj) const;
  // The result panel of the way the battle was fought, which leads on to winCall or loseCall.
  void win(battle::BattleExit kind);
  void lose(battle::BattleExit kind);
  void showDungeonPanel(bool won, std::function<void()> leave);
  // What an arena's result panel writes in its time, combo and damage lines.
  BattleSummary logLabel() const;
  void winCall();
  // A loss sends the player to the get-stronger hub, unless it was to a boss.
  void loseCall();

  BattleKit& kit_;
  std::function<void(Exit)> leave_;
  bool ended_ = false;
  battle::BattleField field_;
  // The story holds the battle first, then the intro picture.
  BattleStory story_;
  BattleIntro intro_;
  battle::BattleProcess process_{
      field_, [this] { return held_ = (!story_.isOver() && story_.start()) || intro_.open(); }};
  bool held_ = false;

  const Id bfID_;
  // Empties both containers of the battle layer once all that put something there has gone.
  struct Emptier {
    const BattleLayer& layer;
    ~Emptier();
  } emptier_;
  Node& container_;  // The map and all that is on it. The camera moves it.
  BattleMap map_;
  BattleMainUI& hud_;
  BattleUltima ultima_{core(), container_, hud_,
                       [this] { return cameraOn(field_.currentPlayer()); }};
  std::map<const battle::BattleObj*, BattleFigure> figures_;

  Value serverEndData_;
  Value::List itemList_;
};

}  // namespace zumel
