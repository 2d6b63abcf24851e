/*
 * Lays out labels and icons once, in the constructors, and lets the setters replace only texts,
 * colours and pictures. A row of several parts keeps references or pointers to its child nodes for
 * this, while HaveNeedLabel is itself the label. Numbers become text through numberText() or, for
 * prices, through LanguageCN.
 */
#include "ui/ValueRows.h"

#include "base/NumberText.h"
#include "ui/Currency.h"
#include "ui/Language.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

constexpr double captionGap = 4;

}  // namespace

CaptionValue::CaptionValue(Engine& engine, std::string caption, const RowStyle& style)
    : NodeOf(engine),
      caption_(add<Label>(style.fontSize, std::move(caption)).colored(style.caption)),
      value_(add<Label>(style.fontSize).colored(style.value)) {
  caption_.anchored(0, 0.5);
  // The caption's width is read here once, which is why the caption must have its text by now: one
  // 60 wide puts the value at x = 64.
  value_.anchored(0, 0.5).at(caption_.width() + captionGap, 0);
}

CaptionValue& CaptionValue::setValue(std::string text) {
  value_.setText(std::move(text));
  return *this;
}

CaptionValue& CaptionValue::setValue(double number) { return setValue(numberText(number)); }

HaveNeedLabel::HaveNeedLabel(Engine& engine, int fontSize) : NodeOf(engine, fontSize) {}

void HaveNeedLabel::set(double have, double need) {
  // Having just what is needed counts as enough: 50/50 is green and 49/50 red.
  enough_ = have >= need;
  colored(enough_ ? ColorConfig::green : ColorConfig::red);
  setText(numberText(have) + '/' + numberText(need));
}

CurrentNextRow::CurrentNextRow(Engine& engine, std::string caption, const RowStyle& style,
                               Columns columns)
    : NodeOf(engine),
      caption_(add<Label>(style.fontSize, std::move(caption)).colored(style.caption)),
      current_(add<Label>(style.fontSize).colored(style.value)),
      next_(add<Label>(style.fontSize).colored(ColorConfig::green)) {
  caption_.anchored(0, 0.5);
  current_.anchored(0, 0.5).at(columns.current, 0);
  add<Sprite>(skin("arrowRight")).at(columns.arrow, 0);
  next_.anchored(0, 0.5).at(columns.next, 0);
}

void CurrentNextRow::set(std::string current, std::string next) {
  current_.setText(std::move(current));
  next_.setText(std::move(next));
}

ColumnRow::ColumnRow(Engine& engine, std::vector<double> columns, const RowStyle& style)
    : NodeOf(engine) {
  for (const double x : columns) {
    labels_.push_back(&add<Label>(style.fontSize).colored(style.value).at(x, 0));
  }
}

void ColumnRow::set(const std::vector<std::string>& texts) {
  // Walks the labels and not the texts, so that a shorter list also clears what an earlier call
  // left in the last columns.
  for (size_t i = 0; i < labels_.size(); ++i) labels_[i]->setText(i < texts.size() ? texts[i] : "");
}

PriceTag::PriceTag(Engine& engine, std::string currency, int fontSize)
    : NodeOf(engine), icon_(add<Sprite>()), amount_(add<Label>(fontSize).anchored(0, 0.5)) {
  setCurrency(std::move(currency));
  amount_.at(20, 0);
}

void PriceTag::setCurrency(std::string currency) {
  // Hiding matters when a tag is used again, since the icon would otherwise keep the previous
  // currency's picture.
  findCurrency(currency) ? icon_.setImage(currencyIcon(currency)) : icon_.hideImage();
}

void PriceTag::setPrice(double amount) { amount_.setText(LanguageCN::getNumberString(amount)); }

}  // namespace zumel
