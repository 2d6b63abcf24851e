// The loading screen: a picture, a tip and a bar, which moves only when a loader moves it.
#pragma once

#include <memory>

#include "client/core/Host.h"

namespace zumel {

class Label;
class Node;
class ProgressBar;

class Loading {
 public:
  explicit Loading(const Host& host);

  // With a fresh tip and an empty bar, unless it is being shown already.
  void show();
  void hide();
  bool shown() const;

  // From 0 to 1.
  void setProgress(double progress);
  double progress() const { return progress_; }

 private:
  const Host& host_;
  std::shared_ptr<Node> view_;
  ProgressBar* bar_;
  Label* tip_;
  double progress_ = 0;
};

}  // namespace zumel
