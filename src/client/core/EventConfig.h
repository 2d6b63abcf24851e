// The names of the client's events. A record field that is not listed raises its event all the
// same.
#pragma once

#include <string_view>

namespace zumel::EventConfig {

using Name = std::string_view;

// Raised by the client itself
inline constexpr Name MapTouchBegan = "MapTouchBegan";
// A listener that needs both the beginning of a touch and its moves has to be added under each
// name, as the bus keeps a separate signal for each.
inline constexpr Name MapTouchMove = "MapTouchMove";
inline constexpr Name PropChange = "PropChange";
// The bus compares whole names, so a listener of PropChange does not hear this one.
inline constexpr Name PetPropChange = "PetPropChange";
inline constexpr Name OnTalk = "OnTalk";
inline constexpr Name OnCharTalk = "OnCharTalk";
inline constexpr Name OnAct = "OnAct";
inline constexpr Name GuideArrowShow = "GuideArrowShow";
// Module::hideGuide() raises this with an empty Event, so a listener cannot tell from it which
// step's arrow is meant.
inline constexpr Name GuideArrowHide = "GuideArrowHide";
// This and RaidArrowShow have no counterpart for hiding in this list, unlike GuideArrowShow.
inline constexpr Name DungeonArrowShow = "DungeonArrowShow";
inline constexpr Name RaidArrowShow = "RaidArrowShow";
// Begins with a small letter, unlike its neighbours. The lookup heeds case, so the spelling has to
// stay.
inline constexpr Name rewardNum = "rewardNum";
inline constexpr Name LadderRank = "LadderRank";
inline constexpr Name OnGuildList = "OnGuildList";
inline constexpr Name OnGuildData = "OnGuildData";
inline constexpr Name OnGuildMember = "OnGuildMember";
inline constexpr Name OnApplyData = "OnApplyData";
inline constexpr Name OnGuildExit = "OnGuildExit";
inline constexpr Name PTouch = "PTouch";
inline constexpr Name DiamondReady = "DiamondReady";
inline constexpr Name DiamondWait = "DiamondWait";
inline constexpr Name BossDead = "BossDead";

// Fields of the player's own guild
inline constexpr Name Gowner = "Gowner";
inline constexpr Name GownerName = "GownerName";
inline constexpr Name Gnum = "Gnum";
// The capital G keeps this apart from the player's own level: a listener of "level" is not called
// for "Glevel", nor one of "exp" for "Gexp".
inline constexpr Name Glevel = "Glevel";
inline constexpr Name Gexp = "Gexp";
inline constexpr Name Gb_member = "Gb_member";
inline constexpr Name Gb_apply = "Gb_apply";

// Fields of the player record
inline constexpr Name level = "level";
// CurrencyBox uses such a text twice, as the record's field to read and as the event to watch, so
// it must equal the field's name exactly.
inline constexpr Name money = "money";
inline constexpr Name gold = "gold";
inline constexpr Name vigor = "vigor";
inline constexpr Name petMoney = "petMoney";
inline constexpr Name pe = "pe";
inline constexpr Name ps = "ps";
inline constexpr Name wainMoney = "wainMoney";
inline constexpr Name wainEnergy = "wainEnergy";
inline constexpr Name vip = "vip";
inline constexpr Name pay = "pay";
inline constexpr Name exp = "exp";
inline constexpr Name b_quest = "b_quest";
// Although b_quest is the beginning of this name, listeners of the one are not called for the
// other.
inline constexpr Name b_questLog = "b_questLog";
inline constexpr Name skillMoney = "skillMoney";
inline constexpr Name b_skill = "b_skill";
inline constexpr Name b_activeSkill = "b_activeSkill";
inline constexpr Name rideNum = "rideNum";
inline constexpr Name rideExp = "rideExp";
inline constexpr Name b_bag = "b_bag";
inline constexpr Name b_equip = "b_equip";
inline constexpr Name b_pet = "b_pet";
inline constexpr Name b_battlePet = "b_battlePet";
inline constexpr Name b_petEquip = "b_petEquip";
inline constexpr Name b_petExchange = "b_petExchange";
inline constexpr Name b_gem = "b_gem";
inline constexpr Name gs = "gs";
inline constexpr Name b_train = "b_train";
// The four names from b_train to b_trainpt differ by a letter or two. A mistyped string would
// compile and its listener would wait in vain, whereas a mistyped constant does not compile.
inline constexpr Name b_traint = "b_traint";
inline constexpr Name b_trainp = "b_trainp";
inline constexpr Name b_trainpt = "b_trainpt";
inline constexpr Name appleNum = "appleNum";
inline constexpr Name dailyQuestNum = "dailyQuestNum";
inline constexpr Name questOpen = "questOpen";
inline constexpr Name b_vip = "b_vip";
inline constexpr Name b_wainBtn = "b_wainBtn";
inline constexpr Name b_wainTemp = "b_wainTemp";
inline constexpr Name b_wainBag = "b_wainBag";
inline constexpr Name b_wain = "b_wain";
inline constexpr Name b_petWain = "b_petWain";
inline constexpr Name b_mystery = "b_mystery";
inline constexpr Name b_alive = "b_alive";
// A field of its own beside b_alive, with a separate event.
inline constexpr Name alive = "alive";
inline constexpr Name aliveOpen = "aliveOpen";
inline constexpr Name b_friend = "b_friend";
inline constexpr Name b_dragon = "b_dragon";
inline constexpr Name dragonMoney = "dragonMoney";
inline constexpr Name dragonNum = "dragonNum";
inline constexpr Name b_ulti = "b_ulti";
inline constexpr Name activeUlti = "activeUlti";
inline constexpr Name b_dungeon = "b_dungeon";
inline constexpr Name holyMoney = "holyMoney";
inline constexpr Name b_holywar = "b_holywar";
inline constexpr Name b_star = "b_star";
inline constexpr Name starEnergy = "starEnergy";
inline constexpr Name b_gapply = "b_gapply";
inline constexpr Name guild = "guild";
inline constexpr Name goalLevel = "goalLevel";
inline constexpr Name b_goal = "b_goal";
inline constexpr Name b_bhEl = "b_bhEl";
// What depends on several of the bh fields has to watch each of them, for a change of one raises
// only that one's event.
inline constexpr Name bhNum = "bhNum";
inline constexpr Name bhCount = "bhCount";
inline constexpr Name bhBuyNum = "bhBuyNum";
inline constexpr Name bhHasGet = "bhHasGet";
inline constexpr Name ladderAdd = "ladderAdd";
inline constexpr Name ladderNum = "ladderNum";
inline constexpr Name ladderJL = "ladderJL";
inline constexpr Name sevenReward = "sevenReward";
inline constexpr Name loginReward = "loginReward";
inline constexpr Name b_act = "b_act";
inline constexpr Name party = "party";
inline constexpr Name seatIndex = "seatIndex";
inline constexpr Name seatPT = "seatPT";
inline constexpr Name diamond = "diamond";
inline constexpr Name b_petCo = "b_petCo";
// A new name here needs no registration elsewhere: the bus makes the signal when the first
// listener is added.
inline constexpr Name b_boss = "b_boss";

}  // namespace zumel::EventConfig
