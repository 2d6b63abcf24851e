// Bitmap fonts: each "res/**/x.font.json" becomes "x.fnt" and "x.png".
//
//   {"size": 22, "top": "#fff", "bottom": "#fd8", "outline": "#421", "outlineWidth": 2,
//    "charactersOf": ["tables", "../src"]}
//
// A font holds ASCII and every other character that occurs in the folders named.
#pragma once

#include "content/Templates.h"

namespace zumel::content {

void planBitmapFonts(Plan& plan, const Templates& templates);

}  // namespace zumel::content
