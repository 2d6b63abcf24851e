// The ladder's two modules, which the server loads and which hold nothing yet: the arena's rules
// are the stand-in's.
#pragma once

namespace zumel::server {

struct LadderLogic {};
struct LadderLogLogic {};

}  // namespace zumel::server
