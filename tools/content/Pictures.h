// Pictures, from the sources below "res/":
//
//   x.svg, x.jpg.svg    one drawing, which becomes x.png or x.jpg
//   *pictures.json      families of pictures from templates, for the manifest's own folder:
//                       [{"template": "button", "w": 120, "pictures": {"ok": {"face": "#4a4"}}}]
//                       A picture's variables override its family's. Its name may end in ".jpg".
//                       The variable "figure": {"of": "c/1"} becomes a drawing: see Figures.h.
//                       So do "figure2", "figure3" and so on.
//   *.xml               expanded as a template and copied
#pragma once

#include "content/Templates.h"

namespace zumel::content {

void planPictures(Plan& plan, const Templates& templates);

}  // namespace zumel::content
