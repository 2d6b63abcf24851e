// The two strips through which the server's texts run. Each is on the pop-up layer, and takes the
// touches that land on it, only while it has something to show.
#pragma once

#include <deque>

#include "client/core/Module.h"

namespace zumel {

class Template;

// The sentences of other players' successes, each a row of labels in the colours of its parts.
namespace MessageObject {

// Made for the strip that shows it. Null for an unknown key.
std::shared_ptr<Node> decode(Node& strip, const Template& templates, const std::string& key,
                             const Value& info);

}  // namespace MessageObject

// Other players' successes, at the foot of the window: one sentence every five seconds.
class WorldMessage : public Module {
 public:
  explicit WorldMessage(Core& core);

 private:
  void onMessage(const std::string& key, const Value& info);
  void showNext();
  void tick();

  std::shared_ptr<Node> strip_;
  std::deque<std::shared_ptr<Node>> waiting_;
  NodeRef<> running_;
  Subscription timer_;
};

// The operator's notices, at the top of the window: each scrolls through three times.
class NoticeMessage : public Module {
 public:
  explicit NoticeMessage(Core& core);

 private:
  void onNotice(const std::string& text);
  void tick();

  std::shared_ptr<Node> strip_;
  std::deque<std::string> waiting_;
  NodeRef<> running_;
  Subscription ticker_;
};

}  // namespace zumel
