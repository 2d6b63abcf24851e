/*
 * Builds the loading screen once and shows it by adding it to the UI layer, so that being shown
 * means having a parent. view_ shares ownership, which keeps the group alive while it is off the
 * layer.
 */
#include "client/loading/Loading.h"

#include "base/Random.h"
#include "client/core/Layers.h"
#include "data/Content.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "ui/Backdrop.h"
#include "ui/ProgressBar.h"
#include "ui/UIConfig.h"

namespace zumel {

Loading::Loading(const Host& host) : host_(host), view_(host.engine.stage().make<Group>()) {
  const double middle = host.engine.winSize().width / 2;
  view_->add<Backdrop>("res/loading/loading1.jpg");
  // The town lies under the picture, and must not answer touches that cannot be meant for it.
  view_->add<MenuItem>().anchored(0, 0).setSize(host.engine.winSize());
  bar_ = &view_->add<ProgressBar>(skin("loadingProgress"), skin("loadingProgressBack"), 15, 600)
              .at(middle, 140);
  tip_ = &view_->add<Label>(24).outlined().at(middle, 100);
}

void Loading::show() {
  // A load begun in the call-back of the one before comes here with the screen still up, and keeps
  // its tip.
  if (shown()) return;
  host_.layers.ui().addChild(view_);
  if (const auto& tips = host_.content.templates.getTemplate("LoadingTips"); !tips.empty()) {
    // The draw counts from 1 and the list from 0: with five tips, 1 to 5 becomes 0 to 4.
    tip_->setText(tips[host_.random.between(1, static_cast<int>(tips.size())) - 1]->text("info"));
  }
  setProgress(0);
}

void Loading::hide() {
  view_->removeFromParent();
  setProgress(0);
}

bool Loading::shown() const { return view_->parent(); }

void Loading::setProgress(double progress) {
  progress_ = progress;
  bar_->setProgress(progress, 1);
}

}  // namespace zumel
