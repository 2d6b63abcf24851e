// Something to tap. While enabled it claims every touch that begins within its size, whether or
// not it has anything to do, and it acts when that touch also ends there.
#pragma once

#include <string>

#include "engine/Node.h"

namespace zumel {

class MenuItem : public NodeOf<MenuItem> {
 public:
  enum class State { Normal, Pressed, Disabled };

  // Without pictures: it shows its children, and its size is for the caller to set.
  explicit MenuItem(Engine& engine);
  // Of the size of the normal picture, which also stands in for a picture that is not given.
  MenuItem(Engine& engine, const std::string& normal, const std::string& pressed = "",
           const std::string& disabled = "");

  MenuItem& onTap(std::function<void()> handler);

  // A disabled item neither acts nor stops touches.
  void setEnabled(bool enabled);
  bool enabled() const { return state_ != State::Disabled; }
  // Acts as a tap would, a key's for instance.
  void press() {
    if (enabled()) activate();
  }

 protected:
  virtual void showState(State state);
  virtual void activate();

 private:
  bool onTouch(const Touch& touch) override;
  void setState(State state);

  std::function<void()> handler_;
  std::function<void(State)> showPicture_;
  State state_ = State::Normal;
  std::optional<int64_t> finger_;
};

}  // namespace zumel
