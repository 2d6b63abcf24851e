// A row or column of tabs, of which one is selected. Tabs count from 1, and the first one stands at
// the strip's position:
//
//   auto& tabs = add<TabStrip>(TabStrip::Labels{"角色", "神拳"}).at(-330, 275);
//   tabs.onSelect([this](int tab) { showPage(tab); });
#pragma once

#include "ui/Button.h"

namespace zumel {

class Sprite;

// A tap flips it before its handler runs. The look's pressed picture is that of the selected state.
class ToggleButton : public NodeOf<ToggleButton, MenuItem>, public Attention {
 public:
  ToggleButton(Engine& engine, const ButtonLook& look, std::string caption = "");

  bool selected() const { return selected_; }
  void setSelected(bool selected);
  Text& label() const { return label_; }

 private:
  void activate() override;
  Point badgePosition() const override { return {10, height() - 10}; }

  ButtonLook look_;
  Sprite& sprite_;
  Text& label_;
  bool selected_ = false;
};

class TabStrip : public NodeOf<TabStrip> {
 public:
  using Labels = std::vector<std::string>;

  static ButtonLook topLook() { return {skin("topBtn02"), skin("topBtn01"), "", Font::title}; }

  // `step` leads from one tab to the next.
  TabStrip(Engine& engine, const Labels& labels, Point step = {160, 0},
           const ButtonLook& look = topLook());

  // Runs on every tap, that on the current tab included, once the tab shows as selected.
  TabStrip& onSelect(std::function<void(int tab)> handler);
  // Asked first: answering false leaves the selection as it was.
  TabStrip& allow(std::function<bool(int tab)> guard);

  // Does what a tap does.
  void select(int tab);
  // Only shows the tab as selected.
  void setCurrent(int tab);
  int current() const { return current_; }
  ToggleButton& tab(int number) const { return *tabs_.at(number - 1); }

 private:
  std::vector<ToggleButton*> tabs_;
  int current_ = 1;
  std::function<void(int)> handler_;
  std::function<bool(int)> guard_;
};

}  // namespace zumel
