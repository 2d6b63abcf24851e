// Boxes that show one named value.
#pragma once

#include "base/Id.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

namespace zumel {

class Template;

// An amount beside the icon of its currency, a record field such as "gold". Its position is the
// middle of its left edge.
class MoneyLabel : public NodeOf<MoneyLabel, Sprite> {
 public:
  MoneyLabel(Engine& engine, std::string_view currency);

  void setNum(double amount);

 private:
  Text* amount_;
};

// A property's name and value. Its position is its top left corner.
class PropertyLabel : public NodeOf<PropertyLabel, ScaleSprite> {
 public:
  PropertyLabel(Engine& engine, const Template& templates, const Key& property);

  void setNum(std::string value) { value_->setText(std::move(value)); }
  const std::string& value() const { return value_->text(); }

 private:
  Text* value_;
};

}  // namespace zumel
