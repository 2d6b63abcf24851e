/*
 * Reads the sources, collects jobs and brings the output folder up to date. Stages call list, read
 * and add first; run then compares a stamp for each output with those of the last build, removes
 * what is no longer made, and hands the jobs that are due to a pool of threads. The new stamps are
 * written last, once all jobs have succeeded.
 */
#include "content/Plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <thread>

#include "base/FileLookup.h"

namespace zumel::content {
namespace {

// Holds one line for each output of the last build: a hash of its inputs, and its name.
constexpr const char* stampsName = ".stamps";

// All numbers become doubles. For an array, items() gives the positions as keys, which are not
// needed.
Value toValue(const nlohmann::json& json) {
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  if (json.is_null()) return {};
  Value value = json.is_array() ? Value::array() : Value::object();
  for (const auto& [key, member] : json.items()) {
    json.is_array() ? value.push(toValue(member)) : value.set(key, toValue(member));
  }
  return value;
}

void write(const fs::path& path, std::string_view bytes) {
  if (!writeFile(path, bytes)) throw ContentError("cannot write " + path.string());
}

// Expects make to answer at least as many files as there are outputs, in the same order. A
// complaint is put under the first output's name.
void runJob(const Job& job, const fs::path& folder) {
  try {
    const std::vector<std::string> files = job.make();
    for (size_t i = 0; i < job.outputs.size(); ++i) write(folder / job.outputs[i], files.at(i));
  } catch (const ContentError& error) {
    throw ContentError(job.outputs.front() + ": " + error.what());
  }
}

void runInParallel(const std::vector<const Job*>& jobs, const fs::path& folder) {
  std::atomic<size_t> next = 0;
  // hardware_concurrency may answer 0 when it cannot tell.
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The shared counter gives each job to exactly one worker, and a worker with quick jobs
      // takes more of them.
      for (size_t i = next++; i < jobs.size(); i = next++) runJob(*jobs[i], folder);
    });
  }
  // Rethrows a worker's exception. The other futures still wait for their threads as they are
  // destroyed, before next goes away.
  for (auto& worker : workers) worker.get();
}

std::set<std::string> lines(const std::string& text) {
  std::set<std::string> result;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) result.insert(line);
  return result;
}

}  // namespace

// A missing folder counts as empty. The suffix is held against the path's end, so "pictures.json"
// finds "cardpictures.json" too. Sorting matters because directories are walked in no set order.
std::vector<fs::path> Plan::list(const fs::path& folder, std::string_view suffix) const {
  std::vector<fs::path> files;
  if (!fs::is_directory(source_ / folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(source_ / folder)) {
    if (entry.is_regular_file() && entry.path().string().ends_with(suffix)) {
      files.push_back(entry.path().lexically_relative(source_));
    }
  }
  std::ranges::sort(files);
  return files;
}

std::string Plan::read(const fs::path& file) const {
  if (auto bytes = readFile(source_ / file)) return *bytes;
  throw ContentError("cannot read " + (source_ / file).string());
}

Value Plan::readJson(const fs::path& file) const {
  try {
    return toValue(nlohmann::json::parse(read(file), nullptr, true, /*ignore_comments=*/true));
  } catch (const nlohmann::json::exception& error) {
    throw ContentError(file.string() + ": " + error.what());
  }
}

void Plan::add(Job job) { jobs_.push_back(std::move(job)); }

// Wraps a single output as a job with a list of one.
void Plan::add(std::string output, std::string inputs, std::function<std::string()> make) {
  add({{std::move(output)}, std::move(inputs), [make = std::move(make)] {
         return std::vector{make()};
       }});
}

size_t Plan::run(const fs::path& output) const {
  // A changed builder may draw differently, so it counts among every job's inputs.
  const std::hash<std::string> hash;
  const size_t builder = hash(readFile("/proc/self/exe").value_or(""));
  const std::set<std::string> earlier = lines(readFile(output / stampsName).value_or(""));

  std::set<std::string> outputs;
  std::string stamps;
  std::vector<const Job*> due;
  for (const Job& job : jobs_) {
    // A job with several outputs is run again as a whole if one of them has a new stamp or is gone
    // from the folder.
    bool current = true;
    for (const std::string& file : job.outputs) {
      // Two jobs with the same output could otherwise write it at the same time.
      if (!outputs.insert(file).second) throw ContentError("two sources make " + file);
      const std::string stamp = fmt::format("{:016x} {}", hash(job.inputs) ^ builder, file);
      current = current && earlier.contains(stamp) && fs::exists(output / file);
      stamps += stamp + '\n';
    }
    if (!current) due.push_back(&job);
  }

  for (const std::string& stamp : earlier) {
    // The hash has no blanks, so the first one ends it, and names may contain blanks themselves.
    const std::string file = stamp.substr(stamp.find(' ') + 1);
    if (!outputs.contains(file)) fs::remove(output / file);
  }
  if (!due.empty()) fs::remove(output / stampsName);  // A failed build must leave none behind.
  runInParallel(due, output);
  // Needed even if no job was due, as an output may have been dropped from the plan.
  write(output / stampsName, stamps);
  return due.size();
}

}  // namespace zumel::content
