// A player's avatar in the town, the own or another's: it carries a name and walks.
#pragma once

#include "ui/SceneObject.h"

namespace zumel {

struct Host;
class SceneText;

class Player : public NodeOf<Player, SceneObject> {
 public:
  static constexpr double speed = 450;  // Pixels a second.

  using EndCallback = std::function<void()>;

  Player(const Host& host, const Value& record);

  void setLevel(int level);
  void setNameColor(Color color);

  // Answers whether a walk started, which it does not to the target of the last one. The call-back
  // comes once in any case: on arrival, when another walk takes over, or at once.
  bool moveClient(Point target, EndCallback onEnd = {});
  // Ends the walk. Its call-back waits for the next one.
  void place(Point position);

  // With its shadow.
  void show();
  void hide();

 private:
  void moveEnd();

  Node& shadowLayer_;
  std::string name_;
  SceneText& nameLabel_;
  Point target_;
  ActionId walk_ = ActionId::None;
  EndCallback onEnd_;
};

}  // namespace zumel
