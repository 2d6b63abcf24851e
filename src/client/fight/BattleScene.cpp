/*
 * Runs one battle on the screen: a tick hands the pad's state to the field, whose listener calls
 * build and remove figures, show hits and start cut-ins, and step() then brings figures, camera
 * and HUD up to date. The end takes two passes. The field's judgement is reported to the server
 * after a delay, and the server's verdict, kept in serverEndData_, goes through the field to
 * onEnded. That method puts up a result panel or leaves the battle without one.
 */
#include "client/fight/BattleScene.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "battle/BattleConfig.h"
#include "client/core/BattleLayer.h"
#include "client/fight/BattleDungeonPanel.h"
#include "client/fight/BattleKit.h"
#include "client/fight/BattleMainUI.h"
#include "client/fight/ControlCircle.h"
#include "client/world/MultiLayerMap.h"
#include "data/Content.h"
#include "net/rpc/Battle.h"
#include "rules/LearnSkillLogic.h"

namespace zumel {
namespace {

using battle::BattleObj;
using battle::BattleResult;

// The camera sees this much beyond the field's right end.
constexpr double rightView = 400;
constexpr double exitDelaySeconds = 2;

SkillPad::Skills padSkills(const Template& templates, const PlayerRecord& player) {
  const Row* job = templates.get("BattleClass", player.get("job"));
  if (!job) return {};
  const LearnSkillLogic learned(templates, player);
  const auto ofJob = [&](const char* column) {
    return job->has(column) ? job->text(column) : Id();
  };
  // Whichever ultimate is active, the button casts the job's first.
  return {ofJob("skillId"), learned.getActiveSkillList(),
          learned.getUltiId() ? ofJob("dazhao1") : Id(), ofJob("forward")};
}

BattleMainUI::Gauge hitPoints(const BattleObj& obj) {
  return {obj.getProp(battle::prop::hp), obj.getProp(battle::prop::hpMax)};
}

// Falls back to the first pet still alive, or to the dead player when no pet is left.
const BattleObj& followed(const BattleObj& player) {
  if (!player.isDead()) return player;
  const auto pet = std::ranges::find(player.petList, false, &BattleObj::isDead);
  return pet == player.petList.end() ? player : **pet;
}

}  // namespace

// The container and the HUD must stand before start(), which takes the scene as the listener whose
// calls use them. The closing step() places figures, camera and gauges before the first tick.
BattleScene::BattleScene(Core& core, BattleKit& kit, battle::BattleData data,
                         std::function<void(Exit)> leave)
    : NodeOf(core.engine),
      Module(core),
      kit_(kit),
      leave_(std::move(leave)),
      field_(kit.design, std::move(data)),
      story_(core, templates().find("Dungeon", field_.getData().dungeon)),
      intro_(core, templates().find("Dungeon", field_.getData().dungeon)),
      bfID_(field_.ID()),
      emptier_{core.battleLayer},
      container_(core.battleLayer.container()),
      map_(core.engine, field_),
      hud_(add<BattleMainUI>(core, field_.currentPlayer().data().name,
                             padSkills(templates(), player()), *kit.combo)
               .z(ui)) {
  initScene();
  field_.start(*this);
  process_.start();
  step();
}

void BattleScene::initScene() {
  container_.addChild(map_.view().shared_from_this()).setPosition({0, -map_.height() / 2});
  if (const BattleObj* boss = field_.getBoss()) hud_.addBoss(boss->data().id);
}

// Members die in reverse order, and emptier_ is declared ahead of map_, ultima_ and figures_, so
// this runs after their destructors.
BattleScene::Emptier::~Emptier() {
  layer.container().removeAllChildren();
  layer.rootLayer().removeAllChildren();
}

void BattleScene::tick() {
  ControlCircle& stick = hud_.controlPad();
  // The key that went on past a story or the intro only goes on: it neither strikes nor dashes.
  if (std::exchange(held_, false)) stick.dropButtonKeys();
  // The pad is read even while a cut-in holds the battle, so a short tap made then is used up and
  // not saved for later.
  const battle::PadState pad{stick.getDir(), stick.takeSkill()};
  // Once the result is up, the field's frames end before its views step.
  if (!ultima_.holdsBattle() && process_.step(pad) && field_.isStart()) step();
}

// The verdict is stored before the field hears of it, because onEnded reads exitConfig out of
// serverEndData_.
void BattleScene::serverExit(Value exitInfo, Value::List itemList) {
  serverEndData_ = std::move(exitInfo);
  itemList_ = std::move(itemList);
  field_.serverExit(battle::readResult(serverEndData_["result"]));
}

// Each object on the field needs a figure by now: at() throws for one that onObjectAdded never
// announced.
void BattleScene::step() {
  for (const BattleObj* obj : field_.getBattleObjList()) figures_.at(obj).enterFrame();
  moveCamera();
  ultima_.step();

  const BattleObj& own = field_.currentPlayer();
  hud_.showPlayer(hitPoints(own),
                  {own.getProp(battle::prop::ep), own.getProp(battle::prop::epMax)});
  if (const BattleObj* boss = field_.getBoss()) hud_.showBoss(hitPoints(*boss));
}

void BattleScene::moveCamera() {
  container_.setPosition(cameraOn(followed(field_.currentPlayer())));
}

// On a field that is too narrow for the screen, the right bound wins and the camera stands still.
Point BattleScene::cameraOn(const BattleObj& obj) const {
  const double screen = winSize().width;
  const double left = std::max(obj.x() - screen / 2, battle::BattleConfig::LEFTVIEW);
  // The sign is turned because the container moves against the camera. On a 1000 wide screen and a
  // 2000 wide field the right bound is 1400: with LEFTVIEW lower than these, an object at 1500
  // gives 1000, and one at 2000 gives 1500, cut to 1400.
  return {-std::min(left, field_.width() + rightView - screen), battle::BattleConfig::POS};
}

// Figures are keyed by the object's address, so an entry must go when its object does. A second
// announcement of the same object changes nothing.
void BattleScene::onObjectAdded(const BattleObj& obj) {
  figures_.try_emplace(&obj, obj, container_, core().content.battleRes(), kit_.fonts);
}

void BattleScene::onObjectRemoved(const BattleObj& obj) { figures_.erase(&obj); }

void BattleScene::onSkillStarted(const BattleObj&, const battle::SkillRow& skill) {
  if (!skill.voice.empty()) core().audio.playEffect(skill.voice);
  if (!skill.dazhao.empty()) ultima_.show(skill.dazhao);
}

void BattleScene::onCooldown(const battle::SkillRow& skill, int milliseconds) {
  hud_.skillPad().execSkill(skill.id, milliseconds / 1000.0);
}

void BattleScene::onHit(const BattleObj& target, const battle::HitReport& hit) {
  const auto figure = figures_.find(&target);
  if (figure != figures_.end()) figure->second.showHit(hit);
}

void BattleScene::onMiss(const BattleObj& target) {
  const auto figure = figures_.find(&target);
  if (figure != figures_.end()) figure->second.showMiss();
}

void BattleScene::onCombo(int hits) { hud_.font().setText(std::to_string(hits)); }

void BattleScene::onJudged(const battle::ExitRecord& record) {
  after(exitDelaySeconds, [this, record] { clientExit(record); });
}

void BattleScene::clientExit(const battle::ExitRecord& record) {
  AudioLogic& audio = core().audio;
  // Whatever is not a win, a draw included, gets the losing jingle.
  record.result == BattleResult::Win ? audio.playBattleWin() : audio.playBattleLose();
  logPrint("BattleLogic.exitBattle");
  request(RPC::exitBattle, record.toValue());
}

void BattleScene::onEnded(BattleResult result) {
  hud_.controlPad().disable();
  const auto kind = static_cast<battle::BattleExit>(serverEndData_["exitConfig"].integer());
  const bool hasPanel = kind == battle::BattleExit::Dungeon || kind == battle::BattleExit::Ladder;
  // A draw, or a battle of another kind, has no panel and leaves ended_ false. The exit goes
  // through a timer of zero because this can run inside tick(), and leaving may destroy the scene.
  if (!hasPanel || result == BattleResult::Draw) {
    after(0, std::bind(leave_, Exit::ToTown));
    return;
  }
  ended_ = true;
  result == BattleResult::Win ? win(kind) : lose(kind);
}

void BattleScene::win(battle::BattleExit kind) {
  auto leave = [this] { winCall(); };
  if (kind == battle::BattleExit::Dungeon) return showDungeonPanel(true, std::move(leave));
  add<BattleWinPanel>(logLabel(), std::move(leave)).z(panel);
}

void BattleScene::lose(battle::BattleExit kind) {
  auto leave = [this] { loseCall(); };
  if (kind == battle::BattleExit::Dungeon) return showDungeonPanel(false, std::move(leave));
  add<BattleLosePanel>(logLabel(), std::move(leave)).z(panel);
}

// A loss passes no ratings. A win is rated by seconds and by the share of hit points left: a
// battle time of 90500 counts as 90.5.
void BattleScene::showDungeonPanel(bool won, std::function<void()> leave) {
  std::optional<Ratings> ratings;
  if (won) {
    ratings =
        rate(templates().find("Dungeon", serverEndData_["dungeonID"]),
             field_.getLog().pBattleTime() / 1000.0, hitPoints(field_.currentPlayer()).share());
  }
  add<BattleDungeonPanel>(core(), kit_.tooltips, itemList_, ratings, std::move(leave)).z(panel);
}

BattleSummary BattleScene::logLabel() const {
  const battle::DungeonLog& log = field_.getLog();
  return {log.pBattleTime(), log.pMaxCombo(), log.pMaxSkillDamage()};
}

void BattleScene::winCall() {
  // Leaving destroys the scene, and with it leave_.
  const auto leave = leave_;
  leave(Exit::ToTown);
}

// The exit is chosen before the call begins, so serverEndData_ is read while the scene still
// exists.
void BattleScene::loseCall() {
  const auto leave = leave_;
  leave(serverEndData_["boss"].truthy() ? Exit::ToTown : Exit::ToHub);
}

}  // namespace zumel
