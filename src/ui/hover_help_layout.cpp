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
  // A gear chosen by keys keeps its place; everything else keeps off what it must not cover.
  if (in.Type != HoverHelpOffsetType::EquipGear) p = KeepClearOf(p, {w, h}, in.KeepClear, in.Screen);
  return p;
}

engine::Vec2 KeepClearOf(engine::Vec2 p, engine::Vec2 size, const std::vector<engine::Rect>& keep, engine::Vec2 screen) {
  constexpr float kGap = 8.0f;
  // How much of the window at `q` lies over what must stay readable.
  const auto covered = [&](engine::Vec2 q) {
    float area = 0.0f;
    for (const engine::Rect& k : keep) {
      if (k.Empty()) continue;
      const engine::Rect over = engine::Rect{q.x, q.y, size.x, size.y}.Intersect(k);
      if (!over.Empty()) area += over.w * over.h;
    }
    return area;
  };
  float best_cover = covered(p);
  if (best_cover <= 0.0f) return p;
  // Each rectangle under the window offers its four sides, in this order of preference; a side
  // that would push the window off screen is pulled back on. A side may land on another
  // rectangle, so the sides of where it landed are tried next (fewest moves first). The first
  // place that covers nothing wins, else the one that covers least.
  const float max_x = std::max(0.0f, screen.x - size.x);
  const float max_y = std::max(0.0f, screen.y - size.y);
  engine::Vec2 best = p;
  std::vector<engine::Vec2> from{p}, next;
  const size_t rounds = std::min<size_t>(keep.size(), 3);
  for (size_t round = 0; round < rounds; ++round) {
    next.clear();
    for (const engine::Vec2 at : from) {
      for (const engine::Rect& k : keep) {
        if (k.Empty() || engine::Rect{at.x, at.y, size.x, size.y}.Intersect(k).Empty()) continue;
        // Beside it, the window starts no higher than its top (level with a window's title,
        // not up by the screen's corner).
        const float level = std::min(std::max(at.y, k.y), max_y);
        const engine::Vec2 sides[] = {
            {at.x, std::clamp(k.y - kGap - size.y, 0.0f, max_y)},   // above
            {at.x, std::clamp(k.y + k.h + kGap, 0.0f, max_y)},      // below
            {std::clamp(k.x - kGap - size.x, 0.0f, max_x), level},  // to its left
            {std::clamp(k.x + k.w + kGap, 0.0f, max_x), level},     // to its right
        };
        for (const engine::Vec2 q : sides) {
          const float c = covered(q);
          if (c <= 0.0f) return q;
          if (c < best_cover) {
            best = q;
            best_cover = c;
          }
          next.push_back(q);
        }
      }
    }
    from.swap(next);
  }
  return best;
}

}  // namespace alpenglow
