// The battle's lifecycle and mode machine: scene start, the once-a-frame step, the mode entries
// and the timed modes (introduction, turn start, action, ending). Card use, the companion's call,
// the reward, the branch and the loss have files of their own.
#include "flow/battle/battle_sequencer.h"

#include <algorithm>

#include "battle/challenge.h"
#include "battle/player_status.h"
#include "battle/turn_steps.h"
#include "core/log.h"
#include "data/card_enums.h"
#include "data/climb_enums.h"
#include "data/db.h"
#include "data/msg.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/live_view.h"
#include "engine/world.h"
#include "flow/battle/battle_debug_log.h"
#include "flow/battle/battle_draw.h"
#include "flow/battle/battle_hooks.h"
#include "flow/battle/battle_tutorial.h"
#include "flow/flow_presentation.h"
#include "flow/companion/friend_companion.h"
#include "flow/result/result_sequence.h"
#include "flow/battle/search_dialog.h"
#include "flow/reward/ui_branch.h"
#include "flow/reward/ui_win.h"
#include "progress/public_data.h"
#include "progress/replay/climb_recorder.h"
#include "progress/config_system.h"
#include "shell/util.h"
#include "ui/config/config_place.h"

namespace alpenglow {

// The rules view stores only a reference to this battle, so passing *this before construction has
// finished is fine as long as its constructor calls nothing on it.
BattleSequencer::BattleSequencer(PublicData& iPd)
    : mPd(&iPd), mStones(iPd.Climb()), mTalkLines(iPd.ShowRandom()), mRulesView(*this) {}

BattleSequencer* BattleSequencer::Inst() { return engine::LiveView<BattleSequencer>(); }

// The names also go into the give-up point that GiveUp records, so renaming one changes the
// recorded text and not just the debug panel.
const char* BattleSequencer::ModeName(ModeType iMode) {
  switch (iMode) {
    case ModeType::None: return "None";
    case ModeType::Introduction: return "Introduction";
    case ModeType::TurnStart: return "TurnStart";
    case ModeType::Command: return "Command";
    case ModeType::Item: return "Item";
    case ModeType::Action: return "Action";
    case ModeType::Branch: return "Branch";
    case ModeType::Win: return "Win";
    case ModeType::Lose: return "Lose";
    case ModeType::Camp: return "Camp";
    case ModeType::ToEnding: return "ToEnding";
  }
  return "?";
}

PublicData& BattleSequencer::Pd() const { return *mPd; }
PlayerStatus& BattleSequencer::Ps() const { return mPd->GetPlayerStatus(); }
ClimbContext& BattleSequencer::Ctx() const { return mPd->Climb(); }
FlowPresentation& BattleSequencer::View() const { return FlowPresentation::Current(); }
const MstMountainEntity* BattleSequencer::Mountain() const { return DB::Mountain(mPd->MountainLabel()); }

const std::vector<Card::Type>& BattleSequencer::HandCards() const { return Ps().CardHand; }
const std::vector<Condition::Type>& BattleSequencer::HandSeals() const { return Ps().HandSeals; }
int BattleSequencer::SealedIndex() const { return Ps().SealedIndex; }
const std::vector<Card::Type>& BattleSequencer::Held() const { return Ps().CardHeld; }
// This and the window getters below read handles: Get gives null when nothing is set or the object
// has gone, so callers must test the result.
CFriend* BattleSequencer::Friend() const { return mFriend.Get(); }
UIWin* BattleSequencer::RewardWindow() const { return mUIWin.Get(); }
UIWin* BattleSequencer::GiftWindow() const { return mGift.Get(); }
UIBranch* BattleSequencer::BranchWindow() const { return mBranch.Get(); }
SearchDialog* BattleSequencer::Dialog() const { return mDialog.Get(); }
BattleTutorialPage* BattleSequencer::Tutorial() const { return _tutorial.Get(); }
ResultSequence* BattleSequencer::ResultScreen() const { return mResult.Get(); }

// ---- Scene start --------------------------------------------------------------------------

void BattleSequencer::Start() {
  ClimbContext& ctx = Ctx();
  ctx.InBattle = true;
  ctx.Turn = 0;
  // The context now points at a member of this object; OnDestroy has to take the pointer back.
  ctx.View = &mRulesView;
  SetupPlayers();
  engine::ClaimLiveView(*this, engine::ClaimMode::Replace);
  mStarted = true;
  // The hook looks up the live battle when it is called instead of capturing this, so a call after
  // the battle has gone does nothing.
  ConfigHooks::Of(world().context()).give_up = [] {
    if (BattleSequencer* b = BattleSequencer::Inst()) b->GiveUp();
  };
  // The companion, the rules view and the live view must be in place by now: EnterIntroduction
  // runs inside this call, starts the round and moves the companion.
  SetMode(ModeType::Introduction);
  // A second time on purpose: the first call has recorded its cue as played, so this one may
  // start the next cue of the round's set.
  PlayBGM();
  PlayerStatus& ps = Ps();
  // Straight into a battle without a climb reset (the very first start): a new climb.
  if (ps.Deck.empty()) ps.StartMountain();
  ps.ClearAutoGears();
}

void BattleSequencer::OnDestroy() {
  View().stage->HoverHelpClosed();
  // Restored even when Start never ran, since Update may have doubled the pace of the world.
  // Everything below the mStarted test undoes what Start and the introduction set up.
  world().SetPace(1);
  if (!mStarted) return;
  ClimbContext& ctx = Ctx();
  // Both pointers are cleared only while they still point at this battle's own members, so those
  // set by another battle on the same climb survive.
  if (ctx.View == &mRulesView) ctx.View = nullptr;
  if (ctx.CurrentEnemy == mEnemy.get()) ctx.CurrentEnemy = nullptr;
  ctx.InBattle = false;
  ctx.Turn = 0;
  // The give-up hook is removed only if this battle still held the live view; a battle that
  // replaced it has installed its own hook, which must stay.
  if (engine::ReleaseLiveView(*this)) {
    ConfigHooks::Of(world().context()).give_up = nullptr;
  }
}

// Refuses the modes in which the round is already decided or the scene is being left. This also
// makes a second GiveUp harmless, because the first one has moved the mode to Lose.
bool BattleSequencer::CanGiveUp() const {
  return mStarted && mMode != ModeType::Win && mMode != ModeType::Lose && mMode != ModeType::ToEnding &&
         mMode != ModeType::Camp && mMode != ModeType::None;
}

void BattleSequencer::GiveUp() {
  if (!CanGiveUp()) return;
  // Must come before SetMode, which overwrites the mode and the step that GiveUpPoint describes.
  ClimbRecorder::Inst().Note(ReplayPlace::GiveUp, "GiveUp:" + GiveUpPoint());
  // Set before SetMode too: EnterLose creates the result screen within that call.
  Pd().IsGivenUp = true;
  View().stage->SettingsButton(false);
  Ps().BuffTemp.Clear();
  Ps().BuffRound.Clear();
  Log::Debug("The climber gives up and leaves the mountain");
  SetMode(ModeType::Lose);
}

// Builds round, turn, mode and step joined by dots: in round 3, turn 2, with two action events
// fired, it gives "3.2.Action.2". The action's step comes from the timeline, and Command uses 0
// while it waits for a command and 1 otherwise.
std::string BattleSequencer::GiveUpPoint() const {
  int step = mModeSequence;
  if (mMode == ModeType::Action) step = mTimeline.FiredCount();
  if (mMode == ModeType::Command) step = WaitingForCommand() ? 0 : 1;
  return std::to_string(Pd().Round()) + "." + std::to_string(mTurn) + "." + ModeName(mMode) + "." + std::to_string(step);
}

void BattleSequencer::SetupPlayers() {
  const bool withCompanion = !Ctx().IsFriend();
  View().stage->SetupPlayers(withCompanion);
  // Any earlier companion is destroyed and its handle emptied first, so a repeated setup leaves no
  // second one, and a climb played as the friend ends up with none.
  if (CFriend* old = mFriend.Get()) world().Destroy(&old->object());
  mFriend = {};
  if (withCompanion) {
    engine::GameObject& o = world().CreateObject("Friend", &object());
    o.SetTag("Friend");
    mFriend = o.AddComponent<CFriend>().HandleAs<CFriend>();
  }
}

// ---- Once a frame -------------------------------------------------------------------------

void BattleSequencer::Update() {
  // The settings' fast mode: the battle's waits, introduction, action timeline and result run
  // at double pace (the rules and their order are the same); never a window the player opened.
  world().SetPace(Util::IsModal() ? 1 : static_cast<int>(ConfigSystem::FlowSpeed()));
  Step(time().delta);
}

void BattleSequencer::Step(float iDelta) {
  // An open debug window or modal stops the whole battle: mElapsed does not advance, so no timed
  // step falls due behind it.
  if (Pd().DShowDebugWindow) return;
  if (Util::IsModal()) return;
  mElapsed += iDelta;
  mPortrait.Tick(iDelta);
  // While mIsBind is set only the mode's update is held back. The clock has already advanced, so a
  // threshold passed meanwhile takes effect on the first update afterwards.
  if (mUpdateFunc != nullptr && !mIsBind) (this->*mUpdateFunc)(iDelta);
  if (mRunThroughWaits) RunThroughWaits(iDelta);
  if (mMode != ModeType::Lose) View().stage->FacePinch(Ps().IsPinch());
}

void BattleSequencer::RunThroughWaits(float iDelta) {
  // Only a mode entered in this very step (its clock still at 0), or an item whose first step
  // ran in it (the second waits a frame; a search dialog would have opened by now): the frames
  // they would wait through would see nothing but their clock.
  while (((mMode == ModeType::TurnStart || mMode == ModeType::Action) && mElapsed == 0.0f) ||
         (mMode == ModeType::Command && mItemInProgress && mItemStep == 1)) {
    // Asked again on every pass, because the update just run may have opened a window or bound the
    // battle.
    if (!NothingOpen()) return;
    // As the simulator skips an idle frame: to half a frame before the mode's time, then one
    // frame's step (NothingOpen has asked what IdleSeconds would).
    const float idle = WaitLeft();
    if (idle > iDelta) {
      // For an action with 3.0 s left and a frame of 0.1 s, this skips 2.95 s and the step below
      // brings the clock to 3.05 s. One Advance then returns all five events in order. With no
      // more than a frame left, the ordinary step is enough.
      const float skip = idle - iDelta * 0.5f;
      mElapsed += skip;
      mPortrait.Tick(skip);
    }
    mElapsed += iDelta;
    mPortrait.Tick(iDelta);
    (this->*mUpdateFunc)(iDelta);
  }
}

bool BattleSequencer::NothingOpen() const {
  if (mIsBind || mUpdateFunc == nullptr || Pd().DShowDebugWindow || Util::IsModal()) return false;
  if (const SearchDialog* d = mDialog.Get(); d != nullptr && !d->closed()) return false;
  if (_tutorial.Get() != nullptr || mUIWin.Get() != nullptr || mBranch.Get() != nullptr) return false;
  // The reward and branch windows block by merely existing, but a gift window stops counting once
  // IsDone is set, even if its object is still there.
  const UIWin* gift = mGift.Get();
  return gift == nullptr || gift->IsDone;
}

// Tells a caller how far the clock may jump without missing anything. Zero means that the next
// frame has to be run normally.
float BattleSequencer::IdleSeconds() const {
  if (Pd().DShowDebugWindow || Util::IsModal() || mIsBind || mUpdateFunc == nullptr) return 0.0f;
  return WaitLeft();
}

// Gives the time to the current mode's next timed step, never negative. Modes without a case here,
// such as Command and Branch, yield 0, so no time is skipped in them.
float BattleSequencer::WaitLeft() const {
  float left = 0.0f;
  switch (mMode) {
    case ModeType::Introduction: left = kIntroductionTime - mElapsed; break;
    case ModeType::TurnStart: left = kTurnStartTime - mElapsed; break;
    // Nothing reaches the action from outside: its events may all fall due in one long frame.
    case ModeType::Action: left = ActionTimeline::kDecideAt - mElapsed; break;
    case ModeType::Win:
      // Other steps of the win leave the value at 0 and so cannot be skipped.
      if (mModeSequence == 2) left = kWinNextRoundTime - mElapsed;
      break;
    case ModeType::Lose:
      // Only while there is no result screen to poll: its windows keep their own clocks.
      if (!mResult.IsSet()) {
        // The first step not yet done sets the wait, which relies on kLoseTimes being in ascending
        // order. With all five done the value stays 0.
        for (int i = 0; i < 5; ++i) {
          if (!mLoseSteps[i]) {
            left = kLoseTimes[i] - mElapsed;
            break;
          }
        }
      }
      break;
    case ModeType::ToEnding:
      left = mEndingRequested ? 0.0f : kEndingRequestAt - mElapsed;
      break;
    default: break;
  }
  return std::max(0.0f, left);
}

void BattleSequencer::SkipSeconds(float iSeconds) {
  // Limited to the idle time, so the clock can reach the next threshold but not pass it. No update
  // runs here; the next Step acts on the new time.
  const float s = std::min(iSeconds, IdleSeconds());
  if (s <= 0.0f) return;
  mElapsed += s;
  mPortrait.Tick(s);
}

void BattleSequencer::Draw(engine::DrawContext& c) {
  // A developer's look at the driver, clear of the hand: only with the scene's debug list on (F12).
  const DebugLog* debug = DebugLog::Inst();
  if (debug == nullptr || !debug->dIsDebug) return;
  const PlayerStatus& ps = Ps();
  std::vector<std::string> lines;
  lines.push_back("HP " + std::to_string(ps.HP) + " / " + std::to_string(ps.MHP) + "   BP " + std::to_string(ps.BP) +
                  "   Stones " + std::to_string(ps.Money) + " (+" + std::to_string(mStones.Pool()) + ")");
  if (mEnemy) lines.push_back("Height left " + std::to_string(mEnemy->HP) + " / " + std::to_string(mEnemy->MHP));
  std::string hand;
  for (size_t i = 0; i < ps.CardHand.size(); ++i) {
    const MstCardEntity* rec = ps.CardRecord(ps.CardHand[i]);
    const bool usable = CanUse(static_cast<int>(i));
    // Cards that cannot be used now are put in parentheses, and a card without a record shows as
    // "?".
    hand += (hand.empty() ? "" : "  ") + std::string(usable ? "" : "(") + (rec != nullptr ? rec->GetName() : "?") +
            (usable ? "" : ")");
  }
  lines.push_back(hand);
  DrawBattlePanel(c, {1100.0f, 340.0f, 800.0f, 280.0f},
                  std::string(ModeName(mMode)) + "  Round " + std::to_string(Pd().Round()) + "  Turn " +
                      std::to_string(mTurn),
                  lines);
}

// ---- Mode entries -------------------------------------------------------------------------

void BattleSequencer::SetMode(ModeType iMode) {
  // The mode, clock, step and update are reset before the entry function runs, so an entry can
  // rely on a clean start and install its own update. Entries run inside this call: on return the
  // new mode is already active, and a caller should not go on working for the old one. Item, Camp
  // and None install no update, so Step then only advances the clocks.
  mMode = iMode;
  mElapsed = 0.0f;
  mModeSequence = 0;
  mUpdateFunc = nullptr;
  switch (iMode) {
    case ModeType::Introduction: EnterIntroduction(); break;
    case ModeType::TurnStart: EnterTurnStart(); break;
    case ModeType::Command: EnterCommand(); break;
    case ModeType::Item:
      // Declared only: no update runs in it.
      Log::Error("SetMode(Item): the mode has no update");
      break;
    case ModeType::Action: EnterAction(); break;
    case ModeType::Branch: EnterBranch(); break;
    case ModeType::Win: EnterWin(); break;
    case ModeType::Lose: EnterLose(); break;
    case ModeType::Camp: Util::ChangeScene(Util::Scenes::GameCamp); break;
    case ModeType::ToEnding: EnterToEnding(); break;
    case ModeType::None: break;
  }
}

void BattleSequencer::EnterIntroduction() {
  FlowPresentation& v = View();
  PublicData& pd = Pd();
  ClimbContext& ctx = Ctx();
  PlayerStatus& ps = Ps();
  v.stage->SettingsButton(true);
  PlayBGM();
  v.stage->Fader("FadeIn");

  // The round starts for the player before the panels are refreshed, so they show the state after
  // it.
  ps.StartRound();
  v.panels->PlayerGears();
  v.panels->PlayerModifiers();
  v.panels->EnemyShowStart();
  v.panels->EnemyModifiers();

  if (mEnemy) v.stage->MountainHidden();
  const MstMountainEntity* m = Mountain();
  // Without a mountain record the mountain's own label serves as the enemy label.
  const std::string enemyLabel = m != nullptr ? m->Enemy : pd.MountainLabel();
  const MstEnemyEntity* round = DB::Enemy(MstEnemyDeckEntity::GetDeckLabel(enemyLabel, pd.Round()));
  // The assignment frees the previous round's enemy, to which ctx.CurrentEnemy may still point.
  // The context must be pointed at the new one before Create or anything else can read it.
  mEnemy = std::make_unique<Enemy>(ctx, ps);
  ctx.CurrentEnemy = mEnemy.get();
  mEnemy->Create(enemyLabel, pd.Round());
  v.stage->MountainPlaced(round != nullptr ? round->ModelName : "");
  v.panels->EnemyActive(true);

  v.stage->Bucket("New");
  mBucketTimerSet = false;
  // Uses the same BHP condition that DecideAfterAction needs for a branch: with BHP at 0 the round
  // has no branch.
  v.panels->EnemySetBranch(mEnemy->BHP > 0);
  v.panels->EnemySetBranchHP(false);

  mUpdateFunc = &BattleSequencer::Update_Introduction;
  mTurn = 0;
  ctx.Turn = 0;
  v.stage->Caption(Caption());

  v.camera->PlaceForRound();
  v.camera->SetWin(false);
  v.camera->SetInterpolation(2.0f);
  if (CFriend* f = mFriend.Get()) {
    f->EnableForceLanding = true;
    f->ForceMove(0.0f, true);
  }

  const std::string& label = pd.MountainLabel();
  // Once true, the flag stays true here. Setting it for these mountains keeps DecideAfterAction
  // from starting the round music again after a hard-route win.
  pd.PlayedEncountBgm = pd.PlayedEncountBgm || Util::IsFuji(label) || Util::IsStella(label);
  // The enemy carries its own Difficulty, and that is what DecideAfterAction checks, so this reset
  // does not change how the current round ends.
  pd.SetRouteDifficulty(RouteDifficulty::Normal);
}

std::string BattleSequencer::Caption() const {
  const MstMountainEntity* m = Mountain();
  const std::string name = m != nullptr ? m->GetName() : "";
  const int round = Pd().Round();
  std::string text;
  // Every round has a name, the first one too ("Trailhead"), so the second's "Station 1" reads
  // as the next step and not as the first.
  if (round == 0) {
    text = DB::Text("MountainStart");
  } else if (Pd().DoubleBossPhase == 1) {
    text = DB::Text("MountainTrail");
  } else {
    // The number goes in first, because Get fills it into the station text.
    Msg::Set(0, round);
    text = Msg::Get(DB::Text("MountainStation"));
  }
  return "～ " + name + "\u3000" + text + " ～";
}

void BattleSequencer::EnterTurnStart() {
  FlowPresentation& v = View();
  mUpdateFunc = &BattleSequencer::Update_TurnStart;
  // The context gets the turn number before TurnSteps::TurnStart, so the turn's rules read the
  // current one. The panels follow the rules and show their outcome.
  Ctx().Turn = mTurn;
  v.stage->MountainAnimation("Ready");
  TurnSteps::TurnStart(Ps());
  v.panels->PlayerModifiers();
  v.panels->PlayerGears();
  v.panels->EnemyModifiers();
}

void BattleSequencer::EnterAction() {
  View().panels->PlayerGuard();
  // Without the reset the event bits of the last action would still be set, and Advance would hand
  // out nothing, leaving the mode without an end.
  mTimeline.Reset();
  mUpdateFunc = &BattleSequencer::Update_Action;
}

void BattleSequencer::EnterBranch() {
  View().director->Call(DirectorEvent::Battle_Command_Think);
  mUpdateFunc = &BattleSequencer::Update_Branch;
}

void BattleSequencer::EnterWin() {
  mIsWinCardCanceled = false;
  mUpdateFunc = &BattleSequencer::Update_Win;
  View().director->Call(Ctx().IsFriend() ? DirectorEvent::Battle_WinSolo : DirectorEvent::Battle_Win);
  if (CFriend* f = mFriend.Get()) f->Clear();
  // Cleared here and in the context, so the finished round's turn count does not last through the
  // reward.
  mTurn = 0;
  Ctx().Turn = 0;
}

void BattleSequencer::EnterToEnding() {
  FlowPresentation& v = View();
  v.sound->StopBgm(3.0f);
  v.sound->StopEnv(3.0f);
  Pd().IsAllCleared = true;
  // Rearms the guard that lets Update_Ending request the ending a single time.
  mEndingRequested = false;
  mUpdateFunc = &BattleSequencer::Update_Ending;
  v.stage->SettingsButton(false);
  v.stage->PileMarkers(false);
}

// ---- Timed modes --------------------------------------------------------------------------

void BattleSequencer::Update_Introduction(float) {
  // Time beyond the threshold is not carried over, because SetMode sets the clock back to 0.
  if (mElapsed >= kIntroductionTime) SetMode(ModeType::TurnStart);
}

void BattleSequencer::Update_TurnStart(float) {
  if (mElapsed >= kTurnStartTime) SetMode(ModeType::Command);
}

void BattleSequencer::Update_Action(float) {
  FlowPresentation& v = View();
  const ActionTimeline::Due due = mTimeline.Advance(mElapsed);
  for (int i = 0; i < due.count; ++i) {
    // Advance has already marked every event it returned, so on a long frame that fires all five
    // this is 5 from the first pass on.
    mModeSequence = mTimeline.FiredCount();
    switch (due.events[static_cast<size_t>(i)]) {
      case ActionTimeline::Event::AttackAnim:
        v.stage->MountainAnimation("Attack");
        v.panels->EnemyStartAttack();
        break;
      case ActionTimeline::Event::ClimberMotion: {
        const MstCardEntity* card = Ps().CardRecord(mActionCard);
        const std::string motion = card != nullptr ? card->UseMotionName : "";
        ClimberMove move = ClimberMove::Walk;
        // The first match wins, so a name holding both "Run" and "Dash" runs. A missing card or a
        // name with none of these words walks.
        if (motion.find("Run") != std::string::npos) {
          move = ClimberMove::Run;
        } else if (motion.find("Dash") != std::string::npos) {
          move = ClimberMove::Dash;
        } else if (motion.find("Slow") != std::string::npos) {
          move = ClimberMove::SlowWalk;
        } else if (motion.find("Skip") != std::string::npos) {
          move = ClimberMove::Skip;
          if (mActionCard == Card::Type::Staccato) {
            if (CFriend* f = mFriend.Get()) f->NeedSkip();
            v.stage->CompanionCall("NeedSkip");
          }
        }
        v.stage->MoveClimber(move);
        v.director->Call(DirectorEvent::Battle_Action, mActionCard);
        break;
      }
      case ActionTimeline::Event::Resolve: ResolveAttack(); break;
      case ActionTimeline::Event::WinCamera:
        // Resolve comes earlier in the timeline, so the HP values tested here already include the
        // card's effect.
        if (IsNormalWin()) {
          v.camera->SetWin(true);
          v.camera->SetInterpolation(0.75f);
        }
        break;
      case ActionTimeline::Event::Decide:
        DecideAfterAction();
        return;  // the next mode has begun
    }
  }
}

void BattleSequencer::Update_Ending(float) {
  PublicData& pd = Pd();
  // Runs on every frame of this mode and writes the same value each time.
  pd.MutableSaveData().SetCleardMountain(pd.MountainLabel(), true);
  // The step serves as a once-only flag for the fade. The request below has its own flag, so one
  // long frame can do both.
  if (mModeSequence == 0 && mElapsed >= kEndingFadeAt) {
    View().stage->WhiteFadeOut(2.0f);
    mModeSequence = 1;
  }
  // The ending is asked for once; the scene change follows after this frame.
  if (mElapsed >= kEndingRequestAt && !mEndingRequested) {
    mEndingRequested = true;
    View().stage->Fader("White");
    RequestEnding();
  }
}

// ---- Round rules --------------------------------------------------------------------------

bool BattleSequencer::IsCampRound(int iRound) const { return Util::IsCamp(Mountain(), iRound); }

// Rounds count from 0, so rounds 0 to 8 are normal wins. Round 9 is one only under the double boss
// challenge in phase 0, as a second boss follows. If both sides are at 0 HP it is no win at all.
bool BattleSequencer::IsNormalWin() const {
  if (!mEnemy || mEnemy->HP > 0 || Ps().HP <= 0) return false;
  return Pd().Round() < 9 || (Challenge::EnableDoubleBoss(Ctx()) && Pd().DoubleBossPhase == 0);
}

bool BattleSequencer::IsLastWin() const {
  if (!mEnemy || mEnemy->HP > 0 || Ps().HP <= 0) return false;
  // The exact complement of the round test in IsNormalWin, so a won fight is one or the other and
  // never both; change the two together.
  return Pd().Round() >= 9 && !(Challenge::EnableDoubleBoss(Ctx()) && Pd().DoubleBossPhase == 0);
}

void BattleSequencer::DecideAfterAction() {
  FlowPresentation& v = View();
  PlayerStatus& ps = Ps();
  PublicData& pd = Pd();
  // The stones still in the air land now.
  mStones.LandAll();
  if (IsLastWin()) {
    v.stage->ClimberStop(true);
    if (CFriend* f = mFriend.Get()) f->LastWin();
    v.stage->CompanionCall("LastWin");
  } else {
    v.stage->ClimberStop(false);
  }
  // Tested before the enemy's HP, so an action that brings both to 0 counts as a loss.
  if (ps.HP <= 0) {
    v.stage->SettingsButton(false);
    ps.BuffTemp.Clear();
    ps.BuffRound.Clear();
    Log::Debug("プレイヤー死亡");
    SetMode(ModeType::Lose);
    return;
  }
  if (mEnemy->HP <= 0) {
    v.stage->SettingsButton(false);
    ps.BuffTemp.Clear();
    ps.BuffRound.Clear();
    Log::Debug("敵死亡");
    v.panels->EnemyActive(false);
    v.stage->MountainHidden();
    ps.CollectAll();
    ps.StartRound();
    ps.EndRound();
    v.panels->PlayerGears();
    v.panels->PlayerModifiers();
    if (mEnemy->Difficulty == RouteDifficulty::Hard && !pd.PlayedEncountBgm) {
      // The hard route's encounter music gives way to the round music.
      PlayBGM();
      pd.PlayedEncountBgm = true;
    }
    ps.CallGearEvent(BattleEvent::RoundCleared);
    v.panels->PlayerGears();
    // In round 9 without the double boss this goes to the ending; with it, phase 0 still leads to
    // the ordinary win.
    SetMode(IsLastWin() ? ModeType::ToEnding : ModeType::Win);
    return;
  }
  // With BHP 20, an action that leaves the enemy at 18 opens the branch. One that brings it to 0
  // has returned above as a win and never gets here. The flag is needed because HP may stay below
  // BHP on later turns, which would open the branch again each time.
  if (mEnemy->BHP >= 1 && mEnemy->HP <= mEnemy->BHP && !mRootBranched) {
    mRootBranched = true;
    SetMode(ModeType::Branch);
    return;
  }
  // Counts only when the fight goes on; EnterTurnStart then copies the new number into the
  // context.
  ++mTurn;
  Log::Debug("戦闘を継続");
  SetMode(ModeType::TurnStart);
}

}  // namespace alpenglow
