#include "client/loading/ResManager.h"

#include <algorithm>

#include "client/loading/Loading.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/Texture.h"

namespace zumel {
namespace {

constexpr double tickSeconds = 0.064;
constexpr int entriesPerTick = 2;

}  // namespace

void ResManager::load(List list, std::function<void()> callback) {
  ticking_ = engine_.scheduler().every(tickSeconds, [this] { tick(); });
  list_ = std::move(list);
  handled_ = 0;
  callback_ = std::move(callback);
  screen_.show();
}

void ResManager::tick() {
  if (handled_ == list_.size()) return finish();

  for (int i = 0; i < entriesPerTick && handled_ < list_.size(); ++i) {
    const Entry entry = std::move(list_[handled_++]);
    if (const auto* path = std::get_if<std::string>(&entry)) {
      // Decoded now, under the progress bar, rather than when the map is first drawn.
      engine_.textures().get(*path)->pieces();
    } else {
      std::get<std::function<void()>>(entry)();
    }
  }
  screen_.setProgress(std::min(1.0, (handled_ + 1.0) / list_.size()));
}

void ResManager::finish() {
  ticking_.cancel();
  std::exchange(callback_, {})();
  if (!isLoading()) screen_.hide();  // The call-back may have begun the next load.
}

}  // namespace zumel
