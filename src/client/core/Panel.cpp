#include "client/core/Panel.h"

namespace zumel {

Panel::Panel(Core& core, std::string name, Reopen reopen, Cleanup cleanup)
    : NodeOf(core.engine),
      Module(core),
      name_(std::move(name)),
      reopen_(reopen),
      cleanup_(cleanup) {
  at(winSize().center());
}

void Panel::open(const Value& argument) {
  if (!isOpen()) {
    core().panels.addChild(*this);
    reset(argument);
  } else if (reopen_ == Reopen::Closes) {
    close();
  }
}

void Panel::close() {
  if (!isOpen()) return;
  core().panels.removeChild(*this, cleanup_);
  onClose();
}

}  // namespace zumel
