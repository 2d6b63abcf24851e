#include "client/fight/HeadTexts.h"

#include <algorithm>

namespace zumel {
namespace {

constexpr int aboveEveryFighter = 2000;
constexpr double lineHeight = 32;

}  // namespace

// The numbers of a blow that hits several times, or of blows that come together, stand one above
// the other instead of on top of each other. A new one starts a line above where each still shown
// comes to rest: as all rise, none can reach another.
void HeadTexts::keepClear(Font2D& font, double scale) const {
  double height = 0;
  for (const FontManager::Lease& other : floating_) {
    const double line = lineHeight * std::max(scale, other->scaleY());
    height = std::max(height, other->target().y + line - font.position().y);
  }
  font.lift(height);
}

void HeadTexts::setHeadText(const Wording& wording, Point head, int dir) {
  FontManager::Lease font = fonts_.pop(wording.style);
  if (!font) return;
  font->placeOver(head, dir);
  keepClear(*font, 1);
  launch(std::move(font), wording.text, 1);
}

void HeadTexts::setDoubleHeadText(const Wording& left, const Wording& right, double scale,
                                  Point head, int dir) {
  FontManager::Lease leftFont = fonts_.pop(left.style);
  FontManager::Lease rightFont = fonts_.pop(right.style);
  if (!leftFont || !rightFont) return;
  rightFont->placeOver(head, dir);
  keepClear(*rightFont, scale);
  leftFont->placeBeside(*rightFont, -50 * scale);
  launch(std::move(rightFont), right.text, scale);
  launch(std::move(leftFont), left.text, scale);
}

void HeadTexts::step() {
  std::erase_if(floating_, [](const FontManager::Lease& font) { return !font->step(); });
}

void HeadTexts::launch(FontManager::Lease font, const std::string& text, double scale) {
  font->setText(text);
  font->setScale(scale);
  font->setZOrder(aboveEveryFighter);
  layer_.addChild(font->shared_from_this());
  floating_.push_back(std::move(font));
}

}  // namespace zumel
