// The dialogue strip along the bottom of the screen. It plays a row of "Story", whose columns d1,
// d2, ... each hold the script of one line, and goes on at each tap.
#pragma once

#include "client/core/Panel.h"

namespace zumel {

class Label;
class Sprite;

class StoryPanel : public Panel {
 public:
  enum class Place { Town, Battle };
  enum class Side { Player, Other };

  explicit StoryPanel(Core& core);

  // Takes the place of a story that is playing, whose callback is then never called; only a
  // battle's story that loses the strip to the town counts as over. A story without lines calls
  // back at once.
  void play(const Key& storyId, std::function<void()> callback, Place place = Place::Town);
  void open(const Value& storyId) override { play(storyId, {}); }

  void say(Side side, const std::string& picture, std::string name, std::string text);

 private:
  void next();
  void finish();
  void moveTo(Place place);
  void detach();

  Sprite* image_;
  Label* name_;
  Label* label_;
  const Row* story_ = nullptr;
  int index_ = 0;
  std::function<void()> callback_;
};

}  // namespace zumel
