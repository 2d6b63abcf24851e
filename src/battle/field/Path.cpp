#include "battle/field/Path.h"

#include <cmath>
#include <utility>

#include "base/Log.h"
#include "battle/Named.h"
#include "battle/PositionUtil.h"
#include "battle/field/BattleField.h"
#include "battle/field/SkillScript.h"

namespace zumel::battle {
namespace {

// Motion under constant acceleration.
struct Arc {
  double xs = 0, xa = 0, ys = 0, ya = 0;

  static Arc from(const PathRow& row, int firstVar, double scale = 1) {
    const auto var = [&](int offset) { return row.var(firstVar + offset) * scale; };
    return {var(0), var(1), var(2), var(3)};
  }

  // Whether the ground was in the way.
  bool move(BattleObj& owner) {
    owner.moveForward(xs);
    owner.y += ys;
    xs += xa;
    ys += ya;
    const bool landed = owner.y > owner.field().ground();
    owner.fixGround();
    return landed;
  }
};

struct Line : Path {
  using Path::Path;
  void move() override { owner_.moveForward(row_.var(1) * owner_.data().viewScale); }
};

// A charge that ends in a lunge at twice the speed, which dies away.
struct Assault : Path {
  using Path::Path;
  static constexpr int start = 5, lunge = 22;
  double speed = row_.var(1);

  void move() override {
    if (steps_ >= start) owner_.moveForward(speed);
    if (steps_ < lunge || speed <= 0) return;
    owner_.moveForward(speed);
    speed += row_.var(2);
  }
};

struct Toss : Path {
  using Path::Path;
  Arc arc = Arc::from(row_, 1);

  void move() override { arc.move(owner_); }
};

// A toss that stops where it lands, and there runs the skill's ground scripts.
struct DropPath : Toss {
  using Toss::Toss;
  bool landed = false;

  void move() override {
    if (!arc.move(owner_)) return;
    arc.xs = arc.xa = 0;
    if (std::exchange(landed, true)) return;
    const SkillRow* skill = owner_.lastCommand ? owner_.lastCommand->skill : nullptr;
    if (!skill) return;
    for (const ScriptRow* script : skill->groundScript) SkillScript::execWithBuff(owner_, script);
  }
};

struct Gpath : Path {
  using Path::Path;
  void move() override { owner_.updatePosition(false); }
};

// Drops straight down, faster and faster.
struct Jump : Path {
  using Path::Path;
  double speed = 0;

  void move() override {
    speed += BattleConfig::G;
    owner_.y += speed;
    owner_.fixGround();
  }
};
// Designers know the same fall under three names.
using Wave = Jump;
using Wave2 = Jump;

// Dashes past the enemy, leaps further still, and comes back from behind.
struct Rush : Path {
  using Path::Path;
  static constexpr int start = 5, turn = 12;
  static constexpr double leap = 200;
  Arc arc{.xs = 40, .xa = -0.5};

  void move() override {
    if (steps_ < start) return;
    owner_.moveForward(arc.xs);
    arc.xs += arc.xa;
    if (steps_ != turn) return;
    owner_.moveForward(leap);
    owner_.face(-owner_.dir());
    arc = {.xs = 20};
  }
};

// Swings back and up, then homes in on a point far ahead and is gone there.
struct Aim : Path {
  using Path::Path;
  static constexpr double range = 1000, acceleration = 2, topSpeed = 40;
  const double targetX = owner_.x() + owner_.dir() * range, targetY = owner_.y;
  double speed = -30, drift = -20;

  void move() override {
    const double way = std::abs(owner_.x() - targetX);
    const double correction = speed == 0 || way == 0 ? 0 : (targetY - owner_.y) / (way / speed);
    owner_.moveForward(speed);
    owner_.y += correction + drift;
    speed = std::min(speed + acceleration, topSpeed);
    drift = std::min(drift + 1, 0.0);
    owner_.face(owner_.x() > targetX ? -1 : 1);
    if (PositionUtil::inPlaceX(owner_.x(), targetX, speed)) owner_.field().removeObject(owner_);
  }
};

// A leap that shoots up, breaks off at its top and glides down.
struct Leap : Path {
  struct Shape {
    double forward;
    int top;
    double speedAtTop;
  };
  static constexpr int glide = 8;
  const Shape shape;
  const double scale;
  Arc arc{shape.forward * scale, -scale, -10 * scale, -10 * scale};

  Leap(BattleObj& owner, const PathRow& row, Shape shape, double scale)
      : Path(owner, row), shape(shape), scale(scale) {}

  void move() override {
    const bool atTop = steps_ == shape.top;
    if (atTop) arc.xa = 0;
    arc.ya = steps_ < shape.top ? arc.ya + steps_ * scale : steps_ < glide ? 2 * scale : scale;
    arc.move(owner_);
    if (atTop) arc.ys = shape.speedAtTop * scale + arc.ya;
  }
};

struct Huya : Leap {
  Huya(BattleObj& owner, const PathRow& row) : Leap(owner, row, {20, 4, 0}, 1) {}
};

struct LieKong : Leap {
  LieKong(BattleObj& owner, const PathRow& row)
      : Leap(owner, row, {13, 6, -6}, owner.data().viewScale) {}
};

// A zig-zag, up and down again, that never goes below the height at which its owner was made.
struct Matrix : Path {
  using Path::Path;
  static constexpr double Const_X_Speed = 15, Const_Y_Speed = 10;
  static constexpr int top = 8, descent = 16, lastTurn = 30, stop = 40;

  void move() override {
    const double base = owner_.data().posy;
    const double vertical = steps_ <= top ? -Const_Y_Speed : steps_ <= descent ? 0 : Const_Y_Speed;
    owner_.moveForward(steps_ <= stop ? Const_X_Speed : 0);
    if (owner_.y + vertical <= base) owner_.y += vertical;
    if (steps_ == top || steps_ == descent || steps_ == lastTurn) owner_.face(-owner_.dir());
    owner_.y = std::min(owner_.y, base);
  }
};

// The last three follow the frames of the owner's animation, which can run back.

// Three bursts.
struct Lianya : Path {
  using Path::Path;

  double getSpeed(int frame) const {
    if (frame >= 2 && frame <= 4) return row_.var(1);
    if (frame >= 9 && frame <= 12) return row_.var(2);
    return frame >= 14 && frame <= 29 ? row_.var(3) : 0;
  }
  void move() override { owner_.moveForward(getSpeed(owner_.view.frame())); }
};

// An arc, a pause, and a second arc from which there is no way back.
struct Phenix : Toss {
  using Toss::Toss;
  bool turned = false;

  void move() override {
    const int frame = owner_.view.frame();
    const double frame1 = row_.var(5), frame2 = row_.var(6);
    if (frame1 < frame && frame < frame2) return;
    if (frame >= frame2 && !std::exchange(turned, true)) arc = Arc::from(row_, 7);
    arc.move(owner_);
  }
};

// Up to three arcs, each from a frame of its own, and each going on from where it left off.
struct Three : Path {
  using Path::Path;
  const double scale = owner_.data().viewScale;
  Arc first = Arc::from(row_, 2, scale), second = Arc::from(row_, 7, scale),
      third = Arc::from(row_, 12, scale);

  void move() override {
    const int frame = owner_.view.frame();
    if (row_.var(11) != 0 && frame >= row_.var(11)) {
      third.move(owner_);
    } else if (row_.var(6) != 0 && frame >= row_.var(6)) {
      second.move(owner_);
    } else if (frame >= row_.var(1)) {
      first.move(owner_);
    }
  }
};

template <class T>
std::shared_ptr<Path> make(BattleObj& owner, const PathRow& row) {
  return std::make_shared<T>(owner, row);
}

constexpr Named<std::shared_ptr<Path> (*)(BattleObj&, const PathRow&)> classes[] = {
    {"Line", make<Line>},         {"Assault", make<Assault>}, {"Toss", make<Toss>},
    {"DropPath", make<DropPath>}, {"Gpath", make<Gpath>},     {"Jump", make<Jump>},
    {"Wave", make<Wave>},         {"Wave2", make<Wave2>},     {"Rush", make<Rush>},
    {"Aim", make<Aim>},           {"Huya", make<Huya>},       {"LieKong", make<LieKong>},
    {"Matrix", make<Matrix>},     {"lianya", make<Lianya>},   {"Phenix", make<Phenix>},
    {"Three", make<Three>},
};

}  // namespace

void Path::enterFrame() {
  if (!PathFactory::canExecFrame(row_, owner_)) return;
  move();
  ++steps_;
}

bool PathFactory::canExecFrame(const PathRow& row, const BattleObj& owner) {
  const int frame = owner.view.frame();
  return frame >= row.startFrame.value_or(frame) && frame <= row.endFrame.value_or(frame);
}

std::shared_ptr<Path> PathFactory::getPath(const PathRow& row, BattleObj& owner) {
  if (const auto* make = findNamed(classes, row.cls)) return (*make)(owner, row);
  logMissing("path class", row.cls);
  return nullptr;
}

}  // namespace zumel::battle
