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

std::shared_ptr<Node> makeStrip(Engine& engine, double y) {
  const double width = engine.winSize().width;
  auto strip = engine.stage().make<ScalePanel>(skin("textBack"), Insets{110, 10}, Size{width, 0});
  strip->at(width / 2, y);
  return strip;
}

}  // namespace

WorldMessage::WorldMessage(Core& core) : Module(core), strip_(makeStrip(core.engine, 18)) {
  handle(RPC::worldMsg,
         [this](const std::string& key, const Value& info) { onMessage(key, info); });
}

void WorldMessage::onMessage(const std::string& key, const Value& info) {
  if (waiting_.size() >= maxWaitingMessages) return;
  auto sentence = MessageObject::decode(*strip_, templates(), key, info);
  if (!sentence) return logPrint("unknown worldMsg", key);
  waiting_.push_back(std::move(sentence));
  if (timer_.active()) return;
  timer_ = core().timer.setInterval(tickSeconds, [this] { tick(); });
  core().layers.pop().addChild(strip_);
  showNext();
}

std::shared_ptr<Node> MessageObject::decode(Node& strip, const Template& templates,
                                            const std::string& key, const Value& info) {
  if (key != "pet1") return nullptr;
  auto sentence = strip.make<Group>();
  const auto write = [&](std::string text, Color color = ColorConfig::white) -> Label& {
    return sentence->add<Label>(18, std::move(text)).colored(color).anchored(0, 0.5);
  };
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
  if (running_ || waiting_.empty()) return;
  running_ = strip_->addChild(std::move(waiting_.front()));
  waiting_.pop_front();
  running_->setPosition({2000, 0});
  running_->run(sequence({moveTo(0.5, {}), delay(3.5), moveTo(0.5, {-2000, 0}), removeSelf()}));
}

void WorldMessage::tick() {
  showNext();
  if (running_) return;
  timer_.cancel();
  strip_->removeFromParent();
}

NoticeMessage::NoticeMessage(Core& core)
    : Module(core), strip_(makeStrip(core.engine, winSize().height - 15)) {
  handle(RPC::notice, [this](const std::string& text) { onNotice(text); });
}

void NoticeMessage::onNotice(const std::string& text) {
  waiting_.insert(waiting_.end(), noticeRepeats, text);
  if (ticker_.active()) return;
  ticker_ = core().engine.scheduler().every(tickSeconds, [this] { tick(); });
  core().layers.pop().addChild(strip_);
  tick();
}

void NoticeMessage::tick() {
  if (running_) return;
  if (waiting_.empty()) {
    ticker_.cancel();
    return strip_->removeFromParent();
  }
  const double edge = winSize().width / 2;
  running_ = strip_->add<Label>(24, waiting_.front()).outlined().anchored(0, 0).at(edge, -15);
  waiting_.pop_front();
  const double exit = running_->width() + edge;
  running_->run(sequence({moveTo(exit * noticeSecondsPerPoint, {-exit, -15}), removeSelf()}));
}

}  // namespace zumel
