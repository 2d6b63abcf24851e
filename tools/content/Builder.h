// Turns the sources of a game into the files that client and server read.
#pragma once

#include "content/Plan.h"

namespace zumel::content {

// Answers how many jobs had to run. Throws ContentError.
size_t build(const fs::path& source, const fs::path& output);

}  // namespace zumel::content
