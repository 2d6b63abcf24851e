// Animated figures: each "figures/battle/<folder>.json" becomes the textures of
// "res/battle/<folder>/", and all of them together the resource index. "content/README.md"
// describes the sources.
#pragma once

#include "content/Templates.h"

namespace zumel::content {

void planFigures(Plan& plan, const Templates& templates);

// One frame of a figure as a piece of SVG, with the foot point at the origin:
// {"of": "c/1", "action": "attack1", "frame": 4, "weapon": 3}. Only "of" is needed.
std::string drawFigure(const Plan& plan, const Templates& templates, const Value& request);

}  // namespace zumel::content
