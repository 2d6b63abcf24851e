// The loading queue. It spreads a list of work over ticks, under the loading screen, so that the
// window goes on being drawn.
#pragma once

#include <string>
#include <variant>

#include "base/Subscription.h"

namespace zumel {

class Engine;
class Loading;

class ResManager {
 public:
  // The path of a picture to bring into the texture cache, or a function to call.
  using Entry = std::variant<std::string, std::function<void()>>;
  using List = std::vector<Entry>;

  ResManager(Engine& engine, Loading& screen) : engine_(engine), screen_(screen) {}

  // Calls back one tick after the last entry. A load that is still running is given up, and never
  // calls back.
  void load(List list, std::function<void()> callback);
  bool isLoading() const { return ticking_.active(); }

 private:
  void tick();
  void finish();

  Engine& engine_;
  Loading& screen_;
  Subscription ticking_;
  List list_;
  size_t handled_ = 0;
  std::function<void()> callback_;
};

}  // namespace zumel
