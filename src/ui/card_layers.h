#pragma once
// Draw orders of the roots the widgets make for themselves, placed among the scene's own roots
// (the interface root draws at 1000, the modal root at 50000, the save notice at 60000).
namespace alpenglow::card_layers {

inline constexpr int kFlights = 1500;        // card copies and parry throws without an interface root
inline constexpr int kTutorial = 20000;      // above the interface, below dialogs
inline constexpr int kBalloon = 21000;
inline constexpr int kList = 50000;          // a list window without a modal root
inline constexpr int kHoverHelp = 55000;     // above dialogs and lists, below the save notice

}  // namespace alpenglow::card_layers
