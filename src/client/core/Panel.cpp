/*
 * Builds the frame a screen is drawn in and moves the screen on and off the shared panel stack.
 * Whether a screen is open is read from that stack and not stored here, so open() and close() both
 * branch on isOpen(). open() stacks the panel before it runs reset(), which lets a reset that
 * finds nothing to show call close().
 */
#include "client/core/Panel.h"

#include "client/core/Layers.h"
#include "ui/Dialog.h"
#include "ui/Frames.h"

namespace zumel {

Panel::Panel(Core& core, std::string name, Reopen reopen, Cleanup cleanup)
    : NodeOf(core.engine),
      Module(core),
      name_(std::move(name)),
      reopen_(reopen),
      cleanup_(cleanup) {
  at(winSize().center());
}

FullPanel& Panel::addFullFrame(const Frame& frame) {
  auto& full = add<FullPanel>();
  // The close handler is set before anchor() runs, because anchor() names the close button only if
  // the frame has one at that moment.
  if (frame.closeButton) full.onClose([this] { close(); });
  anchor(frame.anchor, full);
  if (!frame.title.empty()) full.setTitle(frame.title);
  setTouchFrame(full.frameSize(), frame.touches);
  return full;
}

TitlePanel& Panel::addTitleFrame(Size size, const Frame& frame, const std::string& image) {
  auto& titled = anchor(frame.anchor, add<TitlePanel>(size, image).onClose([this] { close(); }));
  if (!frame.title.empty()) titled.setTitle(frame.title);
  setTouchFrame(titled.frameSize(), frame.touches);
  return titled;
}

void Panel::askGoTo(std::string question, std::string screen, Value argument,
                    std::vector<std::string> alsoClose) {
  // The answer comes after this call has returned, so the dialog's callback owns its copies of the
  // names and the argument.
  core().layers.pop().add<LabelDialog>(
      std::move(question), [this, screen = std::move(screen), argument = std::move(argument),
                            alsoClose = std::move(alsoClose)] {
        close();
        for (const std::string& other : alsoClose) core().screens.close(other);
        core().screens.open(screen, argument);
      });
}

void Panel::open(const Value& argument) {
  if (!isOpen()) {
    core().panels.addChild(*this);
    reset(argument);
  } else if (reopen_ == Reopen::Closes) {
    close();
  } else if (reopen_ == Reopen::Refreshes) {
    reset(argument);
  }
}

void Panel::close() {
  if (!isOpen()) return;
  // The panel leaves the stack before the hook runs, so isOpen() is already false in onClose() and
  // a close() called from there returns at once.
  core().panels.removeChild(*this, cleanup_);
  onClose();
}

}  // namespace zumel
