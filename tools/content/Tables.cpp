/*
 * Turns CSV texts into the bytes of an SQLite database. planTables collects the texts by file stem
 * and gives the plan a function that builds them into an in-memory database and serialises it.
 * Parsing works on one view that shrinks from the front, so each step leaves it where the next
 * must go on. The first record of a table supplies its columns and the others its rows.
 */
#include "content/Tables.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <span>

#include "data/Template.h"

namespace zumel::content {
namespace {

using Fields = std::vector<std::string>;

// Takes one record off the front. Quotes hold commas and line breaks; doubled, they are a quote.
Fields takeRecord(std::string_view& csv) {
  // There is always a last field to append to, so "a,,b" gives three fields with an empty one in
  // the middle.
  Fields fields(1);
  for (bool quoted = false; !csv.empty();) {
    const char c = csv.front();
    csv.remove_prefix(1);
    // This must come before the test for a closing quote, or the first of a doubled pair would end
    // the field.
    if (c == '"' && quoted && csv.starts_with('"')) {
      csv.remove_prefix(1);
      fields.back() += c;
    } else if (c == '"' && (quoted || fields.back().empty())) {
      // A quote opens only at the start of a field; further in, as in 5", it is an ordinary
      // character.
      quoted = !quoted;
    } else if (c == '\n' && !quoted) {
      break;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::vector<Fields> parseCsv(std::string_view csv) {
  std::vector<Fields> records;
  while (!csv.empty()) {
    if (csv.starts_with('#') || csv.starts_with('\n')) {
      // Without a final line break find() gives npos, and the minimum then removes exactly what is
      // left.
      csv.remove_prefix(std::min(csv.size() - 1, csv.find('\n')) + 1);
    } else {
      records.push_back(takeRecord(csv));
    }
  }
  return records;
}

void addTable(SQLite::Database& db, const std::string& name, std::string_view csv) {
  const std::vector<Fields> records = parseCsv(csv);
  if (records.empty()) throw ContentError(name + ".csv names no columns");
  const Fields& columns = records.front();

  std::string where = "the header";
  try {
    // The key makes a table without an `id` column fail here, and a repeated id fail at its row.
    db.exec(fmt::format(R"(CREATE TABLE "{}" ("{}" TEXT, PRIMARY KEY (id)))", name,
                        fmt::join(columns, R"(" TEXT, ")")));
    SQLite::Statement insert(db, fmt::format(R"(INSERT INTO "{}" VALUES ({}))", name,
                                             fmt::join(Fields(columns.size(), "?"), ",")));
    for (Fields row : std::span(records).subspan(1)) {
      where = "row " + row.front();
      if (row.size() > columns.size()) throw SQLite::Exception("more values than columns");
      // Bindings survive reset(), so a short row must be padded or it would keep values of the row
      // before.
      row.resize(columns.size());
      for (int index = 0; const std::string& value : row) insert.bind(++index, value);
      insert.exec();
      insert.reset();
    }
  } catch (const SQLite::Exception& error) {
    throw ContentError(fmt::format("{}.csv, {}: {}", name, where, error.what()));
  }
}

}  // namespace

std::string makeDatabase(const std::map<std::string, std::string>& tables) {
  SQLite::Database db(":memory:", SQLite::OPEN_READWRITE);
  for (const auto& [name, csv] : tables) addTable(db, name, csv);

  sqlite3_int64 size = 0;
  // SQLite allocates this buffer, so sqlite3_free has to release it once the string has its copy.
  const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> bytes(
      sqlite3_serialize(db.getHandle(), "main", &size, 0), sqlite3_free);
  return {bytes.get(), bytes.get() + size};
}

void planTables(Plan& plan) {
  std::map<std::string, std::string> tables;
  std::string inputs;
  for (const fs::path& file : plan.list("tables", ".csv")) {
    // The path counts as input too, so renaming a file changes the inputs as much as editing it.
    inputs += file.string() + (tables[file.stem()] = plan.read(file));
  }
  plan.add(std::string(Template::fileName), inputs, [tables] { return makeDatabase(tables); });
}

}  // namespace zumel::content
