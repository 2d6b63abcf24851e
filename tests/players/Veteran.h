// A character for whom everything is open, for tests that roam the whole game.
#pragma once

#include "servers/TestServer.h"

namespace zumel::test {

// Creates the account "Veteran" (password "secret") with a high level, money, a bag of all items,
// two battle pets and every dungeon cleared, and leaves the server again.
void createVeteran(TestServer& server, int job = 1);

}  // namespace zumel::test
