/*
 * Draws the chat's two kinds of rows and cuts texts that are too wide for them. Each row builds
 * its nodes once in its constructor and refills them in onUpdate. The contact row keeps the shared
 * contact itself, not a copy, so that clearing its unread flag on a tap clears it for the model
 * too.
 */
#include "client/chat/ChatCells.h"

#include "base/Utf8.h"
#include "data/PathConfig.h"
#include "engine/Label.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "ui/Pictures.h"
#include "ui/Selection.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

// A name or a line wider than its row ends in an ellipsis at the row's edge instead of running
// into what stands beside it.
void setFitting(Label& label, const std::string& text, double width) {
  label.setText(text);
  if (label.width() <= width) return;
  // Cutting decoded characters keeps a UTF-8 sequence from being split. Each round drops one
  // character and measures again with the ellipsis; if nothing fits, the ellipsis stands alone.
  std::u32string kept = utf8::decode(text);
  while (!kept.empty() && label.width() > width) {
    kept.pop_back();
    label.setText(utf8::encode(kept) + "…");
  }
}

constexpr double margin = 14;

}  // namespace

void showOnline(Label& label, bool on) {
  label.colored(on ? ColorConfig::white : ColorConfig::gray).setText(on ? "在线" : "离线");
}

std::string facePicture(int job) { return uiPicture("create", job, 1); }

ChatCell::ChatCell(Engine& engine)
    : ScrollCell(engine),
      name_(add<Label>(20).colored(ColorConfig::yellow).anchored(0, 0.5).at(14, 47)),
      text_(add<Label>(20).anchored(0, 0.5).at(14, 20)) {
  add<ScaleSprite>(skin("split0"), Insets{1, 0})
      .sized(cellSize.width - 20, 4)
      .at(cellSize.width / 2, 1);
}

void ChatCell::onUpdate(const ChatLine& line) {
  const double width = cellSize.width - 2 * margin;
  setFitting(name_, '[' + line.sender.name + ']', width);
  setFitting(text_, line.text, width);
}

ChatFaceCell::ChatFaceCell(Engine& engine, const Selection<Id>& open,
                           std::function<void(const ChatModel::Contact&)> onOpen)
    : ScrollCell(engine),
      onOpen_(std::move(onOpen)),
      face_(add<Sprite>().scaled(0.45).at(38, 35)),
      name_(add<Label>(20).colored(ColorConfig::yellow).anchored(0, 0.5).at(78, 47)),
      state_(add<Label>(18).anchored(0, 0.5).at(78, 21)),
      // On the face's corner, where no name reaches.
      unread_(add<Sprite>("res/icon/common/msg" + std::string(PathConfig::iconFormat)).at(62, 54)),
      mark_(add<SelectionMark>(uiPicture("chat", "select"), cellSize, 10)) {
  add<ScaleSprite>(skin("split0"), Insets{1, 0})
      .sized(cellSize.width - 10, 4)
      .at(cellSize.width / 2, 1);
  mark_.at(cellSize.center()).z(-1);
  // The mark asks for the id through the row, as the contact changes with each onUpdate. Before
  // the first one there is no contact and so no id.
  mark_.follow<Id>(open, [this]() -> std::optional<Id> {
    return contact_ ? std::optional(contact_->id) : std::nullopt;
  });
}

void ChatFaceCell::onUpdate(const ChatModel::Contact& contact) {
  contact_ = contact;
  face_.setImage(facePicture(contact->job));
  // The room to the right of the name's start, less half a margin: 185 - 78 - 7 = 100.
  setFitting(name_, contact->name, cellSize.width - name_.position().x - margin / 2);
  showOnline(state_, contact->on);
  unread_.setVisible(contact->unread);
  // The row may now hold another contact though the selection has not changed, so the mark has to
  // compare again.
  mark_.refresh();
}

void ChatFaceCell::onTap(Point) {
  if (!contact_) return;
  touchOld();
  onOpen_(contact_);
}

// Needs a filled row, as contact_ is not checked here.
void ChatFaceCell::touchOld() {
  contact_->unread = false;
  unread_.setVisible(false);
}

}  // namespace zumel
