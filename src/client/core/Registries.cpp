/*
 * Keeps tables that lead from names to screens, nodes and functions. A screen is built by the
 * first find() or open() that names it, while isBuilt(), isOpen() and close() leave an unbuilt one
 * alone. The list of built screens shares ownership of them, and the entries hold plain pointers
 * to the same objects, so the two must be cleared together.
 */
#include "client/core/Registries.h"

#include "base/Log.h"
#include "client/core/Panel.h"

namespace zumel {

Screens::~Screens() { clear(); }

void Screens::add(std::string name, std::type_index type,
                  std::function<std::shared_ptr<Panel>()> make) {
  names_[type] = name;
  entries_[std::move(name)] = {std::move(make)};
}

Panel* Screens::find(std::string_view name) {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return nullptr;
  Entry& entry = found->second;
  if (!entry.built) {
    // The pointer is set only after the constructor has finished, so a constructor that looked up
    // its own screen here would start building it again. A screen built from within another's
    // constructor enters the list before it, and clear() therefore drops it after the one that
    // needed it.
    entry.built = built_.emplace_back(entry.make()).get();
    core_.anchors.add(found->first, *entry.built);
  }
  return entry.built;
}

void Screens::open(std::string_view name, const Value& argument) {
  Panel* panel = find(name);
  panel ? panel->open(argument) : logMissing("screen", name);
}

bool Screens::isBuilt(std::string_view name) const {
  const auto found = entries_.find(name);
  return found != entries_.end() && found->second.built;
}

bool Screens::isOpen(std::string_view name) const {
  const auto found = entries_.find(name);
  return found != entries_.end() && found->second.built && found->second.built->isOpen();
}

void Screens::close(std::string_view name) {
  // Asking isOpen() first keeps find() from building a screen just to close it, and from returning
  // null here.
  if (isOpen(name)) find(name)->close();
}

std::vector<std::string> Screens::names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

void Screens::clear() {
  // The pointers go first, so that a screen asked about during the teardown counts as not built.
  // The entries keep their makers, and a later find() builds afresh.
  for (auto& [name, entry] : entries_) entry.built = nullptr;
  for (; !built_.empty(); built_.pop_back()) built_.back()->removeFromParent();
}

void Anchors::add(std::string name, Node& node) {
  add(std::move(name), node, [&node](const Id&) { return &node; });
}

void Anchors::add(std::string name, Node& owner, Finder finder) {
  anchors_[std::move(name)] = {owner, std::move(finder)};
}

Node* Anchors::find(std::string_view name, const Id& key) const {
  const auto found = anchors_.find(name);
  if (found == anchors_.end()) return nullptr;
  const auto& [owner, finder] = found->second;
  // The finder may hold a bare reference to its owner, as the one in add() above does, so it is
  // called only while the owner still exists.
  return owner ? finder(key) : nullptr;
}

void Handlers::add(std::string name, std::function<void()> handler) {
  handlers_[std::move(name)] = std::move(handler);
}

void Handlers::call(std::string_view name) const {
  const auto found = handlers_.find(name);
  found != handlers_.end() ? found->second() : logMissing("handler", name);
}

}  // namespace zumel
