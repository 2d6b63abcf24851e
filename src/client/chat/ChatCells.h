// The rows of the chat screen: a line with its speaker, and a contact with face, name and state.
#pragma once

#include "client/chat/ChatModel.h"
#include "ui/CellManager.h"

namespace zumel {

class Label;
class SelectionMark;
class Sprite;
template <class Key>
class Selection;

class ChatCell : public ScrollCell {
 public:
  using Record = ChatLine;
  static constexpr Size cellSize{710, 65};

  explicit ChatCell(Engine& engine);
  void onUpdate(const ChatLine& line);

 private:
  Label& name_;
  Label& text_;
};

class ChatFaceCell : public ScrollCell {
 public:
  using Record = ChatModel::Contact;
  static constexpr Size cellSize{185, 70};

  // `onOpen` hears of a touched contact; `open` marks the row of the open one.
  ChatFaceCell(Engine& engine, const Selection<Id>& open,
               std::function<void(const ChatModel::Contact&)> onOpen);
  void onUpdate(const ChatModel::Contact& contact);
  void onTap(Point onStage) override;

  // The contact's lines have been seen.
  void touchOld();

 private:
  std::function<void(const ChatModel::Contact&)> onOpen_;
  ChatModel::Contact contact_;
  Sprite& face_;
  Label& name_;
  Label& state_;
  Sprite& unread_;
  SelectionMark& mark_;
};

// "在线" in white or "离线" in grey.
void showOnline(Label& label, bool on);
std::string facePicture(int job);

}  // namespace zumel
