/*
 * Fills and shows a single popup that is built at the first show and reused from then on. Each
 * show puts the node on the pop layer and restarts the timer, whose end calls close. Between
 * showings root_ keeps the node alive off the screen.
 */
#include "client/pet/PetUpPanel.h"

#include "base/NumberText.h"
#include "client/core/Layers.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Column.h"
#include "ui/PanelSprite.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {

PetUpPanel::PetUpPanel(Core& core) : Module(core) {}

void PetUpPanel::init() {
  root_ = core().mainView->make<PanelSprite>(uiPicture("pet", "up"));
  PanelSprite& back = *root_;
  const double left = -back.frameSize().width / 2;
  image_ = &back.add<Sprite>().scaled(0.7).at(0, 100);
  const Column rows{{left, -5}, 34};
  for (size_t i = 0; i < petStats.size(); ++i) {
    auto& row = back.add<Group>().at(rows.row(i));
    row.add<Label>(22, std::string(petStats[i].name))
        .colored(ColorConfig::heading)
        .anchored(0, 0.5)
        .at(40, 0);
    valueList_[i] = &row.add<Label>(22).anchored(0, 0.5).at(110, 0);
    addList_[i] = &row.add<Label>(22).colored(ColorConfig::green).anchored(0, 0.5).at(195, 0);
  }
  root_->setPosition(winSize().center());
  // The timer is made once and stopped at once, because init only builds; show starts it when
  // there is something to see.
  thread_ = &after(shownSeconds, [this] { close(); });
  thread_->cancel();
}

void PetUpPanel::show(const Key& petId, int level) {
  if (!root_) init();
  // Closing first takes the node off its parent before it is added again below. It also means that
  // an unknown pet leaves no earlier popup standing.
  close();
  const Row* row = templates().get("Pet", petId);
  if (!row) return;
  image_->setImage("res/icon/pet/" + row->text("icon") + PathConfig::iconFormat);
  const auto rise = petStatRise(templates(), row->id(), level);
  for (size_t i = 0; i < petStats.size(); ++i) {
    valueList_[i]->setText(numberText(rise[i].before));
    addList_[i]->setText("+" + numberText(rise[i].gain));
  }

  // A bounce that was cut short can leave the scale off 1, so it is reset before the next one.
  root_->setScale(1);
  action_ = root_->run(sequence({scaleTo(0.1, 1.25), scaleTo(0.12, 1)}));
  core().layers.pop().addChild(root_);
  thread_->restart();
  isOpen_ = true;
}

void PetUpPanel::close() {
  // Before the first show there is neither a timer nor a node, and close then only clears the
  // flag.
  if (thread_) thread_->cancel();
  if (root_ && isOpen_) {
    root_->stopAction(action_);
    root_->removeFromParent(Node::Cleanup::No);
  }
  isOpen_ = false;
}

}  // namespace zumel
