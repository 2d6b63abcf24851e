// Chooses the tooltip for a tapped slot, by the kind of its item and by where that lies. Features
// add the tooltips of their own items. Each is built when it is first shown, and then kept.
#pragma once

#include "client/item/Tooltip.h"
#include "rules/Bags.h"

namespace zumel {

class ItemTableTooltip;

enum class ItemPlace {
  Bag,
  Worn,     // On a party member, or in a socket.
  Display,  // Among rewards or goods, only to be looked at.
};

class TooltipManager : public Module {
 public:
  using Module::Module;
  ~TooltipManager();

  // The tooltip will be built as T(core, dependencies...).
  template <class T>
  void add(ItemPlace place, ItemKind kind, auto&... dependencies) {
    routes_[{place, kind}].make = [this, &dependencies...] {
      return Node::share(new T(core(), dependencies...));
    };
  }

  // The tooltip of that route if it has been built and is a T, else null.
  template <class T>
  T* built(ItemPlace place, ItemKind kind) const {
    const auto route = routes_.find({place, kind});
    return route == routes_.end() ? nullptr : dynamic_cast<T*>(route->second.built.get());
  }

  // Answers false, and shows nothing, for an empty slot or an item without a tooltip.
  bool show(ItemPlace place, const SlotItem& slot);
  // What ItemLogic::getItemTableData() gives.
  void showItemTable(const Value::List& rewards);
  void hideAll();

 private:
  struct Route {
    std::function<std::shared_ptr<Tooltip>()> make;
    std::shared_ptr<Tooltip> built;
  };

  std::map<std::pair<ItemPlace, ItemKind>, Route> routes_;
  std::shared_ptr<ItemTableTooltip> itemTable_;
};

}  // namespace zumel
