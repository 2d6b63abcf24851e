/*
 * Previews what the chosen equipment can be advanced into. The constructor builds fixed widgets
 * and keeps pointers to them; reset() follows the data from equipment to recipe to result and
 * fills them in. showMaterial() does the same for each material, comparing the bag's stock with
 * the recipe's need. The button sends the request for the current selection, and nothing here
 * changes the bag or the equipment.
 */
#include "client/growth/EquipCreatePanel.h"

#include "base/NumberText.h"
#include "client/growth/ChangeRow.h"
#include "client/item/ItemLogic.h"
#include "engine/Sprite.h"
#include "net/rpc/Equipment.h"
#include "rules/Bags.h"
#include "rules/property/Property.h"
#include "ui/Boxes.h"
#include "ui/Button.h"
#include "ui/Column.h"
#include "ui/Pictures.h"
#include "ui/ValueRows.h"

namespace zumel {
namespace {

constexpr int recipeMaterials = 3;

}  // namespace

EquipCreatePanel::EquipCreatePanel(Core& core, ItemFeature& items, ForgeHighlight& highlight)
    : ForgeTab(core, items, highlight, "EquipCreatePanel", GuideConfig::equip_create) {
  Node& shown = details();
  // What is advanced, an arrow, and what it becomes.
  constexpr Across change{{-100, 165}, 100};
  shown.add<Sprite>(uiPicture("char", "equipCreateBack")).at(change.place(1));
  // Only the outer places get a cell; the middle one is for the arrow.
  for (const int side : {0, 2}) {
    shown.add<Sprite>(uiPicture("item", "equipCreateBack")).at(change.place(side));
    shown.add<Sprite>(uiPicture("item", "cell2")).at(change.place(side));
  }
  fromIcon_ = &shown.add<Sprite>().at(change.place(0));
  intoIcon_ = &shown.add<Sprite>().at(change.place(2));
  shown.add<Sprite>(uiPicture("char", "arrow1")).at(change.place(1));

  constexpr Across frames{{-124, 38}, 124};
  for (int i = 0; i < recipeMaterials; ++i) {
    auto& frame = shown.add<Group>().at(frames.place(i));
    frame.add<Sprite>(uiPicture("item", "cell2"));
    // The icon and labels are children of the frame, so hiding the frame hides the whole material.
    materials_.push_back({&frame, &frame.add<Sprite>(), &frame.add<Label>(18).outlined().at(0, -58),
                          &frame.add<HaveNeedLabel>(18).at(0, -82)});
  }

  shown.add<InnerBox>(Box::night, Size{370, 120}).at(0, -128);
  names_ = &shown.add<ChangeRow>().at(0, -92);
  bonuses_ = &shown.add<ChangeRow>().at(0, -126);
  cost_ = &shown.add<Label>(20).colored(ColorConfig::yellow).at(0, -162);
  anchor("createBtn", shown.add<Button>(ButtonLook::primary(), "进阶")).at(0, -222).onTap([this] {
    requestForSelection(RPC::equipCreate, RPC::petEquipCreate);
    showGuide(GuideConfig::equipPanel_close2);
  });
}

void EquipCreatePanel::reset(const Value& equip) {
  const Row* fromItem = templates().get("Item", equip["id"]);
  const Row* from = templates().get("Equip", equip["id"]);
  // Each lookup depends on the one before, and a missing row makes all later ones null.
  const Row* recipe = from ? templates().find("EquipCreate", from->text("createId")) : nullptr;
  const Row* intoItem = recipe ? templates().get("Item", recipe->text("createItem")) : nullptr;
  const Row* into = intoItem ? templates().get("Equip", intoItem->id()) : nullptr;
  // Testing `into` is enough for the recipe, the result's item and `from`, since it is null if any
  // of them is. Returning here leaves the widgets as they were.
  if (!fromItem || !into) return showNotice("当前装备不可进阶");

  fromIcon_->setImage(ItemLogic::getIcon(*fromItem));
  intoIcon_->setImage(ItemLogic::getIcon(*intoItem));
  // The recipe's columns count from 1, the vector from 0: the first entry shows "item1" and
  // "num1".
  for (int i = 0; i < recipeMaterials; ++i) showMaterial(materials_[i], *recipe, i + 1);

  // The result keeps the level, and is shown at it.
  const std::string plus = "+" + numberText(equip["level"].number());
  names_->set(fromItem->text("name") + plus, intoItem->text("name") + plus, "");
  names_->setLeftColor(ItemLogic::getColor(fromItem->text("color")));
  names_->setCaptionColor(ItemLogic::getColor(intoItem->text("color")));

  const Row* property = Property::getTemplate(templates(), from->text("pro1"));
  // Both sides share this caption, taken from the present equipment's property. If that has no
  // row, only the colon and plus remain.
  const std::string caption = (property ? property->text("dsp") : "") + "：+";
  const auto bonus = [level = equip["level"].number()](const Row& row) {
    // A `grow1` of 4 and a `value1` of 50 at level 10 give 4 * 10 + 50 = 90. Both sides use the
    // same level, so the difference comes from the rows alone.
    return numberText(row.number("grow1") * level + row.number("value1"));
  };
  bonuses_->set(caption + bonus(*from), caption + bonus(*into), "");
  cost_->setText("进阶所需金钱：" + recipe->text("cost"));
}

// A material that the recipe leaves out leaves its frame out too.
void EquipCreatePanel::showMaterial(Material& material, const Row& recipe, int number) {
  const std::string n = std::to_string(number);
  const Row* item =
      recipe.has("item" + n) ? templates().get("Item", recipe.text("item" + n)) : nullptr;
  // Set both ways, because the frames are reused: one hidden for the last recipe must come back
  // when the next one needs it. A material whose item row is not found is hidden as well.
  material.frame->setVisible(item);
  if (!item) return;
  material.icon->setImage(ItemLogic::getIcon(*item));
  material.name->setText(item->text("name"));
  material.name->setColor(ItemLogic::getColor(item->text("color")));
  material.count->set(bags::count(player(), bags::bag, item->id()), recipe.number("num" + n));
}

}  // namespace zumel
