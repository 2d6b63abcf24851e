// The short notices, by message id. The server names them by id, and so do screens.
#pragma once

#include <string_view>

#include "base/Id.h"

namespace zumel {

const IdMap<std::string_view>& messageTexts();

}  // namespace zumel
