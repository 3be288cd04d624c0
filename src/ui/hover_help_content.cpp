/*
 * Fills the hover help's panels from terms, cards, gears, hazards or plain texts, and decides when
 * they are emptied. A setter that accepts its input first clears the old panels and holds the help
 * open, then fills free panels from the front. Once the pointer leaves, Tick() runs the lifetime
 * down and clears the panels. A panel is free when its title is empty, and the revision counter
 * tells readers that the texts changed.
 */
#include "ui/hover_help_content.h"

#include "core/log.h"
#include "data/db.h"
#include "data/gear_enums.h"
#include "data/help_enums.h"
#include "data/help_values.h"
#include "data/msg.h"
#include "data/records.h"
#include "ui/c_font_color.h"
#include "ui/card_info.h"
#include "ui/pictures.h"

namespace alpenglow {

void HoverHelpPanel::Set(const std::string& iTitle, const std::string& iInfo) {
  Title = CFontColor::ColoredString(CFontColor::Type::HelpTitle, iTitle, true);
  Info = CFontColor::ColoredString(CFontColor::Type::HelpMain, iInfo, true);
}

void HoverHelpPanel::Set(HelpTextType iType) {
  if (iType == HelpTextType::None) return;
  // Compared before Type is overwritten below. Clear() leaves Type alone, so the same term coming
  // back to this panel does not restart its clock.
  if (iType != Type) Elapsed = 0.0f;
  const MstHelpEntity* h = DB::Help(iType);
  Set(h != nullptr ? h->GetName() : std::string(), h != nullptr ? h->GetInfo() : std::string());
  Type = iType;
}

void HoverHelpContent::Clear() {
  shown_card_ = nullptr;
  for (auto& p : main_) p.Clear();
  for (auto& p : sub_) p.Clear();
  ++revision_;
}

void HoverHelpContent::Hold() {
  on_enter_ = true;
  lifetime_ = kHoldSeconds;
}

HoverHelpPanel* HoverHelpContent::FreeMain() {
  for (auto& p : main_) {
    if (p.IsFree()) return &p;
  }
  return nullptr;
}

HoverHelpPanel* HoverHelpContent::FreeSub() {
  for (auto& p : sub_) {
    if (p.IsFree()) return &p;
  }
  return nullptr;
}

int HoverHelpContent::UsedMain() const {
  int n = 0;
  for (const auto& p : main_) n += p.IsFree() ? 0 : 1;
  return n;
}

int HoverHelpContent::UsedSub() const {
  int n = 0;
  for (const auto& p : sub_) n += p.IsFree() ? 0 : 1;
  return n;
}

// A call entry is replaced by the one that fits the climber and the calls left, and the panel
// remembers that one. Comparing with the asked type instead could restart the clock although the
// same entry is shown.
void HoverHelpContent::Fill(HoverHelpPanel& iPanel, HelpTextType iType) const {
  if (!IsCompanionCallHelp(iType)) {
    iPanel.Set(iType);
    return;
  }
  const HelpTextType own = CompanionCallHelp(calls_.FriendClimber, calls_.Max, calls_.Left);
  if (own != iPanel.Type) iPanel.Elapsed = 0.0f;
  const MstHelpEntity* h = DB::Help(own);
  // Both numbers must be in place before the Msg::Get calls below fill them into the name and
  // info.
  Msg::Set(0, calls_.Max);
  Msg::Set(1, calls_.Left);
  iPanel.Set(h != nullptr ? Msg::Get(h->GetName()) : std::string(), h != nullptr ? Msg::Get(h->GetInfo()) : std::string());
  iPanel.Type = own;
}

void HoverHelpContent::AddSub(HelpTextType iType) {
  if (iType == HelpTextType::None) return;
  // With all four sub panels taken the term is dropped and the revision stays as it is.
  if (HoverHelpPanel* p = FreeSub()) {
    Fill(*p, iType);
    ++revision_;
  }
}

void HoverHelpContent::Add(HelpTextType iType) {
  if (iType == HelpTextType::None) return;
  HoverHelpPanel* p = FreeMain();
  // Leaving here also skips the sub helps, so none appear for a term that found no main panel. Sub
  // helps go one level deep: AddSub() does not follow their own.
  if (p == nullptr) return;
  Fill(*p, iType);
  ++revision_;
  if (const MstHelpEntity* h = DB::Help(iType)) {
    AddSub(h->SubHelp);
    AddSub(h->SubHelp2);
  }
}

void HoverHelpContent::SetCard(const MstCardEntity& iCard) {
  // The same card asked for again only renews the hold; rebuilding it every frame would change the
  // revision each time. The check for no terms covers a card that shows nothing and so is never
  // visible.
  if (shown_card_ == &iCard && (Visible() || CardHelpTerms(iCard).empty())) {
    Hold();
    return;
  }
  Clear();
  Hold();
  // Set after Clear(), which resets it to null.
  shown_card_ = &iCard;
  for (const CardHelpTerm& t : CardHelpTerms(iCard)) {
    if (t.SubFirst != HelpTextType::None) {
      AutoGearAddHelp(t.SubFirst);
    } else {
      Add(t.Term);
    }
  }
  // Added last, so the terms come first; a card whose terms fill all four main panels shows no
  // mark.
  if (CardPictureKey(iCard.Type).Companion) AddCompanionMark("CompanionMark_Card");
}

void HoverHelpContent::AddCompanionMark(const std::string& iTextKey) {
  // The star in the picture's corner says whose version this is; the help says so too.
  HoverHelpPanel* p = FreeMain();
  if (p == nullptr) return;
  p->Set(DB::Text("CompanionMark_Title"), DB::Text(iTextKey));
  p->Type = HelpTextType::None;
  ++revision_;
}

void HoverHelpContent::SetGear(const MstGearEntity* iGear) {
  Clear();
  Hold();
  if (iGear == nullptr || iGear->Type == Gear::Type::None) return;
  main_[0].Set(iGear->GetName(), iGear->GetInfo());
  // None makes any term that later lands in this panel count as new, so its clock restarts.
  main_[0].Type = HelpTextType::None;
  AddSub(iGear->SubHelp);
  AddSub(iGear->SubHelp2);
  if (GearPictureKey(iGear->Type).Companion) AddCompanionMark("CompanionMark_Gear");
}

void HoverHelpContent::SetAutoGear(const MstAutoGearEntity* iAutoGear) {
  Clear();
  Hold();
  if (iAutoGear == nullptr || iAutoGear->Type == AutoGearType::None) return;
  main_[0].Set(iAutoGear->GetName(), iAutoGear->GetInfo());
  AddSub(iAutoGear->SubHelp);
}

void HoverHelpContent::SetHazard(const MstEnemyAtkEntity& iAtk, int iEx1, int iStrength) {
  Clear();
  Hold();
  // The title names the strength, the number under the icon; the intensity ("you get {0}
  // [Heat]") is in the text that says what it does. Two bare numbers read as one contradicting
  // the other.
  std::string title = iAtk.GetName();
  // A strength of 0 is still shown; the default of -1 leaves the plain name as the title.
  if (iStrength >= 0) {
    Msg::Set(0, title);
    Msg::Set(1, iStrength);
    title = Msg::Get(DB::Text("HazardStrength"));
  }
  // Slot 0 held the title until now, so the title has to be composed before this line reuses the
  // slot for the intensity.
  Msg::Set(0, iEx1);
  main_[0].Set(title, Msg::Get(iAtk.GetInfo()));
  AddSub(iAtk.SubHelp);
}

void HoverHelpContent::SetText(const std::string& iTitle, const std::string& iMain) {
  // Returns before Clear(), so an empty title leaves the current help standing.
  if (iTitle.empty()) return;
  Clear();
  Hold();
  main_[0].Set(iTitle, iMain);
}

void HoverHelpContent::SetType(HelpTextType iType) {
  if (iType == HelpTextType::None) return;
  Clear();
  Hold();
  Add(iType);
}

void HoverHelpContent::SetTexts(const std::vector<std::string>& iTitles, const std::vector<std::string>& iInfos) {
  if (iTitles.size() != iInfos.size()) {
    Log::Error("Title != Info");
    return;
  }
  Clear();
  Hold();
  for (size_t i = 0; i < iTitles.size(); ++i) main_[0].Set(iTitles[i], iInfos[i]);
}

void HoverHelpContent::OnEnter() { Hold(); }

void HoverHelpContent::OnExit() {
  on_enter_ = false;
  lifetime_ = kExitSeconds;
}

// The panels go at the next Tick(), not inside this call.
void HoverHelpContent::OnExitForce() {
  on_enter_ = false;
  lifetime_ = 0.0f;
}

void HoverHelpContent::Tick(float dt) {
  for (auto& p : sub_) p.Elapsed += dt;
  for (auto& p : main_) p.Elapsed += dt;
  if (on_enter_) return;
  lifetime_ -= dt;
  // The first main panel stands for all of them. Without this check an empty help would be
  // cleared, and its revision changed, on every frame after the lifetime ran out.
  if (lifetime_ <= 0.0f && !main_[0].IsFree()) Clear();
}

}  // namespace alpenglow
