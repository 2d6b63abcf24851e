/*
 * Plays the equipment panel through a scripted client: it taps texts and icons, then checks the
 * texts shown and the requests sent. A tap does not change the player's record. The tests push the
 * changes themselves, in the server's place, and then look at how the panel follows. takeRequests
 * returns what was sent since the last call and empties the list, so requests left untaken show up
 * in the next check. The fixture opens the panel on its strengthening tab with nothing chosen.
 */
#include "client/growth/EquipPanel.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "clients/TestClient.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Selection.h"

namespace zumel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

Value map(std::initializer_list<Value::Map::value_type> members) { return Value::object(members); }
// The id is stored as Key gives it, and the count is 1 unless stated.
Value item(int id, int num = 1) { return map({{"id", Key(id).id()}, {"num", num}}); }
Value equip(int id, int level) { return item(id).set("level", level); }

// Enters the game with a fixed record that the expected numbers rest on. The sword is at level 12
// and the gloves at the character's own level of 30. Material 904 lies in two bag slots, 2 + 1 =
// 3, and gem 1011 in two gem slots, 2 + 1 = 3. The pet stands in battle slot 2 while slot 1 is
// empty. Its gloves have key 53, and equipment slot 3 of battle slot 1 has key 3, so the battle
// slots lie 50 keys apart.
struct EquipPanelTest : testing::Test {
  EquipPanelTest() {
    client.enterScene(map({
        {"level", 30},
        {"gold", 100000},
        {"bag_max", 16},
        {"equip_max", 8},
        {"pet_equip_max", 8},
        {"gem_max", 40},
        {"b_equip", map({{"1", equip(113, 12).set("gems", map({{"1", item(1011)}}))},
                         {"3", equip(301, 30)},
                         {"7", equip(704, 2)},
                         {"8", equip(806, 0)}})},
        {"b_bag",
         map({{"1", item(904, 2)}, {"2", item(904)}, {"3", item(905, 5)}, {"4", item(906)}})},
        {"b_gem", map({{"1", item(1011, 2)}, {"2", item(1021)}, {"5", item(1011)}})},
        {"b_pet", map({{"2", map({{"level", 4}})}})},
        {"b_battlePet", map({{"2", map({{"id", "2"}})}})},
        {"b_petEquip", map({{"53", equip(302, 1)}})},
    }));
    // Drops what was sent on entering, so that a test sees its own requests alone.
    client.takeRequests();
    client.core().menuHandlers.call("openStrengthenPanel");
    client.wait(0.4);
  }

  // Finds an item by its picture, so the name must be that of the icon and not the id.
  void tapItem(const std::string& icon) {
    client.tapImage("res/icon/item/" + icon + ".png");
    client.wait(0.4);
  }
  void turnPage() {
    // A drag to the left brings the next page: the character's comes first, then the pet's.
    client.drag({380, 330}, {80, 330});
    client.wait(0.4);
  }
  Color colorOf(std::string_view text) {
    // A missing text gives a null label and so the default colour, which makes the comparison fail
    // instead of crashing the test.
    const auto* label = dynamic_cast<Label*>(client.findText(text));
    return label ? label->color() : Color{};
  }

  test::ScriptedClient client;
};

TEST_F(EquipPanelTest, StrengtheningShowsTheNextLevelAndFollowsTheRecordAtOnce) {
  EXPECT_TRUE(client.shows("当前无选中装备"));
  client.tapText("强化");
  EXPECT_THAT(client.takeRequests(), IsEmpty()) << "nothing chosen";

  // Level 12 gives 130 and level 13 gives 135, so a level of this sword is worth 5 attack.
  tapItem("sword3");
  EXPECT_THAT(client.texts(), IsSupersetOf({"霜纹剑", "等级：12级", "13级", "攻击：+130", "+135",
                                            "强化所需金钱：1870"}));
  EXPECT_EQ(colorOf("13级"), ColorConfig::green);
  client.saveGallery("EquipPanel");
  client.saveGallery("EquipStrengthenPanel");
  client.tapText("强化");
  // The request names the equipment slot, as text, and not the item.
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["equipForge", "1"])"));

  client.push("b_equip", 1, equip(113, 13).set("gems", map({{"1", item(1011)}})));
  EXPECT_THAT(client.texts(), IsSupersetOf({"等级：13级", "14级", "攻击：+135", "+140"}));

  // The gloves cannot go higher, so the price reads N/A and a tap is silent: no request, and no
  // message that the character's level is too low.
  tapItem("gloves1");
  EXPECT_THAT(client.texts(), IsSupersetOf({"等级：30级", "强化所需金钱：N/A"})) << "the top";
  client.tapText("强化");
  EXPECT_THAT(client.takeRequests(), IsEmpty());
  EXPECT_FALSE(client.shows("人物等级不足"));

  // An empty value removes the slot's item, and the choice goes with it.
  client.push("b_equip", 3, Value());
  EXPECT_TRUE(client.shows("当前无选中装备"));
}

TEST_F(EquipPanelTest, TheFirstStrengtheningAfterAChoiceMovesTheAttackOnce) {
  // Reads the attack from the character sheet, where the number is the text right after its
  // caption, or gives -1 if there is no caption. The equipment panel has to be closed first, since
  // the menu entry toggles it and would otherwise not open it again at the end.
  const auto attack = [&] {
    client.core().screens.close("EquipPanel");
    client.open("CharPanel");
    const auto texts = client.texts();
    const auto caption = std::ranges::find(texts, "攻  击");
    client.core().screens.close("CharPanel");
    client.core().menuHandlers.call("openStrengthenPanel");
    client.wait(0.4);
    return caption == texts.end() ? -1 : std::stoi(*std::next(caption));
  };
  const int before = attack();
  tapItem("sword3");
  client.push("b_equip", 1, equip(113, 13).set("gems", map({{"1", item(1011)}})));
  // 130 to 135, counted once. Counting the change twice would give 10.
  EXPECT_EQ(attack(), before + 5) << "one level of 霜纹剑";
  EXPECT_TRUE(client.shows("等级：13级")) << "and the choice stays";
}

TEST_F(EquipPanelTest, StrengtheningStopsAtTheCharactersLevelAndOffersGold) {
  // The sword's level now equals the character's, which stops it before a request is made.
  client.push("level", 12);
  tapItem("sword3");
  client.tapText("强化");
  EXPECT_TRUE(client.shows("人物等级不足，无法继续强化"));
  EXPECT_THAT(client.takeRequests(), IsEmpty());

  // The ring is at level 0, so the character's level allows it and only the gold is short. The
  // request goes out all the same.
  client.push("gold", 10);
  tapItem("ring6");
  client.tapText("强化");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["equipForge", "8"])")) << "the server decides";
  // Accepting the offer of gold closes this panel and opens the one for resources.
  client.tapText("确定");
  client.wait(0.4);
  EXPECT_FALSE(client.core().screens.isOpen("EquipPanel"));
  EXPECT_TRUE(client.core().screens.isOpen("WybqPanel"));
  EXPECT_TRUE(client.shows("我要资源"));
}

TEST_F(EquipPanelTest, ScriptsOpenItOnTheirTabAndTheMenuTogglesIt) {
  // The fixture has already opened the panel, so this call closes it.
  client.core().menuHandlers.call("openStrengthenPanel");
  EXPECT_FALSE(client.core().screens.isOpen("EquipPanel"));
  // Tabs count from 1. The script names are tried out of order, so that each call has to change
  // the tab.
  for (const auto& [name, tab] : {std::pair{"equipCreate", 2}, {"gem", 3}, {"strengthen", 1}}) {
    client.core().scripts.exec(fmt::format("Panel:open({})", name), {client.player()});
    EXPECT_EQ(client.core().screens.get<EquipPanel>().currentIndex(), tab) << name;
  }
  EXPECT_TRUE(client.core().screens.isOpen("EquipPanel")) << "toggled thrice";

  // Only the character sheet and the reward screen take every tooltip with them.
  client.wait(0.4);
  client.tapText("镶嵌");
  client.wait(0.4);
  client.tapImage("res/icon/item/sapphire.png");
  client.wait(0.4);
  client.core().menuHandlers.call("openStrengthenPanel");
  EXPECT_FALSE(client.core().screens.isOpen("EquipPanel"));
  // What remains open is the gem's tooltip, whose text is still there.
  EXPECT_EQ(client.core().panels.openList().size(), 1);
  EXPECT_TRUE(client.shows("1级蓝宝石"));
}

TEST_F(EquipPanelTest, APetIsNamedByItsPageLessOne) {
  turnPage();
  EXPECT_TRUE(client.shows("林地游侠"));
  tapItem("gloves2");
  EXPECT_TRUE(client.shows("卫兵护手"));
  // The page number less one is sent, here 2 - 1 = 1, followed by the equipment slot.
  client.tapText("强化");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["petEquipForge", 1, "3"])"))
      << "on page 2, though the pet stands in battle slot 2";

  client.push("b_petEquip", 53, equip(302, 2));
  EXPECT_TRUE(client.shows("等级：2级"));
  // The equipment belongs to the battle slot, whoever stands in it.
  client.push("b_battlePet", 2, Value());
  EXPECT_TRUE(client.shows("等级：2级"));
  // Neither a whole new set for the character, which has a slot 3 as well, nor a change at key 52
  // may drop the choice at key 53.
  client.push("b_equip", Value::object({{"3", equip(301, 30)}}));
  client.push("b_petEquip", 52, equip(303, 1));
  EXPECT_FALSE(client.shows("当前无选中装备"));
  // Without a pet in the battle slot there is no page to name, so nothing is sent.
  client.tapText("强化");
  EXPECT_THAT(client.takeRequests(), IsEmpty()) << "its pet has left the party";
  // The choice ends when the item itself goes.
  client.push("b_petEquip", 53, Value());
  EXPECT_TRUE(client.shows("当前无选中装备"));
}

// A pet that joins the first battle slot pushes the chosen one to the next page. The page of the
// choice would now name the newcomer, whose gloves the server would strengthen instead.
TEST_F(EquipPanelTest, ARequestNamesThePageThatShowsThePetNow) {
  turnPage();
  tapItem("gloves2");
  // The advance tab has its own page and its own choice, so both are made again there.
  client.tapText("进阶");
  turnPage();
  tapItem("gloves2");
  // The newcomer and its gloves arrive before it takes battle slot 1. Its gloves are at level 7,
  // so a choice that slipped to them would show a level other than 1.
  client.push("b_pet", 1, map({{"level", 3}}));
  client.push("b_petEquip", 3, equip(302, 7));
  client.push("b_battlePet", 1, map({{"id", "1"}}));
  client.tapText("进阶");
  client.tap(*client.core().anchors.find("EquipPanel.btn1"));
  client.wait(0.4);
  EXPECT_TRUE(client.shows("等级：1级")) << "still the gloves of battle slot 2";
  client.tapText("强化");
  // The pet has moved from page 2 to page 3, and both tabs now send 3 - 1 = 2.
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["petEquipCreate", 2, "3"])", R"(["petEquipForge", 2, "3"])"));
}

// The highlight stands on the slot last tapped, in either tab, while each tab keeps its choice.
TEST_F(EquipPanelTest, OneHighlightServesTheSlotsOfBothTabs) {
  // Counts the visible selection marks in everything below the tab's anchor. The walk is a
  // std::function because it has to call itself.
  const auto marked = [&](const char* tab) {
    int shown = 0;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
      if (const auto* mark = dynamic_cast<const SelectionMark*>(&node); mark && mark->visible()) {
        ++shown;
      }
      for (const auto& child : node.children()) walk(*child);
    };
    walk(*client.core().anchors.find(tab));
    return shown;
  };
  tapItem("sword3");
  EXPECT_EQ(marked("EquipStrengthenPanel"), 1);
  client.tapText("进阶");
  tapItem("gloves1");
  // Tapping in the second tab has taken the mark away from the first.
  EXPECT_EQ(marked("EquipStrengthenPanel"), 0);
  EXPECT_EQ(marked("EquipCreatePanel"), 1);
  client.tap(*client.core().anchors.find("EquipPanel.btn1"));
  client.wait(0.4);
  EXPECT_TRUE(client.shows("等级：12级")) << "the strengthening tab keeps its choice";
}

TEST_F(EquipPanelTest, AnAdvanceOfAPetNamesItsPageLessOne) {
  // The tab and the button share this caption: the first tap changes the tab, and the one after
  // the choice sends the request.
  client.tapText("进阶");
  turnPage();
  tapItem("gloves2");
  client.tapText("进阶");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["petEquipCreate", 1, "3"])"));
}

TEST_F(EquipPanelTest, AdvanceShowsTheRecipeAndWhatThePlayerHas) {
  client.tapText("进阶");
  tapItem("sword3");
  // The advanced sword keeps its level of 12 while its attack goes from 130 to 177.
  EXPECT_THAT(client.texts(), IsSupersetOf({"霜纹剑+12", "暮光之刃+12", "攻击：+130", "攻击：+177",
                                            "进阶所需金钱：4000"}));
  // What the bag has of each material, over what the recipe needs.
  EXPECT_THAT(client.row("古老的骨头"), ElementsAre("古老的骨头", "3/6"));
  EXPECT_THAT(client.row("赤岩矿石"), ElementsAre("赤岩矿石", "5/4"));
  EXPECT_THAT(client.row("魂晶"), ElementsAre("魂晶", "1/2"));
  // Red marks a material that falls short, green one that suffices.
  EXPECT_EQ(colorOf("3/6"), ColorConfig::red);
  EXPECT_EQ(colorOf("5/4"), ColorConfig::green);
  client.saveGallery("EquipCreatePanel");
  client.tapText("进阶");
  // The request is sent with 3 of 6 and 1 of 2 materials at hand, so the panel leaves the refusal
  // to the server.
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["equipCreate", "1"])")) << "even when short";

  // Two of the three bones are gone, but the count stays as it was: a change of the bag alone does
  // not refresh the recipe.
  client.push("b_bag", 1, Value());
  EXPECT_THAT(client.row("古老的骨头"), ElementsAre("古老的骨头", "3/6"))
      << "counted when the slot changes";
  // The slot now holds the next sword, so the panel moves on to that one's recipe with larger
  // needs and a third material.
  client.push("b_equip", 1, equip(114, 12));
  EXPECT_THAT(client.texts(), IsSupersetOf({"暮光之刃+12", "烈阳圣剑+12"}));
  EXPECT_THAT(client.row("赤岩矿石"), ElementsAre("赤岩矿石", "5/8"));
  EXPECT_THAT(client.row("魂晶"), ElementsAre("魂晶", "1/4"));
  EXPECT_THAT(client.row("龙焰精华"), ElementsAre("龙焰精华", "0/2"));

  tapItem("ring6");
  EXPECT_TRUE(client.shows("当前装备不可进阶"));
  EXPECT_FALSE(client.shows("进阶所需金钱"));
  tapItem("necklace4");
  EXPECT_THAT(client.texts(), IsSupersetOf({"魂晶", "龙焰精华", "巨龙之心+2"}));
  // This recipe has two materials, and the unused third row must not show as 0/0.
  EXPECT_EQ(std::ranges::count(client.texts(), "0/0"), 0) << "a third material is left out";
}

TEST_F(EquipPanelTest, GemsAreSetIntoTheChosenEquipmentAndTakenOut) {
  client.tapText("镶嵌");
  client.wait(0.4);
  client.tapImage("res/icon/item/sapphire.png");
  client.wait(0.4);
  client.saveGallery("GemTooltip");
  // This taps the button on the gem's tooltip, which needs chosen equipment to set the gem into.
  client.tapText("镶嵌");
  EXPECT_THAT(client.takeRequests(), IsEmpty()) << "nothing chosen";

  tapItem("sword3");
  client.saveGallery("EquipGemPanel");
  client.tapImage("res/icon/item/sapphire.png");
  client.wait(0.4);
  EXPECT_THAT(client.texts(), IsSupersetOf({"1级蓝宝石", "基础属性", "防御+3"}));
  client.tapText("镶嵌");
  // Plays the server's answer: the sapphire is in the second socket, beside the gem that was
  // there.
  client.push("b_equip", 1,
              equip(113, 12).set("gems", map({{"1", item(1011)}, {"2", item(1021)}})));
  EXPECT_TRUE(client.shows("镶嵌成功"));
  EXPECT_TRUE(client.findImage("res/icon/item/sapphire.png")) << "in its socket";
  client.wait(3);  // Till the power has counted up.
  const Value inlaid = equip(113, 12).set("gems", map({{"1", item(1011)}, {"2", item(1021)}}));
  // The same equipment again, but sent as a whole container instead of one slot, so no success may
  // be announced. The earlier message has to be gone by now for this to show.
  client.push("b_equip", map({{"1", inlaid}, {"3", equip(301, 30)}}));
  EXPECT_FALSE(client.shows("镶嵌成功")) << "a whole container is no change";
  EXPECT_TRUE(client.findImage("res/icon/item/sapphire.png"));

  turnPage();
  // The sword is still the one chosen.
  client.tap(*client.core().anchors.find("EquipGemPanel.gemContainer", "1"));
  client.wait(0.4);
  client.saveGallery("GemOnTooltip");
  client.tapText("卸下");
  // Both requests since the choice: gem slot 2 goes into equipment slot 1, and then socket 1 of
  // that equipment is emptied. The socket is sent as a number, the slots as text.
  EXPECT_THAT(client.takeRequests(),
              ElementsAre(R"(["gemOn", "1", "2"])", R"(["gemOff", "1", 1])"));

  // Removing the sword takes its gems along, which is announced as a removal, and nothing is
  // chosen any more.
  client.push("b_equip", 1, Value());
  EXPECT_TRUE(client.shows("摘除成功")) << "taken off with its gems";
  client.tapImage("res/icon/item/sapphire.png");
  client.wait(0.4);
  client.tapText("镶嵌");
  EXPECT_THAT(client.takeRequests(), IsEmpty()) << "the choice went with the sword";
  client.tapText("整理背包");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["sortItem", "gem"])"));
}

TEST_F(EquipPanelTest, APetsGemsNameItsPageLessOne) {
  client.tapText("镶嵌");
  client.wait(0.4);
  turnPage();
  tapItem("gloves2");
  client.tapImage("res/icon/item/sapphire.png");
  client.wait(0.4);
  client.tapText("镶嵌");
  // The page less one, the equipment slot and the gem's slot in the bag.
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["petGemOn", 1, "3", "2"])"))
      << "on page 2, though the pet stands in battle slot 2";

  // The change comes for the pet's battle slot, not its page, and the sockets follow it.
  const auto inSockets = [&] {
    bool found = false;
    const std::function<void(const Node&)> walk = [&](const Node& node) {
      const auto* sprite = dynamic_cast<const Sprite*>(&node);
      // Collects over the whole walk, so a later node without the picture does not undo a find.
      found |= sprite && sprite->image() == "res/icon/item/ruby.png";
      for (const auto& child : node.children()) walk(*child);
    };
    // The search is kept to the first socket, because rubies also lie in the gem bag.
    walk(*client.core().anchors.find("EquipGemPanel.gemContainer", "1"));
    return found;
  };
  // The pet's gloves start without gems, so the ruby in the character's sword must not show here.
  EXPECT_FALSE(inSockets());
  client.push("b_petEquip", 53, equip(302, 1).set("gems", map({{"1", item(1011)}})));
  EXPECT_TRUE(inSockets());
}

TEST_F(EquipPanelTest, ThreeGemsComposeIntoOne) {
  client.tapText("镶嵌");
  client.wait(0.4);
  client.tapImage("res/icon/item/sapphire.png");
  client.wait(0.4);
  client.tapText("合成");
  client.wait(0.4);
  EXPECT_THAT(client.texts(), IsSupersetOf({"宝石合成", "1级蓝宝石", "2级蓝宝石", "消耗3颗"}));
  client.saveGallery("GemCompoPanel");
  // The first tap on this caption, on the tooltip, opened the panel, and this one presses its
  // button. One sapphire is too few, which brings a message.
  client.tapText("合成");
  EXPECT_TRUE(client.shows("至少需要3个低级宝石"));

  // Opening it again with another gem changes the gem shown and does not close the panel.
  client.core().screens.open("GemCompoPanel", "1011");
  EXPECT_TRUE(client.shows("1级红宝石")) << "the other gem, and still open";
  const Node* gems = client.findImage("res/icon/item/ruby.png");
  ASSERT_TRUE(gems);
  // Gem slots 1 and 5 hold 2 + 1 rubies, which is just enough.
  EXPECT_THAT(client.texts(*gems->parent()), ElementsAre("3")) << "the player's, on their slot";
  client.tapText("合成");
  EXPECT_THAT(client.takeRequests(), ElementsAre(R"(["gemCompose", "1011"])"));
  // One ruby is left, so composing sends nothing.
  client.push("b_gem", 1, Value());
  client.tapText("合成");
  EXPECT_THAT(client.takeRequests(), IsEmpty());
}

TEST_F(EquipPanelTest, ADungeonsGemDropIsOnlyToBeRead) {
  // The equipment panel has to go first: its gem tab bears the caption that must not be found
  // below.
  client.core().screens.close("EquipPanel");
  client.open("DungeonPanel", "9");
  client.tapImage("res/icon/item/ruby2.png");
  client.wait(0.4);
  EXPECT_THAT(client.texts(), IsSupersetOf({"2级红宝石", "基础属性", "攻击+15"}));
  // A gem seen as a drop has no button for setting it.
  EXPECT_FALSE(client.shows("镶嵌"));
  client.saveGallery("GemInfoTooltip");
}

}  // namespace
}  // namespace zumel
