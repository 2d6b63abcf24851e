#include "client/core/Ticker.h"

#include "engine/Scheduler.h"

namespace zumel {

Ticker::Ticker(Scheduler& scheduler, double seconds, Repeat repeat, std::function<void()> function)
    : scheduler_(scheduler), seconds_(seconds), repeat_(repeat), function_(std::move(function)) {
  restart();
}

void Ticker::restart() {
  // The function may restart or cancel its own ticker, so it runs from a copy.
  const auto fire = [this] {
    const auto function = function_;
    function();
  };
  running_ = repeat_ == Repeat::Always ? scheduler_.every(seconds_, fire)
                                       : scheduler_.after(seconds_, fire);
}

}  // namespace zumel
