/*
 * Finds an effect's numbered pictures in its sprite sheet and plays them from construction on,
 * either forever or once and then gone. A picture the sheet lacks is logged and left out, so the
 * run gets shorter by one delay.
 */
#include "ui/Animation.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/SpriteSheet.h"
#include "engine/Texture.h"

namespace zumel {

Animation::Animation(Engine& engine, const Effect& effect) : NodeOf(engine) {
  const SpriteSheet& sheet = engine.spriteSheet(fmt::format("res/effect/{}.plist", effect.name));
  const TexturePtr texture = engine.textures().get(sheet.picture);
  engine.textures().remove(sheet.picture);  // It stays only as long as something plays it.

  std::vector<SpriteFrame> frames;
  for (int number = 1; number <= effect.frames; ++number) {
    // The last argument is the width to pad to: frame 7 is "star0007.png" with 4 and "g7.png" with
    // 1.
    const std::string name = fmt::format("{}{:0{}}.png", effect.name, number,
                                         effect.naming == Effect::Naming::Simple ? 1 : 4);
    const auto found = sheet.frames.find(name);
    found == sheet.frames.end() ? logMissing("frame", name)
                                : frames.push_back({texture, found->second});
  }
  if (frames.empty()) return;

  const Action play = animate(std::move(frames), effect.delay);
  run(effect.repeat == Effect::Repeat::Forever ? forever(play) : sequence({play, removeSelf()}));
}

}  // namespace zumel
