// A battle object as the AI sees and steers it. The AI remembers the objects that it has seen, so
// one that has left the field must stay readable until the battle ends.
#pragma once

#include <optional>
#include <vector>

#include "base/Id.h"
#include "battle/Relation.h"

namespace zumel::battle {

class AIObject;
using AIObjects = std::vector<AIObject*>;

// A point of the field. For a flight, y is the height above the ground.
struct Coordinate {
  double x = 0, y = 0;

  bool operator==(const Coordinate&) const = default;
};

struct AIAction {
  Id skillId;
  int dir = 0;  // 1 right, -1 left; 0 keeps the facing.

  bool operator==(const AIAction&) const = default;
};

// A move goes to a position or after an object. A run may end in an action.
struct AIMove {
  enum class Way { Walk, Run, Fly };

  Way way = Way::Run;
  int dir = 0;    // 1 right, -1 left; for a flight -1 up, 1 down.
  int direx = 0;  // 1 towards greater depth, -1 towards smaller.
  std::optional<Coordinate> position = {};
  AIObject* gameObj = nullptr;
  std::optional<AIAction> action = {};

  bool operator==(const AIMove&) const = default;
};

class AIObject {
 public:
  struct Place {
    double x = 0, y = 0, pz = 0;
    int dir = 1;
    double groundHeight = 0;
  };
  struct Gait {
    double walkSpeed = 0, runSpeed = 0, flySpeedY = 0;
    double followOffx = 0;  // How far short of an object a run after it ends.
    double dataScale = 1;   // Of the reach of skills.
  };

  virtual Id ID() const = 0;
  virtual Place place() const = 0;
  virtual Gait gait() const = 0;
  virtual bool isDead() const = 0;
  virtual double getProp(int id) const = 0;
  virtual void setProp(int id, double value) = 0;
  virtual bool hasBuff(const Id& id) const = 0;
  // Null when it has none. Draws a random number when it has several.
  virtual const Id* getSkillBySkillType(const Id& type) = 0;

  // The living objects in this relation to it, in the field's order.
  virtual AIObjects getObjects(Relation relation) = 0;
  // The next of the battle's random numbers, from 1 to 100.
  virtual int random() = 0;

  virtual void setTarget(AIObject& target) = 0;
  // For its state to take in this same frame.
  virtual void addCommandDirect(const AIMove& move) = 0;
  virtual void addCommandDirect(const AIAction& action) = 0;

 protected:
  ~AIObject() = default;
};

}  // namespace zumel::battle
