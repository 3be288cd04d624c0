#pragma once
// The battle scene's driver: one round of a climb is one battle between the climber and the
// mountain. It sets the round up, then runs a mode machine once a frame: an introduction, then
// turns of a turn start, a command phase (any number of items, the companion's call, exactly one
// attack card) and an action (a three-second timeline in which the card meets the hazard), until
// the round's height is used up (a win: the reward, then the next round, a camp or the ending) or
// the climber's life is gone (a loss: the result screen, then the world map). A round may branch
// once per scene into a harder route.
//
// The rules of what a card does live in src/battle; this driver fixes when each is called. Every
// wait compares a mode clock with a fixed threshold, so frames of any length give the same
// battle. The driver skips its frame while a window that binds input is open (Util::IsModal);
// the reward, branch and result windows do not bind, so it keeps polling them.
//
// Players without a pointer (the simulator, tests) act through the same doors as the widgets:
// `DecideHandCard` (a hand card's second tap), `TapFriendPortrait` (the companion's portrait),
// and the windows' own `Choose`; `Choices()` lists what the battle itself offers right now.
#include <memory>
#include <string>
#include <vector>

#include "battle/enemy.h"
#include "battle/shuffle_system.h"
#include "battle/stones.h"
#include "data/climb_enums.h"
#include "data/gear_enums.h"
#include "engine/component.h"
#include "engine/handle.h"
#include "flow/battle/battle_action_timeline.h"
#include "flow/battle/battle_rules_view.h"
#include "flow/companion/friend_portrait.h"

namespace alpenglow {

class PlayerStatus;
class PublicData;
struct ClimbContext;
struct MstCardEntity;
struct FlowPresentation;
class UIWin;
class UIBranch;
class SearchDialog;
class BattleTutorialPage;
class CFriend;
class ResultSequence;

class BattleSequencer : public engine::Component {
 public:
  enum class ModeType {
    None = 0, Introduction = 1, TurnStart = 2, Command = 3, Item = 4, Action = 5, Branch = 6, Win = 7, Lose = 8,
    Camp = 9, ToEnding = 10,
  };
  using BattleEvent = ::alpenglow::BattleEvent;
  using ModeUpdate = void (BattleSequencer::*)(float);

  static constexpr float kIntroductionTime = 1.5f;
  static constexpr float kTurnStartTime = 0.75f;
  static constexpr float kWinNextRoundTime = 0.75f;
  static constexpr float kBucketStepAsideDelay = 1.0f;
  static constexpr int kDeclineStones = 10;
  static constexpr float kEndingFadeAt = 1.0f;
  static constexpr float kEndingRequestAt = 3.0f;
  // The loss animation: turn back, the companion turns back, run back, the companion runs back,
  // then the music fades.
  static constexpr float kLoseTimes[5] = {4.25f, 5.0f, 5.5f, 6.0f, 7.0f};

  // The driver of one battle scene over the run state's climb.
  explicit BattleSequencer(PublicData& iPd);

  static BattleSequencer* Inst();
  static const char* ModeName(ModeType iMode);

  // Modes.
  void SetMode(ModeType iMode);
  ModeType Mode() const { return mMode; }
  float Elapsed() const { return mElapsed; }
  int ModeSequence() const { return mModeSequence; }
  // The settings window's give-up: the climb ends as a lost round (scored, then the world map).
  // Nothing happens once the round is won, lost or at its summit.
  void GiveUp();
  bool CanGiveUp() const;
  // Where the battle stands, as far as the rules can tell ("<round>.<turn>.<mode>.<step>": the
  // step is the action's events fired, or whether the command still waits): a replay gives up at
  // the same point, so the same cards have resolved.
  std::string GiveUpPoint() const;
  int Turn() const { return mTurn; }
  const ActionTimeline& Timeline() const { return mTimeline; }
  bool IsCampRound(int iRound) const;
  bool IsNormalWin() const;
  bool IsLastWin() const;
  // The round's music and environment sound (iFade is not used).
  void PlayBGM(bool iFade = false);
  void Bind() { mIsBind = true; }
  void UnBind() { mIsBind = false; }
  bool IsBind() const { return mIsBind; }
  void DialogSelected(Card::Type iType) { mDialogSelectedCard = iType; }
  void AddStonePool(int iAdd) { mStones.Add(iAdd); }
  int StonePool() const { return mStones.Pool(); }
  ::alpenglow::StonePool& Stones() { return mStones; }
  Enemy* GetEnemy() const { return mEnemy.get(); }
  bool RootBranched() const { return mRootBranched; }
  Gear::Type BranchGear() const { return mBranchGear; }
  bool IsWinCardCanceled() const { return mIsWinCardCanceled; }

  // The hand (the climber's, with its slots): slot i shows CardHand[i]; a slot put away (a
  // used item) is ignored.
  const std::vector<Card::Type>& HandCards() const;
  const std::vector<Condition::Type>& HandSeals() const;
  int ActiveHandNum() const;
  // Shown, not sealed and not a card that cannot be used.
  bool CanUse(int iIndex) const;
  int SealedIndex() const;
  const std::vector<Card::Type>& Held() const;
  // A hand card's second tap. Refused (false) outside the command phase, while a tutorial page,
  // an item or a dialog is in progress, when a card is already decided, and for a slot that
  // cannot be used.
  bool DecideHandCard(int iIndex);
  bool ItemInProgress() const { return mItemInProgress; }
  // The command phase waits for the player: nothing decided, nothing in progress.
  bool WaitingForCommand() const;

  // The companion's call, the action of its armed portrait (the portrait widget keeps its own
  // double tap): only in the command phase, with a call left, while no item, dialog, tutorial
  // page or decided card is in progress. Returns whether it happened.
  bool CallFriend();
  bool CanCallFriend() const;
  // The portrait's double tap for players without the widget: the first tap arms it, a second
  // tap while armed calls once; it disarms 3 seconds after the last tap.
  bool TapFriendPortrait();
  const FriendPortrait& Portrait() const { return mPortrait; }
  CFriend* Friend() const;

  // The windows open now (null when none).
  UIWin* RewardWindow() const;
  // The companion's gift (a gear that offers cards), open beside the battle until answered.
  UIWin* GiftWindow() const;
  UIBranch* BranchWindow() const;
  SearchDialog* Dialog() const;
  BattleTutorialPage* Tutorial() const;
  ResultSequence* ResultScreen() const;

  // Rewards and the branch.
  std::vector<Card::Type> GetWinCards();
  Gear::Type GetBranchGear();
  // The reward window's decline: 10 stones instead of a card.
  void WinCardCancel();

  // "Card:i" (use hand slot i), "Friend" (call the companion) while the command phase waits.
  std::vector<std::string> Choices() const;
  bool Choose(const std::string& iName);

  // One frame of iDelta seconds (the engine's update calls it with the step's length).
  void Step(float iDelta);
  // Seconds in which nothing from outside can reach the battle (no choice is open, no window
  // binds it): its clocks may jump that far at once, and the timed events that fall due fire on
  // the next frame in their order, as after one long frame. 0 when the battle waits for the
  // player or something may change it in the next frame.
  float IdleSeconds() const;
  // Advances the clocks by iSeconds (at most IdleSeconds()).
  void SkipSeconds(float iSeconds);
  // Headless play only (the simulator): a turn start or an action begun in a frame runs through
  // its wait in that same frame, as if the frames between had only passed the time, so a turn
  // takes one frame. The clocks move exactly as the simulator's skip over idle frames moves
  // them; a window the rules open (a deck list, a gift) or a bind stops it there.
  void SetRunThroughWaits(bool iOn) { mRunThroughWaits = iOn; }

  // The debug box (mode, lives, hand), drawn only while the developer list is on (F12).
  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class BattleRulesView;

  PublicData& Pd() const;
  PlayerStatus& Ps() const;
  ClimbContext& Ctx() const;
  FlowPresentation& View() const;
  const MstMountainEntity* Mountain() const;

  // Scene start and mode entries.
  void SetupPlayers();
  void EnterIntroduction();
  void EnterTurnStart();
  void EnterCommand();
  void EnterAction();
  void EnterBranch();
  void EnterWin();
  void EnterLose();
  void EnterToEnding();

  // Mode updates.
  void Update_Introduction(float iDelta);
  void Update_TurnStart(float iDelta);
  void Update_Command(float iDelta);
  void Update_Action(float iDelta);
  void Update_Branch(float iDelta);
  void Update_Win(float iDelta);
  void Update_Lose(float iDelta);
  void Update_Ending(float iDelta);

  // The waits a just-begun turn start or action runs through (SetRunThroughWaits).
  void RunThroughWaits(float iDelta);
  bool NothingOpen() const;
  // The mode's time left before its next timed step, whatever may hold the battle.
  float WaitLeft() const;

  // Card use.
  void Seq_UseItem();
  void ResolveAttack();
  void DecideAfterAction();
  void UpdateGearActivate();
  void DrawHandAll(int iCount);
  void AddHand(Card::Type iCard);
  bool ChangeOneHand(int iIndex);
  void UpdateSeal();
  void UpdateSealAndSafeDraw();
  std::string Caption() const;

  // Companion.
  void DoCallFriend();

  // Run state.
  PublicData* mPd;
  ModeType mMode = ModeType::None;
  float mElapsed = 0.0f;
  int mModeSequence = 0;
  ModeUpdate mUpdateFunc = nullptr;
  int mTurn = 0;
  bool mIsBind = false;
  bool mRunThroughWaits = false;

  // The round.
  std::unique_ptr<Enemy> mEnemy;
  ::alpenglow::StonePool mStones;
  bool mRootBranched = false;
  Gear::Type mBranchGear = Gear::Type::None;
  engine::Handle<UIBranch> mBranch;
  engine::Handle<UIWin> mUIWin;
  engine::Handle<UIWin> mGift;
  bool mIsWinCardCanceled = false;
  engine::Handle<ResultSequence> mResult;
  bool mLoseSteps[5] = {};
  bool mEndingRequested = false;
  bool mBucketTimerSet = false;

  bool mNeedChechGearActivate = false;
  engine::Handle<BattleTutorialPage> _tutorial;

  // The decided card of the action and the item in progress.
  Card::Type mActionCard{};  // None
  ActionTimeline mTimeline;
  bool mItemInProgress = false;
  int mItemStep = 0;
  int mItemSlot = -1;
  Card::Type mItemCard{};  // None
  int mItemSearchDeck = 0;
  int mItemSearchUsed = 0;
  Card::Type mDialogSelectedCard{};  // None
  engine::Handle<SearchDialog> mDialog;

  // The companion.
  FriendPortrait mPortrait;
  engine::Handle<CFriend> mFriend;
  ShuffleSystem mTalkLines;

  BattleRulesView mRulesView;
  bool mStarted = false;
};

}  // namespace alpenglow
