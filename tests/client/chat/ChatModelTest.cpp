/*
 * Feeds the chat model both directly and through server messages, and checks the lines it keeps,
 * the contacts it lists for each channel and the events it raises. The player has id 1, which sets
 * own lines apart from other people's. Every OnTalk and OnCharTalk is logged as its name and
 * channel, such as "OnTalk 1", so that tests can check order and number together. Channel 3 holds
 * friends, and channel 4 private lines from anyone else.
 */
#include "client/chat/ChatModel.h"

#include <gmock/gmock.h>

#include "base/Utf8.h"
#include "client/chat/ChatFeature.h"
#include "client/chat/EventNames.h"
#include "client/shell/Session.h"
#include "clients/TestClient.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Value person(int id, const char* name = "路人") {
  return Value::object({{"id", id}, {"name", name}, {"job", 1}});
}

// One entry of an onTalk batch: the channel, the speaker's record and the text, in that order.
Value line(int channel, int speaker, const char* text) {
  return Value::array({channel, person(speaker), text});
}

// The listeners are added after the scene is entered, so nothing raised by the login gets into the
// log. Each callback holds the fixture's address and appends to its log.
struct ChatModelTest : testing::Test {
  ChatModelTest() {
    client.enterScene(Value::object({{"id", "1"}, {"name", "我"}}));
    for (const auto name : {EventConfig::OnTalk, EventConfig::OnCharTalk}) {
      subscriptions.push_back(client.core().events.add(name, [this, name](const Event& event) {
        heard.push_back(std::string(name) + ' ' + event.value.text());
      }));
    }
  }
  ChatModel& chat() { return client.chat().model; }
  // Hands over the log and leaves it empty. Tests also call it just to forget the events of their
  // own preparations.
  std::vector<std::string> take() { return std::exchange(heard, {}); }

  test::ScriptedClient client;
  std::vector<Subscription> subscriptions;
  std::vector<std::string> heard;
};

TEST_F(ChatModelTest, ListsKeepTheirNewestHundredReceivedLinesButEveryOwnOne) {
  // Lines "0" to "100" make 101, one more than is kept. The newest is in front, so "100" leads,
  // "1" ends the list and "0" is gone.
  for (int i = 0; i < 101; ++i) chat().addData(1, person(2), std::to_string(i), true);
  EXPECT_EQ(chat().getData(1).size(), 100);
  EXPECT_EQ(chat().getData(1).front().text, "100");
  EXPECT_EQ(chat().getData(1).back().text, "1");

  // Channel 3 keeps a list for each contact. Own lines do not count towards the hundred: 100
  // received and 3 own make 103, and one more received line pushes out an old one, so the size
  // stays at 103.
  for (int i = 0; i < 100; ++i) chat().addData(3, person(5), "hi", true);
  for (int i = 0; i < 3; ++i) chat().addTalkToReply("5", "mine");
  EXPECT_EQ(chat().getData(3, "5").size(), 103);
  chat().addData(3, person(5), "again", true);
  EXPECT_EQ(chat().getData(3, "5").size(), 103);
  // A contact without lines gives an empty list, not a failure.
  EXPECT_THAT(chat().getData(3, "9"), IsEmpty());
}

// The wire may bring anything: a line is kept within what it can show, whole characters only.
TEST_F(ChatModelTest, LinesFromTheWireAreBoundedAndDrawable) {
  std::string flood;
  for (int i = 0; i < 500; ++i) flood += "风";
  // The character takes three bytes in UTF-8, so the limits of 100 and 16 must count characters; a
  // cut by bytes could split one. The byte 0xff occurs in no valid UTF-8.
  chat().addData(1, Value::object({{"id", 9}, {"name", flood}}), flood + "\xff", true);
  const ChatLine line = chat().getData(1).front();
  EXPECT_EQ(utf8::length(line.text), 100);
  EXPECT_TRUE(utf8::isValid(line.text) && utf8::isValid(line.sender.name));
  EXPECT_EQ(utf8::length(line.sender.name), 16);

  // Both strings break off inside a character: 0xc3 lacks its second byte, and 0xe4 0xb8 lack a
  // third.
  chat().addData(1, Value::object({{"id", 9}, {"name", "bad\xc3"}}), "a\xe4\xb8", true);
  EXPECT_TRUE(utf8::isValid(chat().getData(1).front().text));
}

TEST_F(ChatModelTest, ABatchTellsEachChannelOnceAndTheOwnLineNamesNoContact) {
  // Of the eight entries, five are kept in channel 1 and one in channel 2. Channel 7 and the
  // speaker that is no record raise nothing. The events come after grouping, with OnCharTalk
  // before OnTalk for each channel.
  client.receive("onTalk", Value::array({line(1, 2, "a"), line(1, 3, "b"), line(1, 1, "mine"),
                                         line(1, 2, "c"), line(1, 4, "d"), line(2, 2, "e"),
                                         line(7, 2, "lost"), Value::array({1, "nobody", "x"})}));
  EXPECT_THAT(take(), ElementsAre("OnCharTalk 1", "OnTalk 1", "OnCharTalk 2", "OnTalk 2"));
  EXPECT_EQ(chat().getData(1).size(), 5);
  std::vector<Id> contacts;
  for (const auto& contact : chat().getChars(1)) contacts.push_back(contact->id);
  // Speaker 2 talks twice but is listed once, and the player's own id 1 is left out. Contacts
  // stand in the order of their first line.
  EXPECT_THAT(contacts, ElementsAre("2", "3", "4"));
  EXPECT_TRUE(chat().getChars(1).front()->on);
}

TEST_F(ChatModelTest, APrivateLineGoesByFriendshipAndMarksWhatIsNotOpen) {
  client.push("b_friend", "5", person(5, "好友"));
  take();
  client.receive("onTalkTo", person(6, "陌生"), "hello");
  EXPECT_THAT(take(), ElementsAre("OnCharTalk 4", "OnTalk 4"));
  EXPECT_TRUE(chat().getChar(4, "6")->unread);

  client.receive("onTalkTo", person(5, "好友"), "hi");
  EXPECT_THAT(take(), ElementsAre("OnCharTalk 3", "OnTalk 3"));
  EXPECT_TRUE(chat().getChar(3, "5")->unread);
  EXPECT_EQ(chat().getChar(4, "5"), nullptr);

  // The line before has set the mark, so it is cleared by hand; otherwise the check below could
  // not tell whether the open contact is spared. With the contact open, OnCharTalk is not raised
  // either.
  chat().getChar(3, "5")->unread = false;
  chat().openContact = chat().getChar(3, "5");
  client.receive("onTalkTo", person(5, "好友"), "again");
  EXPECT_THAT(take(), ElementsAre("OnTalk 3"));
  EXPECT_FALSE(chat().getChar(3, "5")->unread);

  // The reply brings only the contact's id and the text. The sender's name comes from the player's
  // own record.
  client.receive("onTalkToReply", "6", "answer");
  EXPECT_THAT(take(), ElementsAre("OnCharTalk 3"));
  EXPECT_EQ(chat().getData(3, "6").front().sender.name, "我");
}

TEST_F(ChatModelTest, PresenceMarksEveryChannelThatKnowsThePlayer) {
  chat().addData(1, person(5), "x", true);
  client.push("b_friend", "5", person(5));
  // The friend is put offline first, so that ON has something to change, and the events up to here
  // are dropped.
  client.receive("OFF", "5");
  take();
  client.receive("ON", person(5));
  EXPECT_THAT(take(), ElementsAre("OnCharTalk 1", "OnCharTalk 3"));
  EXPECT_TRUE(chat().getChar(1, "5")->on && chat().getChar(3, "5")->on);
  // Player 99 is known to no channel, so there is nothing to mark or announce.
  client.receive("ON", person(99));
  EXPECT_THAT(take(), IsEmpty());

  client.receive("OFF", "5");
  client.receive("onfOnline", Value::object({{"77", true}}));
  EXPECT_FALSE(chat().getChar(3, "5")->on);
  client.receive("onfOnline", Value::object({{"5", true}}));
  EXPECT_TRUE(chat().getChar(3, "5")->on);
}

// A removal carries no new value, and a whole list carries no slot: the id is the slot's, and the
// whole list seeds the contacts anew.
TEST_F(ChatModelTest, TheFriendsChannelFollowsTheFriendList) {
  client.takeRequests();
  client.push("b_friend", "5", person(5));
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["fOnline"])"));
  // The same friend again asks for the online list once more but adds no second contact.
  client.push("b_friend", "5", person(5));
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["fOnline"])"));
  EXPECT_EQ(chat().getChars(3).size(), 1);

  chat().addData(3, person(5), "kept", true);
  client.push("b_friend", "5", Value());
  EXPECT_THAT(chat().getChars(3), IsEmpty());
  // Only the contact goes with the friendship; the lines stay under the id.
  EXPECT_EQ(chat().getData(3, "5").size(), 1);

  client.push("b_friend", Value::object({{"7", person(7)}, {"8", person(8)}}));
  EXPECT_EQ(chat().getChars(3).size(), 2);
  // Friend 7 is missing from the new list and so loses the contact, although no removal named 7.
  client.push("b_friend", Value::object({{"8", person(8)}}));
  ASSERT_EQ(chat().getChars(3).size(), 1);
  EXPECT_EQ(chat().getChars(3).front()->id, "8");
}

}  // namespace
}  // namespace zumel
