/*
 * Lays out one line of a ranking and fills it from a RankRow. The labels and the face are made
 * once and held by reference, and onUpdate() only changes what they show.
 */
#include "client/rank/RankCell.h"

#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "ui/UIConfig.h"

namespace zumel {

RankCell::RankCell(Engine& engine)
    : ScrollCell(engine),
      place_(add<Label>(22).colored(ColorConfig::heading).at(columns[0], 28)),
      name_(add<Label>(20).at(columns[2], 28)),
      value_(add<Label>(20).colored(ColorConfig::green).at(columns[3], 28)),
      face_(add<Sprite>().scaled(0.6).at(columns[1], 28)) {
  // The dividing line is 20 narrower than the cell and centred, which leaves 10 free on either
  // side.
  add<ScaleSprite>(skin("split1"), Insets{1, 0})
      .sized(cellSize.width - 20, 4)
      .at(cellSize.width / 2, 1);
}

void RankCell::onUpdate(const RankRow& row) {
  place_.setText(std::to_string(row.place));
  name_.setText(row.name);
  value_.setText(row.value);
  // A job that the game does not have shows no face rather than a missing picture.
  const bool known = row.job >= 1 && row.job <= 3;
  if (known)
    face_.setImage("res/icon/smallface/s" + std::to_string(row.job) + PathConfig::iconFormat);
  // A cell given another row may still hold the former face, so it has to be hidden, not just left
  // unset.
  face_.setVisible(known);
}

}  // namespace zumel
