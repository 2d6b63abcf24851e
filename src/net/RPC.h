// The name of every request, and the channel that it travels on.
#pragma once

#include <string_view>

#include "net/Frame.h"

namespace zumel {

// A plain aggregate, so each entry below is a compile-time constant. The name is a view and owns
// nothing: the entries point at string literals, which last as long as the program, while a name
// built at run time would have to outlive its Request. Arguments have no place here, so their
// number and types get no check from this type.
struct Request {
  std::string_view name;
  // An entry that names no channel falls to Scene: a frame for move carries channel byte 0, one
  // for talk carries byte 1. The byte stands in the frame's header, outside the payload.
  Channel channel = Channel::Scene;
};

namespace RPC {

// Login and scene
inline constexpr Request login{"login", Channel::World};
// World has to be spelled out, as for login; without the second initializer this would still
// compile, but on Scene.
inline constexpr Request create{"create", Channel::World};
// From here down to the chat requests every entry leaves the channel to the default; after those,
// both channels occur.
inline constexpr Request move{"move"};
inline constexpr Request changeMap{"changeMap"};
inline constexpr Request changeScene{"changeScene"};
inline constexpr Request getProperty{"getProperty"};
inline constexpr Request testFunction{"testFunction"};

// Battle
inline constexpr Request dungeonEnter{"dungeonEnter"};
inline constexpr Request dungeonRaid{"dungeonRaid"};
inline constexpr Request exitBattle{"exitBattle"};
inline constexpr Request clientExit{"clientExit"};
inline constexpr Request ready{"ready"};

// Quests and guidance
inline constexpr Request takeQuest{"takeQuest"};
inline constexpr Request completeQuest{"completeQuest"};
inline constexpr Request guide{"guide"};
inline constexpr Request questBox{"questBox"};
inline constexpr Request completeDailyQuest{"completeDailyQuest"};
// A request of its own, one letter longer than the one above. Names must be compared whole, since
// a test by prefix would take this one for completeDailyQuest.
inline constexpr Request completeDailyQuestM{"completeDailyQuestM"};
inline constexpr Request getRecordReward{"getRecordReward"};
inline constexpr Request getGoalReward{"getGoalReward"};

// Daily rollover
inline constexpr Request dailyRefresh{"dailyRefresh"};

// Mount
inline constexpr Request trainRide{"trainRide"};

// Training
inline constexpr Request train{"train"};
inline constexpr Request saveTrain{"saveTrain"};
inline constexpr Request cancelTrain{"cancelTrain"};
// The pet forms are separate names and not a flag on the plain ones, so a change to train,
// saveTrain or cancelTrain does not reach them.
inline constexpr Request petTrain{"petTrain"};
inline constexpr Request petSaveTrain{"petSaveTrain"};
inline constexpr Request petCancelTrain{"petCancelTrain"};

// Constellations
inline constexpr Request light{"light"};

// Skills and ultimate skills
inline constexpr Request advanceSkill{"advanceSkill"};
inline constexpr Request loadSkill{"loadSkill"};
inline constexpr Request unloadSkill{"unloadSkill"};
inline constexpr Request getPearl{"getPearl"};
inline constexpr Request lightPearl{"lightPearl"};
inline constexpr Request callDragon{"callDragon"};
inline constexpr Request advanceUlti{"advanceUlti"};
inline constexpr Request equipUlti{"equipUlti"};

// Items
inline constexpr Request sellItem{"sellItem"};
inline constexpr Request sortItem{"sortItem"};
inline constexpr Request useItem{"useItem"};
inline constexpr Request useItemAll{"useItemAll"};

// Equipment
inline constexpr Request equipOn{"equipOn"};
inline constexpr Request equipOff{"equipOff"};
// The plain and pet forms differ in their arguments as well, which this table does not show: in
// net/rpc/Equipment.h equipOn takes an int, petEquipOn an Id and an int.
inline constexpr Request petEquipOn{"petEquipOn"};
inline constexpr Request petEquipOff{"petEquipOff"};
inline constexpr Request equipForge{"equipForge"};
inline constexpr Request petEquipForge{"petEquipForge"};
inline constexpr Request equipCreate{"equipCreate"};
inline constexpr Request petEquipCreate{"petEquipCreate"};

// Pets
inline constexpr Request petStrengthen{"petStrengthen"};
inline constexpr Request petEmploy{"petEmploy"};
inline constexpr Request petSetBattle{"petSetBattle"};
inline constexpr Request petExitBattle{"petExitBattle"};
inline constexpr Request petExchange{"petExchange"};
inline constexpr Request getPetCo{"getPetCo"};

// Gems
inline constexpr Request gemOn{"gemOn"};
inline constexpr Request gemOff{"gemOff"};
inline constexpr Request petGemOn{"petGemOn"};
inline constexpr Request petGemOff{"petGemOff"};
inline constexpr Request gemCompose{"gemCompose"};

// Arena ladder
inline constexpr Request getLadderData{"getLadderData"};
inline constexpr Request ladderChallenge{"ladderChallenge"};
inline constexpr Request ladderBuy{"ladderBuy"};
inline constexpr Request getLadderJL{"getLadderJL"};

// Quiz
inline constexpr Request gameDoAnswer{"gameDoAnswer"};

// Golden apples
inline constexpr Request appleGold{"appleGold"};
inline constexpr Request appleGoldMulti{"appleGoldMulti"};

// Rankings
inline constexpr Request getRankData{"getRankData"};
inline constexpr Request getRank{"getRank"};

// VIP
inline constexpr Request vipAward{"vipAward"};

// Star souls
inline constexpr Request getWain{"getWain"};
inline constexpr Request collectWain{"collectWain"};
inline constexpr Request wainOn{"wainOn"};
inline constexpr Request wainOff{"wainOff"};
inline constexpr Request petWainOn{"petWainOn"};
inline constexpr Request petWainOff{"petWainOff"};
inline constexpr Request sellAllWain{"sellAllWain"};
inline constexpr Request sellWain{"sellWain"};
inline constexpr Request advanceWain{"advanceWain"};
inline constexpr Request clearWainBag{"clearWainBag"};

// Shops
inline constexpr Request exchange{"exchange"};
inline constexpr Request exchangeMystery{"exchangeMystery"};
inline constexpr Request refreshMystery{"refreshMystery"};

// Activeness
inline constexpr Request aliveBox{"aliveBox"};

// Chat
inline constexpr Request talk{"talk", Channel::World};
// Chat, friends, guilds and training seats all travel on World, and each entry must say so itself,
// because a group's heading sets nothing.
inline constexpr Request talkTo{"talkTo", Channel::World};

// Friends
inline constexpr Request addFriend{"addFriend", Channel::World};
inline constexpr Request removeFriend{"removeFriend", Channel::World};
// Only one letter separates this from gOnline, and the string is what identifies a request;
// renaming the constant alone leaves the name in the string unchanged.
inline constexpr Request fOnline{"fOnline", Channel::World};

// Guilds
inline constexpr Request createGuild{"createGuild", Channel::World};
inline constexpr Request gOnline{"gOnline", Channel::World};
inline constexpr Request applyGuild{"applyGuild", Channel::World};
inline constexpr Request applyPass{"applyPass", Channel::World};
inline constexpr Request refuseAll{"refuseAll", Channel::World};
inline constexpr Request guildKick{"guildKick", Channel::World};
inline constexpr Request guildGive{"guildGive", Channel::World};

// Training seats
inline constexpr Request getSeat{"getSeat", Channel::World};
inline constexpr Request getSeatData{"getSeatData", Channel::World};
inline constexpr Request getSeatReward{"getSeatReward", Channel::World};
inline constexpr Request seatShield{"seatShield", Channel::World};

// Rewards
inline constexpr Request getLoginReward{"getLoginReward"};
// Back on the default channel, although getSeatReward just above goes on World.
inline constexpr Request getSevenReward{"getSevenReward"};

// Bounty hunter
inline constexpr Request bhBuy{"bhBuy"};
inline constexpr Request bhGet{"bhGet"};
inline constexpr Request bhEnter{"bhEnter"};
inline constexpr Request bhGiveUp{"bhGiveUp"};

// Operation events
inline constexpr Request getOpAward{"getOpAward"};

// Banquet
inline constexpr Request getParty{"getParty"};

// World boss
inline constexpr Request bossAttack{"bossAttack"};
// This group is split: bossAttack goes on Scene, while this and bossReward go on World. The
// channel cannot be told from the group, so look at the entry itself.
inline constexpr Request bossStatus{"bossStatus", Channel::World};
inline constexpr Request bossReward{"bossReward", Channel::World};

// Free diamonds
inline constexpr Request getDiamond{"getDiamond"};

}  // namespace RPC
}  // namespace zumel
