#include "client/growth/GrowthFeature.h"

#include "client/character/CharacterFeature.h"
#include "client/growth/TrainPanel.h"

namespace zumel {

GrowthFeature::GrowthFeature(Core& core, ItemFeature& /*items*/, CharacterFeature& character)
    : Module(core) {
  trainPanel_ = Node::share(new TrainPanel(core, character.sheetMember));
  trainPanel_->addAnchors();
  character.sheetGuests.training = [this](Node& place) {
    place.addChild(trainPanel_);
    trainPanel_->open();
  };
}

GrowthFeature::~GrowthFeature() = default;

}  // namespace zumel
