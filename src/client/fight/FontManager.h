// A fixed pool of floating texts for each style, made once so that no fight has to. When a pool is
// empty, no text is shown.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "client/fight/Font2D.h"

namespace zumel {

class Random;

enum class FontStyle { Digits = 1, Miss = 9, Crit = 12 };

class FontManager {
  using Pool = std::vector<Font2D*>;

  struct GiveBack {
    void operator()(Font2D* font) const;
    Pool* pool;
  };

 public:
  // Letting go of it takes the text off the field and returns it to its pool.
  using Lease = std::unique_ptr<Font2D, GiveBack>;

  static constexpr const char* digitsPicture = "res/ArtFont/xiao/1.png";

  FontManager(Engine& engine, Random& random);
  FontManager(const FontManager&) = delete;

  // Null when every text of that style is in use.
  Lease pop(FontStyle style);

 private:
  std::vector<std::shared_ptr<Font2D>> fonts_;
  std::map<FontStyle, Pool> idle_;
};

}  // namespace zumel
