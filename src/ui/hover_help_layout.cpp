#include "ui/hover_help_layout.h"

#include <algorithm>

namespace alpenglow {

engine::Vec2 HoverHelpPanelSize(engine::Vec2 title, engine::Vec2 text, const HoverHelpPanelMetrics& m) {
  return {m.BaseSize.x + std::max(title.x, text.x), m.BaseSize.y + title.y + text.y + m.OffsetTitleToMain};
}

float HoverHelpTextOffsetY(engine::Vec2 title, const HoverHelpPanelMetrics& m) { return title.y + m.OffsetTitleToMain; }

HoverHelpColumns HoverHelpLayout(const std::vector<engine::Vec2>& mainSizes, const std::vector<engine::Vec2>& subSizes) {
  HoverHelpColumns c;
  float main_w = 0.0f, main_h = 0.0f, sub_w = 0.0f, sub_h = 0.0f;
  for (engine::Vec2 s : mainSizes) {
    c.MainPos.push_back({0.0f, main_h});
    main_h += s.y;
    main_w = std::max(main_w, s.x);
  }
  for (engine::Vec2 s : subSizes) {
    c.SubPos.push_back({main_w, sub_h});
    sub_h += s.y;
    sub_w = std::max(sub_w, s.x);
  }
  c.TotalSize = {main_w + sub_w, std::max(main_h, sub_h)};
  return c;
}

engine::Vec2 HoverHelpPlace(const HoverHelpPlacementInput& in) {
  const float s = in.Scale;
  const float w = in.TotalSize.x * s;
  const float h = in.TotalSize.y * s;
  engine::Vec2 p = in.Current;
  switch (in.Type) {
    case HoverHelpOffsetType::Mouse:
    case HoverHelpOffsetType::Card_Other:
      p = {in.Pointer.x + in.ShowOffset.x * s, in.Pointer.y};
      break;
    case HoverHelpOffsetType::Card_Use:
    case HoverHelpOffsetType::Challenge:
      if (!in.HasTarget) {
        // No card to sit on: the top-right corner, fully on screen.
        p = {in.Screen.x - w, 0.0f};
        break;
      }
      p = {in.Target.x - s * in.ShowOffset.x * 0.333f, in.Target.y - h};
      break;
    case HoverHelpOffsetType::EquipGear:
      break;
  }
  p.x = std::clamp(p.x, 0.0f, std::max(0.0f, in.Screen.x - w));
  p.y = std::clamp(p.y, 0.0f, std::max(0.0f, in.Screen.y - h));
  if (in.Type == HoverHelpOffsetType::Mouse || in.Type == HoverHelpOffsetType::Card_Other) {
    p = KeepClearOf(p, {w, h}, in.KeepClear, in.Screen);
  }
  return p;
}

engine::Vec2 KeepClearOf(engine::Vec2 p, engine::Vec2 size, const std::vector<engine::Rect>& keep, engine::Vec2 screen) {
  constexpr float kGap = 8.0f;
  for (const engine::Rect& k : keep) {
    const engine::Rect win{p.x, p.y, size.x, size.y};
    if (k.Empty() || win.Intersect(k).Empty()) continue;
    if (k.y - kGap - size.y >= 0.0f) {
      p.y = k.y - kGap - size.y;
    } else if (k.y + k.h + kGap + size.y <= screen.y) {
      p.y = k.y + k.h + kGap;
    } else if (k.x - kGap - size.x >= 0.0f) {
      p.x = k.x - kGap - size.x;
    } else if (k.x + k.w + kGap + size.x <= screen.x) {
      p.x = k.x + k.w + kGap;
    }
  }
  return p;
}

}  // namespace alpenglow
