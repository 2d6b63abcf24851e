/*
 * Runs the form on which a character is named and its job picked. The job view is rebuilt on each
 * change of job, while the name field stays and is the one place the name is kept. Taps, the
 * field's Enter and the window's keys lead to the same few methods, and onCreate checks the name
 * before it sends anything.
 */
#include "client/hud/CreatePanel.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "base/StringUtil.h"
#include "client/core/MessageService.h"
#include "client/core/NetService.h"
#include "data/Content.h"
#include "engine/Engine.h"
#include "engine/MenuItem.h"
#include "engine/Scancode.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "engine/Texture.h"
#include "net/rpc/Account.h"
#include "rules/WordFilter.h"
#include "ui/Backdrop.h"
#include "ui/Column.h"
#include "ui/Pictures.h"

namespace zumel {
namespace {

constexpr const char* background = "res/ui/create/back.jpg";
constexpr size_t maxNameLength = 8;
constexpr int swordsman = 1, redHat = 2, witch = 3;

}  // namespace

CreatePanel::CreatePanel(const Host& host) : NodeOf(host.engine), host_(host) {
  const Size window = engine().winSize();
  add<Backdrop>(background);
  jobView_ = &add<Group>();

  auto& form = add<Group>().at(window.width / 2, 100);
  form.add<Sprite>(uiPicture("create", "name")).at(-160, 0);
  form.add<MenuItem>(uiPicture("create", "input")).onTap([this] { onInput(); });
  name_ = &form.add<TextField>(20, 180).maxLength(maxNameLength).onEnter([this] { onCreate(); });
  form.add<MenuItem>(uiPicture("create", "random01"), uiPicture("create", "random02"))
      .at(160, 0)
      .onTap([this] { onRandom(); });
  form.add<MenuItem>(uiPicture("create", "create01"), uiPicture("create", "create02"))
      .at(0, -50)
      .onTap([this] { onCreate(); });

  // Both calls need what was made above: selectJob fills jobView_, and randomName writes into
  // name_.
  selectJob(swordsman);
  randomName();

  // Away from the name field, the arrows go through the open jobs and Enter sets out, as in the
  // field itself.
  keys_ = engine().keyChanged.connect([this](Scancode key, bool down) {
    using enum Scancode;
    if (!down) return;
    if (key == Enter || key == KeypadEnter) onCreate();
    // With two open jobs, up and down do the same thing: each switches to the other one and passes
    // over redHat.
    if (key == Up || key == Down) selectJob(job_ == swordsman ? witch : swordsman);
  });
}

CreatePanel::~CreatePanel() {
  TextureCache& textures = engine().textures();
  textures.remove(background);
  for (const int job : {swordsman, redHat, witch}) {
    for (const auto& path : {uiPicture("create", "info", job), uiPicture("create", "avatar", job),
                             uiPicture("create", job, 1), uiPicture("create", job, 2)}) {
      textures.remove(path);
    }
  }
}

void CreatePanel::selectJob(int job) {
  // Turned away before job_ is touched, so the earlier choice stays and redHat is never sent.
  if (job == redHat) return host_.messages.onMessage("copen");
  // Picking the present job again rebuilds nothing. job_ starts at 0, which is no job, so the
  // constructor's call does get through and builds the view.
  if (std::exchange(job_, job) == job) return;

  const auto [right, top] = engine().winSize();
  jobView_->removeAllChildren();
  jobView_->add<Sprite>(uiPicture("create", "avatar", job)).at(right / 2 + 60, top / 2 + 45);
  jobView_->add<Sprite>(uiPicture("create", "info", job)).at(160, top - 250);
  const Column jobs{{right - 150, top - 100}, 150};
  for (int place = 0; const int each : {swordsman, witch, redHat}) {
    const std::string chosen = uiPicture("create", each, 1), other = uiPicture("create", each, 2);
    // The picked job has its chosen picture for both states and redHat its other one for both. The
    // remaining job has one of each.
    jobView_->add<MenuItem>(each == job ? chosen : other, each == redHat ? other : chosen)
        .at(jobs.row(place++))
        .onTap([this, each] { selectJob(each); });
  }
}

void CreatePanel::onInput() { name_->focus(); }

void CreatePanel::onRandom() {
  name_->blur();
  randomName();
}

// Row "0" of "NameTable" holds how many parts each column has.
void CreatePanel::randomName() {
  const Template& templates = host_.content.templates;
  const Row* counts = templates.get("NameTable", 0);
  std::string name;
  for (const char* column : {"first", "last"}) {
    // Picks start at 1 because row 0 holds the counts. A missing or zero count leaves that half of
    // the name out, and without both the field is emptied.
    const int count = counts ? counts->integer(column) : 0;
    const Row* part =
        count > 0 ? templates.get("NameTable", host_.random.between(1, count)) : nullptr;
    if (part) name += part->text(column);
  }
  name_->setText(name);
}

void CreatePanel::onCreate() {
  name_->blur();
  // The name is checked and sent without the spaces around it, so one made of spaces alone counts
  // as empty.
  const std::string name(trim(name_->text()));
  if (name.empty()) return host_.messages.onMessage(5);
  if (!WordFilter(host_.content.templates).allowsName(name)) return host_.messages.onMessage(13);
  host_.net.call(RPC::create, name, job_);
}

}  // namespace zumel
