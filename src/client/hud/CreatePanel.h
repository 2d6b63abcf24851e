// The screen on which a new account names its character and picks a job. It fills the window from
// the origin, and stays as it is after sending: the server's answer decides what follows.
#pragma once

#include <string>

#include "base/Subscription.h"
#include "client/core/Host.h"
#include "engine/Node.h"

namespace zumel {

class TextField;

class CreatePanel : public NodeOf<CreatePanel> {
 public:
  explicit CreatePanel(const Host& host);
  // Its large pictures are not needed again.
  ~CreatePanel() override;

 private:
  void selectJob(int job);
  void randomName();
  void onRandom();
  void onInput();
  void onCreate();

  Host host_;
  Node* jobView_;
  TextField* name_;
  int job_ = 0;
  Subscription keys_;
};

}  // namespace zumel
