// The player's status in the window's top left corner. It follows the record.
#pragma once

#include "client/core/EventNames.h"
#include "client/core/Module.h"

namespace zumel {

class PropertyManager;
class Sprite;

class Portrait : public NodeOf<Portrait>, public Module {
 public:
  Portrait(Core& core, const PropertyManager& properties);

 private:
  // Now, and again on each of the events.
  void follow(std::initializer_list<EventConfig::Name> events, std::function<void()> refresh);

  void addPurse(Node& plate, EventConfig::Name field, double x);
  void addVigor(Node& plate);
  void updateExp(Sprite& strip) const;
};

}  // namespace zumel
