/*
 * Reads a battle's pictures a few per tick behind the loading screen, with the size of loaded_ as
 * the index of the next path, and lets go of them when the fight ends or the object dies.
 */
#include "client/fight/BattleResManager.h"

#include <algorithm>
#include <utility>

#include "client/loading/Loading.h"
#include "engine/Texture.h"

namespace zumel {
namespace {

constexpr size_t entriesPerTick = 2;

}  // namespace

BattleResManager::BattleResManager(TextureCache& textures, Loading& screen, BattleResList list)
    : textures_(textures), screen_(screen), list_(std::move(list)) {
  screen_.show();
}

BattleResManager::~BattleResManager() {
  if (isLoading_) screen_.hide();
  letGo();
  for (const std::string& path : list_) textures_.remove(path);
}

bool BattleResManager::step() {
  if (!isLoading_) return false;
  // An empty list finishes here on the first call, so the division below never meets a size of
  // zero.
  if (loaded_.size() == list_.size()) {
    isLoading_ = false;
    screen_.hide();
    return true;
  }
  const size_t end = std::min(loaded_.size() + entriesPerTick, list_.size());
  while (loaded_.size() < end) {
    loaded_.push_back(textures_.get(list_[loaded_.size()]));
    // A fight's effects are drawn the moment they play: reading them then would stall the frame.
    loaded_.back()->holdPixels();
  }
  // Progress runs one entry ahead: with 5 paths the bar gets 3/5, 5/5, then 6/5 cut to 1.
  screen_.setProgress(
      std::min(1.0, (static_cast<double>(loaded_.size()) + 1) / static_cast<double>(list_.size())));
  return false;
}

bool BattleResManager::letGo() {
  if (!std::exchange(held_, false)) return false;
  for (const auto& texture : loaded_) texture->releasePixels();
  return true;
}

}  // namespace zumel
