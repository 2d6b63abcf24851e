#include "client/character/MemberFigure.h"

#include "data/Content.h"
#include "ui/SceneObject.h"

namespace zumel {

void MemberFigure::show(const ResPack& pack) {
  if (avatar_ && avatar_->resPack().resRoot == pack.resRoot)
    return avatar_->setWeapon(pack.weaponRoot);

  // The character, the only one to hold a weapon, shares its textures with its avatar in town.
  using enum SceneObject::Textures;
  removeAllChildren();
  avatar_ = &add<SceneObject>(content_.battleRes(), pack, pack.weaponRoot.empty() ? Remove : Keep);
}

}  // namespace zumel
