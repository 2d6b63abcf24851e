/*
 * Moves a list of points down by one scheduler step at a time and draws the texture at each; a
 * repeating action of the node itself drives advance().
 */
#include "engine/ParticleRain.h"

#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Scheduler.h"
#include "engine/Texture.h"

namespace zumel {
namespace {

constexpr Size dropSize{8, 8};

}  // namespace

ParticleRain::ParticleRain(Engine& engine, const std::string& path, Settings settings,
                           Random random)
    : NodeOf(engine), texture_(engine.textures().get(path)), settings_(settings), random_(random) {
  run(forever(sequence({delay(Scheduler::step), call([this] { advance(); })})));
}

void ParticleRain::advance() {
  for (Point& drop : drops_) drop.y -= settings_.speed * Scheduler::step;
  // Age is told from the distance fallen: at speed 400 and life 0.5 a drop goes at 200.
  std::erase_if(drops_, [&](Point drop) { return -drop.y >= settings_.speed * settings_.life; });

  untilNext_ -= Scheduler::step;
  // Several drops may start in one step if their interval is shorter. With a count of 0 the
  // division below is not reached.
  while (untilNext_ < 0 && std::ssize(drops_) < settings_.count) {
    drops_.emplace_back((random_.unit() - 0.5) * engine().winSize().width, 0);
    untilNext_ += settings_.life / settings_.count;
  }
}

void ParticleRain::draw(Canvas& canvas, const Paint& paint) const {
  for (const Point drop : drops_) {
    canvas.draw(*texture_, {{}, texture_->size()}, {drop - dropSize.center(), dropSize}, paint);
  }
}

}  // namespace zumel
