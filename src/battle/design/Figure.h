// The animations of one resource folder, by the names of their actions.
#pragma once

#include <algorithm>

#include "data/BattleRes.h"

namespace zumel::battle {

struct FigureAction {
  std::string name;
  // An action that the folder lacks has neither, and counts as one frame without rectangles.
  const ActionFiles* files = nullptr;
  const AnimationRecord* body = nullptr;

  int totalFrames() const { return body ? std::max(body->frameCount(), 1) : 1; }
};

class Figure {
 public:
  Figure(const BattleRes& index, std::string resRoot);

  const FigureAction& action(std::string_view name);

 private:
  const BattleRes& index_;
  std::string resRoot_;
  const FolderConfig* config_;
  std::map<std::string, FigureAction, std::less<>> actions_;
};

}  // namespace zumel::battle
