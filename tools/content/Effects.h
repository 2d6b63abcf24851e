// Frame animations: each "res/**/x.effect.json" becomes the sprite sheet "x.plist" and "x.png".
//
//   {"template": "effect/shining", "frames": 8, "w": 180, "h": 100}
//
// The template is drawn once for each frame, with `frame` counting from 0 and `t` = frame / frames.
// Frames are named "x0001.png" and so on, or "x1.png" with "simple": true.
#pragma once

#include "content/Templates.h"

namespace zumel::content {

void planEffects(Plan& plan, const Templates& templates);

}  // namespace zumel::content
