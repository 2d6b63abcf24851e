/*
 * Makes every text up front and lends them out by style. pop() moves one from the idle list into a
 * lease, whose deleter cleans it and puts it back, while `fonts_` keeps each text alive
 * throughout.
 */
#include "client/fight/FontManager.h"

#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/Texture.h"

namespace zumel {
namespace {

struct PoolPlan {
  FontStyle style;
  const char* picture;
  int size;
  double advance;
};

constexpr PoolPlan plans[] = {{FontStyle::Digits, FontManager::digitsPicture, 60, 20},
                              {FontStyle::Miss, "res/ArtFont/MISS.png", 20, 32},
                              {FontStyle::Crit, "res/ArtFont/CRIT.png", 20, 32}};
constexpr double maxSag = 40;

}  // namespace

FontManager::FontManager(Engine& engine, Random& random) {
  for (const PoolPlan& plan : plans) {
    engine.textures().get(plan.picture);
    for (int i = 0; i < plan.size; ++i) {
      fonts_.push_back(
          engine.stage().make<Font2D>(plan.picture, plan.advance, random.unit() * maxSag));
      idle_[plan.style].push_back(fonts_.back().get());
    }
  }
}

FontManager::Lease FontManager::pop(FontStyle style) {
  Pool& pool = idle_[style];
  if (pool.empty()) return {};
  // The lease keeps the pool's address, which holds because a std::map does not move its elements;
  // the manager must outlive its leases.
  Lease font(pool.back(), {&pool});
  pool.pop_back();
  return font;
}

void FontManager::GiveBack::operator()(Font2D* font) const {
  // A rise that is still running must not carry over to the text's next use.
  font->stopAllActions();
  font->removeFromParent();
  font->setText("");
  pool->push_back(font);
}

}  // namespace zumel
