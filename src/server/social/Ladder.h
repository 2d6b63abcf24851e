// The ladder's two modules, kept for the host's scripts. The server loads them, but they are empty
// and nothing calls them: the arena's rules are the stand-in's LadderRules.
#pragma once

namespace zumel::server {

struct LadderLogic {};
struct LadderLogLogic {};

}  // namespace zumel::server
