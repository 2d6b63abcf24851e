// The get-stronger hub: two tabs of entries, each entry a few cards that lead to what they
// recommend. It opens on its first tab, or on the one that is its argument.
#pragma once

#include "client/guide/WybqCell.h"

namespace zumel {

class FullPanel;
class TabStrip;

class WybqPanel : public Panel {
 public:
  explicit WybqPanel(Core& core);

 private:
  void reset(const Value& tab) override;
  void addEntries(int tab);
  void selectPage(int tab);
  void click(int tab, int entry);
  const Row* findEntry(int tab, int entry) const;

  FullPanel* panel_;
  TabStrip* tabs_;
  std::map<int, Node*> entryButtons_;  // By tab.
  CellContainer<WybqCell>* cellContainer_;
};

}  // namespace zumel
