/*
 * Passes the wish for another map on as a request.
 */
#include "client/world/SceneLogic.h"

#include "net/rpc/Scene.h"

namespace zumel {

void SceneLogic::changeMap(const Id& mapId) const { request(RPC::changeMap, mapId); }

}  // namespace zumel
