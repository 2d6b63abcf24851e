#include "client/shell/GameStart.h"

#include "base/Log.h"
#include "client/core/MessageService.h"
#include "client/core/NetService.h"
#include "client/core/Platform.h"
#include "client/core/Timer.h"
#include "client/hud/CreatePanel.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ScaleSprite.h"
#include "engine/Scheduler.h"
#include "engine/TextField.h"
#include "engine/Texture.h"
#include "net/rpc/Account.h"
#include "ui/Backdrop.h"
#include "ui/Boxes.h"
#include "ui/Column.h"
#include "ui/Pictures.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr const char* loginImagePath = "res/ui/create/login.png";
constexpr const char* accountKey = "account";
constexpr const char* passwordKey = "password";
constexpr const char* emptyLoginMessage = "4";
constexpr int longestRetryWait = 16;  // Seconds.

std::string noServerText(const Endpoint& server) {
  return "连接不上服务器 " + server.text() + "，正在重试……";
}

}  // namespace

GameStart::GameStart(const Host& host) : NodeOf(host.engine), host_(host) {
  // The two fields, then the button, from the first field's middle.
  constexpr Column lines{{0, 0}, 63};
  const Point first = engine().winSize().center() - Point{0, 15};

  add<Backdrop>(loginImagePath);
  startBtn_ = &add<MenuItem>(uiPicture("create", "start01"), uiPicture("create", "start02"))
                   .at(first + lines.row(2))
                   .onTap([this] { login(); });
  auto& form = add<Group>();
  form_ = &form;
  startContainer_ = form.add<Group>().at(first);
  account_ = &addField(accountKey, "账号", lines.row(0).y).onTab([this] { password_->focus(); });
  password_ =
      &addField(passwordKey, "密码", lines.row(1).y).masked().onTab([this] { account_->focus(); });

  noServer_ = &form.add<Label>(20, "")
                   .colored({255, 110, 90})
                   .outlined()
                   .at(first.x, 90)
                   .hidden();
  subscriptions_.push_back(host.net.unreachable.connect([this](const Endpoint& server) {
    noServer_->setText(noServerText(server));
    noServer_->setVisible(true);
  }));
  subscriptions_.push_back(host.net.reached.connect([this] { noServer_->setVisible(false); }));

  Platform& platform = host.platform;
  account_->setText(platform.userDefault(accountKey));
  // Earlier installations kept the password among the user defaults. The keyring may have to
  // start its service first, which takes long: it is asked after the screen's first frame.
  password_->setText(platform.userDefault(passwordKey));
  keyring_ = engine().scheduler().after(0, [this, &platform, kept = password_->text()] {
    keyring_.cancel();
    const std::optional<std::string> saved = platform.secret(passwordKey);
    if (saved && password_->text() == kept) password_->setText(*saved);
  });
  // The keys start where there is something to type, so that a player who comes back types the
  // password and presses Enter, as at the first visit.
  (account_->text().empty() ? account_ : password_)->focus();
}

GameStart::~GameStart() { engine().textures().remove(loginImagePath); }

TextField& GameStart::addField(const char* name, const char* caption, double y) {
  auto& box = startContainer_->add<MenuItem>(uiPicture("create", "loginInput")).at(0, y);
  box.add<Label>(20, caption).colored({255, 233, 163}).at(40, box.height() / 2);
  auto& field = startContainer_->add<TextField>(20, 220, Align::Left).at(34, y);
  box.onTap([&field, name] {
    logPrint("touch", name);
    field.focus();
  });
  return field.onEnter([this] { login(); });
}

void GameStart::login() {
  account_->blur();
  password_->blur();
  const std::string account = account_->text(), password = password_->text();
  logPrint("GameStart.login", account);
  if (account.empty() || password.empty()) return host_.messages.onMessage(emptyLoginMessage);
  // Kept whether or not the request can go, so that the next start shows what was typed.
  Platform& platform = host_.platform;
  platform.setUserDefault(accountKey, account);
  platform.setSecret(passwordKey, password);
  // What an earlier installation left must not stay in the clear.
  if (!platform.userDefault(passwordKey).empty()) platform.setUserDefault(passwordKey, "");
  // The request would be dropped, and nothing would happen at all.
  if (!host_.net.connected()) {
    return host_.messages.showMessage(noServer_->visible() ? noServer_->text()
                                                           : "正在连接服务器……");
  }

  retry_.cancel();
  retryWait_ = 0;
  sendLogin();
}

void GameStart::tryAgainLater() {
  if (creating()) return;
  retryWait_ = std::min(longestRetryWait, std::max(1, retryWait_ * 2));
  retry_ = host_.timer.setInterval(retryWait_, [this] {
    retry_.cancel();
    if (startBtn_->enabled()) sendLogin();
  });
}

void GameStart::refuse(const std::string& why) {
  startBtn_->setEnabled(false);
  noServer_->setVisible(false);
  // Over the welcome to newcomers, which would only mislead now.
  const Size size{720, 116};
  auto& plate = add<InnerBox>(Box::sunken, Size{size.width, size.height})
                    .at(engine().winSize().width / 2, 84);
  plate.add<Label>(20, why)
      .boxed(size.width - 40, 0, Align::Center)
      .colored({255, 196, 120})
      .at(size.width / 2, size.height / 2);
}

void GameStart::sendLogin() {
  if (host_.net.connected()) host_.net.call(RPC::login, account_->text(), password_->text());
}

void GameStart::onCreate() {
  if (creating()) return;
  startContainer_.remove();
  startBtn_->setEnabled(false);  // It would read the fields, which have gone.
  form_->setVisible(false);      // The line that says why nobody answers goes with the fields.
  add<CreatePanel>(host_);
}

}  // namespace zumel
