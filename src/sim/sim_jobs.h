#pragma once
// Climbs in child processes. The game's helpers are process-wide (the world of the scene helpers,
// the run state, the master data with its gear counters, the random source), so climbs cannot
// share a process at the same time; each child runs its share of the climbs one after another
// and hands each result back as one line.
#include <functional>
#include <string>
#include <vector>

namespace alpenglow {

struct SimJobsOutcome {
  std::vector<std::string> lines;     // indexed by climb; "" when the climb never reported
  std::vector<std::string> problems;  // children that did not end well
};

// Runs `climb(i)` for every i in [0, count), climb i in child i % jobs; lines[i] is what it returned
// (one line, no line break).
SimJobsOutcome RunSimJobs(int count, int jobs, const std::function<std::string(int)>& climb);

}  // namespace alpenglow
