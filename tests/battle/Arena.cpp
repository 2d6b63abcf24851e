/*
 * Sets up small battles for tests from tables, stats and records that a test can change before
 * begin(). The constructor fills in defaults, define() adds cells, and begin() turns all of it
 * into a fresh design and field. From then on run(), runUntil() and perform() move the battle on,
 * while the callbacks write what happens as lines into events or keep the judgement.
 */
#include "battle/Arena.h"

#include <set>
#include <sstream>

#include "battle/ai/TreeXml.h"

namespace zumel::battle {
namespace {

// Ten frames with the same rectangles. When the act does not strike, its attack rectangle has no
// width.
Value animation(bool strikes) {
  const auto rects = [](double x1, double x2) {
    return Value::List(10, Value::object({{"x1", x1}, {"y1", 0}, {"x2", x2}, {"y2", 100}}));
  };
  return Value::object({{"hitRect", rects(30, 70)},
                        {"attRect", strikes ? rects(60, 150) : rects(0, 0)},
                        {"position", Value::object({{"x", 50}, {"y", 100}})}});
}

Value resourceIndex() {
  Value records, folders;
  for (const std::string folder : {"c/1", "m/foe", "p/pet", "i"}) {
    const std::string root = "../res/battle/" + folder + "/";
    Value actions;
    for (const std::string act :
         {"stand", "walk", "run", "fly", "defend", "behit", "befly", "dead", "attack", "spark"}) {
      // The folder's entry holds the bare file name, while the record below is keyed by the whole
      // path, so the two must be built from the same act.
      actions.set(act, Value::object({{"body", act + ".swf"}}));
      records.set(root + act + ".swf", animation(act == "attack"));
    }
    folders.set(root + "config.xml", actions);
  }
  return Value::object({{"temp", records}, {"xml", folders}});
}

// Rows name only the cells they need, so the header takes the union of all columns and gaps become
// 0. Row 1 with a=5 and row 2 with b=6 give "id,a,b", "1,5,0" and "2,0,6".
std::string toCsv(const IdMap<Row::Columns>& rows) {
  std::set<std::string> columns;
  for (const auto& [id, row] : rows) {
    for (const auto& [column, value] : row) columns.insert(column);
  }
  std::string csv = "id";
  for (const auto& column : columns) csv += "," + column;
  for (const auto& [id, row] : rows) {
    csv += "\n" + id;
    for (const auto& column : columns) csv += "," + (row.contains(column) ? row.at(column) : "0");
  }
  return csv;
}

Value placed(double x, int dir) {
  return Value::object({{"posx", x}, {"posy", 500}, {"dir", dir}});
}

}  // namespace

// Owns what the design is built from. The design takes the three members before it, so it must
// stay declared last.
struct Arena::Stage {
  Stage(const std::map<std::string, std::string>& csv, const std::filesystem::path& folder)
      : tables(csv), files(folder) {}

  test::TestTables tables;
  FileLookup files;
  BattleRes index{resourceIndex()};
  BattleDesign design{tables, index, files};
};

Arena::Arena() {
  // Names whole ranges of property ids "raw". The lines below replace that name for some, such as
  // 111, and leave it for others, such as 110.
  for (const auto& [first, last] : {std::pair{1, 2}, {110, 142}, {210, 320}, {410, 663}}) {
    for (int id = first; id <= last; ++id) tables_["Property"][std::to_string(id)]["name"] = "raw";
  }
  define(R"(
    Property 110 hasMax=1 maxProp=111
    Property 111 name=HpMax
    Property 210 name=Att
    Property 622 name=BeFlyHurt
    Property 650 name=Beat
    Property 1200 name=Pleech
    BattleField 1 ground=500 width=2000
    BattleClass 1 scale=1 wRes=1 jumpCost=10 defCost=10 itemUse=drink
    Pet 1 battleRes=p/pet view=1 data=1
    Enemy 1 cid=1 ai=Foe view=1 data=1
    Creature 1 res=foe
    Buff 1 replace=1
    Buff 2 life=6
    Buff 3 replace=1
    Buff 4 replace=1
    Buff 5 life=10 removeScript=standUp
    BattleScript standUp func=downStand
    BattleScript flat func=hurtScript var2=1 var4=100
    BattleScript destroy func=destroyScript
    BattlePath line cls=Line var1=30
    SubSkill slash low=2 high=7 valueFunction=flat maxChain=1 maxFrameHit=1
    Skill slash res=attack before=2 after=3 span1=slash useHitRect=1 targetType=4 maxregion=90
    Skill arrow res=attack after=1 path=line span1=slash useHitRect=1 targetType=4
    Skill arrow endFunction=destroy)");

  using namespace prop;
  for (const auto& [id, value] : std::map<int, double>{{prop::hp, 1000},
                                                       {hpMax, 1000},
                                                       {ep, 100},
                                                       {epMax, 100},
                                                       {att, 100},
                                                       {hit, 1000},
                                                       {cdr, 1.5},
                                                       {walkSpeed, 4},
                                                       {runSpeed, 10},
                                                       {flightSpeedX, 6},
                                                       {flightSpeedY, 5},
                                                       {maxFallSpeed, 30},
                                                       {beat, 1},
                                                       {fly, 1},
                                                       {beBeatParam, 1},
                                                       {beFlyParam, 1},
                                                       {beBeatHurt, 1},
                                                       {beFlyHurt, 1},
                                                       {downTime, 5}}) {
    stats.set(id, value);
  }
  heroRecord = placed(500, 1).set("aid", 7).set("cls", 1).set("skillList", Value::array({"slash"}));
  addFoe(580);

  // No default row defines a buff "none", so this tree only tests a condition and has no action to
  // take. The pet and the foes both start out with it.
  const std::string idle = xml::selector(xml::condition("hasBuff", xml::text("none")));
  folder_.write("res/AI/Battle/PetAI.xml", idle);
  setTree(idle);
}

// Each line is a table, an id and cells, parted by spaces, so a value cannot contain one. Cells
// join a row that is already there and replace equal columns, as the second line for arrow does
// above. Blank lines are skipped.
void Arena::define(std::string_view lines) {
  std::istringstream text{std::string(lines)};
  for (std::string line; std::getline(text, line);) {
    std::istringstream words(line);
    std::string table, id;
    if (!(words >> table >> id)) continue;
    Row::Columns& row = tables_[table][id];
    for (std::string cell; words >> cell;) {
      // Only the first "=" splits. Without one, find() gives npos and npos + 1 wraps to 0, so the
      // whole word becomes both column and value.
      row[cell.substr(0, cell.find('='))] = cell.substr(cell.find('=') + 1);
    }
  }
}

std::string Arena::attackWith(const Id& skill) {
  return xml::action("attack", xml::text(skill) +
                                   "<p type='object' objType='GameObjects'><g><type>creature</type>"
                                   "<relation>enemy</relation><region/><condition/><num/></g></p>");
}

void Arena::setTree(const std::string& xml) { folder_.write("res/AI/Battle/Foe.xml", xml); }

void Arena::addFoe(double x, const Id& id) { foes.push_back(placed(x, -1).set("id", id)); }

void Arena::addPet() {
  // The pet copies the stats as they are now, while message() takes them for the hero when the
  // battle begins.
  const Value pet = placed(450, 1).set("pid", 1).set("masterID", "7").set("property", stats);
  heroRecord.set("pets", Value(heroRecord["pets"]).push(pet));
}

Value Arena::message() const {
  const Value party = Value::array({Value(heroRecord).set("property", stats)});
  // The extras come first, so the fields set here win over extras of the same name.
  return Value(extras)
      .set("bfInstID", 42)
      .set("bfTempID", "1")
      .set("propList", Value::object({{"1", stats}}))
      .set("team", Value::object({{"1", Value::object({{"charList", party}})},
                                  {"2", Value::object({{"enemies", foes}})}}));
}

// Builds the stage on first use and keeps it until begin() drops it, so lines given to define() in
// between do not reach the design.
BattleDesign& Arena::design() {
  if (!stage_) {
    std::map<std::string, std::string> csv;
    for (const auto& [name, rows] : tables_) csv[name] = toCsv(rows);
    stage_ = std::make_shared<Stage>(csv, folder_.path());
  }
  return stage_->design;
}

void Arena::begin(std::string_view rows) {
  // The field goes before the stage whose design it was built with. The new rows must be defined
  // before design() turns the tables into text.
  field.reset();
  stage_.reset();
  events.clear();
  judgement.reset();
  define(rows);
  // The 7 matches the hero's aid, and value() throws when the message cannot be read.
  field.emplace(design(), BattleData::read(message(), 7, design()).value());
  field->start(*this);
}

void Arena::run(int frames, const PadState& pad) {
  for (int i = 0; i < frames; ++i) field->doProcess(pad);
}

int Arena::runUntil(const std::function<bool()>& done, const PadState& pad) {
  // The condition is asked before each frame, so one that already holds costs 0 frames. After 2000
  // frames the test fails and the answer is -1.
  for (int frames = 0; frames < 2000; ++frames) {
    if (done()) return frames;
    run(1, pad);
  }
  ADD_FAILURE() << "waited in vain";
  return -1;
}

void Arena::use(BattleObj& obj, const Id& skill) {
  obj.doCommand(Command::action(design().skill(skill)));
  obj.view.enterFrame();
}

// Death ends the wait too, so that a killed object does not use up all the frames. use() must have
// taken the object out of STAND, or the wait would end at once.
void Arena::perform(BattleObj& obj, const Id& skill) {
  use(obj, skill);
  runUntil([&] { return obj.state() == BattleStateConfig::STAND || obj.isDead(); });
}

bool Arena::give(BattleObj& obj, const Id& buff, BattleObj* caster) {
  return obj.buffs.addBuff(design().buff(buff), caster);
}

int Arena::draws() {
  int count = 0;
  // Replays a generator from the battle's seed until it equals the field's, so the count is how
  // many numbers the battle has drawn. The loop ends only if the field's generator moves by such
  // draws alone.
  for (SimpleRandom fresh(field->getData().seed); fresh != field->random(); ++count) {
    fresh.getNumber();
  }
  return count;
}

void Arena::onObjectRemoved(const BattleObj& obj) { events.push_back("removed " + obj.ID()); }

void Arena::onCooldown(const SkillRow& skill, int milliseconds) {
  events.push_back(fmt::format("cooldown {} {}", skill.id, milliseconds));
}

void Arena::onHit(const BattleObj& target, const HitReport& hit) {
  events.push_back(fmt::format("{} {} {}", hit.critical ? "crit" : "hit", target.ID(), hit.damage));
  if (hit.effect.empty()) return;
  events.push_back(fmt::format("{} at {},{}", hit.effect, hit.pt.x, hit.pt.y));
}

void Arena::onMiss(const BattleObj& target) { events.push_back("miss " + target.ID()); }

void Arena::onJudged(const ExitRecord& record) {
  EXPECT_FALSE(judgement) << "judged twice";
  judgement = record;
}

void Arena::onEnded(BattleResult result) {
  events.push_back(fmt::format("ended {}", static_cast<int>(result)));
}

}  // namespace zumel::battle
