// Design data: each "tables/<Name>.csv" becomes a table of "zumel.db". The first line names the
// columns, of which one is `id`; lines that start with "#" are comments; short rows end in "".
#pragma once

#include <map>
#include <string>

#include "content/Plan.h"

namespace zumel::content {

// The bytes of a database, from CSV texts by table name.
std::string makeDatabase(const std::map<std::string, std::string>& tables);

void planTables(Plan& plan);

}  // namespace zumel::content
