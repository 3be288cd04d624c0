/*
 * Turns climb results into what the simulator prints, and into the tab-separated line that hands a
 * result on. SimRunOutput drives the printing: it writes each record with SimClimbLine, then cuts
 * the list into equal blocks, one per mountain, and passes pointers to each block to
 * SimSummaryLine and, on request, SimCardStatsLine. EncodeClimbRecord and DecodeClimbRecord are a
 * pair that must agree on the number and order of fields. No state is kept between calls, so the
 * same records give the same text.
 */
#include "sim/sim_report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

#include "data/card_names.h"
#include "data/save_enums.h"

namespace alpenglow {
namespace {

const char* ClimberName(PlayerTypes t) { return t == PlayerTypes::Friend ? "friend" : "player"; }

// A crash outranks everything, as such a record may hold nothing but default results; stuck comes
// next, so a climb that hung is not shown as cleared or lost.
const char* Outcome(const SimClimbRecord& r) {
  if (r.crashed) return "crashed";
  if (r.result.stuck) return "stuck";
  return r.result.cleared ? "cleared" : "lost";
}

std::string Fixed(double v, int digits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", digits, v);
  return buf;
}

// The separator is added only once there is text before it, so empty parts at the front vanish
// while later ones keep their place: {"a", "", "b"} gives "a,,b", but {"", "a"} gives "a".
// EncodeClimbRecord relies on its first field being a number and so never empty.
std::string Join(const std::vector<std::string>& parts, char sep) {
  std::string s;
  for (const std::string& p : parts) {
    if (!s.empty()) s += sep;
    s += p;
  }
  return s;
}

// Names are plain ASCII labels; quotes and backslashes are escaped all the same.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// n separators give n + 1 parts, empty ones included, so blank fields still count. An empty string
// gives one empty part, which is why DecodeClimbRecord tests for an empty field before it splits a
// list.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      out.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  out.push_back(cur);
  return out;
}

}  // namespace

std::string SimClimbLine(const SimClimbRecord& r, bool json) {
  const SimClimbResult& c = r.result;
  if (json) {
    // A crashed climb has `stuck` true as well, which matches how the summary counts it; `result`
    // still tells the two apart.
    std::string s = "{\"climb\":" + std::to_string(r.index) + ",\"seed\":" + std::to_string(c.seed) +
                    ",\"mountain\":" + Quoted(c.mountain) + ",\"climber\":\"" + ClimberName(c.climber) +
                    "\",\"challenge\":" + std::to_string(r.challenge) + ",\"result\":\"" + Outcome(r) +
                    "\",\"cleared\":" + (c.cleared ? "true" : "false") + ",\"round\":" + std::to_string(c.round) +
                    ",\"height\":" + std::to_string(c.height) + ",\"score\":" + std::to_string(c.score) +
                    ",\"turns\":" + std::to_string(c.turns) + ",\"stuck\":" + (c.stuck || r.crashed ? "true" : "false");
    if (c.stuck) {
      s += ",\"mode\":" + Quoted(c.stuckMode) + ",\"windows\":[";
      for (size_t i = 0; i < c.openWindows.size(); ++i) s += (i ? "," : "") + Quoted(c.openWindows[i]);
      s += "]";
    }
    return s + "}";
  }
  std::string s = "climb " + std::to_string(r.index) + " seed " + std::to_string(c.seed) + " " + c.mountain + " " +
                  ClimberName(c.climber) + " " + Outcome(r);
  if (c.stuck) s += " mode " + c.stuckMode + " windows " + (c.openWindows.empty() ? "-" : Join(c.openWindows, ','));
  s += " round " + std::to_string(c.round) + " height " + std::to_string(c.height) + " score " +
       std::to_string(c.score) + " turns " + std::to_string(c.turns);
  return s;
}

std::string SimSummaryLine(const std::string& mountain, const std::vector<const SimClimbRecord*>& records, bool json) {
  int cleared = 0;
  int stuck = 0;
  long long height = 0;
  long long score = 0;
  std::map<Card::Type, long long> played;
  for (const SimClimbRecord* r : records) {
    // A crashed climb counts as stuck and not as cleared, yet it stays in the number that the rate
    // and the means are divided by.
    if (r->result.cleared && !r->crashed) ++cleared;
    if (r->result.stuck || r->crashed) ++stuck;
    height += r->result.height;
    score += r->result.score;
    for (const auto& [card, n] : r->result.played) played[card] += n;
  }
  // Dividing by 1 for an empty list makes the rate and the means come out as zero instead of NaN.
  // With 8 records of which 3 cleared, the rate is 3 / 8.0, printed as "0.375".
  const double n = records.empty() ? 1.0 : static_cast<double>(records.size());
  std::vector<std::pair<Card::Type, long long>> top(played.begin(), played.end());
  // The map hands the cards over in enum order and the sort is stable, so cards with equal counts
  // stay in that order and the output does not vary between runs.
  std::stable_sort(top.begin(), top.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  if (top.size() > 5) top.resize(5);
  const std::string rate = Fixed(cleared / n, 3);
  const std::string meanHeight = Fixed(static_cast<double>(height) / n, 1);
  const std::string meanScore = Fixed(static_cast<double>(score) / n, 1);
  if (json) {
    std::string s = "{\"mountain\":" + Quoted(mountain) + ",\"climbs\":" + std::to_string(records.size()) +
                    ",\"clear_rate\":" + rate + ",\"mean_height\":" + meanHeight + ",\"mean_score\":" + meanScore +
                    ",\"stuck\":" + std::to_string(stuck) + ",\"most_played\":[";
    for (size_t i = 0; i < top.size(); ++i) {
      s += std::string(i ? "," : "") + "{\"card\":" + Quoted(EnumName(top[i].first)) +
           ",\"count\":" + std::to_string(top[i].second) + "}";
    }
    return s + "]}";
  }
  std::vector<std::string> cards;
  for (const auto& [card, count] : top) cards.push_back(EnumName(card) + ":" + std::to_string(count));
  return "mountain " + mountain + " climbs " + std::to_string(records.size()) + " clear_rate " + rate +
         " mean_height " + meanHeight + " mean_score " + meanScore + " stuck " + std::to_string(stuck) +
         " most_played " + (cards.empty() ? "-" : Join(cards, ' '));
}

std::string SimRunOutput(const std::vector<SimClimbRecord>& records, const std::vector<std::string>& mountains,
                         int climbs, bool json, bool cardStats) {
  std::string out;
  for (const SimClimbRecord& r : records) out += SimClimbLine(r, json) + "\n";
  for (size_t m = 0; m < mountains.size(); ++m) {
    std::vector<const SimClimbRecord*> of;
    // Records lie mountain after mountain, `climbs` to each: with 100 climbs, m = 1 takes records
    // 100 to 199. The second bound keeps a short list from being read past its end.
    for (size_t k = m * static_cast<size_t>(climbs); k < (m + 1) * static_cast<size_t>(climbs) && k < records.size(); ++k) {
      of.push_back(&records[k]);
    }
    out += SimSummaryLine(mountains[m], of, json) + "\n";
    if (cardStats) out += SimCardStatsLine(mountains[m], of, json) + "\n";
  }
  return out;
}

bool SimRunWentWrong(const std::vector<SimClimbRecord>& records) {
  for (const SimClimbRecord& r : records) {
    if (r.crashed || r.result.stuck) return true;
  }
  return false;
}

std::string SimCardStatsLine(const std::string& mountain, const std::vector<const SimClimbRecord*>& records, bool json) {
  struct Stats {
    long long played = 0;
    int decks = 0;
    int won = 0;
  };
  std::map<Card::Type, Stats> cards;
  long long turns = 0;  // attack cards
  long long plays = 0;  // attack and item cards
  for (const SimClimbRecord* r : records) {
    // Unlike in the summary, crashed climbs are left out altogether, so they weigh on neither the
    // shares nor the clear rates.
    if (r->crashed) continue;
    turns += r->result.turns;
    for (const auto& [card, n] : r->result.played) {
      cards[card].played += n;
      plays += n;
    }
    for (const auto& [card, n] : r->result.items) {
      cards[card].played += n;
      plays += n;
    }
    // The deck map has one entry per card, so a climb adds at most one to `decks` however many
    // copies it held. The test for n comes before `cards[card]` is touched, because that lookup
    // would create a row for a card with no copies.
    for (const auto& [card, n] : r->result.deck) {
      if (n <= 0) continue;
      ++cards[card].decks;
      if (r->result.cleared) ++cards[card].won;
    }
  }
  std::vector<std::pair<Card::Type, Stats>> order(cards.begin(), cards.end());
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second.played > b.second.played; });
  const double all = plays > 0 ? static_cast<double>(plays) : 1.0;
  std::vector<std::string> parts;
  for (const auto& [card, st] : order) {
    // A card played 30 times out of 120 plays gets the share "0.2500"; found in 4 decks of which 3
    // cleared, it gets the rate "0.750". A card in no deck gets a rate of zero instead of a
    // division by zero.
    const std::string share = Fixed(static_cast<double>(st.played) / all, 4);
    const std::string rate = Fixed(st.decks > 0 ? static_cast<double>(st.won) / st.decks : 0.0, 3);
    if (json) {
      parts.push_back("{\"card\":" + Quoted(EnumName(card)) + ",\"played\":" + std::to_string(st.played) +
                      ",\"played_share\":" + share + ",\"decks\":" + std::to_string(st.decks) +
                      ",\"won\":" + std::to_string(st.won) + ",\"clear_rate_with\":" + rate + "}");
    } else {
      parts.push_back(EnumName(card) + ":" + std::to_string(st.played) + "/" + share + "/" + std::to_string(st.decks) + "/" +
                      std::to_string(st.won));
    }
  }
  if (json) {
    return "{\"mountain\":" + Quoted(mountain) + ",\"turns\":" + std::to_string(turns) + ",\"plays\":" +
           std::to_string(plays) + ",\"cards\":[" + Join(parts, ',') + "]}";
  }
  return "cards " + mountain + " turns " + std::to_string(turns) + " plays " + std::to_string(plays) +
         " card:played/share/decks/won " +
         (parts.empty() ? "-" : Join(parts, ' '));
}

// `crashed` is not among the fields, so a crashed record would lose its mark here;
// EncodeSimShardFile writes those in a form of their own.
std::string EncodeClimbRecord(const SimClimbRecord& r) {
  const SimClimbResult& c = r.result;
  auto counts = [](const std::map<Card::Type, int>& m) {
    std::vector<std::string> out;
    // Cards travel as their enum numbers, so writer and reader need the same Card::Type values;
    // {5: 3, 9: 1} becomes "5=3,9=1".
    for (const auto& [card, n] : m) out.push_back(std::to_string(static_cast<int>(card)) + "=" + std::to_string(n));
    return Join(out, ',');
  };
  std::vector<std::string> f = {std::to_string(r.index),
                                std::to_string(r.challenge),
                                std::to_string(c.seed),
                                c.mountain,
                                std::to_string(static_cast<int>(c.climber)),
                                c.cleared ? "1" : "0",
                                c.stuck ? "1" : "0",
                                c.stuckMode,
                                Join(c.openWindows, ','),
                                std::to_string(c.round),
                                std::to_string(c.height),
                                std::to_string(c.score),
                                std::to_string(c.turns),
                                std::to_string(c.frames),
                                counts(c.played),
                                counts(c.deck),
                                counts(c.items)};
  return Join(f, '\t');
}

// On false `r` may already be partly filled, so callers have to drop it.
bool DecodeClimbRecord(const std::string& line, SimClimbRecord& r) {
  const std::vector<std::string> f = Split(line, '\t');
  // The count must match the list in EncodeClimbRecord; a field added there needs a new count here
  // and an index below.
  if (f.size() != 17) return false;
  SimClimbResult& c = r.result;
  char* end = nullptr;
  r.index = static_cast<int>(std::strtol(f[0].c_str(), &end, 10));
  r.challenge = static_cast<int>(std::strtol(f[1].c_str(), &end, 10));
  c.seed = std::strtoull(f[2].c_str(), &end, 10);
  c.mountain = f[3];
  c.climber = static_cast<PlayerTypes>(std::strtol(f[4].c_str(), &end, 10));
  c.cleared = f[5] == "1";
  c.stuck = f[6] == "1";
  c.stuckMode = f[7];
  c.openWindows.clear();
  if (!f[8].empty()) c.openWindows = Split(f[8], ',');
  c.round = static_cast<int>(std::strtol(f[9].c_str(), &end, 10));
  c.height = static_cast<int>(std::strtol(f[10].c_str(), &end, 10));
  c.score = static_cast<int>(std::strtol(f[11].c_str(), &end, 10));
  c.turns = static_cast<int>(std::strtol(f[12].c_str(), &end, 10));
  c.frames = std::strtoll(f[13].c_str(), &end, 10);
  auto counts = [](const std::string& field, std::map<Card::Type, int>& m) {
    m.clear();
    if (field.empty()) return true;
    for (const std::string& p : Split(field, ',')) {
      const size_t eq = p.find('=');
      if (eq == std::string::npos) return false;
      m[static_cast<Card::Type>(std::atoi(p.substr(0, eq).c_str()))] = std::atoi(p.substr(eq + 1).c_str());
    }
    return true;
  };
  return counts(f[14], c.played) && counts(f[15], c.deck) && counts(f[16], c.items);
}

}  // namespace alpenglow
