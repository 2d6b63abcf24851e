// The world map. A small figure of the player walks to the town that is tapped, and on its arrival
// the server is asked for the change of map.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class SceneObject;

class WorldPanel : public Panel {
 public:
  // Is told the map that the player is on when the journey is over, for better or worse.
  using Callback = std::function<void(const Id& scene)>;

  explicit WorldPanel(Core& core);

  void changeScene(const Id& mapId, Callback callback = {});

 private:
  void reset(const Value&) override;
  void onClose() override { report(); }

  void moveEnd(const Id& mapId);
  void stand();
  void report();

  SceneObject* figure_;
  ActionId walk_ = ActionId::None;
  Callback changeCallback_;
};

}  // namespace zumel
