// The ids of the table "Property" that the battle's rules name. Design data may name any other.
#pragma once

namespace zumel::battle::prop {

enum : int {
  airJumps = 1,
  maxFallSpeed = 2,

  hp = 110,
  hpMax = 111,
  epMax = 131,
  epRecover = 133,
  epRecParam = 136,
  ep = 140,

  att = 210,
  def = 220,
  mag = 230,
  mad = 240,
  hit = 250,
  dodge = 260,
  crit = 270,
  critRed = 272,
  cdr = 280,
  cdrRed = 282,

  walkSpeed = 301,
  runSpeed = 302,
  // Of an object that has jumped or been launched: along its facing, and downwards.
  flyXSpeed = 303,
  flyYSpeed = 304,
  flyXA = 305,
  flyYA = 306,
  // Of a monster that flies by itself.
  flightSpeedX = 307,
  flightSpeedY = 308,
  downTime = 317,
  guardTime = 320,

  stoneBreak = 410,
  stoneResistBonus = 412,
  sleepResistBonus = 422,
  dizzyResistBonus = 432,
  chaosResistBonus = 442,

  fire = 510,
  fireResist = 513,
  ice = 520,
  iceResist = 523,
  wind = 530,
  windResist = 533,
  earth = 540,
  earthResist = 543,

  hurtBreak = 610,
  beBeatParam = 611,
  beBeatHurt = 612,
  beBeatHurtBonus = 613,
  hitFlyBreak = 620,
  beFlyParam = 621,
  beFlyHurt = 622,
  beFlyHurtBonus = 623,
  beat = 650,
  fly = 660,

  pleech = 1200,
};

}  // namespace zumel::battle::prop
