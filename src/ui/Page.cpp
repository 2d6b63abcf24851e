#include "ui/Page.h"

#include "engine/Sprite.h"
#include "ui/UIConfig.h"

namespace zumel {

Page::Page(Engine& engine, int count) : NodeOf(engine) { setCount(count); }

void Page::setCount(int count) {
  count_ = count;
  update(current_);
}

void Page::update(int page) {
  constexpr double distance = 40;
  current_ = page;
  removeAllChildren();
  for (int dot = 1; dot <= count_; ++dot) {
    add<Sprite>(skin(dot == page ? "pageItem2" : "pageItem1"))
        .at((dot - (count_ + 1) / 2.0) * distance, 0);
  }
}

PageArrows::PageArrows(Engine& engine, double apart) : NodeOf(engine) {
  add<Sprite>(skin("gleft")).at(-apart, 0);
  add<Sprite>(skin("gright")).at(apart, 0);
}

}  // namespace zumel
