#pragma once
// Which cues the game asks for, and whether the banks hold them: a cue that is asked for and
// no bank holds is an error of the build, listed by name with every place that asks for it.
//
// Asked for by the code: every string literal among the arguments of a call to PlaySe,
// PlayBgm, PlayEnv or PlaySound, and every literal returned by a function that returns a string
// and whose name ends in Bgm, Env or Se (a cue chosen by a rule, as the camp's music is). Asked for by the tables:
// BgmSet's Env, A, B and C, and MusicRoom's Env and SoundLabel.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace alpenglow {

struct MstCard;
struct MasterBuildResult;

struct CueRequest {
  std::string cue;
  std::string where;  // "src/flow/camp/camp_sequence.cpp:231", "BgmSet.csv:3 (A)"
};

// The cues one source file asks for; `file` names it in `where`.
std::vector<CueRequest> CuesInSource(std::string_view text, const std::string& file);
// The cues the master tables ask for.
std::vector<CueRequest> CuesInTables(const MasterBuildResult& master);

// The requests no bank answers, grouped by cue name.
std::map<std::string, std::vector<std::string>> MissingCues(const std::vector<CueRequest>& requests,
                                                            const std::set<std::string, std::less<>>& available);

}  // namespace alpenglow
