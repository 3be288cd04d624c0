/*
 * Draws a person with filled shapes and lines on a renderer, from joint angles, a set of clothes
 * and a screen placement. The two look builders fill in colours and flags, and the painter turns
 * angles into joint points by walking outward from the feet: hip, neck, shoulder, head, then
 * limbs. Nothing is kept between calls, so the picture depends on the arguments and the shake
 * factor. Parts are painted from the far side to the near side, and that order alone decides what
 * covers what.
 */
#include "presentation/figure_painter.h"

#include <cmath>
#include <numbers>

#include "engine/renderer.h"
#include "presentation/paint_util.h"
#include "presentation/stage_quality.h"

namespace alpenglow::presentation {

using engine::Color;
using engine::Vec2;

// Summer is the struct's default look, so only winter overrides colours; skin, hair and boots keep
// their defaults in both seasons.
FigureLook FigureLook::Climber(bool winter) {
  FigureLook l;
  if (winter) {
    l.jacket = {40, 96, 186, 255};
    l.jacket_shade = {28, 66, 140, 255};
    l.pants = {40, 40, 52, 255};
    l.hat = {230, 60, 60, 255};
    l.pack = {90, 90, 100, 255};
    l.hood = true;
    l.goggles = true;
    l.build = 1.15f;
  }
  l.poles = true;
  return l;
}

// The height of 1.0 stands a little below the default 1.1 that the climber keeps, and poles stay
// off.
FigureLook FigureLook::Companion(bool winter) {
  FigureLook l;
  l.jacket = winter ? Color{236, 132, 170, 255} : Color{70, 160, 110, 255};
  l.jacket_shade = winter ? Color{190, 96, 130, 255} : Color{46, 120, 80, 255};
  l.pants = {90, 74, 60, 255};
  l.hair = {120, 70, 40, 255};
  l.hat = winter ? Color{250, 250, 250, 255} : Color{250, 236, 200, 255};
  l.pack = {200, 90, 60, 255};
  l.ponytail = true;
  l.scarf = winter;
  l.hood = false;
  l.height = 1.0f;
  l.build = winter ? 1.1f : 0.95f;
  return l;
}

namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

// A direction at `deg` from straight down, positive toward the facing side (screen y down).
Vec2 Down(float deg, float facing) { return {std::sin(deg * kDeg) * facing, std::cos(deg * kDeg)}; }
// A direction at `deg` from straight up, positive toward the facing side.
Vec2 Up(float deg, float facing) { return {std::sin(deg * kDeg) * facing, -std::cos(deg * kDeg)}; }

}  // namespace

// Lengths are fractions of the body height u, so a figure scales as a whole: height 1.1 at 150
// pixels per unit gives u = 165. Of the pose, squash and glow are not read here.
void PaintFigure(engine::Renderer& r, const FigureLook& look, const Pose& pose, const FigurePlacement& at) {
  float u = look.height * at.pixels_per_unit;  // one body height in pixels
  float f = at.facing;
  float a = at.alpha * pose.fade;
  auto C = [&](Color c) { return WithAlpha(Lit(c, at.light), a); };
  float w = u * 0.085f * look.build;  // limb width

  Vec2 feet = at.feet + Vec2{pose.shake * ShakeFactor() * u, 0.0f};
  float thigh = 0.25f * u, shin = 0.25f * u, torso = 0.31f * u, upper = 0.18f * u, fore = 0.17f * u;
  // Hip height follows the knees so bent legs lower the body.
  float legReach = thigh * std::cos(pose.leg_front * kDeg) + shin * std::cos((pose.leg_front - pose.knee_front) * kDeg);
  float legReachB = thigh * std::cos(pose.leg_back * kDeg) + shin * std::cos((pose.leg_back - pose.knee_back) * kDeg);
  // The longer reach sets the hip height, so with no bob that leg ends at the feet line and the
  // other one hangs above it. The smaller reach would push a foot below the ground.
  Vec2 hip = feet + Vec2{0.0f, -std::max(legReach, legReachB) - pose.bob * u};
  Vec2 neck = hip + Up(pose.lean, f) * torso;
  Vec2 shoulder = hip + Up(pose.lean, f) * (torso * 0.86f);
  Vec2 headC = neck + Up(pose.lean + pose.head, f) * (0.11f * u);

  // The knee is subtracted so that the shin folds backward, while the arm below adds its elbow so
  // that the forearm folds forward.
  auto leg = [&](float hipDeg, float knee, Color pants, Color boot) {
    Vec2 k = hip + Down(hipDeg, f) * thigh;
    Vec2 ft = k + Down(hipDeg - knee, f) * shin;
    Limb(r, hip, k, w * 1.15f, C(pants));
    Limb(r, k, ft, w, C(pants));
    FillEllipse(r, ft + Vec2{f * w * 0.45f, 0.0f}, w * 0.85f, w * 0.5f, C(boot));
  };
  auto arm = [&](float deg, float elbow, Color sleeve, bool front) {
    Vec2 e = shoulder + Down(deg, f) * upper;
    Vec2 h = e + Down(deg + elbow, f) * fore;
    Limb(r, shoulder, e, w, C(sleeve));
    Limb(r, e, h, w * 0.9f, C(sleeve));
    r.FillCircle(h, w * 0.55f, C(look.hood ? Color{60, 60, 70, 255} : look.skin));
    if (front && look.poles) {
      // The pole hangs from the hand at a fixed slant, whatever the arm's angle; its grip starts
      // slightly above the hand.
      Vec2 tip = h + Vec2{f * 0.06f * u, 0.42f * u};
      r.DrawLine(h + Vec2{0.0f, -0.05f * u}, tip, C({150, 150, 160, 255}), std::max(1.5f, w * 0.22f));
    }
  };

  Color shade = look.jacket_shade;
  Color pantsShade = Mix(look.pants, {0, 0, 0, 255}, 0.25f);
  // Far side first.
  arm(pose.arm_back, pose.elbow_back, shade, false);
  leg(pose.leg_back, pose.knee_back, pantsShade, Mix(look.boots, {0, 0, 0, 255}, 0.2f));

  // Backpack behind the torso.
  Vec2 packC = Lerp(hip, neck, 0.55f) + Up(pose.lean - 90.0f, f) * (0.13f * u);
  FillEllipse(r, packC, 0.1f * u * look.build, 0.16f * u, C(look.pack), pose.lean * f);
  r.FillCircle(packC + Up(pose.lean, f) * (0.14f * u), 0.05f * u, C(Mix(look.pack, {255, 255, 255, 255}, 0.2f)));

  // Torso.
  Vec2 mid = Lerp(hip, neck, 0.5f);
  FillEllipse(r, mid, 0.11f * u * look.build, 0.19f * u, C(look.jacket), pose.lean * f);
  FillEllipse(r, Lerp(hip, neck, 0.12f), 0.1f * u * look.build, 0.06f * u, C(look.pants), pose.lean * f);
  if (look.scarf) Limb(r, neck + Vec2{-f * 0.04f * u, 0.02f * u}, neck + Vec2{f * 0.04f * u, 0.02f * u}, w * 0.9f, C({220, 60, 70, 255}));

  leg(pose.leg_front, pose.knee_front, look.pants, look.boots);

  // Head.
  float hr = 0.095f * u;
  if (look.ponytail) Limb(r, headC + Vec2{-f * hr * 0.8f, -hr * 0.2f}, headC + Vec2{-f * hr * 1.7f, hr * 0.6f}, hr * 0.55f, C(look.hair));
  if (look.hood) r.FillCircle(headC, hr * 1.35f, C({236, 230, 214, 255}));  // fur rim
  r.FillCircle(headC, hr, C(look.skin));
  // Hair, cap or hood over the back of the head.
  FillEllipse(r, headC + Vec2{-f * hr * 0.25f, -hr * 0.45f}, hr * 1.02f, hr * 0.62f, C(look.hood ? look.jacket : look.hat),
              -pose.head * f * 0.5f);
  // A hood has no brim, so the peak over the face belongs to the cap only.
  if (!look.hood) FillEllipse(r, headC + Vec2{f * hr * 0.7f, -hr * 0.3f}, hr * 0.55f, hr * 0.18f, C(look.hat));
  if (look.goggles) {
    Limb(r, headC + Vec2{-f * hr * 0.1f, -hr * 0.15f}, headC + Vec2{f * hr * 0.85f, -hr * 0.15f}, hr * 0.42f, C({40, 40, 50, 255}));
    r.FillCircle(headC + Vec2{f * hr * 0.6f, -hr * 0.15f}, hr * 0.2f, C({250, 170, 60, 255}));
  } else {
    // The one-pixel minimum keeps the eye and cheek visible on very small figures.
    r.FillCircle(headC + Vec2{f * hr * 0.5f, -hr * 0.05f}, std::max(1.0f, hr * 0.11f), C({40, 30, 30, 255}));
    r.FillCircle(headC + Vec2{f * hr * 0.55f, hr * 0.35f}, std::max(1.0f, hr * 0.16f), C({240, 150, 140, 255}));
  }

  // The near arm comes last so that its sleeve and pole pass in front of the torso and head.
  arm(pose.arm_front, pose.elbow_front, look.jacket, true);
}

}  // namespace alpenglow::presentation
