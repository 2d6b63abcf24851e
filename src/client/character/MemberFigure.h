// A party member standing on a card. Its position is the foot point.
#pragma once

#include "client/core/Core.h"

namespace zumel {

struct ResPack;
class SceneObject;

class MemberFigure : public NodeOf<MemberFigure> {
 public:
  explicit MemberFigure(const Core& core) : NodeOf(core.engine), content_(core.content) {}

  // The figure that stands there already goes on as it is, but for a change of its weapon.
  void show(const ResPack& pack);

 private:
  const Content& content_;
  SceneObject* avatar_ = nullptr;
};

}  // namespace zumel
