/*
 * Builds a login's shared state from the host's services, the server's record and its time, and
 * keeps the server's time as an offset to the device's clock.
 */
#include "client/core/Core.h"

#include <algorithm>

#include "base/Clock.h"
#include "data/Content.h"
#include "engine/Engine.h"
#include "rules/Vocabulary.h"

namespace zumel {

// The server's time is clamped before the cast, since converting a double beyond the range of
// time_t is undefined.
Core::Core(const Host& host, Value record, double serverTime)
    : Host(host),
      player(std::move(record)),
      audio(engine.audio(), content.templates, player),
      mainView(engine.stage().make<Group>()),
      timeDiff_(static_cast<std::time_t>(std::clamp(serverTime, 0.0, 1e12)) - clock.seconds()) {
  defineVocabulary(scripts, content.templates);
}

// If the server said 1000 at device second 940, the offset is 60, and at device second 950 this
// gives 1010.
std::time_t Core::time() const { return clock.seconds() + timeDiff_; }

}  // namespace zumel
