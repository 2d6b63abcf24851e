// The two strips through which the server's texts run. Each is on the pop-up layer, and takes the
// touches that land on it, only while it has something to show.
#pragma once

#include <deque>

#include "client/core/Module.h"

namespace zumel {

class Label;
class Template;

// The sentences of other players' successes, each a row of labels in the colours of its parts.
namespace MessageObject {

bool knows(const std::string& key);

// Made for the strip that shows it. Null for an unknown key.
std::shared_ptr<Node> decode(Node& strip, const Template& templates, const std::string& key,
                             const Value& info);

}  // namespace MessageObject

// The strip at the foot of the window, through which one sentence at a time slides in from the
// right, rests in the middle and slides out to the left.
class PopupMessage : public NodeOf<PopupMessage> {
 public:
  static constexpr Point entry{2000, 0}, rest{0, 0}, exit{-2000, 0};

  PopupMessage(Engine& engine, const Template& templates);

  // False, doing nothing, while a sentence is on the strip. A key that no sentence has is used up
  // with nothing shown.
  bool show(const std::string& key, const Value& info);
  bool isStop() const { return !running_; }

 private:
  const Template& templates_;
  NodeRef<> running_;
};

// Other players' successes: one sentence every five seconds.
class WorldMessage : public Module {
 public:
  explicit WorldMessage(Core& core);

 private:
  void onMessage(const std::string& key, const Value& info);
  void showNext();
  void tick();

  std::shared_ptr<PopupMessage> popup_;
  std::deque<std::pair<std::string, Value>> waiting_;
  Subscription timer_;
};

// The strip at the top of the window, through which a text scrolls from the right edge until it
// has left at the left.
class PopupNotice : public NodeOf<PopupNotice> {
 public:
  explicit PopupNotice(Engine& engine);

  // A scroll that is still running starts over with this text.
  void show(std::string text);
  bool isRunning() const { return running_; }

 private:
  Label* label_;
  bool running_ = false;
};

// The operator's notices: each scrolls through three times.
class NoticeMessage : public Module {
 public:
  explicit NoticeMessage(Core& core);

 private:
  void onNotice(const std::string& text);
  void tick();

  std::shared_ptr<PopupNotice> popup_;
  std::deque<std::string> waiting_;
  Subscription ticker_;
};

}  // namespace zumel
