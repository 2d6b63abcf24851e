// One login: the core and every feature, each after those that it stands on.
#pragma once

#include <memory>

#include "client/core/Core.h"

namespace zumel {

class Session {
 public:
  Session(const Host& host, Value record, double serverTime);
  ~Session();

  Core& core() { return core_; }

 private:
  struct Features;

  Core core_;
  std::unique_ptr<Features> features_;
};

}  // namespace zumel
