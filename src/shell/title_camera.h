#pragma once
// The title's camera: a few fixed moves over the picture behind the title. The intro starts
// close on the climber (or, once the main summit is behind them, on the flag at the top of the
// great peak) and pulls back to the whole range; the start move pushes in toward the peak as the
// climber sets off. A shot is a point of the 1920x1080 picture that stands at the screen's centre
// and a zoom; the picture's layers follow it by their depth (far ones move less).
#include "engine/geometry.h"
#include "engine/reference_screen.h"

namespace alpenglow {

struct TitleShot {
  engine::Vec2 Focus = engine::kReferenceCentre;
  float Zoom = 1.0f;
  bool operator==(const TitleShot&) const = default;
};

class TitleCameraAnime {
 public:
  enum class Clip { None, Intro, IntroCleared, StartCamera };

  void Play(Clip iClip);
  void Tick(float dt);
  // To the end of the clip playing now (its last shot).
  void JumpToEnd();

  Clip clip() const { return clip_; }
  float time() const { return time_; }
  bool playing() const { return clip_ != Clip::None && time_ < Length(clip_); }
  static float Length(Clip iClip);
  // The shot now; the whole picture when nothing was played.
  TitleShot Shot() const;
  // The shot of a layer at `depth` (0 the sky, which never moves, 1 the near slope), kept inside
  // the picture so no edge of a layer shows.
  static TitleShot LayerShot(const TitleShot& iShot, float iDepth);
  // Where a picture point lands on screen, and how a length scales, through a layer's shot.
  static engine::Vec2 ToScreen(const TitleShot& iLayer, engine::Vec2 p);

 private:
  Clip clip_ = Clip::None;
  float time_ = 0.0f;
};

}  // namespace alpenglow
