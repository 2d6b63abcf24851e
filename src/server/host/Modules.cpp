/*
 * Modules are constructed on first need, whether asked for by name, folder or type, and all these
 * ways end in load. A constructor may itself ask for other modules; those finish first and so
 * stand earlier in loaded_, which the destructor empties from the back.
 */
#include "server/host/Modules.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"

namespace zumel::server {

Modules::~Modules() {
  while (!loaded_.empty()) loaded_.pop_back();  // Each before those that it stands on.
}

void Modules::loadAll() {
  for (Entry& entry : entries_) {
    cclog("Require {}", entry.name);
    load(entry);
  }
}

void Modules::require(std::string_view name) {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  if (found == entries_.end()) throw std::out_of_range(fmt::format("no module {}", name));
  load(*found);
}

void Modules::requireDir(std::string_view folder) {
  for (Entry& entry : entries_) {
    // The dot keeps to whole folder names: "a" takes in "a.b" and "a.b.c", but not "ab.c".
    if (!entry.name.starts_with(std::string(folder) + '.')) continue;
    cclog("RequireDir {}", entry.name);
    load(entry);
  }
}

void Modules::reload(std::string_view name) {
  const auto found = std::ranges::find(entries_, name, &Entry::name);
  if (found == entries_.end()) throw std::out_of_range(fmt::format("no module {}", name));
  if (!found->reloadable) throw std::logic_error(fmt::format("{} cannot be reloaded", name));
  const auto kept = std::ranges::find(loaded_, found->module, &std::shared_ptr<void>::get);
  if (kept == loaded_.end()) return static_cast<void>(load(*found));
  // Cleared first, so that no pointer to the destroyed module remains if making the new one
  // throws.
  found->module = nullptr;
  kept->reset();  // The old one goes first, with whatever it has registered.
  found->module = (*kept = found->make()).get();
}

void* Modules::get(std::type_index type) {
  const auto found = std::ranges::find(entries_, type, &Entry::type);
  if (found == entries_.end()) throw std::out_of_range(fmt::format("no module {}", type.name()));
  return load(*found);
}

void* Modules::load(Entry& entry) {
  if (!entry.module) {
    // The entry is marked as loaded only once its constructor has returned, so one that throws
    // leaves it unloaded and a later call tries again.
    entry.module = loaded_.emplace_back(entry.make()).get();
    order_.push_back(entry.name);
  }
  return entry.module;
}

}  // namespace zumel::server
