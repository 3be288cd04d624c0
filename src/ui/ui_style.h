#pragma once
// Shared looks of the interface: colours and sizes of panels, buttons and texts.
#include "engine/color.h"

namespace alpenglow::ui_style {

inline constexpr engine::Color kPanel{250, 246, 238, 255};
inline constexpr engine::Color kPanelEdge{64, 52, 72, 255};
inline constexpr engine::Color kInk{40, 36, 48, 255};
inline constexpr engine::Color kButton{46, 84, 128, 255};
inline constexpr engine::Color kButtonHover{66, 112, 164, 255};
inline constexpr engine::Color kButtonPressed{32, 62, 98, 255};
inline constexpr engine::Color kButtonText{250, 250, 250, 255};
inline constexpr engine::Color kBackdrop{12, 10, 20, 150};
inline constexpr engine::Color kAccent{236, 112, 99, 255};  // the pink of the last light on the peaks
inline constexpr engine::Color kGold{255, 214, 120, 255};  // what the next press will do
// The climbers' own colours where the interface marks them: his blue jacket of the high
// mountains, her green one.
inline constexpr engine::Color kClimberColour{92, 150, 226, 255};
inline constexpr engine::Color kCompanionColour{96, 190, 130, 255};

inline constexpr int kTitleSize = 44;
inline constexpr int kButtonTextSize = 40;
inline constexpr int kBodySize = 34;

}  // namespace alpenglow::ui_style
