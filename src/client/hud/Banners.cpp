/*
 * Queues the server's texts and feeds them one by one to two strips. WorldMessage and
 * NoticeMessage each own a queue and a ticker: the first arrival starts the ticker, puts the strip
 * on the pop-up layer and shows at once. Each tick offers the next text, and when the queue is
 * empty and the strip idle, the ticker is cancelled and the strip taken off again.
 */
#include "client/hud/Banners.h"

#include "base/Log.h"
#include "client/core/Layers.h"
#include "client/core/Timer.h"
#include "data/Template.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/Scheduler.h"
#include "net/rpc/Chat.h"
#include "ui/ScalePanel.h"
#include "ui/UIConfig.h"
#include "ui/UIUtil.h"

namespace zumel {
namespace {

constexpr int tickSeconds = 5;
constexpr size_t maxWaitingMessages = 11;
constexpr size_t noticeRepeats = 3;
constexpr double noticeSecondsPerPoint = 0.02;

// The nine-slice strip behind both, the window's width wide.
void addStrip(Node& root) {
  const double width = root.engine().winSize().width;
  root.add<ScalePanel>(skin("textBack"), Insets{110, 10}, Size{width, 0});
}

}  // namespace

PopupMessage::PopupMessage(Engine& engine, const Template& templates)
    : NodeOf(engine), templates_(templates) {
  at(engine.winSize().width / 2, 18);
  addStrip(*this);
}

bool PopupMessage::show(const std::string& key, const Value& info) {
  // The refusal tells WorldMessage to keep the sentence at the front of its queue and offer it
  // again on the next tick.
  if (running_) return false;
  auto sentence = MessageObject::decode(*this, templates_, key, info);
  if (!sentence) return true;
  running_ = addChild(std::move(sentence));
  running_->setPosition(entry);
  // The slide in, the rest and the slide out take 0.5 + 3.5 + 0.5 = 4.5 seconds, which ends before
  // the next five-second tick.
  running_->run(sequence({moveTo(0.5, rest), delay(3.5), moveTo(0.5, exit), removeSelf()}));
  return true;
}

WorldMessage::WorldMessage(Core& core)
    : Module(core), popup_(core.engine.stage().make<PopupMessage>(templates())) {
  handle(RPC::worldMsg,
         [this](const std::string& key, const Value& info) { onMessage(key, info); });
}

void WorldMessage::onMessage(const std::string& key, const Value& info) {
  // Messages that arrive while eleven are waiting are dropped, so a burst cannot hold the strip
  // for minutes.
  if (waiting_.size() >= maxWaitingMessages) return;
  if (!MessageObject::knows(key)) return logPrint("unknown worldMsg", key);
  waiting_.emplace_back(key, info);
  if (timer_.active()) return;
  timer_ = core().timer.setInterval(tickSeconds, [this] { tick(); });
  core().layers.pop().addChild(popup_);
  showNext();
}

bool MessageObject::knows(const std::string& key) { return key == "pet1"; }

std::shared_ptr<Node> MessageObject::decode(Node& strip, const Template& templates,
                                            const std::string& key, const Value& info) {
  if (!knows(key)) return nullptr;
  auto sentence = strip.make<Group>();
  const auto write = [&](std::string text, Color color = ColorConfig::white) -> Label& {
    return sentence->add<Label>(18, std::move(text)).colored(color).anchored(0, 0.5);
  };
  // The info list holds the player's name at 0, what was used at 1 and the pet's id at 2. An id
  // with no row leaves the pet's name blank.
  const Row* pet = templates.get("Pet", info.at(2));
  write("玩家  ");
  write(info.at(0).text());
  write("  使用  ");
  write(info.at(1).text(), ColorConfig::yellow);
  write("  成功的获得了宠物:  ");
  write(pet ? pet->text("name") : "", *ColorConfig::getColor(6)).outlined();
  sentence->sized(UIUtil::stackChildren(*sentence), 0);
  return sentence;
}

void WorldMessage::showNext() {
  if (waiting_.empty()) return;
  // These refer into the queue's front element, so it may be popped only after show has returned.
  const auto& [key, info] = waiting_.front();
  if (popup_->show(key, info)) waiting_.pop_front();
}

void WorldMessage::tick() {
  showNext();
  // The queue empties as soon as its last sentence starts, so the strip must also be idle before
  // it is taken away.
  if (!waiting_.empty() || !popup_->isStop()) return;
  timer_.cancel();
  popup_->removeFromParent();
}

PopupNotice::PopupNotice(Engine& engine) : NodeOf(engine) {
  at(engine.winSize().width / 2, engine.winSize().height - 15);
  addStrip(*this);
  label_ = &add<Label>(24).outlined().anchored(0, 0).hidden();
}

void PopupNotice::show(std::string text) {
  // From the window's right edge until its own right end has passed the left one.
  const double edge = engine().winSize().width / 2;
  // Without this the earlier scroll would go on moving the label, and its closing call would hide
  // the new text midway.
  label_->stopAllActions();
  label_->setText(std::move(text));
  label_->at(edge, -15).setVisible(true);
  running_ = true;
  // The label is anchored at its left end, so that end has to go a full text width beyond the left
  // edge. In a window 960 wide, a text of 600 goes to -(600 + 480) = -1080 and takes 1080 * 0.02 =
  // 21.6 seconds.
  const double exit = label_->width() + edge;
  label_->run(sequence({moveTo(exit * noticeSecondsPerPoint, {-exit, -15}), call([this] {
                          running_ = false;
                          label_->setVisible(false);
                        })}));
}

NoticeMessage::NoticeMessage(Core& core)
    : Module(core), popup_(core.engine.stage().make<PopupNotice>()) {
  handle(RPC::notice, [this](const std::string& text) { onNotice(text); });
}

void NoticeMessage::onNotice(const std::string& text) {
  // The copies go in together at the back, so two notices run as A A A B B B.
  waiting_.insert(waiting_.end(), noticeRepeats, text);
  if (ticker_.active()) return;
  ticker_ = core().engine.scheduler().every(tickSeconds, [this] { tick(); });
  core().layers.pop().addChild(popup_);
  tick();
}

void NoticeMessage::tick() {
  // A scroll may outlast several ticks; the next text waits for the first tick that finds the
  // strip idle.
  if (popup_->isRunning()) return;
  if (waiting_.empty()) {
    ticker_.cancel();
    return popup_->removeFromParent();
  }
  popup_->show(waiting_.front());
  waiting_.pop_front();
}

}  // namespace zumel
