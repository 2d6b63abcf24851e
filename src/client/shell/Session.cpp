#include "client/shell/Session.h"

#include "client/activity/ActivityFeature.h"
#include "client/character/CharacterFeature.h"
#include "client/chat/ChatFeature.h"
#include "client/core/Layers.h"
#include "client/core/MessageService.h"
#include "client/core/PlayerService.h"
#include "client/dungeon/DungeonFeature.h"
#include "client/fight/BattleService.h"
#include "client/growth/GrowthFeature.h"
#include "client/guide/GuideFeature.h"
#include "client/guide/UnlockLogic.h"
#include "client/guild/GuildFeature.h"
#include "client/holywar/HolywarFeature.h"
#include "client/hud/HudFeature.h"
#include "client/hud/QuestLabels.h"
#include "client/item/ItemFeature.h"
#include "client/ladder/LadderFeature.h"
#include "client/loading/LoadingFeature.h"
#include "client/operation/OperationFeature.h"
#include "client/pet/PetFeature.h"
#include "client/quest/QuestFeature.h"
#include "client/rank/RankFeature.h"
#include "client/reward/RewardFeature.h"
#include "client/ride/RideFeature.h"
#include "client/shell/Hotfix.h"
#include "client/shop/ShopFeature.h"
#include "client/skill/SkillFeature.h"
#include "client/starsoul/StarSoulFeature.h"
#include "client/story/StoryFeature.h"
#include "client/vip/VipFeature.h"
#include "client/world/WorldFeature.h"

namespace zumel {

struct Session::Features {
  // What is set up under the progress bar, in this order, after the map's tiles.
  ResManager::List loadList() {
    ResManager::List list;
    // Any other screen is built when it first opens.
    for (const char* screen :
         {"WorldPanel", "CharSelectPanel", "MissionPanel", "DungeonSeriesPanel", "DungeonPanel",
          "CharPanel", "NpcPanel", "WybqPanel", "PetListPanel", "PetCollectPanel", "SkillPanel",
          "RidePanel", "ExchangePanel", "RewardPanel", "BHPanel", "PartyPanel", "BossPanel",
          "BossRulePanel", "SeatPanel",
          // The signs listen already, so diamonds that are due light the main screen at once.
          "DiamondPanel",
          // Its tabs keep the guild's members and applications as the server changes them.
          "GuildPanel"}) {
      list.push_back([this, screen] { core.screens.find(screen); });
    }
    return list;
  }

  Core& core;
  const bool newCharacter;  // Created in this login.

  PlayerService playerService{core};
  Hotfix hotfix{core};
  LoadingFeature loading{core};
  ItemFeature items{core};
  CharacterFeature character{core, items};
  StarSoulFeature starSouls{core, items, character};
  GrowthFeature growth{core, items, character};
  // These two hear of a quest before the world does, which sets the trace going.
  UnlockLogic unlocks{core};
  QuestLabels questLabels{core};
  WorldFeature world{core, loading.queue};
  HudFeature hud{core, character.properties, world.scene.avatar()};
  StoryFeature story{core};
  BattleService battles{core, loading.screen, items.tooltips};
  QuestFeature quests{core, world, items.tooltips};
  DungeonFeature dungeons{core, quests.trace, items.tooltips};
  GuideFeature guide{core, world.scene, quests.trace, items.tooltips, newCharacter};
  PetFeature pets{core};
  ChatFeature chat{core};
  GuildFeature guilds{core, chat.model};
  RankFeature ranks{core};
  LadderFeature ladder{core, character.properties};
  SkillFeature skills{core};
  RideFeature mount{core};
  HolywarFeature constellations{core};
  ShopFeature shops{core, items.tooltips};
  VipFeature vip{core, items};
  RewardFeature rewards{core, items};
  OperationFeature operations{core, items.tooltips};
  ActivityFeature activities{core, guide.guide()};
};

Session::Session(const Host& host, Value record, double serverTime, bool newCharacter)
    : core_(host, std::move(record), serverTime), features_(new Features{core_, newCharacter}) {
  world().sceneService.enterScene(features_->loadList());
}

WorldFeature& Session::world() { return features_->world; }
ChatFeature& Session::chat() { return features_->chat; }
GuildFeature& Session::guilds() { return features_->guilds; }

bool Session::isLoading() const { return features_->loading.queue.isLoading(); }

// Nodes go first, because screens and cells refer to the features' logics.
Session::~Session() {
  core_.layers.clear();
  core_.mainView->removeAllChildren();
  core_.screens.clear();
}

}  // namespace zumel
