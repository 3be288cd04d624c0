// Opens the camp and the result screen of a made-up climb in a window and writes PNGs:
//   alpenglow-camp-result-preview <master.bin> <out-dir> [en|jp] [width height]
// PREVIEW_ONLY=camp, sack (the Stuff Sack's deck list and the gift at the camp) or result shoots one.
// The game runs as it would (fixed clock); the preview only sets up the run state and presses
// what a player would press.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "common/preview_shot.h"
#include "app/game.h"
#include "battle/player_status.h"
#include "data/card_enums.h"
#include "data/gear_enums.h"
#include "data/lang.h"
#include "data/save_enums.h"
#include "engine/app.h"
#include "engine/world.h"
#include "flow/camp/camp_sequence.h"
#include "flow/battle/search_dialog.h"
#include "flow/camp/views/camp_view.h"
#include "flow/challenge/challenge_picker.h"
#include "flow/challenge/views/challenge_toast.h"
#include "flow/result/result_sequence.h"
#include "flow/result/result_score.h"
#include "presentation/stage.h"
#include "progress/public_data.h"
#include "shell/scene_registry.h"
#include "shell/util.h"
#include "ui/deck_view.h"
#include "ui/hover_help_system.h"
#include "ui/ui_button.h"
#include "engine/game_object.h"

using namespace alpenglow;

namespace {

struct Preview {
  Game& game;
  std::string out;
  std::string tag;

  engine::App& app() { return game.app(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) game.Frame();
  }
  bool Until(const std::function<bool()>& done, int max = 600) {
    for (int i = 0; i < max; ++i) {
      game.Frame();
      if (done()) return true;
    }
    return false;
  }
  void Shot(const std::string& name) {
    const std::string path = out + "/" + name + "_" + tag + ".png";
    preview::Shot(app(), path, [this] { game.Frame(); });
  }
};

CampView* FindCampView(engine::World& w) {
  auto views = w.FindObjectsOfType<CampView>();
  return views.empty() ? nullptr : views.front();
}

void Camp(Preview& p, PublicData& pd) {
  pd.SetMountainLabel("A03");
  pd.MountainReset();
  pd.SetRound(6);
  pd.SetHeight(480);
  PlayerStatus& ps = pd.GetPlayerStatus();
  ps.MHP = 50;
  ps.HP = 23;
  ps.Money = 90;
  Util::ChangeScene(Util::Scenes::GameCamp);
  p.Until([&] {
    CampView* v = FindCampView(p.app().world());
    return v != nullptr && v->Built();
  });
  p.Frames(80);
  p.Shot("camp_0_arrive");
  CampView* v = FindCampView(p.app().world());
  if (v == nullptr) return;
  // The cheapest offer the stones pay for, if any.
  int pick = 0;
  for (int i = 0; i < static_cast<int>(CampSequence::inst()->Offers().size()); ++i) {
    if (CampSequence::inst()->Price(i) <= ps.Money) {
      pick = i;
      break;
    }
  }
  v->TapGear(pick);
  p.Frames(40);
  p.Shot("camp_1_first_tap");
  v->TapGear(pick);
  p.Frames(70);
  p.Shot("camp_2_bought");
  while (v->Focus() != v->RestFocus()) v->MoveFocus(+1);
  p.Frames(20);
  p.Shot("camp_3_rest_focus");
}

// The Stuff Sack bought at the camp: the deck list it opens, a card put away, then the companion's
// gift of the Photo of Two.
void CampSack(Preview& p, PublicData& pd) {
  SaveData& save = pd.MutableSaveData();
  // Only these two unlocked: the camp offers both (the lottery's fallback gears fill the rest).
  save.enabled_gears = {Gear::Type::Sack, Gear::Type::Photo};
  if (!save.IsClearedMountainNoChallenge("A06")) save.mountain_cleared.push_back("A06");
  pd.SetMountainLabel("A03");
  pd.MountainReset();
  pd.SetRound(3);
  PlayerStatus& ps = pd.GetPlayerStatus();
  ps.GainMoney(400);
  Util::ChangeScene(Util::Scenes::GameCamp);
  p.Until([&] {
    CampView* v = FindCampView(p.app().world());
    return v != nullptr && v->Built();
  });
  p.Frames(80);
  CampSequence* camp = CampSequence::inst();
  CampView* v = FindCampView(p.app().world());
  if (camp == nullptr || v == nullptr) return;
  auto offerOf = [&](Gear::Type g) {
    for (int i = 0; i < static_cast<int>(camp->Offers().size()); ++i) {
      if (camp->Offers()[static_cast<size_t>(i)].Type == g) return i;
    }
    return -1;
  };
  const int sack = offerOf(Gear::Type::Sack);
  if (sack < 0) {
    std::fprintf(stderr, "the camp offers no Stuff Sack\n");
    return;
  }
  v->TapGear(sack);
  p.Frames(10);
  v->TapGear(sack);
  p.Frames(40);
  p.Shot("camp_sack_0_list");
  if (SearchDialog* d = camp->Dialog()) d->Pick(0);
  p.Frames(40);
  p.Shot("camp_sack_1_put_away");
  if (const int photo = offerOf(Gear::Type::Photo); photo >= 0) {
    v->TapGear(photo);
    p.Frames(10);
    v->TapGear(photo);
    p.Frames(50);
    p.Shot("camp_sack_2_gift");
  }
}

void BuildPreviewResult(engine::World& w, const engine::SceneInfo&) {
  BuildSceneRoots(w);
  presentation::Stage& stage = w.CreateObject("Stage").AddComponent<presentation::Stage>();
  stage.SetPlace("A03", 9);
  stage.SetupCharacters(false, true);
  stage.PlaceAtStart();
}

void Result(Preview& p, PublicData& pd) {
  engine::World& w = p.app().world();
  if (w.scenes().IndexOf("PreviewResult") < 0) w.scenes().Register("PreviewResult", "PreviewResult", BuildPreviewResult);
  pd.SetMountainLabel("A10");
  // PREVIEW_LOSS: a climb that ended on the way up (the closing line instead of the summit).
  const bool loss = std::getenv("PREVIEW_LOSS") != nullptr;
  pd.IsAllCleared = !loss;
  SaveData& save = pd.MutableSaveData();
  save.PlayerType = PlayerTypes::Player;
  save.player_levels[PlayerTypes::Player] = SaveData::PlayerMP{1, 120};
  save.player_difficulty[PlayerTypes::Player].Max = ChallengeLevels::NormalRouteLong;
  save.player_difficulty[PlayerTypes::Player].Current = ChallengeLevels::NormalRouteLong;
  w.scenes().Load("PreviewResult");
  p.Frames(3);
  CScoreCalculater s;
  s.Round = 9;
  s.Height = 1200;
  s.CardScore = 180;
  s.GearScore = 260;
  s.StoneScore = 95;
  s.ClearScore = loss ? 0 : 2400;
  s.ChallengeScore = ChallengeScoreOf(s.BaseScore(), 1);
  s.TotalScore = s.BaseScore() + s.ChallengeScore;
  // A few cards picked up on the way, for the list of the climb.
  PlayerStatus& ps = pd.GetPlayerStatus();
  for (Card::Type t : {Card::Type::Stretch, Card::Type::Candy, Card::Type::View}) {
    ps.Deck.push_back(t);
    ps.Deck_Picked.push_back(t);
  }
  ResultSequence* r = ResultSequence::Create(s);
  if (r == nullptr) return;
  p.Frames(40 + 60);  // the wait and half of the count
  p.Shot("result_0_counting");
  p.Frames(110);
  p.Shot("result_1_counted");
  auto press = [&](const char* what) {
    if (ResultSequence* rs = ResultSequence::Current()) {
      for (const FlowChoice& c : rs->Choices()) {
        if (c.name == what) rs->Choose(what);
      }
    }
  };
  press("Next");
  p.Frames(100);
  p.Shot("levelup_0_filling");
  p.Frames(60);
  p.Shot("levelup_1_filled");
  if (engine::GameObject* deck = w.Find("LevelUpDeck")) {
    if (UIButton* b = deck->GetComponent<UIButton>()) b->Click();
    p.Frames(40);
    p.Shot("levelup_2_deck");
    for (UIDeckCards* d : w.FindObjectsOfType<UIDeckCards>()) d->Close();
    p.Frames(40);
  }
  press("Next");
  p.Frames(70);
  p.Shot("unlock_0_first");
  press("Close");
  p.Frames(70);
  p.Shot("unlock_1_second");
  while (ResultSequence::Current() != nullptr && !ResultSequence::Current()->IsDone()) {
    press("Close");
    p.Frames(5);
  }
  // The toast on its own, as the world map shows it.
  UIChallengeToast::ShowIn(w, 3);
  p.Frames(60);
  p.Shot("toast_0_shown");
  // The world map's level picker, level 1 of 3 opened.
  save.player_difficulty[PlayerTypes::Player].Max = ChallengeLevels::EarlyBranch;
  if (HoverHelpSystem::Inst() == nullptr) HoverHelpSystem::Create(w);
  if (UIChallenge* picker = UIChallenge::Create(w)) {
    p.Frames(2);
    picker->ChallengeUp();
    p.Frames(30);
    p.Shot("picker_0_level2");
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <master.bin> <out-dir> [en|jp] [width height]\n", argv[0]);
    return 2;
  }
  const std::string out = argv[2];
  const std::string lang = argc > 3 ? argv[3] : "en";
  std::filesystem::create_directories(out);
  GameOptions o;
  o.asset_file = argv[1];
  o.data_dir = out + "/data-" + lang;
  std::filesystem::remove_all(o.data_dir);
  o.seed = 7;
  o.fast = true;
  o.window_width = argc > 5 ? std::atoi(argv[4]) : 1920;
  o.window_height = argc > 5 ? std::atoi(argv[5]) : 1080;
  Game game(o);
  std::string error;
  if (!game.Start(error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  Preview p{game, out, lang + "_" + std::to_string(o.window_width)};
  p.Frames(3);
  PublicData* pd = PublicData::Inst();
  if (pd == nullptr) return 1;
  Lang::Now = lang == "jp" ? Lang::Type::Jp : Lang::Type::En;
  const std::string only = std::getenv("PREVIEW_ONLY") != nullptr ? std::getenv("PREVIEW_ONLY") : "";
  if (only.empty() || only == "camp") Camp(p, *pd);
  if (only.empty() || only == "sack") CampSack(p, *pd);
  if (only.empty() || only == "result") Result(p, *pd);
  return 0;
}
