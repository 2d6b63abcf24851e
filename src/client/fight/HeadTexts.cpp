#include "client/fight/HeadTexts.h"

#include <algorithm>

namespace zumel {
namespace {

constexpr int aboveEveryFighter = 2000;
// Texts younger than this still rise from where a new one would start.
constexpr int youngFrames = 10;
constexpr double lineHeight = 32;

}  // namespace

// The numbers of a blow that hits several times, or of blows that come together, stand one above
// the other instead of on top of each other.
Point HeadTexts::freePlace(Point head) const {
  const auto young = std::ranges::count_if(
      floating_, [](const FontManager::Lease& font) { return font->age() < youngFrames; });
  return head + Point(0, lineHeight * static_cast<double>(young));
}

void HeadTexts::show(const Wording& wording, Point head, int dir) {
  FontManager::Lease font = fonts_.pop(wording.style);
  if (!font) return;
  font->placeOver(freePlace(head), dir);
  launch(std::move(font), wording.text, 1);
}

void HeadTexts::show(const Wording& left, const Wording& right, double scale, Point head, int dir) {
  FontManager::Lease leftFont = fonts_.pop(left.style);
  FontManager::Lease rightFont = fonts_.pop(right.style);
  if (!leftFont || !rightFont) return;
  rightFont->placeOver(freePlace(head), dir);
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
