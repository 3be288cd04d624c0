/*
 * Draws a machine from simple filled shapes, with no state kept between frames: the motion comes
 * from the pose's phase and run weight. AutoGearLookFor picks body, limbs, crest and colours by
 * model name, and PaintAutoGear sets up a frame around the body's centre, tints the colours once
 * and paints from back to front. Shapes that differ between front and back go through Frame::P,
 * which mirrors them by facing; symmetrical ones are placed straight from the origin, where screen
 * y grows downward.
 */
#include "presentation/auto_gear_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/renderer.h"
#include "presentation/paint_util.h"

namespace alpenglow::presentation {

using engine::Color;
using engine::Vec2;

// Named, not anonymous: unity batches put other painters' helpers beside these.
namespace auto_gear_paint {

constexpr float kPi = std::numbers::pi_v<float>;

struct NamedLook {
  const char* prefab;
  AutoGearLook look;
};

// One entry per model name of the auto gear table.
const NamedLook kLooks[] = {
    {"AG_Walker", {AutoGearBody::Box, AutoGearLimbs::Legs, AutoGearCrest::Shield, {104, 138, 186, 255}, {246, 214, 102, 255}, true}},
    {"AG_Roader", {AutoGearBody::Cart, AutoGearLimbs::Wheels, AutoGearCrest::Shield, {214, 132, 70, 255}, {250, 236, 200, 255}, true}},
    {"AG_Floater", {AutoGearBody::Dome, AutoGearLimbs::Propeller, AutoGearCrest::Star, {132, 204, 222, 255}, {255, 250, 236, 255}, true}},
    {"AG_Balbum", {AutoGearBody::Book, AutoGearLimbs::Wings, AutoGearCrest::Counter, {150, 112, 178, 255}, {252, 230, 160, 255}, true}},
    {"AG_Cheerer", {AutoGearBody::Box, AutoGearLimbs::Legs, AutoGearCrest::Flag, {206, 84, 78, 255}, {255, 236, 120, 255}, true}},
    {"AG_Generator", {AutoGearBody::Drum, AutoGearLimbs::Treads, AutoGearCrest::Bolt, {92, 160, 110, 255}, {255, 226, 80, 255}, true}},
    {"AG_Charm", {AutoGearBody::Amulet, AutoGearLimbs::Ribbon, AutoGearCrest::Heart, {236, 150, 176, 255}, {255, 246, 250, 255}, true}},
    {"AG_Turbine", {AutoGearBody::Drum, AutoGearLimbs::Legs, AutoGearCrest::Rotor, {150, 160, 172, 255}, {120, 210, 240, 255}, true}},
    {"AG_Charger", {AutoGearBody::Box, AutoGearLimbs::Treads, AutoGearCrest::Plug, {214, 178, 74, 255}, {90, 70, 50, 255}, true}},
};

// Everything in one machine's own frame: x toward its facing, y up, in pixels of one unit
// (the machine's height), around the body's centre.
struct Frame {
  // The body's centre on the screen, not the ground point. With u = 60 and facing -1, P(0.2, 0.1)
  // lies 12 pixels left of it and 6 above.
  Vec2 origin;
  float u = 60.0f;
  float facing = 1.0f;
  Vec2 P(float x, float y) const { return {origin.x + x * u * facing, origin.y - y * u}; }
  float L(float v) const { return v * u; }
};

// Ten points 36 degrees apart alternate between the full radius and 0.45 of it. The first angle is
// -90 degrees, which points up on the screen because y grows downward.
void Star(engine::Renderer& r, Vec2 c, float rad, Color col) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    float a = -kPi / 2.0f + static_cast<float>(i) * kPi / 5.0f;
    float k = i % 2 == 0 ? rad : rad * 0.45f;
    pts.push_back({c.x + std::cos(a) * k, c.y + std::sin(a) * k});
  }
  // A fan from the centre keeps the concave outline right.
  for (int i = 0; i < 10; ++i) r.FillTriangle(c, pts[static_cast<size_t>(i)], pts[static_cast<size_t>((i + 1) % 10)], col);
}

// Two overlapping circles make the lobes and a triangle the point. The triangle's top edge reaches
// 1.02 of the radius to each side, close to the circles' outer edge at 0.5 + 0.55 = 1.05, so the
// outline has no visible step.
void Heart(engine::Renderer& r, Vec2 c, float rad, Color col) {
  r.FillCircle({c.x - rad * 0.5f, c.y - rad * 0.2f}, rad * 0.55f, col);
  r.FillCircle({c.x + rad * 0.5f, c.y - rad * 0.2f}, rad * 0.55f, col);
  r.FillTriangle({c.x - rad * 1.02f, c.y}, {c.x + rad * 1.02f, c.y}, {c.x, c.y + rad * 1.0f}, col);
}

// Works in its own coordinates around `at`, where k is the bolt's full height in machine units. It
// does not use the facing, so the bolt keeps its shape when the machine turns round. The last
// polygon is the thin slant that joins the upper and lower spikes.
void Bolt(engine::Renderer& r, const Frame& f, Vec2 at, float k, Color col) {
  auto p = [&](float x, float y) { return Vec2{at.x + x * k * f.u, at.y - y * k * f.u}; };
  r.FillPolygon({p(0.05f, 0.5f), p(-0.25f, -0.05f), p(-0.02f, -0.05f)}, col);
  r.FillPolygon({p(0.02f, 0.05f), p(0.25f, 0.05f), p(-0.05f, -0.5f)}, col);
  r.FillPolygon({p(-0.25f, -0.05f), p(0.25f, 0.05f), p(0.02f, 0.05f), p(-0.02f, -0.05f)}, col);
}

void Limbs(engine::Renderer& r, const Frame& f, const AutoGearLook& look, const AutoGearPose& pose, Color dark, Color lit) {
  const float t = pose.phase;
  switch (look.limbs) {
    case AutoGearLimbs::Legs: {
      // Two short legs that swing while it runs and stand still at rest.
      const float swing = std::sin(t * 11.0f) * 0.22f * pose.run;
      // The legs take opposite signs of the same swing. Side 0 is drawn first and darker, so it
      // reads as the far leg.
      for (int side = 0; side < 2; ++side) {
        const float s = side == 0 ? swing : -swing;
        const float hip = side == 0 ? -0.16f : 0.16f;
        const Vec2 a = f.P(hip, -0.26f);
        const Vec2 foot = f.P(hip + s, -0.62f);
        Limb(r, a, foot, f.L(0.09f), side == 0 ? dark.Shaded(0.8f) : dark);
        FillEllipse(r, foot, f.L(0.09f), f.L(0.045f), dark.Shaded(0.7f));
      }
      break;
    }
    case AutoGearLimbs::Wheels:
    case AutoGearLimbs::Treads: {
      const bool tread = look.limbs == AutoGearLimbs::Treads;
      // The cart's wheels end at 0.47 + 0.16 = 0.63 below the centre and the tread band at 0.32 +
      // 0.28 = 0.60, both near the 0.62 of the legs' feet.
      const float y = -0.47f, rad = tread ? 0.13f : 0.16f;
      if (tread) {
        engine::Rect band{f.origin.x - f.L(0.46f), f.origin.y + f.L(0.32f), f.L(0.92f), f.L(0.28f)};
        r.FillRoundedRect(band, f.L(0.13f), dark.Shaded(0.6f));
      }
      // Spokes turn with the distance run (the phase stands in for it).
      const float turn = t * 9.0f * (0.15f + pose.run);
      static constexpr float kTreadWheels[] = {-0.3f, 0.0f, 0.3f};
      static constexpr float kCartWheels[] = {-0.26f, 0.26f};
      const int wheels = tread ? 3 : 2;
      for (int w = 0; w < wheels; ++w) {
        const Vec2 c = f.P(tread ? kTreadWheels[w] : kCartWheels[w], y);
        r.FillCircle(c, f.L(rad), dark.Shaded(0.55f));
        r.FillCircle(c, f.L(rad * 0.55f), lit);
        for (int k = 0; k < 3; ++k) {
          const float a = turn * -f.facing + static_cast<float>(k) * kPi / 1.5f;
          r.DrawLine(c, {c.x + std::cos(a) * f.L(rad * 0.9f), c.y + std::sin(a) * f.L(rad * 0.9f)}, dark.Shaded(0.45f), f.L(0.03f));
        }
      }
      break;
    }
    case AutoGearLimbs::Propeller: {
      const Vec2 hub = f.P(0.0f, 0.58f);
      r.DrawLine(f.P(0.0f, 0.32f), hub, dark, f.L(0.05f));
      // Seen from the side the blades shrink and grow as they turn.
      const float span = std::abs(std::cos(t * 24.0f)) * 0.5f + 0.08f;
      FillEllipse(r, hub, f.L(span), f.L(0.045f), lit.Shaded(0.95f).Faded(0.9f));
      r.FillCircle(hub, f.L(0.05f), dark);
      break;
    }
    case AutoGearLimbs::Wings: {
      // The beat quickens from 7 to 13 radians per second as the run weight rises. Less the 12
      // taken off below, the tilt value ranges from -40 to 16, with opposite signs for the two
      // wings so that they move as mirror images.
      const float flap = std::sin(t * (7.0f + 6.0f * pose.run)) * 28.0f;
      for (int side = 0; side < 2; ++side) {
        const float dir = side == 0 ? -1.0f : 1.0f;
        const Vec2 c = f.P(dir * 0.5f, 0.12f);
        FillEllipse(r, c, f.L(0.32f), f.L(0.13f), side == 0 ? lit.Shaded(0.85f) : lit, dir * (flap - 12.0f) * f.facing);
      }
      break;
    }
    case AutoGearLimbs::Ribbon: {
      // A ribbon streams behind and waves.
      std::vector<Vec2> pts;
      for (int i = 0; i <= 6; ++i) {
        const float k = static_cast<float>(i) / 6.0f;
        // Multiplying the wave by k pins the ribbon where it joins the body and lets it swing by
        // 0.09 at the tip, which trails at x = -0.75.
        pts.push_back(f.P(-0.2f - k * 0.55f, -0.25f + std::sin(t * 5.0f + k * 4.0f) * 0.09f * k - k * 0.1f));
      }
      for (size_t i = 0; i + 1 < pts.size(); ++i) {
        // The pieces thin out from 0.08 to 0.04 of a unit, and two alternating shades make the
        // waves readable.
        r.DrawLine(pts[i], pts[i + 1], i % 2 == 0 ? lit : lit.Shaded(0.85f), f.L(0.08f * (1.0f - static_cast<float>(i) * 0.1f)));
      }
      break;
    }
  }
}

void Body(engine::Renderer& r, const Frame& f, const AutoGearLook& look, Color main, Color dark) {
  switch (look.body) {
    case AutoGearBody::Box:
      r.FillRoundedRect({f.origin.x - f.L(0.36f), f.origin.y - f.L(0.3f), f.L(0.72f), f.L(0.58f)}, f.L(0.12f), main);
      r.FillRoundedRect({f.origin.x - f.L(0.36f), f.origin.y + f.L(0.14f), f.L(0.72f), f.L(0.14f)}, f.L(0.07f), dark);
      break;
    case AutoGearBody::Cart:
      r.FillRoundedRect({f.origin.x - f.L(0.46f), f.origin.y - f.L(0.14f), f.L(0.92f), f.L(0.44f)}, f.L(0.08f), main);
      r.DrawLine(f.P(-0.4f, 0.1f), f.P(-0.62f, 0.46f), dark, f.L(0.06f));  // the handle behind
      r.FillCircle(f.P(-0.62f, 0.46f), f.L(0.05f), dark);
      break;
    case AutoGearBody::Dome:
      FillEllipse(r, f.P(0.0f, 0.02f), f.L(0.4f), f.L(0.32f), main);
      r.FillRoundedRect({f.origin.x - f.L(0.42f), f.origin.y + f.L(0.02f), f.L(0.84f), f.L(0.14f)}, f.L(0.07f), dark);
      break;
    case AutoGearBody::Book: {
      // An open album: two covers around a spine.
      r.FillPolygon({f.P(0.0f, -0.24f), f.P(-0.44f, -0.16f), f.P(-0.44f, 0.28f), f.P(0.0f, 0.22f)}, main);
      r.FillPolygon({f.P(0.0f, -0.24f), f.P(0.44f, -0.16f), f.P(0.44f, 0.28f), f.P(0.0f, 0.22f)}, main.Shaded(1.12f));
      // The page has a fixed colour, so it borrows main's alpha to fade together with the covers.
      r.FillPolygon({f.P(0.03f, -0.18f), f.P(0.38f, -0.11f), f.P(0.38f, 0.22f), f.P(0.03f, 0.16f)}, Color{250, 246, 236, 255}.Faded(main.a / 255.0f));
      r.DrawLine(f.P(0.0f, -0.24f), f.P(0.0f, 0.22f), dark, f.L(0.05f));
      break;
    }
    case AutoGearBody::Amulet:
      r.DrawCircle(f.P(0.0f, 0.34f), f.L(0.08f), dark, f.L(0.04f));
      // The smaller, brighter ellipse leaves a rim 0.07 wide, and the outer one covers the foot of
      // the ring drawn before it.
      FillEllipse(r, f.P(0.0f, 0.0f), f.L(0.3f), f.L(0.34f), main);
      FillEllipse(r, f.P(0.0f, 0.0f), f.L(0.23f), f.L(0.27f), main.Shaded(1.12f));
      break;
    case AutoGearBody::Drum:
      // The rectangle spans from 0.22 above the centre to 0.26 below it, and the two ellipses sit
      // on exactly those edges to round off the drum's ends. Changing one means changing the
      // other.
      r.FillRect({f.origin.x - f.L(0.3f), f.origin.y - f.L(0.22f), f.L(0.6f), f.L(0.48f)}, main);
      FillEllipse(r, f.P(0.0f, -0.26f), f.L(0.3f), f.L(0.08f), dark);
      FillEllipse(r, f.P(0.0f, 0.22f), f.L(0.3f), f.L(0.08f), main.Shaded(1.18f));
      break;
  }
}

void Crest(engine::Renderer& r, const Frame& f, const AutoGearLook& look, const AutoGearPose& pose, Color accent, Color dark) {
  // The emblem sits slightly behind the middle, or on the book's front cover, which leaves room
  // for the eye that PaintAutoGear draws last.
  const Vec2 c = look.body == AutoGearBody::Book ? f.P(0.2f, 0.04f) : f.P(-0.06f, 0.02f);
  const float k = f.L(0.14f);
  switch (look.crest) {
    case AutoGearCrest::Shield:
      r.FillPolygon({{c.x - k, c.y - k}, {c.x + k, c.y - k}, {c.x + k, c.y}, {c.x, c.y + k * 1.2f}, {c.x - k, c.y}}, accent);
      break;
    case AutoGearCrest::Flag: {
      const Vec2 top = f.P(-0.2f, 0.78f);
      r.DrawLine(f.P(-0.2f, 0.24f), top, dark, f.L(0.04f));
      const float wave = std::sin(pose.phase * 8.0f) * 0.05f;
      // The wave moves just the tip, between 0.65 and 0.75, while both corners at the pole stay
      // fixed.
      r.FillPolygon({top, f.P(0.22f, 0.7f + wave), f.P(-0.2f, 0.56f)}, accent);
      r.FillCircle(c, k * 0.55f, accent);
      break;
    }
    case AutoGearCrest::Bolt: Bolt(r, f, c, 0.55f, accent); break;
    case AutoGearCrest::Rotor: {
      const Vec2 hub = f.P(0.0f, 0.42f);
      for (int i = 0; i < 3; ++i) {
        // Three blades 120 degrees apart go round a flattened circle, 0.2 wide and 0.07 high,
        // which looks like a rotor seen from the side. It turns at 4 radians per second at rest
        // and 14 at full run.
        const float a = pose.phase * (4.0f + 10.0f * pose.run) + static_cast<float>(i) * 2.0f * kPi / 3.0f;
        FillEllipse(r, {hub.x + std::cos(a) * f.L(0.2f), hub.y + std::sin(a) * f.L(0.07f)}, f.L(0.2f), f.L(0.05f), accent,
                    0.0f);
      }
      r.FillCircle(hub, f.L(0.05f), dark);
      Bolt(r, f, c, 0.4f, accent);
      break;
    }
    // The shift of 0.06 cancels the emblem's -0.06, so the heart ends up centred on a body such as
    // the amulet.
    case AutoGearCrest::Heart: Heart(r, {c.x + f.L(0.06f) * f.facing, c.y}, k * 0.9f, accent); break;
    case AutoGearCrest::Star: Star(r, c, k * 1.05f, accent); break;
    case AutoGearCrest::Counter:
      r.FillRoundedRect({c.x - k * 0.9f, c.y - k * 0.7f, k * 1.8f, k * 1.4f}, k * 0.25f, dark);
      for (int i = 0; i < 3; ++i) r.FillCircle({c.x + (static_cast<float>(i) - 1.0f) * k * 0.55f, c.y}, k * 0.18f, accent);
      break;
    case AutoGearCrest::Plug: {
      const Vec2 tip = f.P(0.48f, 0.06f);
      // The cord starts at 0.3, inside the box's edge at 0.36, so no gap shows between them.
      r.DrawLine(f.P(0.3f, 0.06f), tip, dark, f.L(0.1f));
      r.DrawLine(tip, f.P(0.6f, 0.12f), accent, f.L(0.035f));
      r.DrawLine(tip, f.P(0.6f, 0.0f), accent, f.L(0.035f));
      Bolt(r, f, c, 0.45f, dark);
      break;
    }
  }
}

}  // namespace auto_gear_paint

// The name must match a table entry exactly. An unknown one gets the default look, and a flying
// machine then swaps its shapes for dome, propeller and star but keeps the default colours.
AutoGearLook AutoGearLookFor(std::string_view prefab, bool fly) {
  for (const auto_gear_paint::NamedLook& n : auto_gear_paint::kLooks) {
    if (prefab == n.prefab) return n.look;
  }
  AutoGearLook l;
  if (fly) {
    l.body = AutoGearBody::Dome;
    l.limbs = AutoGearLimbs::Propeller;
    l.crest = AutoGearCrest::Star;
  }
  return l;
}

void PaintAutoGear(engine::Renderer& r, const AutoGearLook& look, const AutoGearPose& pose, const AutoGearPlacement& at) {
  // Nothing is drawn for a size of zero, as at the first moment of appearing.
  if (at.alpha <= 0.0f || at.size <= 0.0f) return;
  auto_gear_paint::Frame f;
  f.u = at.size * at.pixels_per_unit;
  f.facing = pose.facing < 0.0f ? -1.0f : 1.0f;
  // Walking machines hop a little with each step; flying ones bob on their own.
  const float bob = at.flying ? std::sin(pose.phase * 3.0f) * 0.05f
                              : std::abs(std::sin(pose.phase * 11.0f)) * 0.07f * pose.run + std::sin(pose.phase * 2.0f) * 0.015f;
  // Walkers are raised by the length from centre to foot, so their feet meet the base point; for
  // flying ones the base already is the hover position.
  const float lift = at.flying ? 0.0f : 0.62f;
  f.origin = {at.base.x, at.base.y - f.L(lift + bob)};
  const Color main = Lit(look.main, at.light).Faded(at.alpha);
  const Color dark = Lit(look.main.Shaded(0.55f), at.light).Faded(at.alpha);
  const Color accent = Lit(look.accent, at.light).Faded(at.alpha);
  const Color lit = Lit(look.main.Shaded(1.25f), at.light).Faded(at.alpha);
  // The shadow stays on the ground while the machine bobs.
  if (!at.flying) FillEllipse(r, at.base, f.L(0.42f), f.L(0.07f), Color{0, 0, 0, 60}.Faded(at.alpha));
  // Wings and ribbon belong behind the body and are painted before it; legs, wheels, treads and
  // propeller go over it.
  if (look.limbs == AutoGearLimbs::Wings || look.limbs == AutoGearLimbs::Ribbon) auto_gear_paint::Limbs(r, f, look, pose, dark, lit);
  auto_gear_paint::Body(r, f, look, main, dark);
  if (look.limbs != AutoGearLimbs::Wings && look.limbs != AutoGearLimbs::Ribbon) auto_gear_paint::Limbs(r, f, look, pose, dark, lit);
  auto_gear_paint::Crest(r, f, look, pose, accent, dark);
  // One lens looks ahead; it blinks now and then.
  const Vec2 eye = look.body == AutoGearBody::Book ? f.P(-0.22f, 0.06f) : f.P(0.2f, 0.1f);
  // The phase wraps every 3.7, and its last 0.15 is the blink, during which the dark socket is
  // still drawn.
  const bool blink = std::fmod(pose.phase, 3.7f) > 3.55f;
  r.FillCircle(eye, f.L(0.09f), Color{40, 44, 56, 255}.Faded(at.alpha));
  if (!blink) {
    r.FillCircle(eye, f.L(0.055f), Color{150, 240, 255, 255}.Faded(at.alpha));
    // The glint is shifted toward the facing side, so it turns with the machine.
    r.FillCircle({eye.x + f.L(0.02f) * f.facing, eye.y - f.L(0.02f)}, f.L(0.02f), Color{255, 255, 255, 255}.Faded(at.alpha));
  }
}

}  // namespace alpenglow::presentation
