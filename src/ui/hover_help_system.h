#pragma once
// The floating help window: up to four main panels in a column and four sub panels beside
// them, placed at the pointer or above a card, closing a moment after the pointer has left.
// One per scene; `Inst()` is the live one.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/keyed_curve.h"
#include "ui/hover_help_content.h"
#include "ui/hover_help_layout.h"

namespace alpenglow {

class HoverHelpSystem : public engine::Component {
 public:
  using OffsetType = HoverHelpOffsetType;

  static HoverHelpSystem* Inst();
  // A root object of the scene being built, drawn above the interface.
  static HoverHelpSystem& Create(engine::World& world);

  void Set(const MstCardEntity& c, engine::GameObject* iOffsetTarget, OffsetType iOffsetType);
  void Set(const MstGearEntity* g);
  // A gear's help over a target (a gear chosen by keys: there is no pointer to follow).
  void Set(const MstGearEntity* g, engine::GameObject* iOffsetTarget, OffsetType iOffsetType);
  void Set(const MstAutoGearEntity* iAG);
  // `iStrength`: what the hazard strikes for, named in the title as under its icon (none: < 0).
  void Set(const MstEnemyAtkEntity& iAtk, int iEx1, int iStrength = -1);
  void Set(const std::string& iTitle, const std::string& iMain, engine::GameObject* iOffsetTarget, OffsetType iOffsetType);
  void Set(HelpTextType iType, engine::GameObject* iOffsetTarget, OffsetType iOffsetType);
  void Add(HelpTextType iType) {
    RefreshCalls();
    content_.Add(iType);
  }
  void AddSub(HelpTextType iType) {
    RefreshCalls();
    content_.AddSub(iType);
  }
  void AutoGearAddHelp(HelpTextType iSubHelp) { content_.AutoGearAddHelp(iSubHelp); }
  void Clear();
  void OnEnter() { content_.OnEnter(); }
  void OnExit() { content_.OnExit(); }
  void OnExitForce() { content_.OnExitForce(); }

  const HoverHelpContent& content() const { return content_; }
  // The window's top-left corner and size in the reference layout (after the last layout).
  engine::Vec2 position() const { return position_; }
  engine::Vec2 TotalSize() const { return columns_.TotalSize; }
  engine::Vec2 ShowOffset{24.0f, 0.0f};
  // A sub panel's opacity over the time since it took its term: it waits a moment, so the eye
  // reads the main panel first, then comes in softly. Held at its last value afterwards.
  engine::KeyedCurve Alpha = engine::KeyedCurve::Smooth({{0.0f, 0.0f}, {0.12f, 0.0f}, {0.3f, 0.75f}, {0.45f, 1.0f}});
  float SubPanelAlpha(float iElapsed) const;
  // What the help must not cover: views add their rectangles each frame in their Update (the
  // battle's hand row, the camp's offers, a choice window); the frame's placement keeps off
  // them and the list starts empty again, so a view that is gone or hidden leaves nothing behind.
  void KeepClear(const engine::Rect& iRect) {
    if (!iRect.Empty()) keep_clear_next_.push_back(iRect);
  }
  // The rectangles the last placement kept off.
  const std::vector<engine::Rect>& keep_clear() const { return keep_clear_; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Target(engine::GameObject* iOffsetTarget, OffsetType iOffsetType);
  // The run's climber and calls, for the call entries a gear's help shows.
  void RefreshCalls();
  void Relayout();
  void Place();

  HoverHelpContent content_;
  HoverHelpColumns columns_;
  std::vector<engine::Vec2> main_sizes_, sub_sizes_;
  unsigned laid_out_revision_ = ~0u;
  engine::Handle<engine::GameObject> target_;
  OffsetType offset_type_ = OffsetType::Mouse;
  engine::Vec2 last_pointer_;
  engine::Vec2 position_;
  std::vector<engine::Rect> keep_clear_, keep_clear_next_;
};

}  // namespace alpenglow
