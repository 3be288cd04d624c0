/*
 * Writes, reads and joins the text files that hold one slice of a run. EncodeSimShardFile lays
 * down a header, a line per climb and a closing count; DecodeSimShardFile checks that layout line
 * by line and fills its output only when all of it fits. MergeSimShards takes decoded files,
 * checks that they cover one run and puts each climb back at its index. Failures come back as a
 * message and success as an empty string.
 */
#include "sim/sim_shard.h"

#include <charconv>
#include <sstream>

namespace alpenglow {
namespace {

constexpr const char* kMagic = "alpenglow-sim shard";
constexpr int kMaxShards = 1000000;

// The number has to fill the whole text: "12x", " 12", "+12" and "" all fail. A minus sign passes
// for signed types, so callers check the range themselves.
template <typename T>
bool Number(std::string_view s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && p == end;
}

// getline takes the last line break as an end and not as the start of an empty line, so "a\nb\n"
// gives two lines; the check for text after the end line counts on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

// "key<TAB>value"; false when the line is not that key.
bool Field(const std::string& line, const char* key, std::string& value) {
  const std::string k = std::string(key) + "\t";
  if (line.compare(0, k.size(), k) != 0) return false;
  value = line.substr(k.size());
  return true;
}

std::string JoinLabels(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& x : v) s += (s.empty() ? "" : ",") + x;
  return s;
}

std::string ShardName(const SimShard& s) { return std::to_string(s.k) + "/" + std::to_string(s.n); }

}  // namespace

std::string ParseSimShard(const std::string& text, SimShard& out) {
  const size_t slash = text.find('/');
  SimShard s;
  // The slash test comes first, since the substr calls need a real position. "1/2/3" fails because
  // "2/3" is not a whole number.
  if (slash == std::string::npos || !Number(std::string_view(text).substr(0, slash), s.k) ||
      !Number(std::string_view(text).substr(slash + 1), s.n) || s.n < 1 || s.n > kMaxShards || s.k < 1 || s.k > s.n) {
    return "--shard must be K/N with 1 <= K <= N <= " + std::to_string(kMaxShards) + ", not \"" + text + "\"";
  }
  out = s;
  return "";
}

std::string EncodeSimShardFile(const SimShardFile& f) {
  std::string s = std::string(kMagic) + "\t" + ShardName(f.shard) + "\n";
  s += "run\t" + f.plan.run + "\n";
  s += "mountains\t" + JoinLabels(f.plan.mountains) + "\n";
  s += "climbs\t" + std::to_string(f.plan.climbs) + "\n";
  s += "climber\t" + std::to_string(static_cast<int>(f.plan.climber)) + "\n";
  s += "challenge\t" + std::to_string(f.plan.challenge) + "\n";
  s += "json\t" + std::string(f.plan.json ? "1" : "0") + "\n";
  s += "card_stats\t" + std::string(f.plan.cardStats ? "1" : "0") + "\n";
  for (const SimClimbRecord& r : f.records) {
    // A climb whose job died has nothing to hand back but its place.
    s += r.crashed ? "crashed\t" + std::to_string(r.index) : EncodeClimbRecord(r);
    s += "\n";
  }
  s += "end\t" + std::to_string(f.records.size()) + "\n";
  return s;
}

std::string DecodeSimShardFile(const std::string& text, SimShardFile& out) {
  const std::vector<std::string> lines = Lines(text);
  SimShardFile f;
  std::string v;
  if (lines.empty() || !Field(lines[0], kMagic, v)) return "not a shard file of alpenglow-sim";
  if (!ParseSimShard(v, f.shard).empty()) return "the shard \"" + v + "\" is not K/N";
  // The keys are expected in just this order, the one EncodeSimShardFile writes, and `values` is
  // indexed by their position here.
  static const char* const kKeys[] = {"run", "mountains", "climbs", "climber", "challenge", "json", "card_stats"};
  constexpr size_t kHeaderLines = sizeof(kKeys) / sizeof(kKeys[0]);
  std::string values[kHeaderLines];
  for (size_t i = 0; i < kHeaderLines; ++i) {
    if (lines.size() <= i + 1 || !Field(lines[i + 1], kKeys[i], values[i])) {
      return std::string("the header has no \"") + kKeys[i] + "\" line where it should";
    }
  }
  f.plan.run = values[0];
  std::string label;
  // The added comma closes the last label, so "a,b" is read as "a,b," and yields both; empty
  // labels are skipped.
  for (char c : values[1] + ",") {
    if (c != ',') {
      label += c;
    } else if (!label.empty()) {
      f.plan.mountains.push_back(label);
      label.clear();
    }
  }
  int climber = 0;
  if (f.plan.mountains.empty()) return "the header names no mountain";
  if (!Number(values[2], f.plan.climbs) || f.plan.climbs < 1) return "the header's climb count is broken";
  if (!Number(values[3], climber) || (climber != static_cast<int>(PlayerTypes::Player) &&
                                      climber != static_cast<int>(PlayerTypes::Friend))) {
    return "the header's climber is broken";
  }
  f.plan.climber = static_cast<PlayerTypes>(climber);
  if (!Number(values[4], f.plan.challenge) || f.plan.challenge < 0 || f.plan.challenge > 10) {
    return "the header's challenge level is broken";
  }
  if (values[5] != "0" && values[5] != "1") return "the header's json line is broken";
  f.plan.json = values[5] == "1";
  if (values[6] != "0" && values[6] != "1") return "the header's card_stats line is broken";
  f.plan.cardStats = values[6] == "1";

  const int total = f.plan.Total();
  size_t i = kHeaderLines + 1;
  for (; i < lines.size() && lines[i].compare(0, 4, "end\t") != 0; ++i) {
    SimClimbRecord r;
    std::string crashed;
    if (Field(lines[i], "crashed", crashed)) {
      if (!Number(crashed, r.index)) return "line " + std::to_string(i + 1) + " is broken";
      r.crashed = true;
    } else if (!DecodeClimbRecord(lines[i], r)) {
      return "line " + std::to_string(i + 1) + " is not a climb record";
    }
    if (r.index < 0 || r.index >= total || !f.shard.Holds(r.index)) {
      return "line " + std::to_string(i + 1) + " holds climb " + std::to_string(r.index) + ", which is not this shard's";
    }
    // Strictly rising indexes rule out both disorder and duplicates in one test, which the count
    // check at the end builds on.
    if (!f.records.empty() && r.index <= f.records.back().index) {
      return "line " + std::to_string(i + 1) + " is out of order";
    }
    // The range check above keeps this lookup in bounds: with 100 climbs per mountain, index 250
    // gives 250 / 100 = 2, the third mountain.
    const std::string& mountain = f.plan.mountains[static_cast<size_t>(r.index / f.plan.climbs)];
    // A crashed line carries only its index, so what the header can tell about the climb is filled
    // in from there.
    if (r.crashed) {
      r.challenge = f.plan.challenge;
      r.result.mountain = mountain;
      r.result.climber = f.plan.climber;
    } else if (r.result.mountain != mountain || r.challenge != f.plan.challenge || r.result.climber != f.plan.climber) {
      return "line " + std::to_string(i + 1) + " is a climb of another run";
    }
    f.records.push_back(std::move(r));
  }
  size_t count = 0;
  if (i >= lines.size() || !Field(lines[i], "end", v) || !Number(v, count) || count != f.records.size()) {
    return "the file is cut off (no end line after its " + std::to_string(f.records.size()) + " climbs)";
  }
  if (i + 1 != lines.size()) return "there is more after the end line";
  // Every climb of the slice, once.
  const int expected = total <= f.shard.k - 1 ? 0 : (total - f.shard.k) / f.shard.n + 1;
  // Shard 3/4 of 10 climbs holds indexes 2 and 6, and (10 - 3) / 4 + 1 = 2; of only 2 climbs it
  // holds none. As the indexes are distinct and all belong to the shard, the right count means
  // that none is left out.
  if (static_cast<int>(f.records.size()) != expected) {
    return "it holds " + std::to_string(f.records.size()) + " climbs, and shard " + ShardName(f.shard) + " of this run has " +
           std::to_string(expected);
  }
  out = std::move(f);
  return "";
}

std::string MergeSimShards(const std::vector<SimShardFile>& shards, const std::vector<std::string>& names,
                           SimRunPlan& plan, std::vector<SimClimbRecord>& records) {
  if (shards.empty()) return "no shard files";
  const SimShardFile& first = shards[0];
  // from[k - 1] is the position in `shards` of the file that gave shard k, or -1. The indexing
  // needs 1 <= k <= n, which DecodeSimShardFile has ensured.
  std::vector<int> from(static_cast<size_t>(first.shard.n), -1);
  for (size_t i = 0; i < shards.size(); ++i) {
    const SimShardFile& s = shards[i];
    if (!(s.plan == first.plan) || s.shard.n != first.shard.n) {
      return names[i] + " is a shard of another run than " + names[0];
    }
    int& seen = from[static_cast<size_t>(s.shard.k - 1)];
    if (seen >= 0) return names[i] + " and " + names[static_cast<size_t>(seen)] + " are both shard " + ShardName(s.shard);
    seen = static_cast<int>(i);
  }
  for (size_t k = 0; k < from.size(); ++k) {
    if (from[k] < 0) return "shard " + std::to_string(k + 1) + "/" + std::to_string(first.shard.n) + " is missing";
  }
  // Only now are the outputs written, so a refused merge leaves them as they were. Each index
  // belongs to exactly one shard and each decoded shard is whole, so every default record is
  // replaced.
  plan = first.plan;
  records.assign(static_cast<size_t>(plan.Total()), SimClimbRecord{});
  for (const SimShardFile& s : shards) {
    for (const SimClimbRecord& r : s.records) records[static_cast<size_t>(r.index)] = r;
  }
  return "";
}

}  // namespace alpenglow
