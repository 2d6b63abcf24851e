// The rows in which screens show numbers: a caption with its value, what the player has against
// what is needed, a value now and at the next level, columns of a table, and a price.
#pragma once

#include <vector>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/UIConfig.h"

namespace zumel {

struct RowStyle {
  int fontSize = 20;
  Color caption = ColorConfig::white;
  Color value = ColorConfig::white;
};

// "金币: 120". Its position is the middle of the caption's left edge; the value follows the
// caption.
class CaptionValue : public NodeOf<CaptionValue> {
 public:
  CaptionValue(Engine& engine, std::string caption, const RowStyle& style = {});

  CaptionValue& setValue(std::string text);
  CaptionValue& setValue(double number);
  Label& value() const { return value_; }
  double captionWidth() const { return caption_.width(); }

 private:
  Label& caption_;
  Label& value_;
};

// "30/50": green when the player has enough, red when not. Its position is its centre unless
// anchored otherwise.
class HaveNeedLabel : public NodeOf<HaveNeedLabel, Label> {
 public:
  explicit HaveNeedLabel(Engine& engine, int fontSize = 20);

  void set(double have, double need);
  bool enough() const { return enough_; }

 private:
  bool enough_ = false;
};

// "攻击  100  ▶  120": a caption, the value now and the value at the next level. Its position is
// the middle of the caption's left edge, and the columns stand at fixed distances from it.
struct NextColumns {
  double current = 110, arrow = 210, next = 240;
};

class CurrentNextRow : public NodeOf<CurrentNextRow> {
 public:
  using Columns = NextColumns;

  CurrentNextRow(Engine& engine, std::string caption, const RowStyle& style = {},
                 Columns columns = {});

  void set(std::string current, std::string next);

 private:
  Label& caption_;
  Label& current_;
  Label& next_;
};

// Texts at fixed x positions from the row's position, each centred there.
class ColumnRow : public NodeOf<ColumnRow> {
 public:
  ColumnRow(Engine& engine, std::vector<double> columns, const RowStyle& style = {});

  // Surplus texts are ignored, and columns without one are emptied.
  void set(const std::vector<std::string>& texts);
  Label& column(size_t index) const { return *labels_.at(index); }

 private:
  std::vector<Label*> labels_;
};

// The captions over a list's columns, which toasts and hints keep clear of like a title bar.
class HeadingRow : public NodeOf<HeadingRow, ColumnRow> {
 public:
  using NodeOf::NodeOf;
};

// A currency's icon and an amount. Its position is the middle of the icon.
class PriceTag : public NodeOf<PriceTag> {
 public:
  PriceTag(Engine& engine, std::string currency, int fontSize = 20);

  // A field that is no currency leaves the icon's place empty: design data may name any.
  void setCurrency(std::string currency);
  void setPrice(double amount);
  // As the design data writes it.
  void setPrice(std::string amount) { amount_.setText(std::move(amount)); }
  Label& amount() const { return amount_; }

 private:
  Sprite& icon_;
  Label& amount_;
};

}  // namespace zumel
