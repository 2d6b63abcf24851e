// The chat screen: the four channels as tabs, the channel's contacts on the left, the lines of the
// channel or of the open contact on the right, and a line to type into. It follows the chat while
// it is closed, and keeps its tab, contact and typed text from one opening to the next.
#pragma once

#include "client/chat/FriendLogic.h"
#include "client/core/Panel.h"
#include "ui/ScrollPanel.h"
#include "ui/Selection.h"

namespace zumel {

class Button;
class Label;
class Sprite;
class TabStrip;
class TextField;

class ChatPanel : public Panel {
 public:
  ChatPanel(Core& core, ChatModel& chat, const ChatLogic& sender, const FriendLogic& friends);

  int currentIndex() const { return currentIndex_; }

 private:
  void buildInput();
  void buildTopBar();
  void buildTabs();

  void select(int tab);
  void onUpdate(int channel);
  void onCharUpdate(int channel);
  void setData(int channel);
  void setCharData(int channel);
  void setTopSprite(ChatModel::Contact contact);
  void post();
  void onButton();

  ChatModel& chat_;
  const ChatLogic& sender_;
  const FriendLogic& friends_;
  int currentIndex_ = 0;
  Selection<Id> openContact_;

  TextField* input_;
  ScrollPanel<ChatLine>* textScroll_;
  ScrollPanel<ChatModel::Contact>* faceScroll_;
  TabStrip* tabs_;
  Node* topBar_;
  Sprite* faceSprite_;
  Label *nameLabel_, *statusLabel_;
  Button* friendButton_;
};

}  // namespace zumel
