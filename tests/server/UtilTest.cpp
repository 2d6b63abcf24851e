/*
 * Tests the server's helpers one by one: storage and the database layer, the players' store, the
 * rules for names and hidden characters, module loading, coroutines, events, small text formats,
 * timed functions and containers. The storage tests run once for each backend and may close and
 * reopen the same database within a test. What depends on time uses a clock that the test moves by
 * hand, so nothing waits. Many tests write what happened into one string, whose order is then
 * compared as a whole.
 */
#include <gmock/gmock.h>

#include "base/Utf8.h"
#include "server/host/Modules.h"
#include "server/host/Storage.h"
#include "server/util/CoManager.h"
#include "server/util/Database.h"
#include "server/util/EventUtil.h"
#include "server/util/LRUCache.h"
#include "server/util/ObjectUtil.h"
#include "server/util/PriorityQueue.h"
#include "server/util/ReadableText.h"
#include "server/util/Stack.h"
#include "server/util/StringHandler.h"
#include "server/util/TimeExecute.h"
#include "server/world/PlayerStore.h"
#include "servers/TestServer.h"
#include "support/Fixtures.h"

namespace zumel::server {
namespace {

using testing::ElementsAre;

struct DatabaseOn : testing::TestWithParam<test::Backend> {
  void SetUp() override {
    if (!available(GetParam())) GTEST_SKIP() << "this machine has no MariaDB server";
    // Started only after the check above; whether it holds a value then decides which storage
    // `open` gives.
    if (GetParam() == test::Backend::MariaDb) mariaDb.emplace();
  }
  std::unique_ptr<Storage> open() const {
    // Leads to the same database each time within one test, so data outlives the storage object
    // that wrote it.
    return mariaDb ? openMariaDb(mariaDb->url()) : openSqlite(dir.path() / "test.db");
  }

  const test::TempDir dir;
  std::optional<test::ScratchMariaDb> mariaDb;
};
INSTANTIATE_TEST_SUITE_P(, DatabaseOn,
                         testing::Values(test::Backend::Sqlite, test::Backend::MariaDb),
                         test::backendName);

TEST_P(DatabaseOn, StoresPlainAndBlobColumnsWhateverTheyHold) {
  const auto storage = open();
  const Storage::Dialect& dialect = storage->dialect();
  // The id column and the table options come from the dialect, so that one statement serves both
  // backends.
  storage->updateDb(
      fmt::format("CREATE TABLE `t` (`aid` {}, `name` TEXT, `n` INT, `x` DOUBLE, "
                  "`bag` LONGBLOB){}",
                  dialect.generatedId, dialect.tableOptions));
  Database database(*storage);
  // The name holds a quote, SQL, Chinese characters and a trailing space; all of it must come back
  // unchanged.
  const Value record = Value::object({{"name", "'); DROP TABLE t; -- 阿岚 "},
                                      {"n", 2},
                                      {"x", 0.1},
                                      {"bag", Value::object({{"1", "x"}})}});

  EXPECT_EQ(database.insert("t", record), 1);
  EXPECT_EQ(database.getColumns("t", 1, {"name", "n", "x", "bag"}), std::optional(record));
  // A null value empties the column, while the columns that are not named keep what they hold.
  EXPECT_TRUE(database.setColumns("t", 1, Value::object({{"n", 3}, {"x", Value()}})));
  EXPECT_EQ(database.getColumn("t", 1, "n"), std::optional<Value>(3));
  EXPECT_EQ(database.getColumn("t", 1, "x"), std::optional(Value()));
  // A row that does not exist reads as null, just like an emptied column. An empty optional is
  // kept for calls that are refused.
  EXPECT_EQ(database.getColumn("t", 2, "n"), std::optional(Value()));
  // The stored name ends in a space and this one does not. MariaDB's usual text comparison ignores
  // such padding, so the difference has to be kept on purpose.
  EXPECT_EQ(database.findRow("t", "name", "'); DROP TABLE t; -- 阿岚", {"n"}),
            std::optional(Value()))
      << "trailing spaces count";

  // Refused calls give an empty result instead of throwing: no columns asked for, a search by a
  // blob, a column name that carries SQL.
  EXPECT_FALSE(database.getColumns("t", 1, {}));
  EXPECT_FALSE(database.findRow("t", "bag", record["bag"], {"n"}));
  EXPECT_FALSE(database.getColumn("t", 1, "n` FROM t --"));
  EXPECT_FALSE(database.setColumns("t", 1, Value::object({{"bag", Value::object()}})));
  EXPECT_FALSE(database.insert("t", Value::object({{"n", 1}, {"other", Value::object()}})));
  // The first storage is still open here, and a database admits one at a time.
  EXPECT_THROW(open(), StartupError) << "a second server";
}

// A store of players from before a name's look was kept beside it: the names stay as they were,
// and a look-alike of one of them is found taken.
TEST_P(DatabaseOn, AnOldStoreOfPlayersKnowsTheLookOfItsNames) {
  {
    // Closed at the end of this block; while it was open, the PlayerStore below could not open the
    // same database.
    const auto storage = open();
    storage->updateDb(
        fmt::format("CREATE TABLE `player` (`aid` {}, `account` TEXT UNIQUE, `password` TEXT, "
                    "`name` TEXT UNIQUE, `data` LONGBLOB, `notes` LONGBLOB){}",
                    storage->dialect().generatedId, storage->dialect().tableOptions));
    Database database(*storage);
    ASSERT_TRUE(database.insert("player", Value::object({{"account", "kai"}, {"name", "Kai"}})));
    // An account that has no name yet, which the upgrade must pass over.
    ASSERT_TRUE(database.insert("player", Value::object({{"account", "new"}})));
  }
  // The first opening brings the old table up to date, and the second has to cope with a table
  // that already is.
  for (int opening = 0; opening < 2; ++opening) {
    PlayerStore store(open());
    EXPECT_TRUE(store.hasName("Kai"));
    EXPECT_TRUE(store.hasName("\u041a\u0430\u0456")) << "Kai in Cyrillic letters";
    EXPECT_FALSE(store.hasName("Kal"));
    const auto rows = store.storage().selectDb("SELECT `name` FROM `player` ORDER BY `aid`");
    EXPECT_THAT(*rows, ElementsAre(Value::object({{"name", "Kai"}}), Value::object({})));
  }

  PlayerStore store(open());
  const PlayerStore::Account added = store.add("ann", "hash");
  // A new account gets its name only with a save, so saving must note the look as well, not just
  // the upgrade.
  store.save(Value::object({{"id", added.id}, {"name", "Ann"}}), Value::object());
  EXPECT_TRUE(store.hasName("\u0410nn")) << "Ann with a Cyrillic A";
}

// Han, kana and Hangul beside Latin, one other script alone, and accents pass; a letter of a
// script that copies Latin's among Latin letters, digits of two systems and piled marks do not.
TEST(Names, ThatCouldPassForOthersAreKnown) {
  // The x carries four combining marks, the most that pass here; the list below has the same
  // letter with five.
  for (const char* clear : {"阿岚Ann", "Zoë", "ひなYuki", "김Kim", "Ελένη", "Иван", "Ann 99",
                            "x\u0363\u0364\u0365\u0366", "สมชาย"})
    EXPECT_TRUE(isUnmistakableName(clear)) << clear;
  // A Cyrillic K and e and a Greek K among Latin letters, an Arabic one beside a Latin 2, five
  // marks on a letter, five marks on none, and a byte that is not UTF-8.
  for (const char* mistakable :
       {"\u041ai", "Z\u0435us", "\u039aings", "Ann\u0661\u0032", "x\u0363\u0364\u0365\u0366\u0367",
        "\u0301\u0301\u0301\u0301\u0301", "\xff"})
    EXPECT_FALSE(isUnmistakableName(mistakable)) << mistakable;

  // A name wholly in Cyrillic passes the check above, as "Иван" does, so only the equal skeleton
  // tells that this one looks like "Kai".
  EXPECT_EQ(nameSkeleton("\u041a\u0430\u0456"), nameSkeleton("Kai"));
  EXPECT_EQ(nameSkeleton("\u0410lice"), nameSkeleton("Alice"));
  EXPECT_NE(nameSkeleton("Kal"), nameSkeleton("Kai"));
  EXPECT_NE(nameSkeleton("阿岚"), nameSkeleton("阿风"));
}

// The client, which has no Unicode library, hides from what it sends the very characters that the
// server takes out of what it relays.
TEST(Lines, LoseWhatTheClientKnowsAsHidden) {
  // Tries each code point alone: the server's function must leave nothing exactly where the
  // client's calls the character hidden.
  for (char32_t c = 0; c <= 0x10ffff; ++c) {
    // Surrogates are not characters of their own and have no valid UTF-8 form.
    if (c >= 0xd800 && c <= 0xdfff) continue;
    const std::string character = utf8::encode(std::u32string(1, c));
    ASSERT_EQ(withoutHiddenCharacters(character).empty(), utf8::isHidden(c))
        << std::hex << static_cast<uint32_t>(c);
  }
}

// Each letter makes a type of its own, so the modules can be told apart by type, and each writes
// its letter when it is built.
template <char name>
struct Module {
  explicit Module(std::string& log) { log += name; }
};

TEST(Modules, AFolderLoadsWhatLiesBelowItOnce) {
  std::string loaded;
  Modules modules;
  modules.add<Module<'a'>>("scene.rpc.A", loaded);
  modules.add<Module<'x'>>("scene.rpcs.X", loaded);
  modules.add<Module<'b'>>("scene.rpc.deep.B", loaded);
  // Adding loads nothing, so b is built here, ahead of a. The folder then brings in a alone: b is
  // there already, and "scene.rpcs" shares the folder's letters but does not lie below it.
  modules.get<Module<'b'>>();
  modules.requireDir("scene.rpc");
  EXPECT_EQ(loaded, "ba");
}

TEST(Modules, TheServerLoadsTheConstantsAmongTheUtilities) {
  test::TestServer server;
  const std::vector<std::string> order = server.world().host.modules.loadOrder();
  // Stops the test if there are fewer, because `begin() + 5` would then point past the end.
  ASSERT_GE(order.size(), 5u);
  EXPECT_THAT(std::vector(order.begin(), order.begin() + 5),
              ElementsAre("util.EventUtil", "util.CoManager", "scene.Config",
                          "util.PlayerRefDispatcher", "scene.debug.Debug"));
}

Task waitTwice(std::string& heard) {
  for (int i = 0; i < 2; ++i) {
    const Value answer = co_await Task::Resumption{};
    heard += answer.describe();
  }
  co_return {};
}

TEST(CoManager, GivesUpACoroutineAtEverySweepUntilItEnds) {
  ManualClock clock(100);
  Timer timer(clock);
  CoManager manager(timer, clock);
  std::string heard;
  manager.resume(manager.addCo("7", std::make_shared<Task>(waitTwice(heard))), {});

  // The first sweep passes without an answer, the second answers the first wait and the third the
  // second wait. With that the coroutine ends and its player is forgotten.
  for (const char* expected : {"", "[false, null]", "[false, null][false, null]"}) {
    EXPECT_TRUE(manager.hasPlayer("7"));
    clock.advance(1);
    timer.runDue();
    EXPECT_EQ(heard, expected);
  }
  EXPECT_FALSE(manager.hasPlayer("7"));
}

// Plain functions cannot capture, so the listeners write here; a test has to clear it first. Being
// functions, they can be named again to register twice or to remove.
std::string eventsHeard;
void hearOne(const Event&, const Value::List& extra) {
  eventsHeard += extra.empty() ? "1" : extra[0].text();
}
void hearAll(const Event&, const Value::List&) { eventsHeard += '*'; }

TEST(EventUtil, AListenerHearsItsTargetOrAllAndIsRegisteredOnce) {
  EventUtil events;
  eventsHeard.clear();
  const int source = 0;
  const auto one = events.addEventListener(&source, Event::Type::ItemAdd, hearOne, {"a"});
  const auto again = events.addEventListener(&source, Event::Type::ItemAdd, hearOne, {"b"});
  const auto all = events.addEventListener(nullptr, Event::Type::ItemAdd, hearAll);
  const auto elsewhere = events.addEventListener(&events, Event::Type::ItemAdd, hearOne);
  // The first event gives "a" and "*", the second "*" and "1", in the order of registration, and
  // the third has another type and reaches nobody.
  events.dispatchEvent({&source, Event::Type::ItemAdd});
  events.dispatchEvent({&events, Event::Type::ItemAdd});
  events.dispatchEvent({&source, Event::Type::ItemDel});
  EXPECT_EQ(eventsHeard, "a**1") << "the second registration is ignored, with its values";

  eventsHeard.clear();
  events.removeEventListener(&source, Event::Type::ItemAdd, hearOne);
  events.dispatchEvent({&source, Event::Type::ItemAdd});
  EXPECT_EQ(eventsHeard, "*");
}

TEST(StringHandler, ReadsTheSmallFormats) {
  using namespace StringHandler;
  EXPECT_THAT(cutString("|a||b|", '|'), ElementsAre("a", "b"));
  // Replaces in a single pass: the "{c}" that a brings in is not replaced again, b has no value
  // and stays as it is, and stray braces are kept.
  EXPECT_EQ(replace("{a}{b}}{{c}", Value::object({{"a", "{c}"}, {"c", 1}})), "{c}{b}}{1");
  // The first two parts stay text and the last two become numbers; the closing bar adds no further
  // entry.
  EXPECT_EQ(Value(getNpcPos("1:n:10:20|")).describe(), R"([["1", "n", 10, 20]])");

  // Sunday, 3 March 2013: a `std::tm` counts months from 0 and years from 1900.
  const std::tm sunday{.tm_mday = 3, .tm_mon = 2, .tm_year = 113, .tm_wday = 0};
  EXPECT_EQ(checkTime("0", sunday), "0");
  // Months in the pattern count from 0 too, so March is 2 and the range 3-11 below misses it.
  // Sunday matches as the 7 in 5-7, though the result gives it as 0.
  EXPECT_EQ(checkTime("|2012-2099|0-11|1-31|5-7|", sunday), "|2013|2|3|0|");
  EXPECT_FALSE(checkTime("|2012-2099|0-11|1-31|1-5|", sunday));
  EXPECT_FALSE(checkTime("|2012-2099|3-11|", sunday));
}

TEST(TimeExecute, TheWeeklyWindowIsOneMinuteOfSaturday) {
  // Midnight at the start of Friday, 1 March 2013; -1 leaves it to `mktime` to find out about
  // summer time.
  std::tm friday{.tm_mday = 1, .tm_mon = 2, .tm_year = 113, .tm_isdst = -1};
  ManualClock clock(std::mktime(&friday));
  TimeExecute runner(clock);
  std::vector<int> seconds;
  int elapsed = 0;
  runner.addTimeFunc(TimeExecute::everyWeek, [&] { seconds.push_back(elapsed); });
  for (; elapsed < 3 * 86400; elapsed += 30, clock.advance(30)) runner.checkThread();
  // Saturday begins after 86400 seconds. The function runs at each check within the minute from
  // 00:01, here at 00:01:00 and 00:01:30, and not once a week by itself.
  EXPECT_THAT(seconds, ElementsAre(86400 + 60, 86400 + 90));
}

TEST(Containers, StackAndQueueKeepTheirOrders) {
  Stack<int> stack;
  stack.push(1, 2);
  // Asking for more than there is gives nothing and also takes nothing: both elements are still
  // there for the next pop.
  EXPECT_THAT(stack.pop(3), ElementsAre());
  EXPECT_THAT(stack.pop(2), ElementsAre(2, 1));

  PriorityQueue<char, int> queue(std::map<char, int>{{'e', 5}, {'a', 9}, {'k', 1}, {'d', 7}});
  queue.insert('n', 2);
  queue.insert('m', 0);
  std::string order;
  while (const auto first = queue.remove()) order += first->key;
  EXPECT_EQ(order, "mkneda");
}

TEST(LRUCache, EvictsWhatWasVisitedLongestAgo) {
  LRUCache<int> cache(3);
  for (const char* key : {"a", "b", "c"}) cache.set(key, 1);
  cache.get("a");
  // Unlike `get`, this does not count as a visit. So b is now the one unvisited for longest, and d
  // takes its place.
  cache.rawGet("b");
  cache.set("d", 2);
  // A size of 4 can never fit into 3, so e is refused and nothing is evicted for it.
  EXPECT_FALSE(cache.set("e", 3, 4));
  EXPECT_EQ(cache.text(), "k:a v:1\nk:c v:1\nk:d v:2\n");
  // A key that is already held takes its new size without evicting anything: 1 for a, 3 for c and
  // 1 for d make 5, above the limit of 3.
  cache.set("c", 4, 3);
  EXPECT_EQ(cache.curSize(), 5);
}

TEST(ObjectUtil, FillsOnlyWhatIsLacking) {
  Value data = Value::object({{"a", 1}, {"b", Value::object({{"c", 2}})}});
  // Works its way into nested objects: b keeps its own c and gains only d.
  dataInit(data, Value::object({{"a", 5}, {"b", Value::object({{"c", 5}, {"d", 5}})}, {"e", 5}}));
  EXPECT_EQ(data.describe(), "{a: 1, b: {c: 2, d: 5}, e: 5}");

  Value::List list{"5"};
  // The text "5" and the number 5 count as the same, so only 6 is added.
  insertOnce(list, 5);
  insertOnce(list, 6);
  EXPECT_THAT(list, ElementsAre("5", 6));
}

}  // namespace
}  // namespace zumel::server
