// The ids of the table "Property" that the battle's rules name. Design data may name any other.
#pragma once

namespace zumel::battle::prop {

inline constexpr int airJumps = 1;
inline constexpr int maxFallSpeed = 2;

inline constexpr int hp = 110;
inline constexpr int hpMax = 111;
inline constexpr int epMax = 131;
inline constexpr int epRecover = 133;
inline constexpr int epRecParam = 136;
inline constexpr int ep = 140;

inline constexpr int att = 210;
inline constexpr int def = 220;
inline constexpr int mag = 230;
inline constexpr int mad = 240;
inline constexpr int hit = 250;
inline constexpr int dodge = 260;
inline constexpr int crit = 270;
inline constexpr int critRed = 272;
inline constexpr int cdr = 280;
inline constexpr int cdrRed = 282;

inline constexpr int walkSpeed = 301;
inline constexpr int runSpeed = 302;
// Of an object that has jumped or been launched: along its facing, and downwards.
inline constexpr int flyXSpeed = 303;
inline constexpr int flyYSpeed = 304;
inline constexpr int flyXA = 305;
inline constexpr int flyYA = 306;
// Of a monster that flies by itself.
inline constexpr int flightSpeedX = 307;
inline constexpr int flightSpeedY = 308;
inline constexpr int downTime = 317;
inline constexpr int guardTime = 320;

inline constexpr int stoneBreak = 410;
inline constexpr int stoneResistBonus = 412;
inline constexpr int sleepResistBonus = 422;
inline constexpr int dizzyResistBonus = 432;
inline constexpr int chaosResistBonus = 442;

inline constexpr int fire = 510;
inline constexpr int fireResist = 513;
inline constexpr int ice = 520;
inline constexpr int iceResist = 523;
inline constexpr int wind = 530;
inline constexpr int windResist = 533;
inline constexpr int earth = 540;
inline constexpr int earthResist = 543;

inline constexpr int hurtBreak = 610;
inline constexpr int beBeatParam = 611;
inline constexpr int beBeatHurt = 612;
inline constexpr int beBeatHurtBonus = 613;
inline constexpr int hitFlyBreak = 620;
inline constexpr int beFlyParam = 621;
inline constexpr int beFlyHurt = 622;
inline constexpr int beFlyHurtBonus = 623;
inline constexpr int beat = 650;
inline constexpr int fly = 660;

inline constexpr int pleech = 1200;

}  // namespace zumel::battle::prop
