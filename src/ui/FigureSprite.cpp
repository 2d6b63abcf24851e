/*
 * Plays one animation of the index as a sprite that switches between the cells of a sheet. The
 * constructor looks up the record, and the other methods fall back on its frame count, so a
 * missing key makes them do nothing.
 */
#include "ui/FigureSprite.h"

#include <algorithm>

#include "base/NumberText.h"
#include "data/BattleRes.h"
#include "data/PathConfig.h"
#include "engine/Engine.h"
#include "engine/Texture.h"

namespace zumel {
namespace {

std::string texturePath(const std::string& key) { return key + PathConfig::resFormat; }

}  // namespace

FigureSprite::FigureSprite(Engine& engine, const BattleRes& index, const std::string& key)
    : NodeOf(engine), record_(index.getByKey(key)) {
  if (frameCount() == 0) return;
  setImage(texturePath(key));
  showFrame(0);
  faceLeft(false);
}

int FigureSprite::frameCount() const { return record_ ? record_->frameCount() : 0; }

void FigureSprite::showFrame(int index) {
  if (frameCount() == 0) return;
  setGridFrame({record_->spriteWidth, record_->spriteHeight},
               std::clamp(index, 0, frameCount() - 1));
}

void FigureSprite::loop(int stride) {
  if (frameCount() < 2) return;
  stride = std::max(stride, 1);
  // A share of 1 would give a frame past the last, hence the upper bound. With stride 3, frame 5
  // shows as 3, since 5 - 5 % 3 = 3.
  run(forever(tween(frameCount() * frameSeconds, [this, stride](double share) {
    const int frame = std::min(toInt(share * frameCount()), frameCount() - 1);
    showFrame(frame - frame % stride);
  })));
}

// The record measures its anchor from the top left, so y is turned over. With x at 30 of a width
// of 100, the anchor is 0.3, or 0.7 when mirrored.
void FigureSprite::faceLeft(bool left) {
  if (width() <= 0 || height() <= 0) return;
  const double fromLeft = record_->position.x / width();
  setFlipX(left);
  setAnchor({left ? 1 - fromLeft : fromLeft, 1 - record_->position.y / height()});
}

void FigureSprite::removeAnimation(Engine& engine, const std::string& key) {
  engine.textures().remove(texturePath(key));
}

}  // namespace zumel
