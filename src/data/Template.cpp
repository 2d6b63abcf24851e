/*
 * Serves rows of the database from a cache that fills as they are asked for. The constructor reads
 * the schema into `tables_`, and every later call looks its table up there first. Single rows,
 * conditions and whole tables all go through `select`, which stores each row under its id and
 * hands out pointers into that store. The const methods change this cache, which is why `tables_`
 * is mutable.
 */
#include "data/Template.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <algorithm>

#include "base/FileLookup.h"
#include "base/Log.h"

namespace zumel {
namespace {

// Quotes a name for SQL, doubling the quotes inside it: a"b becomes "a""b".
std::string identifier(std::string_view name) {
  std::string text = "\"";
  for (const char c : name) text.append(c == '"' ? 2 : 1, c);
  return text + '"';
}

}  // namespace

Template::Template(const std::filesystem::path& file) {
  try {
    db_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READONLY);
    // SQLite reads a file only when it is first queried, so this statement is also what finds out
    // that a file is no database.
    SQLite::Statement schema(*db_,
                             "SELECT t.name, c.name FROM sqlite_master t, "
                             "pragma_table_info(t.name) c WHERE t.type = 'table'");
    while (schema.executeStep()) {
      tables_[schema.getColumn(0).getString()].columns.insert(schema.getColumn(1).getString());
    }
    // To SQLite, an empty file is a sound database.
    if (tables_.empty()) throw SQLite::Exception("it has no tables");
  } catch (const SQLite::Exception& error) {
    throw StartupError(fmt::format("cannot read the database {}: {}", file.string(), error.what()));
  }
}

Template::~Template() { logPrint("Template.close"); }

const Row* Template::get(std::string_view table, const Key& id) const {
  const Row* row = find(table, id);
  if (!row) logMissing("row", fmt::format("{} {}", table, id.id()));
  return row;
}

const Row* Template::find(std::string_view name, const Key& id) const {
  const Table* table = findTable(name);
  if (!table) return nullptr;
  // Rows that any earlier query brought in are found here without SQL.
  if (const auto cached = table->rows.find(id.id()); cached != table->rows.end()) {
    return &cached->second;
  }
  // Once the whole table is loaded, an id that is not in the cache does not exist, so no query is
  // made.
  const Rows rows = table->whole ? Rows{} : select(name, {{"id", id}});
  return rows.empty() ? nullptr : rows.front();
}

const Template::Rows& Template::getTemplate(std::string_view name) const {
  static const Rows none;
  Table* table = findTable(name);
  if (!table) return none;
  // The full query runs once; later calls return the same list.
  if (!table->whole) table->whole = select(name, {});
  return *table->whole;
}

Template::Rows Template::getTemplateCondition(std::string_view table,
                                              const Condition& condition) const {
  return select(table, condition);
}

Template::Table* Template::findTable(std::string_view name) const {
  const auto found = tables_.find(name);
  if (found != tables_.end()) return &found->second;
  logMissing("table", name);
  return nullptr;
}

// Names can come from scripts, so only those of the schema reach the statement.
Template::Rows Template::select(std::string_view name, const Condition& condition) const {
  Table* table = findTable(name);
  if (!table) return {};
  std::string sql = "SELECT * FROM " + identifier(name) + " WHERE 1";
  for (const auto& [column, value] : condition) {
    // Placeholders can stand for values but not for names, so a column is checked against the
    // schema before it is put into the text. One unknown column makes the whole result empty.
    if (!table->columns.contains(column)) {
      logMissing("column", fmt::format("{}.{}", name, column));
      return {};
    }
    sql += " AND " + identifier(column) + " = ?";
  }

  Rows rows;
  try {
    SQLite::Statement query(*db_, sql);
    // SQLite counts its parameters from 1, and they follow the order in which the loop above wrote
    // them.
    for (int index = 0; const auto& [column, value] : condition) query.bind(++index, value.id());
    while (query.executeStep()) {
      Row::Columns columns;
      for (int i = 0; i < query.getColumnCount(); ++i) {
        columns.emplace(query.getColumnName(i), query.getColumn(i).getString());
      }
      const Id id = columns["id"];
      // A row that is already cached stays as it is, so pointers given out earlier remain good and
      // the new copy is dropped.
      rows.push_back(&table->rows.try_emplace(id, std::move(columns)).first->second);
    }
  } catch (const SQLite::Exception& error) {
    logPrint("Template query failed:", name, error.what());
    return {};
  }
  std::ranges::stable_sort(rows, NaturalLess{}, &Row::id);
  return rows;
}

}  // namespace zumel
