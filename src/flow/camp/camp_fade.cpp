#include "flow/camp/camp_fade.h"

#include <algorithm>

namespace alpenglow {

void CampFade::Start(bool iIsFadeIn) {
  mIsFadeIn = iIsFadeIn;
  mIsFading = true;
  mFadeElapsed = 0.0f;
  mAlpha = iIsFadeIn ? 1.0f : 0.0f;
}

float CampFade::Step(float iDelta) {
  if (!mIsFading) return mAlpha;
  mFadeElapsed += iDelta;
  const float t = FadeTime > 0.0f ? std::clamp(mFadeElapsed / FadeTime, 0.0f, 1.0f) : 1.0f;
  mAlpha = mIsFadeIn ? 1.0f - t : t;
  // Arrived: the cover stays fully clear or fully covered instead of running on.
  if (t >= 1.0f) mIsFading = false;
  return mAlpha;
}

}  // namespace alpenglow
