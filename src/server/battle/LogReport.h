// Writes a fixed set of statistics of an uploaded battle log to the server's log, one to a line.
#pragma once

namespace zumel {
class Template;
class Value;
}  // namespace zumel

namespace zumel::server {

// The tree holds each side's combos under "1", the objects' records under "2", and the end tick
// under "3".
void reportLog(const Template& templates, const Value& tree);

}  // namespace zumel::server
