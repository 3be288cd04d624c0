#pragma once
// What the hover help shows and for how long, without the screen: four main panels, four sub
// panels, and the held-open / closing lifetime.
#include <array>
#include <string>
#include <vector>

#include "data/help_enums.h"


namespace alpenglow {

struct MstCardEntity;
struct MstGearEntity;
struct MstAutoGearEntity;
struct MstEnemyAtkEntity;

struct HoverHelpPanel {
  std::string Title;  // rich text; empty = the panel is free
  std::string Info;   // rich text
  HelpTextType Type = HelpTextType::None;
  float Elapsed = 0.0f;  // restarts when the panel shows a new term (sub panels fade in again)
  bool IsFree() const { return Title.empty(); }
  void Clear() {
    Title.clear();
    Info.clear();
  }
  // The texts coloured for the help window.
  void Set(const std::string& iTitle, const std::string& iInfo);
  // A term's name and info from the help table; nothing for None.
  void Set(HelpTextType iType);
};

// What the companion call's help entries show: whose call it is and the calls of this round.
// Gears that add calls show the entry as a sub panel, so it is filled wherever it appears.
struct CompanionCalls {
  bool FriendClimber = false;
  int Max = 1;
  int Left = 1;
};

class HoverHelpContent {
 public:
  static constexpr int kHelpMax = 4;
  static constexpr float kHoldSeconds = 10.0f;
  static constexpr float kExitSeconds = 1.0f;

  void Clear();
  // The first free main panel takes the term, free sub panels its sub helps.
  void Add(HelpTextType iType);
  void AddSub(HelpTextType iType);
  void AutoGearAddHelp(HelpTextType iSubHelp) {
    AddSub(iSubHelp);
    Add(HelpTextType::AutoGear);
  }

  void SetCard(const MstCardEntity& iCard);
  void SetGear(const MstGearEntity* iGear);  // nothing shown for none or type 0, but held open
  void SetAutoGear(const MstAutoGearEntity* iAutoGear);
  void SetHazard(const MstEnemyAtkEntity& iAtk, int iEx1, int iStrength = -1);
  void SetText(const std::string& iTitle, const std::string& iMain);
  void SetType(HelpTextType iType);
  // Several pairs at once; lists of different length log "Title != Info" and show nothing.
  void SetTexts(const std::vector<std::string>& iTitles, const std::vector<std::string>& iInfos);

  // The values the call entries are filled with from now on (the run's climber, refreshed by the
  // window before each help it shows).
  void SetCompanionCalls(const CompanionCalls& iCalls) { calls_ = iCalls; }

  void OnEnter();
  void OnExit();
  void OnExitForce();
  // One frame: clocks of the panels, the lifetime; clears when it runs out.
  void Tick(float dt);

  const std::array<HoverHelpPanel, kHelpMax>& Main() const { return main_; }
  const std::array<HoverHelpPanel, kHelpMax>& Sub() const { return sub_; }
  int UsedMain() const;
  int UsedSub() const;
  bool Visible() const { return !main_[0].IsFree(); }
  bool HeldOpen() const { return on_enter_; }
  float Lifetime() const { return lifetime_; }
  // Changes with every change of the texts (for caching the layout).
  unsigned Revision() const { return revision_; }

 private:
  void Hold();
  HoverHelpPanel* FreeMain();
  HoverHelpPanel* FreeSub();
  // A panel saying what the companion's star in the picture's corner means.
  void AddCompanionMark(const std::string& iTextKey);
  // A term into a panel; a call entry becomes the climber's own, with its numbers filled.
  void Fill(HoverHelpPanel& iPanel, HelpTextType iType) const;

  std::array<HoverHelpPanel, kHelpMax> main_;
  std::array<HoverHelpPanel, kHelpMax> sub_;
  const MstCardEntity* shown_card_ = nullptr;  // a hovered card asks every frame: kept as it is
  CompanionCalls calls_;
  float lifetime_ = 0.0f;
  bool on_enter_ = false;
  unsigned revision_ = 0;
};

}  // namespace alpenglow
