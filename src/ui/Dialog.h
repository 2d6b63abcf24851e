// Modal yes-or-no questions. A dialog places itself, and removes itself when it is answered:
//
//   core().layers.pop().add<LabelDialog>("体力不足，是否前往获取体力？", [this] { openShop(); });
#pragma once

#include "engine/Text.h"
#include "ui/ScalePanel.h"

namespace zumel {

// The backdrop, the box and the two buttons. `onYes` runs before the dialog goes.
class DoubleDialog : public NodeOf<DoubleDialog, ScalePanel> {
 public:
  DoubleDialog(Engine& engine, std::function<void()> onYes);
};

class LabelDialog : public DoubleDialog {
 public:
  LabelDialog(Engine& engine, std::string text, std::function<void()> onYes);
};

// "是否花费 20 钻石 ...", from its lower left corner.
class PriceRow : public NodeOf<PriceRow> {
 public:
  PriceRow(Engine& engine, std::string purpose);

  void setPrice(double diamonds);

 private:
  Text* price_;
};

class CostDialog : public DoubleDialog {
 public:
  CostDialog(Engine& engine, double diamonds, std::string name, std::function<void()> onYes);
};

}  // namespace zumel
