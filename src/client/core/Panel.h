// A screen that opens over the town. Its constructor builds it, once, around the middle of the
// window; closing only takes it off the stack, so it reopens as it was left.
#pragma once

#include "client/core/Module.h"
#include "ui/PanelManager.h"

namespace zumel {

class Panel : public NodeOf<Panel, StackedPanel>, public Module {
 public:
  // What opening does to a panel that is open.
  enum class Reopen { Closes, Stays };

  const std::string& name() const { return name_; }
  bool isOpen() const { return core().panels.contains(*this); }

  // The argument is the panel's own: the id of a dungeon, of a shop, or nothing.
  virtual void open(const Value& argument = {});
  void close();

 protected:
  // `cleanup` says whether closing stops the panel's actions or only suspends them.
  Panel(Core& core, std::string name, Reopen reopen, Cleanup cleanup = Cleanup::Yes);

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
