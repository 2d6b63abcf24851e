#include "client/shell/Session.h"

#include "client/character/CharacterFeature.h"
#include "client/core/Layers.h"
#include "client/core/PlayerService.h"
#include "client/item/ItemFeature.h"
#include "client/shell/Hotfix.h"
#include "client/story/StoryFeature.h"

namespace zumel {

struct Session::Features {
  Core& core;

  PlayerService playerService{core};
  Hotfix hotfix{core};
  ItemFeature items{core};
  CharacterFeature character{core};
  StoryFeature story{core};
};

Session::Session(const Host& host, Value record, double serverTime)
    : core_(host, std::move(record), serverTime), features_(new Features{core_}) {
  core_.layers.ui().addChild(core_.mainView);
}

// Nodes go first, because screens and cells refer to the features' logics.
Session::~Session() {
  core_.layers.clear();
  core_.mainView->removeAllChildren();
  core_.screens.clear();
}

}  // namespace zumel
