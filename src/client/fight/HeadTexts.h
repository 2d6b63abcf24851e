// The texts that are floating over one fighter.
#pragma once

#include "client/fight/FontManager.h"

namespace zumel {

class HeadTexts {
 public:
  struct Wording {
    std::string text;
    FontStyle style;
  };

  HeadTexts(FontManager& fonts, Node& layer) : fonts_(fonts), layer_(layer) {}

  // `head` is in the layer's space, and `dir` is the way that the fighter faces.
  void setHeadText(const Wording& wording, Point head, int dir);
  // Both side by side, or else neither.
  void setDoubleHeadText(const Wording& left, const Wording& right, double scale, Point head,
                         int dir);

  void step();

 private:
  void keepClear(Font2D& font, double scale) const;
  void launch(FontManager::Lease font, const std::string& text, double scale);

  FontManager& fonts_;
  Node& layer_;
  std::vector<FontManager::Lease> floating_;
};

}  // namespace zumel
