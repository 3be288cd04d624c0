#pragma once
// Sizes and placement of the hover help window, in the 1920x1080 reference layout (y down).
// The window's anchor is its top-left corner.
#include <vector>

#include "engine/geometry.h"
#include "engine/reference_screen.h"

namespace alpenglow {

enum class HoverHelpOffsetType : int32_t { Mouse = 0, Card_Use = 1, Card_Other = 2, EquipGear = 3, Challenge = 4 };

struct HoverHelpPanelMetrics {
  engine::Vec2 BaseSize{40.0f, 30.0f};
  float OffsetTitleToMain = 12.0f;
};

// A panel's size from its title's and text's preferred sizes.
engine::Vec2 HoverHelpPanelSize(engine::Vec2 title, engine::Vec2 text, const HoverHelpPanelMetrics& m = {});
// Where the main text sits below the panel's top-left corner.
float HoverHelpTextOffsetY(engine::Vec2 title, const HoverHelpPanelMetrics& m = {});

struct HoverHelpColumns {
  std::vector<engine::Vec2> MainPos;  // top-left of each used main panel, relative to the window
  std::vector<engine::Vec2> SubPos;
  engine::Vec2 TotalSize;
};

// Main panels top-down at x 0, sub panels top-down at the widest main panel's width.
HoverHelpColumns HoverHelpLayout(const std::vector<engine::Vec2>& mainSizes, const std::vector<engine::Vec2>& subSizes);

struct HoverHelpPlacementInput {
  HoverHelpOffsetType Type = HoverHelpOffsetType::Mouse;
  engine::Vec2 Pointer;
  bool HasTarget = false;        // a target whose parent is active
  engine::Rect Target;           // the target's rectangle
  engine::Vec2 TotalSize;
  engine::Vec2 ShowOffset{24.0f, 0.0f};
  float Scale = 1.0f;            // the layout is already in reference units
  engine::Vec2 Screen = engine::kReferenceSize;
  engine::Vec2 Current;          // where the window is now (EquipGear keeps it)
  // What the help must leave readable (the hand row, the camp's offers, a choice window): the
  // window moves above it, or below or beside it when there is no room above.
  std::vector<engine::Rect> KeepClear;
};

// The window's top-left corner, kept on screen.
engine::Vec2 HoverHelpPlace(const HoverHelpPlacementInput& in);
// A window at `p` of `size` moved off the rectangles of `keep` it overlaps: above one, else below
// it, else to its left, else to its right, wherever it then covers none of them; when no side is
// free, the side that covers least.
engine::Vec2 KeepClearOf(engine::Vec2 p, engine::Vec2 size, const std::vector<engine::Rect>& keep, engine::Vec2 screen);

}  // namespace alpenglow
