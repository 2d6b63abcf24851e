// Which record of a list or grid is chosen, kept by the record's key, so that it stays right when
// rows are reused for other records, and the mark that a row shows while its record is the one.
//
//   Selection<Id> chosen;                                    // the panel's
//   mark_ = &add<SelectionMark>(skin("select"), Size{180, 216});
//   mark_->follow(chosen, [this] { return questId_; });      // in the row
//   chosen.select(quest->id());                              // every row's mark follows
#pragma once

#include <optional>

#include "base/Subscription.h"
#include "engine/ScaleSprite.h"

namespace zumel {

template <class Key>
class Selection {
 public:
  const std::optional<Key>& key() const { return key_; }
  bool is(const std::optional<Key>& key) const { return key && key_ == key; }

  // Tells the listeners even when the key stays, since what it names may have changed.
  void select(std::optional<Key> key) {
    key_ = std::move(key);
    changed_();
  }
  void clear() { select(std::nullopt); }

  Subscription onChange(std::function<void()> listener) const {
    return changed_.connect(std::move(listener));
  }

 private:
  std::optional<Key> key_;
  mutable Signal<> changed_;
};

class SelectionMark : public NodeOf<SelectionMark, ScaleSprite> {
 public:
  SelectionMark(Engine& engine, const std::string& image, Size size, double inset = 30)
      : NodeOf(engine, image, inset) {
    setSize(size);
    setVisible(false);
  }

  // Shows while the selection holds the row's own key. The row calls refresh() when its record
  // changes.
  template <class Key>
  SelectionMark& follow(const Selection<Key>& selection,
                        std::function<std::optional<Key>()> ownKey) {
    refresh_ = [&selection, ownKey = std::move(ownKey)] { return selection.is(ownKey()); };
    watch_ = selection.onChange([this] { refresh(); });
    refresh();
    return *this;
  }

  void refresh() { setVisible(refresh_ && refresh_()); }

 private:
  std::function<bool()> refresh_;
  Subscription watch_;
};

}  // namespace zumel
