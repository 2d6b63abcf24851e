// The states in which a quest stands for the person who gives it or takes it back.
#pragma once

namespace zumel::QuestConfig {

// In the order in which they claim the marker over the person's head.
enum class State { Submitable, Acceptable, Accepted, Unacceptable };

}  // namespace zumel::QuestConfig
