// How one battle object stands to another. Design data gives these by number.
#pragma once

namespace zumel::battle {

enum class Relation { Nobody, Self, All, Ally, Enemy, AllyExceptSelf, Master, MasterTarget };

}  // namespace zumel::battle
