// A screen that opens over the town. Its constructor builds it, once, around the middle of the
// window; closing only takes it off the stack, so it reopens as it was left.
#pragma once

#include "client/core/Module.h"
#include "ui/PanelManager.h"
#include "ui/UIConfig.h"

namespace zumel {

class FullPanel;
class TitlePanel;

// What a screen's frame is called and does. Its close button closes the screen, and the frame takes
// the touches within it.
struct PanelFrame {
  std::string title = "";
  std::string anchor = "panel";  // The tutorial's name of the frame, and of its close button.
  StackedPanel::MapTouches touches = StackedPanel::MapTouches::Stop;
  bool closeButton = true;  // Some screens close from a button of their own instead.
};

class Panel : public NodeOf<Panel, StackedPanel>, public Module {
 public:
  // What opening does to a panel that is open: close it, nothing, or run its reset again.
  enum class Reopen { Closes, Stays, Refreshes };

  const std::string& name() const { return name_; }
  bool isOpen() const { return core().panels.contains(*this); }
  // Open, and under no other screen or tooltip.
  bool isOnTop() const { return core().panels.isOnTop(*this); }
  // Whether closing stops what moves on it, or only pauses it until it opens again.
  Cleanup cleanup() const { return cleanup_; }

  // The argument is the panel's own: the id of a dungeon, of a shop, or nothing.
  virtual void open(const Value& argument = {});
  void close();

 protected:
  // `cleanup` says whether closing stops the panel's actions or only suspends them.
  Panel(Core& core, std::string name, Reopen reopen, Cleanup cleanup = Cleanup::Yes);

  using Frame = PanelFrame;
  // The frame that covers the window:  addFullFrame({.title = "目标"});
  FullPanel& addFullFrame(const Frame& frame = {});
  // A frame of its own size:  addTitleFrame({662, 442}, {.touches = MapTouches::Pass});
  TitlePanel& addTitleFrame(Size size, const Frame& frame = {},
                            const std::string& image = skin("panelBack30_1"));

  // Asks whether to go where the player gets what is short. Yes closes this screen, and those
  // named, and opens `screen` with `argument`.
  void askGoTo(std::string question, std::string screen, Value argument = {},
               std::vector<std::string> alsoClose = {});

  // The panel has just gone on the stack, or just come off it.
  virtual void reset(const Value& /*argument*/) {}
  virtual void onClose() {}

  // Lets the tutorial find a widget as "<panel>.<member>", and hands it back. A grid's cells are
  // found by their slot keys, and a frame's close button as "<panel>.<member>.closeBtn".
  template <class T>
  T& anchor(std::string_view member, T& node) {
    const std::string name = name_ + '.' + std::string(member);
    if constexpr (requires { node.findCell(Id{}); }) {
      core().anchors.add(name, node, [&node](const Id& slot) { return node.findCell(slot); });
    } else {
      core().anchors.add(name, node);
    }
    if constexpr (requires { node.closeBtn(); }) {
      if (node.closeBtn()) core().anchors.add(name + ".closeBtn", *node.closeBtn());
    }
    return node;
  }

 private:
  std::string name_;
  Reopen reopen_;
  Cleanup cleanup_;
};

}  // namespace zumel
