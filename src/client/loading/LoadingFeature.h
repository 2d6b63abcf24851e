// The loading screen and its queue.
#pragma once

#include "client/loading/Loading.h"
#include "client/loading/ResManager.h"

namespace zumel {

class LoadingFeature {
 public:
  explicit LoadingFeature(const Host& host) : screen(host), queue(host.engine, screen) {}

  Loading screen;
  ResManager queue;
};

}  // namespace zumel
