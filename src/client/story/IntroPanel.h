// A dungeon's intro picture, which stands on the battle layer until its caller takes it away.
#pragma once

#include "client/core/Module.h"

namespace zumel {

class Sprite;

class IntroPanel : public NodeOf<IntroPanel>, public Module {
 public:
  // Once the picture has grown to its size, every touch calls back, wherever it lands, and so does
  // each key that goes on.
  IntroPanel(Core& core, const Key& introId, std::function<void()> callback);
  ~IntroPanel() override;

  static NodeRef<IntroPanel> open(Core& core, const Key& introId, std::function<void()> callback);

 private:
  Sprite& image_;
};

}  // namespace zumel
