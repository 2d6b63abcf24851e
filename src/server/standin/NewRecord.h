// The record of a character who has just been created.
#pragma once

#include "base/Value.h"

namespace zumel::server {

// Every field and container, except who and where the character is. Rules add to it when they hear
// of World::created, and a stored record gets from it whatever fields it predates.
Value newRecord();

}  // namespace zumel::server
