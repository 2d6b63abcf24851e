// The kinds of row of scrolling lists, and the registry through which one feature shows another's
// rows by name. See ScrollPanel.h for how a kind is made.
#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/Node.h"

namespace zumel {

// Its children are placed from its lower left corner.
class ScrollCell : public Node {
 public:
  using Node::Node;

  // A tap that did not scroll the list. Unless overridden, it goes to the row's slot grids.
  virtual void onTap(Point onStage);
};

template <class Record>
struct CellType {
  Size size;
  std::function<std::shared_ptr<ScrollCell>(Node& list)> create;
  std::function<void(ScrollCell&, const Record&)> update;
};

class CellManager {
 public:
  template <class Record>
  void add(std::string name, CellType<Record> type) {
    types_[std::move(name)] = std::move(type);
  }

  // A name that no feature has registered for these records is reported missing, and gives blank
  // rows.
  template <class Record>
  CellType<Record> get(std::string_view name) const {
    if (const auto* type = std::any_cast<CellType<Record>>(find(name))) return *type;
    reportUnknown(name);
    return {
        {}, [](Node& list) { return list.make<ScrollCell>(); }, [](ScrollCell&, const Record&) {}};
  }

 private:
  const std::any* find(std::string_view name) const;
  static void reportUnknown(std::string_view name);

  std::map<std::string, std::any, std::less<>> types_;
};

}  // namespace zumel
