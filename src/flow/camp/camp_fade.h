#pragma once
// The camp's own full-screen cover: it clears when the camp opens and covers the camp again
// when the climber has rested. The cover's opacity runs linearly over FadeTime and then stays
// where it arrived (fully clear or fully covered); it never runs past either end.
namespace alpenglow {

class CampFade {
 public:
  float FadeTime = 1.0f;

  // From covered to clear (iIsFadeIn) or from clear to covered, starting now.
  void Start(bool iIsFadeIn);
  // Advances by iDelta seconds; returns the opacity (0 clear, 1 covered).
  float Step(float iDelta);

  bool IsFading() const { return mIsFading; }
  bool IsFadeIn() const { return mIsFadeIn; }
  float Alpha() const { return mAlpha; }

 private:
  bool mIsFadeIn = true;
  bool mIsFading = false;
  float mFadeElapsed = 0.0f;
  float mAlpha = 1.0f;
};

}  // namespace alpenglow
