/*
 * Lays out the chat screen once and then follows the model through OnTalk and OnCharTalk. select
 * switches the channel, setData fills the lines and setCharData the contacts. setTopSprite is
 * where the panel changes the open contact, both in the model, which uses it to tell read lines
 * from unread ones, and in the selection that marks his row. Typed lines go out through post and
 * are not shown until they come back through the model.
 */
#include "client/chat/ChatPanel.h"

#include "client/chat/ChatCells.h"
#include "client/chat/EventNames.h"
#include "engine/Engine.h"
#include "engine/Label.h"
#include "engine/MenuItem.h"
#include "engine/ScaleSprite.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"
#include "ui/Boxes.h"
#include "ui/Pictures.h"
#include "ui/ScalePanel.h"
#include "ui/TabStrip.h"
#include "ui/UIConfig.h"

namespace zumel {
namespace {

// The lists leave room for the input above them and the tabs below.
constexpr double faceListHeight = 640 - 220, textListHeight = 640 - 315;

}  // namespace

ChatPanel::ChatPanel(Core& core, ChatModel& chat, const ChatLogic& sender,
                     const FriendLogic& friends)
    : Panel(core, "ChatPanel", Reopen::Stays, Cleanup::No),
      chat_(chat),
      sender_(sender),
      friends_(friends) {
  // The frame covers the whole stage, so that both lists have their full height.
  auto& frame = anchor("panel", add<ScalePanel>(skin("panelBack30_2"), 30, Engine::designSize));
  setTouchFrame(frame.frameSize());
  buildInput();

  constexpr Point facesPlace{-362, -40}, textsPlace{95, -88};
  add<InnerBox>(Box::sunken.withInsets(15), Size{197, faceListHeight + 12}).at(facesPlace);
  faceScroll_ = &add<ScrollPanel<ChatModel::Contact>>(
      Size{ChatFaceCell::cellSize.width, faceListHeight},
      rowsOf<ChatFaceCell>(openContact_,
                           [this](const ChatModel::Contact& contact) { setTopSprite(contact); }));
  faceScroll_->vertical().at(facesPlace);

  add<InnerBox>(Box::sunken.withInsets(15), Size{722, textListHeight + 12}).at(textsPlace);
  textScroll_ = &add<ScrollPanel<ChatLine>>(Size{ChatCell::cellSize.width, textListHeight},
                                            rowsOf<ChatCell>());
  textScroll_->vertical().at(textsPlace);
  buildTopBar();
  buildTabs();

  watch(EventConfig::OnTalk, [this](const Event& event) { onUpdate(event.value.integer()); });
  watch(EventConfig::OnCharTalk,
        [this](const Event& event) { onCharUpdate(event.value.integer()); });
  // Comes last, as it fills the lists, tabs and top bar built above. currentIndex_ starts at 0,
  // which is no channel, so the world channel counts as a change and is loaded.
  select(ChatLogic::WORLD);
}

void ChatPanel::buildInput() {
  constexpr Point inputPlace{-100, 262};
  add<Sprite>(uiPicture("chat", "border1")).at(inputPlace);
  // input_ is set on the next line; the handler reads it only when tapped.
  add<MenuItem>(uiPicture("chat", "border2")).at(inputPlace).onTap([this] { input_->focus(); });
  input_ = &add<TextField>(20, 660, Align::Left).maxLength(ChatLogic::maxInput).at(inputPlace);
  input_->onEnter([this] { post(); });
  auto& send = add<Button>(ButtonLook::common("panelBtn13", "panelBtn14")).at(360, 262);
  send.add<Sprite>(uiPicture("chat", "enter"));
  send.onTap([this] { post(); });
}

void ChatPanel::buildTopBar() {
  topBar_ = &add<Group>().at(95, 124).hidden();
  topBar_->add<InnerBox>(Box::sunken.withInsets(15), Size{722, 76});
  faceSprite_ = &topBar_->add<Sprite>().scaled(0.45).at(-320, 0);
  nameLabel_ = &topBar_->add<Label>(22).colored(ColorConfig::yellow).anchored(0, 0.5).at(-270, 12);
  statusLabel_ = &topBar_->add<Label>(18).anchored(0, 0.5).at(-270, -16);
  friendButton_ = &topBar_->add<Button>(ButtonLook::accept(), "添加好友").at(270, 0);
  friendButton_->onTap([this] { onButton(); });
}

void ChatPanel::buildTabs() {
  // The labels stand in the order of the channel ids, so a tab's number, counted from 1, serves as
  // the channel: the third tab is PRIVATE.
  tabs_ =
      &add<TabStrip>(TabStrip::Labels{"世界频道", "公会频道", "好友频道", "陌生人"}, Point{158, 0})
           .at(-375, -283);
  tabs_->onSelect([this](int tab) { select(tab); });
  add<Button>(ButtonLook::common("panelBtn13_new", "panelBtn14_new").closing(), "关闭")
      .at(375, -283)
      .onTap([this] { close(); });
}

void ChatPanel::select(int tab) {
  tabs_->setCurrent(tab);
  // Choosing the tab that is already current keeps the open contact and the lines as they are.
  if (tab == currentIndex_) return;
  // Has to change before the calls below, since setData and setTopSprite read it to pick the
  // conversation.
  currentIndex_ = tab;
  tabs_->tab(tab).showMark(false);
  setData(tab);
  setCharData(tab);
  setTopSprite(nullptr);
}

void ChatPanel::onUpdate(int channel) {
  if (channel == currentIndex_) return setData(channel);
  // A channel that is not shown gets a mark on its tab, which select takes away again. The check
  // keeps an id without a tab from being looked up.
  if (ChatModel::isChannel(channel)) tabs_->tab(channel).showMark(true);
}

void ChatPanel::onCharUpdate(int channel) {
  if (channel == currentIndex_) setCharData(channel);
}

void ChatPanel::setData(int channel) {
  if (!ChatModel::hasSubModel(channel)) {
    textScroll_->setData(chat_.getData(channel));
  } else {
    // A per-peer channel has no lines of its own, so without an open contact the list is emptied.
    textScroll_->setData(chat_.openContact ? chat_.getData(currentIndex_, chat_.openContact->id)
                                           : std::vector<ChatLine>{});
  }
  textScroll_->scrollToEnd();
}

void ChatPanel::setCharData(int channel) {
  faceScroll_->setData(chat_.getChars(channel));
  // Looks the open contact up again, as the change may have removed him. A friend deleted while
  // open comes back null, which hides the top bar, unless another channel still lists him; then he
  // stays open.
  if (chat_.openContact) setTopSprite(chat_.getCharData(chat_.openContact->id));
}

void ChatPanel::setTopSprite(ChatModel::Contact contact) {
  chat_.openContact = std::move(contact);
  const ChatModel::Contact& open = chat_.openContact;
  topBar_->setVisible(open != nullptr);
  if (!open) return openContact_.clear();

  openContact_.select(open->id);
  faceSprite_->setImage(facePicture(open->job));
  nameLabel_->setText(open->name);
  showOnline(*statusLabel_, open->on);
  // The record decides the wording, so the button offers removal for a friend met in any channel.
  friendButton_->setLabel(friends_.isFriend(open->id) ? "删除好友" : "添加好友");
  // World and guild lines belong to the whole channel, so opening a contact there leaves them
  // alone.
  if (ChatModel::hasSubModel(currentIndex_)) {
    textScroll_->setData(chat_.getData(currentIndex_, open->id));
    textScroll_->scrollToEnd();
  }
}

// Only the world channel and a friend who is open take lines; elsewhere the text waits.
void ChatPanel::post() {
  input_->blur();
  // A copy, as the field is emptied before the text is sent.
  const std::string text = input_->text();
  if (text.empty()) return;
  if (currentIndex_ == ChatLogic::WORLD) {
    input_->setText("");
    sender_.talk(ChatLogic::WORLD, text);
  } else if (currentIndex_ == ChatLogic::PRIVATE && chat_.openContact) {
    input_->setText("");
    sender_.talkTo(chat_.openContact->id, text);
  }
}

void ChatPanel::onButton() {
  // Holds the contact through the request, even if the model lets go of him meanwhile.
  const ChatModel::Contact open = chat_.openContact;
  if (!open) return;
  // This only asks the server. The contacts change when its push alters b_friend, and FriendLogic
  // then shows the message.
  friends_.isFriend(open->id) ? friends_.removeFriend(open->id) : friends_.addFriend(open->id);
  setTopSprite(nullptr);
}

}  // namespace zumel
