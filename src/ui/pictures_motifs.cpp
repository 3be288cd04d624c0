// The motifs: small vector drawings in a unit box, made of circles, convex polygons and lines.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/renderer.h"
#include "ui/pictures.h"

namespace alpenglow {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

// Turns unit coordinates into places in the target box, with (0, 0) at the upper left and (1, 1)
// at the lower right. Shapes use ink unless an overload takes a colour. It keeps a reference to
// the renderer, so a Pen must not outlive it.
struct Pen {
  engine::Renderer& r;
  engine::Rect box;
  Color ink;

  // x and y scale separately: in a box at (10, 20) of 100 by 50, the point (0.5, 0.5) becomes (60,
  // 45).
  Vec2 At(float x, float y) const { return {box.x + x * box.w, box.y + y * box.h}; }
  // Radii and line widths follow the box's width alone. In a box that is not square, circles stay
  // round but no longer fit the points around them; DrawPicture passes squares.
  float S(float v) const { return v * box.w; }
  void Disc(float x, float y, float rad, Color c) const { r.FillCircle(At(x, y), S(rad), c); }
  void Disc(float x, float y, float rad) const { Disc(x, y, rad, ink); }
  void Ring(float x, float y, float rad, float th) const { r.DrawCircle(At(x, y), S(rad), ink, S(th)); }
  void Line(float x0, float y0, float x1, float y1, float th) const { r.DrawLine(At(x0, y0), At(x1, y1), ink, S(th)); }
  void Line(float x0, float y0, float x1, float y1, float th, Color c) const { r.DrawLine(At(x0, y0), At(x1, y1), c, S(th)); }
  void Poly(std::initializer_list<Vec2> pts) const { Poly(pts, ink); }
  // The points must follow each other around the outline. Shapes with a deep notch, such as the
  // bolt, are put together from several pieces.
  void Poly(std::initializer_list<Vec2> pts, Color c) const {
    std::vector<Vec2> p;
    for (Vec2 v : pts) p.push_back(At(v.x, v.y));
    r.FillPolygon(p, c);
  }
  void Tri(Vec2 a, Vec2 b, Vec2 c) const { r.FillTriangle(At(a.x, a.y), At(b.x, b.y), At(c.x, c.y), ink); }
  void Box(float x, float y, float w, float h) const { r.FillRect({box.x + x * box.w, box.y + y * box.h, w * box.w, h * box.h}, ink); }
  void Box(float x, float y, float w, float h, Color c) const { r.FillRect({box.x + x * box.w, box.y + y * box.h, w * box.w, h * box.h}, c); }
  void RBox(float x, float y, float w, float h, float rad) const {
    r.FillRoundedRect({box.x + x * box.w, box.y + y * box.h, w * box.w, h * box.h}, S(rad), ink);
  }
  // Builds each point as a triangle with its tip at radius outer and two base corners at radius
  // inner, half a step to either side. Neighbouring points share a base corner.
  void Star(float cx, float cy, float outer, float inner, int points) const {
    for (int i = 0; i < points; ++i) {
      // Starting at -pi/2 puts the first tip straight up, since y grows downwards. With 5 points
      // the tips stand 72 degrees apart and the base corners 36 degrees from each tip.
      const float a0 = -kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(points);
      const float a1 = a0 + kPi / static_cast<float>(points);
      const float a2 = a0 - kPi / static_cast<float>(points);
      Tri({cx + std::cos(a0) * outer, cy + std::sin(a0) * outer}, {cx + std::cos(a1) * inner, cy + std::sin(a1) * inner},
          {cx + std::cos(a2) * inner, cy + std::sin(a2) * inner});
    }
    // The triangles leave the middle open; a disc of radius inner reaches their base corners and
    // closes it.
    Disc(cx, cy, inner);
  }
  // Draws an arc as 14 straight lines, with angles in radians. Because y grows downwards, growing
  // angles run clockwise on the screen; a1 may be smaller than a0 to run the other way, as in the
  // upper curl of Wind.
  void Arc(float cx, float cy, float rad, float a0, float a1, float th) const {
    const int n = 14;
    for (int i = 0; i < n; ++i) {
      // One line's t1 equals the next line's t0, so the pieces meet.
      const float t0 = a0 + (a1 - a0) * static_cast<float>(i) / n;
      const float t1 = a0 + (a1 - a0) * static_cast<float>(i + 1) / n;
      Line(cx + std::cos(t0) * rad, cy + std::sin(t0) * rad, cx + std::cos(t1) * rad, cy + std::sin(t1) * rad, th);
    }
  }
};

}  // namespace

// Holds one recipe per motif. Later shapes cover earlier ones, so the order within a case matters:
// darker details come after the body they lie on. A new Motif needs its own case here, otherwise
// nothing is drawn for it.
void DrawMotif(engine::Renderer& r, Motif iMotif, const engine::Rect& rect, engine::Color ink) {
  const Pen p{r, rect, ink};
  const Color hole = ink.Shaded(0.35f).Faded(0.0f);  // fully transparent: only for symmetry
  (void)hole;
  switch (iMotif) {
    // The leg reaches down to 0.64 while the foot starts at 0.56, so the two overlap without a
    // seam.
    case Motif::Boot:
      p.Box(0.34f, 0.18f, 0.2f, 0.46f);
      p.Poly({{0.34f, 0.56f}, {0.54f, 0.56f}, {0.78f, 0.66f}, {0.8f, 0.78f}, {0.3f, 0.78f}});
      p.Box(0.28f, 0.78f, 0.54f, 0.05f);
      break;
    case Motif::Chevrons:
      // The arrows start at x 0.22, 0.42 and 0.62, and each is 0.18 wide, so the last tip lies at
      // 0.8.
      for (int i = 0; i < 3; ++i) {
        const float x = 0.22f + 0.2f * static_cast<float>(i);
        p.Line(x, 0.28f, x + 0.18f, 0.5f, 0.08f);
        p.Line(x + 0.18f, 0.5f, x, 0.72f, 0.08f);
      }
      break;
    case Motif::Zigzag:
      // Each line starts where the one before ended; the disc marks the path's upper end.
      p.Line(0.2f, 0.8f, 0.45f, 0.62f, 0.08f);
      p.Line(0.45f, 0.62f, 0.3f, 0.42f, 0.08f);
      p.Line(0.3f, 0.42f, 0.62f, 0.3f, 0.08f);
      p.Line(0.62f, 0.3f, 0.5f, 0.18f, 0.08f);
      p.Disc(0.5f, 0.18f, 0.06f);
      break;
    case Motif::Tent:
      p.Tri({0.5f, 0.2f}, {0.16f, 0.78f}, {0.84f, 0.78f});
      p.Line(0.5f, 0.12f, 0.5f, 0.24f, 0.05f);
      p.Poly({{0.5f, 0.45f}, {0.4f, 0.78f}, {0.6f, 0.78f}}, ink.Shaded(0.4f));
      break;
    case Motif::Anvil:
      p.Poly({{0.18f, 0.3f}, {0.82f, 0.3f}, {0.7f, 0.48f}, {0.3f, 0.48f}});
      p.Box(0.4f, 0.48f, 0.2f, 0.2f);
      p.Box(0.26f, 0.68f, 0.48f, 0.1f);
      break;
    case Motif::Wind:
      p.Line(0.16f, 0.34f, 0.66f, 0.34f, 0.07f);
      // The centre lies one radius (0.08) above the line's end, so the angle pi/2 starts exactly
      // there. The falling angle then takes the curl three quarters of a circle round, over the
      // top and back to the left.
      p.Arc(0.66f, 0.26f, 0.08f, kPi / 2, -kPi, 0.06f);
      p.Line(0.16f, 0.5f, 0.8f, 0.5f, 0.07f);
      p.Line(0.16f, 0.66f, 0.58f, 0.66f, 0.07f);
      // The upper curl mirrored: the centre lies below the line's end, so it starts at -pi/2 and
      // the angle grows.
      p.Arc(0.58f, 0.74f, 0.08f, -kPi / 2, kPi, 0.06f);
      break;
    case Motif::Eye:
      // The dark pupil must come after the outline, and the small glint, in plain ink again, after
      // the pupil.
      p.Poly({{0.12f, 0.5f}, {0.3f, 0.34f}, {0.5f, 0.29f}, {0.7f, 0.34f}, {0.88f, 0.5f}, {0.7f, 0.66f}, {0.5f, 0.71f}, {0.3f, 0.66f}});
      p.Disc(0.5f, 0.5f, 0.14f, ink.Shaded(0.25f));
      p.Disc(0.55f, 0.45f, 0.04f);
      break;
    case Motif::Hop:
      // From pi to 2 pi the arc passes over the top, from x 0.2 to x 0.8, where the discs mark
      // both ends.
      p.Arc(0.5f, 0.7f, 0.3f, kPi, 2 * kPi, 0.06f);
      p.Disc(0.2f, 0.72f, 0.07f);
      p.Disc(0.8f, 0.72f, 0.07f);
      p.Tri({0.74f, 0.52f}, {0.9f, 0.6f}, {0.72f, 0.66f});
      break;
    case Motif::Note:
      p.Disc(0.36f, 0.7f, 0.11f);
      p.Disc(0.68f, 0.62f, 0.11f);
      // Each stem ends at the height of its head's centre: 0.24 + 0.46 is 0.7 and 0.18 + 0.44 is
      // 0.62. Moving a head means changing its stem.
      p.Box(0.44f, 0.24f, 0.05f, 0.46f);
      p.Box(0.76f, 0.18f, 0.05f, 0.44f);
      p.Poly({{0.44f, 0.24f}, {0.81f, 0.16f}, {0.81f, 0.27f}, {0.44f, 0.35f}});
      break;
    case Motif::Fist:
      p.RBox(0.26f, 0.36f, 0.48f, 0.4f, 0.08f);
      // The knuckles reach down to 0.41, past the fist's upper edge at 0.36, so they join it.
      for (int i = 0; i < 4; ++i) p.Disc(0.32f + 0.12f * static_cast<float>(i), 0.34f, 0.07f);
      p.Box(0.36f, 0.76f, 0.28f, 0.1f);
      break;
    case Motif::UpArrow:
      p.Tri({0.5f, 0.14f}, {0.2f, 0.48f}, {0.8f, 0.48f});
      p.Box(0.38f, 0.48f, 0.24f, 0.36f);
      break;
    case Motif::Road:
      p.Poly({{0.4f, 0.16f}, {0.6f, 0.16f}, {0.86f, 0.86f}, {0.14f, 0.86f}});
      // The dashes start at y 0.22, 0.44 and 0.66 and are 0.12 long, which leaves gaps of 0.1.
      for (int i = 0; i < 3; ++i) {
        const float y = 0.22f + 0.22f * static_cast<float>(i);
        p.Box(0.48f, y, 0.04f, 0.12f, ink.Shaded(0.3f));
      }
      break;
    case Motif::Bolt:
      // One triangle points up and one down; they overlap between y 0.46 and 0.54, which makes the
      // kink.
      p.Poly({{0.58f, 0.12f}, {0.28f, 0.54f}, {0.48f, 0.54f}});
      p.Poly({{0.52f, 0.46f}, {0.72f, 0.46f}, {0.42f, 0.88f}});
      break;
    case Motif::Heart:
      p.Disc(0.37f, 0.4f, 0.16f);
      p.Disc(0.63f, 0.4f, 0.16f);
      // The upper edge at 0.46 lies inside both discs, so the notch between them stays open above
      // it.
      p.Poly({{0.22f, 0.46f}, {0.78f, 0.46f}, {0.5f, 0.82f}});
      break;
    case Motif::Spiral:
      // Each step adds 0.45 to the angle and 0.012 to the radius: 28 steps make 12.6 radians,
      // about two turns, and end at radius 0.356.
      for (int i = 0; i < 28; ++i) {
        const float t0 = static_cast<float>(i) * 0.45f, t1 = static_cast<float>(i + 1) * 0.45f;
        const float r0 = 0.02f + 0.012f * static_cast<float>(i), r1 = 0.02f + 0.012f * static_cast<float>(i + 1);
        p.Line(0.5f + std::cos(t0) * r0, 0.5f + std::sin(t0) * r0, 0.5f + std::cos(t1) * r1, 0.5f + std::sin(t1) * r1, 0.055f);
      }
      break;
    case Motif::Dots:
      // The middle dot sits at y 0.38, the outer two at 0.58.
      for (int i = 0; i < 3; ++i) p.Disc(0.26f + 0.24f * static_cast<float>(i), 0.5f + (i == 1 ? -0.12f : 0.08f), 0.09f);
      break;
    case Motif::Speech:
      p.RBox(0.14f, 0.2f, 0.72f, 0.46f, 0.14f);
      p.Tri({0.3f, 0.6f}, {0.48f, 0.62f}, {0.26f, 0.84f});
      break;
    case Motif::Smile:
      p.Ring(0.5f, 0.5f, 0.32f, 0.06f);
      p.Disc(0.39f, 0.42f, 0.05f);
      p.Disc(0.61f, 0.42f, 0.05f);
      // Angles between 0 and pi lie below the centre, so this is a smile; stopping 0.2 short on
      // both sides keeps its ends below the centre line.
      p.Arc(0.5f, 0.52f, 0.17f, 0.2f, kPi - 0.2f, 0.06f);
      break;
    case Motif::Cup:
      p.Poly({{0.22f, 0.28f}, {0.7f, 0.28f}, {0.64f, 0.8f}, {0.28f, 0.8f}});
      // From -pi/2 to pi/2 the arc runs down the right side, which makes the handle.
      p.Arc(0.7f, 0.52f, 0.12f, -kPi / 2, kPi / 2, 0.06f);
      p.Box(0.22f, 0.22f, 0.48f, 0.07f, ink.Shaded(0.7f));
      break;
    // The top tip reaches 0.38 above the centre but the lowest ones only about 0.31 below it; with
    // the centre at 0.53 the star spans about 0.15 to 0.84.
    case Motif::Star: p.Star(0.5f, 0.53f, 0.38f, 0.16f, 5); break;
    case Motif::Apple:
      p.Disc(0.4f, 0.56f, 0.24f);
      p.Disc(0.6f, 0.56f, 0.24f);
      p.Line(0.5f, 0.34f, 0.55f, 0.16f, 0.05f);
      p.Poly({{0.55f, 0.24f}, {0.72f, 0.14f}, {0.76f, 0.2f}, {0.6f, 0.3f}});
      break;
    case Motif::Candy:
      p.Disc(0.5f, 0.5f, 0.2f);
      p.Tri({0.3f, 0.5f}, {0.1f, 0.32f}, {0.1f, 0.68f});
      p.Tri({0.7f, 0.5f}, {0.9f, 0.32f}, {0.9f, 0.68f});
      p.Line(0.42f, 0.34f, 0.58f, 0.66f, 0.05f, ink.Shaded(0.5f));
      break;
    case Motif::Peak:
      p.Tri({0.42f, 0.18f}, {0.08f, 0.82f}, {0.76f, 0.82f});
      p.Tri({0.7f, 0.4f}, {0.48f, 0.82f}, {0.94f, 0.82f});
      p.Tri({0.42f, 0.18f}, {0.33f, 0.35f}, {0.51f, 0.35f});
      break;
    case Motif::Drop:
      p.Disc(0.5f, 0.62f, 0.22f);
      // The base at y 0.56 is 0.4 wide, nearly the disc's width at that height, so the tip and the
      // disc read as one outline.
      p.Tri({0.5f, 0.14f}, {0.3f, 0.56f}, {0.7f, 0.56f});
      break;
    case Motif::Target:
      p.Ring(0.5f, 0.5f, 0.34f, 0.07f);
      p.Ring(0.5f, 0.5f, 0.2f, 0.07f);
      p.Disc(0.5f, 0.5f, 0.07f);
      break;
    case Motif::Hand:
      p.RBox(0.3f, 0.44f, 0.42f, 0.4f, 0.1f);
      // The outer two fingers start 0.06 lower and so look shorter. All four end below the palm's
      // upper edge at 0.44, which hides their lower ends.
      for (int i = 0; i < 4; ++i) p.RBox(0.3f + 0.107f * static_cast<float>(i), 0.2f + (i == 0 || i == 3 ? 0.06f : 0.0f), 0.08f, 0.3f, 0.04f);
      p.Poly({{0.3f, 0.56f}, {0.16f, 0.44f}, {0.2f, 0.4f}, {0.34f, 0.5f}});
      break;
    case Motif::Slash:
      p.Ring(0.5f, 0.5f, 0.32f, 0.08f);
      p.Line(0.28f, 0.72f, 0.72f, 0.28f, 0.08f);
      break;
    case Motif::Scales:
      p.Box(0.48f, 0.2f, 0.04f, 0.56f);
      p.Box(0.3f, 0.78f, 0.4f, 0.06f);
      p.Line(0.2f, 0.3f, 0.8f, 0.3f, 0.05f);
      p.Poly({{0.1f, 0.52f}, {0.36f, 0.52f}, {0.3f, 0.6f}, {0.16f, 0.6f}});
      p.Poly({{0.64f, 0.52f}, {0.9f, 0.52f}, {0.84f, 0.6f}, {0.7f, 0.6f}});
      // Two strings hang from each end of the beam and land on the pan's upper edge at y 0.52.
      p.Line(0.2f, 0.3f, 0.13f, 0.52f, 0.03f);
      p.Line(0.2f, 0.3f, 0.33f, 0.52f, 0.03f);
      p.Line(0.8f, 0.3f, 0.67f, 0.52f, 0.03f);
      p.Line(0.8f, 0.3f, 0.87f, 0.52f, 0.03f);
      break;
    case Motif::Sun:
      p.Disc(0.5f, 0.5f, 0.18f);
      // Eight rays, 45 degrees apart, from radius 0.26 to 0.38; the disc ends at 0.18, which
      // leaves a gap before the rays.
      for (int i = 0; i < 8; ++i) {
        const float a = kPi * static_cast<float>(i) / 4.0f;
        p.Line(0.5f + std::cos(a) * 0.26f, 0.5f + std::sin(a) * 0.26f, 0.5f + std::cos(a) * 0.38f, 0.5f + std::sin(a) * 0.38f, 0.06f);
      }
      break;
    case Motif::Moon:
      // Overlapping discs follow the left half of an ellipse from pi/2 to 3 pi/2 and merge into a
      // crescent. Dividing by 23, one less than the count, puts the last disc exactly on the end.
      for (int i = 0; i < 24; ++i) {
        const float a = kPi * 0.5f + kPi * static_cast<float>(i) / 23.0f;
        p.Disc(0.52f + std::cos(a) * 0.24f, 0.5f + std::sin(a) * 0.3f, 0.07f);
      }
      p.Disc(0.64f, 0.32f, 0.03f);
      break;
    case Motif::Snowflake:
      // Three lines through the centre, 60 degrees apart, give six arms.
      for (int i = 0; i < 3; ++i) {
        const float a = kPi * static_cast<float>(i) / 3.0f + kPi / 2;
        const float dx = std::cos(a) * 0.36f, dy = std::sin(a) * 0.36f;
        p.Line(0.5f - dx, 0.5f - dy, 0.5f + dx, 0.5f + dy, 0.06f);
        // s picks one end of the line. It turns both the branching point, at 0.62 of the arm, and
        // the direction of the twigs, so they point outwards on both arms.
        for (int s = -1; s <= 1; s += 2) {
          const float bx = 0.5f + dx * 0.62f * static_cast<float>(s), by = 0.5f + dy * 0.62f * static_cast<float>(s);
          const float n = 0.1f;
          p.Line(bx, by, bx + std::cos(a + 0.8f * s) * n * s, by + std::sin(a + 0.8f * s) * n * s, 0.04f);
          p.Line(bx, by, bx + std::cos(a - 0.8f * s) * n * s, by + std::sin(a - 0.8f * s) * n * s, 0.04f);
        }
      }
      break;
    case Motif::Question:
      // Runs from the left over the top and down to (0.5, 0.52), where the stem begins.
      p.Arc(0.5f, 0.36f, 0.16f, -kPi, kPi * 0.5f, 0.08f);
      p.Line(0.5f, 0.52f, 0.5f, 0.64f, 0.08f);
      p.Disc(0.5f, 0.78f, 0.05f);
      break;
    case Motif::Cog:
      // The teeth start at radius 0.2, inside the disc of 0.26 drawn next, so they join it without
      // gaps; the dark hub has to come last.
      for (int i = 0; i < 8; ++i) {
        const float a = kPi * static_cast<float>(i) / 4.0f;
        p.Line(0.5f + std::cos(a) * 0.2f, 0.5f + std::sin(a) * 0.2f, 0.5f + std::cos(a) * 0.37f, 0.5f + std::sin(a) * 0.37f, 0.11f);
      }
      p.Disc(0.5f, 0.5f, 0.26f);
      p.Disc(0.5f, 0.5f, 0.09f, ink.Shaded(0.3f));
      break;
    case Motif::Box:
      p.Box(0.2f, 0.34f, 0.6f, 0.46f);
      p.Poly({{0.2f, 0.34f}, {0.3f, 0.2f}, {0.7f, 0.2f}, {0.8f, 0.34f}}, ink.Shaded(0.75f));
      p.Box(0.44f, 0.34f, 0.12f, 0.2f, ink.Shaded(0.6f));
      break;
    case Motif::Cross:
      p.Box(0.38f, 0.16f, 0.24f, 0.68f);
      p.Box(0.16f, 0.38f, 0.68f, 0.24f);
      break;
    case Motif::Flag:
      p.Box(0.26f, 0.14f, 0.05f, 0.72f);
      p.Poly({{0.31f, 0.16f}, {0.78f, 0.3f}, {0.31f, 0.46f}});
      break;
    case Motif::Trio:
      // The middle body spans x 0.34 to 0.66 and overlaps the outer two, which end at 0.44 and
      // begin at 0.56, so the three figures merge into a group.
      p.Disc(0.3f, 0.42f, 0.1f);
      p.Disc(0.7f, 0.42f, 0.1f);
      p.Disc(0.5f, 0.34f, 0.11f);
      p.RBox(0.16f, 0.56f, 0.28f, 0.24f, 0.1f);
      p.RBox(0.56f, 0.56f, 0.28f, 0.24f, 0.1f);
      p.RBox(0.34f, 0.48f, 0.32f, 0.32f, 0.12f);
      break;
    case Motif::Burst: p.Star(0.5f, 0.5f, 0.4f, 0.2f, 10); break;
    case Motif::Bell:
      p.Disc(0.5f, 0.38f, 0.18f);
      p.Poly({{0.32f, 0.38f}, {0.68f, 0.38f}, {0.78f, 0.7f}, {0.22f, 0.7f}});
      p.Disc(0.5f, 0.76f, 0.07f);
      p.Ring(0.5f, 0.17f, 0.05f, 0.03f);
      break;
    case Motif::Rope:
      p.Ring(0.5f, 0.5f, 0.3f, 0.06f);
      p.Ring(0.5f, 0.5f, 0.19f, 0.06f);
      p.Line(0.72f, 0.7f, 0.86f, 0.86f, 0.06f);
      break;
    case Motif::Stick:
      p.Line(0.3f, 0.86f, 0.66f, 0.16f, 0.07f);
      p.Disc(0.66f, 0.16f, 0.06f);
      p.Line(0.2f, 0.72f, 0.42f, 0.82f, 0.05f);
      break;
    case Motif::Shield:
      p.Poly({{0.2f, 0.2f}, {0.5f, 0.12f}, {0.8f, 0.2f}, {0.78f, 0.5f}, {0.5f, 0.88f}, {0.22f, 0.5f}});
      p.Poly({{0.5f, 0.22f}, {0.7f, 0.27f}, {0.68f, 0.5f}, {0.5f, 0.76f}}, ink.Shaded(0.7f));
      break;
    case Motif::Flame:
      p.Disc(0.5f, 0.64f, 0.2f);
      p.Tri({0.5f, 0.12f}, {0.3f, 0.6f}, {0.7f, 0.6f});
      p.Tri({0.66f, 0.3f}, {0.56f, 0.6f}, {0.74f, 0.6f});
      p.Disc(0.5f, 0.68f, 0.09f, ink.Shaded(0.55f));
      break;
    case Motif::Pick:
      p.Line(0.3f, 0.84f, 0.62f, 0.26f, 0.07f);
      p.Poly({{0.28f, 0.26f}, {0.62f, 0.14f}, {0.86f, 0.32f}, {0.62f, 0.26f}});
      break;
    case Motif::Gem:
      p.Poly({{0.3f, 0.22f}, {0.7f, 0.22f}, {0.84f, 0.38f}, {0.5f, 0.84f}, {0.16f, 0.38f}});
      p.Poly({{0.3f, 0.22f}, {0.7f, 0.22f}, {0.6f, 0.38f}, {0.4f, 0.38f}}, ink.Shaded(0.75f));
      break;
    case Motif::Key:
      p.Ring(0.32f, 0.5f, 0.14f, 0.07f);
      // Starts at 0.46, which is the ring's centre plus its radius, so the shaft touches the ring.
      p.Line(0.46f, 0.5f, 0.86f, 0.5f, 0.07f);
      p.Box(0.72f, 0.5f, 0.05f, 0.14f);
      p.Box(0.8f, 0.5f, 0.05f, 0.1f);
      break;
    case Motif::Leaf:
      p.Poly({{0.2f, 0.8f}, {0.3f, 0.44f}, {0.5f, 0.26f}, {0.82f, 0.18f}, {0.74f, 0.5f}, {0.56f, 0.7f}});
      p.Line(0.2f, 0.8f, 0.66f, 0.36f, 0.03f, ink.Shaded(0.6f));
      break;
    case Motif::Wing:
      // Each feather starts 0.06 further right and is 0.1 shorter, so the right ends step back
      // from 0.8 to 0.76, 0.72 and 0.68.
      for (int i = 0; i < 4; ++i) {
        const float y = 0.3f + 0.12f * static_cast<float>(i);
        p.RBox(0.2f + 0.06f * static_cast<float>(i), y, 0.6f - 0.1f * static_cast<float>(i), 0.09f, 0.045f);
      }
      p.Disc(0.78f, 0.32f, 0.08f);
      break;
    case Motif::Cloud:
      p.Disc(0.34f, 0.58f, 0.15f);
      p.Disc(0.52f, 0.46f, 0.2f);
      p.Disc(0.7f, 0.58f, 0.14f);
      // Fills the space under the middle disc and gives the cloud a nearly flat base at 0.72.
      p.Box(0.34f, 0.58f, 0.36f, 0.14f);
      break;
    case Motif::Rock:
      p.Poly({{0.16f, 0.78f}, {0.24f, 0.46f}, {0.44f, 0.3f}, {0.7f, 0.34f}, {0.86f, 0.58f}, {0.8f, 0.78f}});
      p.Line(0.44f, 0.3f, 0.5f, 0.56f, 0.03f, ink.Shaded(0.55f));
      p.Line(0.5f, 0.56f, 0.7f, 0.62f, 0.03f, ink.Shaded(0.55f));
      break;
    case Motif::Compass:
      p.Ring(0.5f, 0.5f, 0.34f, 0.06f);
      p.Poly({{0.5f, 0.22f}, {0.58f, 0.5f}, {0.5f, 0.78f}, {0.42f, 0.5f}});
      // Shares its corners with the needle, so exactly the upper half turns dark.
      p.Poly({{0.5f, 0.22f}, {0.58f, 0.5f}, {0.42f, 0.5f}}, ink.Shaded(0.5f));
      break;
    case Motif::Hourglass:
      p.Box(0.24f, 0.16f, 0.52f, 0.06f);
      p.Box(0.24f, 0.78f, 0.52f, 0.06f);
      p.Tri({0.3f, 0.22f}, {0.7f, 0.22f}, {0.5f, 0.5f});
      p.Tri({0.5f, 0.5f}, {0.7f, 0.78f}, {0.3f, 0.78f});
      break;
    case Motif::Coin:
      p.Disc(0.5f, 0.5f, 0.32f);
      p.Ring(0.5f, 0.5f, 0.22f, 0.04f);
      p.Box(0.46f, 0.36f, 0.08f, 0.28f, ink.Shaded(0.6f));
      break;
    case Motif::Battery:
      p.RBox(0.3f, 0.2f, 0.4f, 0.64f, 0.06f);
      p.Box(0.42f, 0.13f, 0.16f, 0.07f);
      p.Poly({{0.55f, 0.3f}, {0.4f, 0.54f}, {0.52f, 0.54f}}, ink.Shaded(0.35f));
      p.Poly({{0.48f, 0.5f}, {0.6f, 0.5f}, {0.45f, 0.74f}}, ink.Shaded(0.35f));
      break;
    case Motif::Lock:
      p.Arc(0.5f, 0.42f, 0.16f, kPi, 2 * kPi, 0.07f);
      // The arc ends at y 0.42 on both sides; these lines carry it down to 0.5, just inside the
      // body, which starts at 0.48.
      p.Line(0.34f, 0.42f, 0.34f, 0.5f, 0.07f);
      p.Line(0.66f, 0.42f, 0.66f, 0.5f, 0.07f);
      p.RBox(0.24f, 0.48f, 0.52f, 0.38f, 0.06f);
      p.Disc(0.5f, 0.64f, 0.05f, ink.Shaded(0.4f));
      break;
    case Motif::Book:
      p.Poly({{0.14f, 0.26f}, {0.48f, 0.3f}, {0.48f, 0.82f}, {0.14f, 0.76f}});
      p.Poly({{0.52f, 0.3f}, {0.86f, 0.26f}, {0.86f, 0.76f}, {0.52f, 0.82f}});
      break;
    case Motif::Slope:
      p.Poly({{0.1f, 0.84f}, {0.9f, 0.22f}, {0.9f, 0.84f}});
      // At x 0.36 the slope's edge lies at about 0.64 and the disc's lowest point at 0.59, so the
      // stone hangs just above the ground.
      p.Disc(0.36f, 0.52f, 0.07f);
      break;
    case Motif::Shell:
      p.Disc(0.56f, 0.52f, 0.26f);
      p.Box(0.16f, 0.7f, 0.66f, 0.1f);
      p.Arc(0.56f, 0.52f, 0.14f, 0.0f, 5.0f, 0.04f);
      p.Line(0.2f, 0.7f, 0.14f, 0.54f, 0.04f);
      break;
    case Motif::Horns:
      p.Disc(0.5f, 0.58f, 0.2f);
      p.Poly({{0.34f, 0.46f}, {0.14f, 0.22f}, {0.24f, 0.42f}});
      p.Poly({{0.66f, 0.46f}, {0.86f, 0.22f}, {0.76f, 0.42f}});
      p.Disc(0.43f, 0.54f, 0.04f, ink.Shaded(0.3f));
      p.Disc(0.57f, 0.54f, 0.04f, ink.Shaded(0.3f));
      break;
    // Count is the number of motifs, not a picture, so it draws nothing.
    case Motif::Count: break;
  }
}

}  // namespace alpenglow
