/*
 * Assembles the host's parts and the game's modules into one server and drives them from a single
 * loop. The constructor adds the modules by name, loads them all and then checks that each
 * declared request has a responder, so a gap shows at start and not when a player runs into it.
 * After that, run() or poll() repeats one cycle: network input, due timers, flush. All state lives
 * in Parts, whose members refer to one another.
 */
#include "server/Server.h"

#include <fmt/ranges.h>

#include "net/Certificate.h"
#include "net/rpc/All.h"
#include "server/battle/BattleEntrance.h"
#include "server/battle/BattleLogic.h"
#include "server/debug/Debug.h"
#include "server/debug/GmRpc.h"
#include "server/game/Config.h"
#include "server/host/Network.h"
#include "server/host/PacketService.h"
#include "server/social/CharacterDataCacher.h"
#include "server/social/FriendService.h"
#include "server/social/GuideService.h"
#include "server/social/Ladder.h"
#include "server/standin/AccountRules.h"
#include "server/standin/ActivityRules.h"
#include "server/standin/BattleRules.h"
#include "server/standin/ChatRules.h"
#include "server/standin/DailyQuestRules.h"
#include "server/standin/DailyRules.h"
#include "server/standin/DungeonRules.h"
#include "server/standin/GainRules.h"
#include "server/standin/GrowthRules.h"
#include "server/standin/GuideRules.h"
#include "server/standin/GuildRules.h"
#include "server/standin/HolywarRules.h"
#include "server/standin/ItemRules.h"
#include "server/standin/LadderRules.h"
#include "server/standin/LevelRules.h"
#include "server/standin/OperationRules.h"
#include "server/standin/PetRules.h"
#include "server/standin/QuestRules.h"
#include "server/standin/RankRules.h"
#include "server/standin/RewardRules.h"
#include "server/standin/RideRules.h"
#include "server/standin/SceneRules.h"
#include "server/standin/ShopRules.h"
#include "server/standin/SkillRules.h"
#include "server/standin/StarSoulRules.h"
#include "server/standin/UltiRules.h"
#include "server/standin/VipRules.h"
#include "server/standin/WorldBossRules.h"
#include "server/union/Union.h"
#include "server/union/UnionBuff.h"
#include "server/union/UnionManager.h"
#include "server/union/UnionQuest.h"
#include "server/union/UnionShop.h"
#include "server/util/CoManager.h"
#include "server/util/EventUtil.h"

namespace zumel::server {

// Members are built in the order of their declaration, and the later ones are made from the
// earlier: store and network read options, packets needs network, and world takes references to
// nearly everything above it. Moving a member up past one that it uses would hand it something not
// yet built.
struct Server::Parts {
  Options options;
  const Content& content;
  const Clock& clock;

  PlayerStore store{openStorage(options)};
  // The certificate comes from the data folder, so that folder matters even when the players are
  // stored in MariaDB.
  Network network{options.listen, options.limits, Certificate::inFolder(options.data)};
  Timer timer{clock};
  PacketService packets{network, clock};
  // Still empty when world takes its reference; the Server constructor fills it.
  Modules modules;
  World world{{content, clock, network, packets, timer, store, modules}};
  // The modules take what they are made with by reference, and may be made again.
  Config::FormulaTexts formulas = [this](const std::string& name) {
    // Looked up anew at each call. A name without a row gives nullopt, which the caller can tell
    // from a formula whose text is empty.
    const Row* row = content.templates.find("Formula", name);
    return row ? std::optional(row->text("text")) : std::nullopt;
  };
};

// If a step below throws, parts_ is already a complete member and is freed, but the destructor's
// body does not run, as the Server itself was never finished.
Server::Server(const Options& options, const Content& content, const Clock& clock)
    : parts_(new Parts{options, content, clock}) {
  Modules& modules = parts_->modules;
  World& world = parts_->world;

  // Every module, in the order in which they are loaded. A module may take another one's services
  // while it is made (rules<T>() loads that one first), but handlers register only by being made.
  modules.add<EventUtil>("util.EventUtil");
  // The timer and the clock belong to Parts and to the caller, so they are there before any module
  // is made.
  modules.add<CoManager>("util.CoManager", parts_->timer, clock);
  // The designers' constants come among the utilities, as every module after them may read them.
  modules.addReloadable<Config>("scene.Config", world.random, parts_->formulas);
  modules.add<PlayerRefDispatcher>("util.PlayerRefDispatcher");
  modules.add<Debug>("scene.debug.Debug", world);
  modules.add<SceneRules>("scene.scene.SceneService", world);
  modules.add<LevelRules>("scene.character.player.LevelRules", world);
  modules.add<GainRules>("scene.character.player.GainRules", world);
  modules.add<ItemRules>("scene.character.player.ItemRules", world);
  modules.add<SkillRules>("scene.character.player.SkillRules", world);
  modules.add<PetRules>("scene.character.player.PetRules", world);
  modules.add<StarSoulRules>("scene.character.player.StarSoulRules", world);
  modules.add<GrowthRules>("scene.character.player.GrowthRules", world);
  modules.add<UltiRules>("scene.character.player.UltiRules", world);
  modules.add<RideRules>("scene.character.player.RideRules", world);
  modules.add<HolywarRules>("scene.character.player.HolywarRules", world);
  modules.add<BattleManager>("scene.battle.BattleManager", world);
  modules.add<BattleEntrance>("scene.battle.BattleEntrance", world);
  modules.add<BattleLogic>("scene.battle.BattleLogic", world);
  modules.add<BattleRules>("scene.battle.BattleRules", world);
  modules.add<RewardRules>("scene.quest.RewardRules", world);
  modules.add<QuestRules>("scene.quest.QuestRules", world);
  modules.add<DailyQuestRules>("scene.quest.DailyQuestRules", world);
  modules.add<DungeonRules>("scene.quest.DungeonRules", world);
  modules.add<GuideRules>("scene.quest.GuideRules", world);
  modules.add<ChatRules>("scene.chat.ChatRules", world);
  modules.add<CharacterDataCacher>("scene.social.CharacterDataCacher", world);
  modules.add<FriendService>("scene.social.FriendService", world);
  modules.add<GuideService>("scene.guide.GuideService", world);
  modules.add<UnionManager>("world.union.UnionManager", world);
  modules.add<Union>("scene.union.Union", world);
  modules.add<UnionBuff>("scene.union.UnionBuff", world);
  modules.add<UnionQuest>("scene.union.UnionQuest", world);
  modules.add<UnionShop>("scene.union.UnionShop", world);
  modules.add<LadderLogic>("scene.ladder.LadderLogic");
  modules.add<LadderLogLogic>("scene.ladder.LadderLogLogic");
  // The same option goes to GuildRules below, so the ladder and the guilds agree on whether
  // resting characters exist.
  modules.add<LadderRules>("scene.ladder.LadderRules", world, parts_->options.restingCharacters);
  modules.add<RankRules>("scene.rank.RankRules", world);
  modules.add<ShopRules>("scene.shop.ShopRules", world);
  modules.add<VipRules>("scene.vip.VipRules", world);
  modules.add<DailyRules>("scene.daily.DailyRules", world);
  modules.add<OperationRules>("scene.operation.OperationRules", world);
  modules.add<ActivityRules>("scene.activity.ActivityRules", world);
  modules.add<WorldBossRules>("scene.activity.WorldBossRules", world,
                              parts_->options.bossHitPoints);
  modules.add<GuildRules>("scene.guild.GuildRules", world, parts_->options.restingCharacters);
  modules.add<GmRpc>("scene.rpc.GmRpc", world);
  modules.add<AccountRules>("scene.rpc.AccountRules", world, parts_->network,
                            parts_->options.hashCost);
  // The handlers are registered while the modules are made, so the check below can only come after
  // this call.
  modules.loadAll();
  // All the unanswered names go into one message, so that several gaps can be closed at once. With
  // none missing, the constructor is done.
  if (const auto missing = unansweredRequests(parts_->packets.requestNames()); !missing.empty())
    throw std::logic_error(fmt::format("no module answers {}", fmt::join(missing, ", ")));
}

// Walks the declarations, not the responders: with requests A and B declared and only A answered,
// it gives B, while a responder that matches no declaration goes unnoticed. Declarations of
// another kind than Request are passed over. The views point at the declared names and not into
// `responders`, which may therefore be a temporary, as it is in the constructor.
std::vector<std::string_view> unansweredRequests(const std::vector<std::string>& responders) {
  std::vector<std::string_view> missing;
  for (const WireName& declared : declaredWire()) {
    if (declared.kind == WireKind::Request &&
        std::ranges::find(responders, declared.name) == responders.end())
      missing.push_back(declared.name);
  }
  return missing;
}

// A database address takes precedence; the file in the data folder is used only without one. The
// two stores are not kept in step, so changing the option changes which players the server knows.
std::unique_ptr<Storage> openStorage(const Server::Options& options) {
  return options.database ? openMariaDb(*options.database)
                          : openSqlite(options.data / "players.db");
}

// The connections are closed while the world, the modules and the store still exist, since Parts
// is destroyed only after this body. Left to the network's own destructor, closing would come when
// some of them are already gone.
Server::~Server() { parts_->network.closeAll(); }

Endpoint Server::endpoint() const { return parts_->network.endpoint(); }
World& Server::world() const { return parts_->world; }

// The callback runs due timers before the flush, so that what a timer sends goes out in the same
// turn and does not wait for the next one. Keep the order the same as in poll().
void Server::run(const std::function<void()>& ready) {
  parts_->network.run(ready, [this] {
    parts_->timer.runDue();
    parts_->network.flush();
  });
}

// One turn of the loop. A timer that falls due during the wait runs only once the network's poll
// has returned, so a caller that needs punctual timers should pass a short wait.
void Server::poll(std::chrono::milliseconds wait) {
  parts_->network.poll(wait);
  parts_->timer.runDue();
  parts_->network.flush();
}

}  // namespace zumel::server
