/*
 * Turns an attack type into a visual family and paints that family as a small creature made of
 * polygons, circles, ellipses and lines. FamilyOf picks the family, and PaintHazard builds a Brush
 * from the pose and placement, then runs one case of a switch through it. The Brush carries the
 * position, scale, opacity, glow and light, so the cases work with plain body coordinates and raw
 * colours. Motion comes purely from the time passed in, so the same arguments and shake factor
 * draw the same picture and no state has to be reset.
 */
#include "presentation/hazard_painter.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "data/climb_enums.h"
#include "engine/renderer.h"
#include "presentation/paint_util.h"
#include "presentation/stage_quality.h"

namespace alpenglow::presentation {

using engine::Color;
using engine::Vec2;

// Several types can share a look, as Unknown and NotFound do. The switch has no default, which
// lets a compiler warn about an enumerator left out; the return after it catches values outside
// the enum.
HazardFamily FamilyOf(EnemyAttack::Type type) {
  using T = EnemyAttack::Type;
  switch (type) {
    case T::Slope: return HazardFamily::Slope;
    case T::Shine: return HazardFamily::Shine;
    case T::Wind: return HazardFamily::Wind;
    case T::Scree: return HazardFamily::Scree;
    case T::RockAdd: return HazardFamily::Rock;
    case T::Fog: return HazardFamily::Fog;
    case T::Rain: return HazardFamily::Rain;
    case T::Snow: return HazardFamily::Snow;
    case T::Gust: return HazardFamily::Gust;
    case T::Dark: return HazardFamily::Dark;
    case T::Blast: return HazardFamily::Blast;
    case T::Hypoxia: return HazardFamily::Hypoxia;
    case T::Blizzard: return HazardFamily::Blizzard;
    case T::Brocken: return HazardFamily::Brocken;
    case T::Squall: return HazardFamily::Storm;
    case T::Crag: return HazardFamily::Crag;
    case T::Mist: return HazardFamily::Mist;
    case T::Aurora: return HazardFamily::Aurora;
    // A still turn is not a mystery: it gets a look of its own, never the "?".
    case T::Empty: return HazardFamily::Calm;
    case T::Unknown:
    case T::NotFound: return HazardFamily::Unknown;
  }
  return HazardFamily::Unknown;
}

const char* HazardFamilyName(HazardFamily f) {
  static const char* kNames[] = {"Slope", "Shine", "Wind", "Scree", "Rock", "Fog", "Rain", "Snow", "Gust", "Dark",
                                 "Blast", "Hypoxia", "Blizzard", "Brocken", "Storm", "Crag", "Mist", "Aurora", "Calm", "Unknown"};
  // The enum value is the index and is not range-checked, so the table has to keep the enum's
  // order and grow with it.
  return kNames[static_cast<int>(f)];
}

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Coordinates are in body heights around the centre c, with y pointing up, unlike the screen. The
// renderer is held by reference, so a Brush must not outlive the paint call.
struct Brush {
  engine::Renderer& r;
  Vec2 c;       // centre of the body
  float u;      // pixels per body height
  float alpha;
  float glow;
  Color light;

  // Glow is mixed in before the light, so a glowing hazard is still tinted by the scene. Even a
  // glow of 1 goes only halfway to the warm white, which keeps the family's colour readable. The
  // mix target repeats col.a so that glow leaves the opacity alone.
  Color C(Color col) const { return WithAlpha(Lit(Mix(col, {255, 255, 240, col.a}, glow * 0.5f), light), alpha); }
  // The minus flips y: a point at y = 0.5 lands half a body height above the centre.
  Vec2 P(float x, float y) const { return c + Vec2{x * u, -y * u}; }
  void Circle(float x, float y, float rad, Color col) const { r.FillCircle(P(x, y), rad * u, C(col)); }
  void Ellipse(float x, float y, float rx, float ry, Color col, float rot = 0.0f) const {
    FillEllipse(r, P(x, y), rx * u, ry * u, C(col), rot);
  }
  void Line(float x0, float y0, float x1, float y1, float width, Color col) const {
    // Thin strokes keep at least one pixel, so they don't vanish on small hazards.
    r.DrawLine(P(x0, y0), P(x1, y1), C(col), std::max(1.0f, width * u));
  }
  void Poly(std::initializer_list<Vec2> pts, Color col) const {
    std::vector<Vec2> v;
    for (Vec2 p : pts) v.push_back(P(p.x, p.y));
    r.FillPolygon(v, C(col));
  }
  // Two eyes looking at the climber (to the left).
  void Eyes(float x, float y, float size, Color white = {250, 250, 250, 255}, Color pupil = {30, 30, 40, 255}) const {
    Circle(x - size * 1.3f, y, size, white);
    Circle(x + size * 1.3f, y, size, white);
    // Each pupil sits 0.3 of the size left of its white. With size 0.05 around x = 0 the whites
    // are at -0.065 and 0.065, the pupils at -0.08 and 0.05.
    Circle(x - size * 1.6f, y - size * 0.1f, size * 0.5f, pupil);
    Circle(x + size * 1.0f, y - size * 0.1f, size * 0.5f, pupil);
  }
  // Draws spiral arms spaced evenly round the centre, each as 14 straight pieces. An arm runs from
  // a quarter of the radius out to the full radius, is flattened to 0.7 in height and thins to 0.4
  // of its width at the tip. Raising the phase with time turns the whole swirl.
  void Swirl(float radius, float turns, float width, Color col, float phase, int strokes) const {
    for (int s = 0; s < strokes; ++s) {
      float off = phase + 2.0f * kPi * static_cast<float>(s) / static_cast<float>(strokes);
      Vec2 prev{};
      for (int i = 0; i <= 14; ++i) {
        float t = static_cast<float>(i) / 14.0f;
        float a = off + t * turns * 2.0f * kPi;
        float rr = radius * (0.25f + 0.75f * t);
        Vec2 p{std::cos(a) * rr, std::sin(a) * rr * 0.7f};
        // The first point only sets prev; drawing from it would add a line from the centre.
        if (i > 0) Line(prev.x, prev.y, p.x, p.y, width * (1.0f - 0.6f * t), col);
        prev = p;
      }
    }
  }
  // A flat ellipse as the base and three overlapping puffs, the middle one highest. With a
  // translucent colour the overlaps show up denser.
  void Cloud(float w, float h, Color col) const {
    Ellipse(0.0f, 0.0f, w * 0.5f, h * 0.32f, col);
    Circle(-w * 0.22f, h * 0.12f, h * 0.3f, col);
    Circle(w * 0.05f, h * 0.25f, h * 0.38f, col);
    Circle(w * 0.28f, h * 0.1f, h * 0.28f, col);
  }
};

}  // namespace

void PaintHazard(engine::Renderer& r, HazardFamily family, const Pose& pose, const HazardPlacement& at) {
  float u = at.size * at.pixels_per_unit;
  // The looping effects below take fmod of this time and expect results in 0..1. As fmod keeps the
  // sign of its input, the time should not be negative.
  float t = at.time;
  // Lean slides the body to the left, toward the climber: 20 degrees moves it by 0.08 of its size.
  // Bob is subtracted because screen y points down.
  Vec2 base = at.base + Vec2{pose.shake * ShakeFactor() * u - pose.lean * 0.004f * u, -pose.bob * u};
  // Squash stretches about the base.
  float sy = pose.squash;
  // The centre rises with the same scale that sizes the body, so y = -0.45 lands on the base line
  // whatever the squash. Ground shapes below therefore start at -0.45. The one scale serves both
  // axes.
  Brush b{r, base + Vec2{0.0f, -0.45f * u * sy}, u * sy, at.alpha * pose.fade, pose.glow, at.light};
  float lean = -pose.lean;  // leaning toward the climber

  switch (family) {
    case HazardFamily::Slope:
      b.Poly({{-0.6f, -0.45f}, {0.55f, -0.45f}, {0.15f, 0.4f}, {-0.1f, 0.45f}}, {126, 104, 70, 255});
      b.Poly({{-0.35f, 0.1f}, {0.2f, 0.1f}, {0.02f, 0.44f}, {-0.1f, 0.45f}}, {96, 132, 72, 255});
      b.Eyes(-0.12f, -0.05f, 0.055f);
      b.Line(-0.25f, -0.22f, 0.0f, -0.2f, 0.025f, {70, 50, 40, 255});
      break;
    case HazardFamily::Shine: {
      int rays = 12;
      for (int i = 0; i < rays; ++i) {
        // Twelve rays stand 30 degrees apart and turn at 0.6 radians per second, about one turn in
        // 10.5 seconds. Their tips pulse between 0.45 and 0.55, each out of step with its
        // neighbour.
        float a = t * 0.6f + 2.0f * kPi * static_cast<float>(i) / static_cast<float>(rays);
        b.Line(std::cos(a) * 0.32f, std::sin(a) * 0.32f, std::cos(a) * (0.5f + 0.05f * std::sin(t * 4 + i)),
               std::sin(a) * (0.5f + 0.05f * std::sin(t * 4 + i)), 0.05f, {255, 200, 60, 255});
      }
      b.Circle(0.0f, 0.0f, 0.3f, {255, 214, 80, 255});
      b.Circle(0.0f, 0.0f, 0.22f, {255, 236, 140, 255});
      b.Eyes(-0.05f, 0.03f, 0.045f, {255, 250, 220, 255});
      break;
    }
    case HazardFamily::Wind:
      // This is the only use of lean inside the switch: it turns the swirl a little, by 0.4
      // radians for 20 degrees.
      b.Swirl(0.45f, 1.1f, 0.05f, {214, 236, 246, 220}, t * 2.0f + lean * 0.02f, 3);
      b.Circle(0.0f, 0.0f, 0.12f, {230, 244, 250, 230});
      b.Eyes(-0.02f, 0.02f, 0.04f);
      break;
    case HazardFamily::Gust:
      b.Swirl(0.5f, 1.4f, 0.06f, {190, 222, 240, 235}, t * 3.5f, 4);
      for (int i = 0; i < 3; ++i) {
        float y = -0.2f + 0.2f * static_cast<float>(i);
        // Each streak slides left by 0.1 and jumps back twice a second; the 0.3 offsets keep the
        // three from jumping together.
        float x = -0.6f - 0.1f * std::fmod(t * 2.0f + static_cast<float>(i) * 0.3f, 1.0f);
        b.Line(x, y, x + 0.3f, y + 0.03f, 0.025f, {230, 244, 250, 200});
      }
      b.Eyes(0.0f, 0.02f, 0.045f);
      break;
    case HazardFamily::Scree:
    case HazardFamily::Rock: {
      Color rock{138, 128, 118, 255}, dark{98, 90, 84, 255};
      b.Poly({{-0.55f, -0.45f}, {0.55f, -0.45f}, {0.3f, -0.05f}, {-0.35f, -0.1f}}, dark);
      b.Poly({{-0.4f, -0.15f}, {0.05f, -0.18f}, {0.1f, 0.2f}, {-0.25f, 0.25f}}, rock);
      b.Poly({{0.0f, -0.2f}, {0.42f, -0.25f}, {0.35f, 0.1f}, {0.08f, 0.12f}}, {150, 140, 128, 255});
      b.Poly({{-0.15f, 0.15f}, {0.15f, 0.12f}, {0.05f, 0.42f}}, rock);
      if (family == HazardFamily::Rock) {
        for (int i = 0; i < 3; ++i) {
          // A stone drops one body height in about 1.1 seconds and starts over, with the three a
          // third of a cycle apart. At fall = 0.5 its upper points are near y = 0.4.
          float fall = std::fmod(t * 0.9f + static_cast<float>(i) * 0.33f, 1.0f);
          b.Poly({{-0.3f + 0.3f * i, 0.9f - fall}, {-0.2f + 0.3f * i, 0.92f - fall}, {-0.24f + 0.3f * i, 0.8f - fall}}, dark);
        }
      }
      b.Eyes(-0.12f, 0.02f, 0.045f);
      break;
    }
    case HazardFamily::Crag:
      b.Poly({{-0.35f, -0.45f}, {0.35f, -0.45f}, {0.12f, 0.5f}, {-0.05f, 0.62f}}, {110, 104, 100, 255});
      b.Poly({{-0.05f, 0.62f}, {0.12f, 0.5f}, {0.05f, 0.35f}, {-0.15f, 0.42f}}, {236, 240, 246, 255});
      // The dark side facet goes over the finished body; painted earlier it would be hidden.
      b.Poly({{0.0f, -0.45f}, {0.35f, -0.45f}, {0.12f, 0.5f}}, {86, 80, 78, 255});
      b.Eyes(-0.08f, 0.05f, 0.045f, {250, 230, 200, 255});
      break;
    case HazardFamily::Fog:
      b.Cloud(1.1f, 0.8f, {224, 228, 232, 200});
      b.Cloud(0.8f, 0.6f, {240, 242, 244, 220});
      b.Eyes(-0.05f, 0.08f, 0.045f, {255, 255, 255, 255}, {90, 100, 110, 255});
      break;
    case HazardFamily::Mist:
      for (int i = 0; i < 4; ++i) {
        // Four bands stacked upward, narrowing from 0.7 to 0.46, sway by up to 0.25 with shifted
        // phases, so they drift against each other.
        float dx = 0.25f * std::sin(t * 0.7f + static_cast<float>(i) * 1.7f);
        b.Ellipse(dx, -0.3f + 0.22f * static_cast<float>(i), 0.7f - 0.08f * i, 0.12f, {232, 236, 240, 150});
      }
      b.Eyes(0.0f, 0.1f, 0.04f, {255, 255, 255, 230}, {120, 130, 140, 255});
      break;
    case HazardFamily::Rain:
    case HazardFamily::Storm: {
      bool storm = family == HazardFamily::Storm;
      for (int i = 0; i < 9; ++i) {
        float x = -0.4f + 0.1f * static_cast<float>(i);
        // Drops fall from just under the centre to y = -0.5 in 0.4 seconds. The cloud is painted
        // after them and hides the place where they start over.
        float y = -0.05f - std::fmod(t * 2.5f + static_cast<float>(i) * 0.37f, 1.0f) * 0.45f;
        b.Line(x, y, x - 0.05f, y - 0.12f, 0.018f, {150, 180, 230, 230});
      }
      b.Cloud(1.0f, 0.62f, storm ? Color{72, 78, 96, 255} : Color{112, 124, 144, 255});
      // Lightning shows for the first 0.25 seconds of every 1.3: at t = 2.7 the remainder is 0.1
      // and the bolt is drawn, at t = 1.0 it is not.
      if (storm && std::fmod(t, 1.3f) < 0.25f) {
        b.Poly({{0.05f, 0.0f}, {0.15f, 0.0f}, {0.02f, -0.25f}}, {255, 240, 120, 255});
        b.Poly({{0.02f, -0.2f}, {0.1f, -0.2f}, {-0.05f, -0.55f}}, {255, 240, 120, 255});
      }
      b.Eyes(-0.05f, 0.12f, 0.045f);
      break;
    }
    case HazardFamily::Snow:
      for (int i = 0; i < 8; ++i) {
        // Flakes fall as the rain does but take about 1.7 seconds, and a small sine sways each one
        // sideways.
        float x = -0.4f + 0.11f * static_cast<float>(i) + 0.04f * std::sin(t * 2.0f + i);
        float y = -0.05f - std::fmod(t * 0.6f + static_cast<float>(i) * 0.29f, 1.0f) * 0.45f;
        b.Circle(x, y, 0.025f, {255, 255, 255, 255});
      }
      b.Cloud(1.0f, 0.62f, {206, 216, 232, 255});
      b.Eyes(-0.05f, 0.12f, 0.045f, {255, 255, 255, 255}, {70, 90, 130, 255});
      break;
    case HazardFamily::Blizzard:
      b.Swirl(0.6f, 1.3f, 0.08f, {236, 244, 255, 230}, t * 3.0f, 5);
      for (int i = 0; i < 10; ++i) {
        // A step of 0.63 radians is close to a tenth of a circle, so the ten flakes are spread
        // evenly round a flattened orbit.
        float a = t * 2.5f + static_cast<float>(i) * 0.63f;
        b.Circle(std::cos(a) * 0.55f, std::sin(a) * 0.35f, 0.03f, {255, 255, 255, 255});
      }
      b.Circle(0.0f, 0.0f, 0.16f, {226, 236, 250, 255});
      b.Eyes(0.0f, 0.02f, 0.05f, {255, 255, 255, 255}, {40, 70, 140, 255});
      break;
    case HazardFamily::Dark:
      // The faint wide disc comes first, so it shows only as a halo around the nearly solid core.
      b.Circle(0.0f, 0.0f, 0.5f, {30, 20, 50, 120});
      b.Circle(0.0f, 0.0f, 0.38f, {24, 16, 40, 235});
      for (int i = 0; i < 6; ++i) {
        float a = t * 1.2f + static_cast<float>(i) * 1.05f;
        b.Circle(std::cos(a) * 0.42f, std::sin(a) * 0.42f, 0.08f, {40, 26, 70, 200});
      }
      b.Eyes(-0.04f, 0.05f, 0.055f, {255, 220, 90, 255}, {120, 20, 20, 255});
      break;
    case HazardFamily::Blast: {
      b.Poly({{-0.6f, -0.45f}, {0.6f, -0.45f}, {0.18f, 0.2f}, {-0.18f, 0.2f}}, {90, 64, 58, 255});
      b.Poly({{-0.18f, 0.2f}, {0.18f, 0.2f}, {0.1f, 0.12f}, {-0.1f, 0.12f}}, {255, 120, 40, 255});
      for (int i = 0; i < 5; ++i) {
        // Five puffs share a 1.25 second cycle at even offsets. As k goes from 0 to 1 a puff
        // climbs from 0.28 to 0.78, grows from 0.08 to 0.18 and cools from orange to a thinner
        // grey.
        float k = std::fmod(t * 0.8f + static_cast<float>(i) * 0.2f, 1.0f);
        b.Circle(0.05f * std::sin(i * 2.0f + t), 0.28f + k * 0.5f, 0.08f + 0.1f * k, Mix({255, 140, 40, 220}, {90, 80, 80, 120}, k));
      }
      b.Eyes(-0.1f, -0.12f, 0.045f, {255, 230, 160, 255});
      break;
    }
    case HazardFamily::Hypoxia:
      for (int i = 0; i < 7; ++i) {
        float k = std::fmod(t * 0.5f + static_cast<float>(i) / 7.0f, 1.0f);
        // A bubble keeps its own column and size, both drawn from its index, and rises in 2
        // seconds. Its alpha falls from 200 to 0, so it has faded out before it jumps back to the
        // bottom; with k in 0..1 the value fits the byte.
        b.Circle(0.35f * std::sin(i * 2.3f), -0.4f + k * 0.9f, 0.05f + 0.04f * std::sin(i * 1.3f), {170, 200, 250, static_cast<uint8_t>(200 * (1.0f - k))});
      }
      b.Circle(0.0f, 0.0f, 0.24f, {176, 196, 236, 120});
      b.Eyes(0.0f, 0.02f, 0.045f, {240, 245, 255, 255}, {60, 70, 120, 255});
      break;
    case HazardFamily::Brocken: {
      // A giant shadow in a ring of colours.
      Color ring[] = {{240, 110, 110, 120}, {240, 210, 110, 120}, {120, 220, 140, 120}, {110, 160, 240, 120}};
      // Each smaller disc covers the middle of the one before, leaving rings 0.05 wide. The order
      // must run from large to small, and the pale disc after the loop closes the innermost ring.
      for (int i = 0; i < 4; ++i) b.Circle(0.0f, 0.2f, 0.62f - 0.05f * i, ring[i]);
      b.Circle(0.0f, 0.2f, 0.42f, {230, 234, 240, 200});
      b.Ellipse(0.0f, -0.1f, 0.2f, 0.35f, {60, 64, 76, 220});
      b.Circle(0.0f, 0.32f, 0.12f, {60, 64, 76, 220});
      b.Eyes(0.0f, 0.33f, 0.03f, {250, 250, 250, 255}, {20, 20, 30, 255});
      break;
    }
    case HazardFamily::Aurora:
      for (int k = 0; k < 3; ++k) {
        Color c = k == 1 ? Color{170, 110, 230, 170} : Color{90, 240, 170, 170};
        // Starting prev afresh for each ribbon, with the check on i below, keeps the end of one
        // from being joined to the start of the next.
        Vec2 prev{};
        for (int i = 0; i <= 16; ++i) {
          float x = -0.7f + 1.4f * static_cast<float>(i) / 16.0f;
          float y = 0.05f + 0.15f * static_cast<float>(k) + 0.12f * std::sin(x * 4.0f + t * 1.5f + k);
          if (i > 0) b.Line(prev.x, prev.y, x, y, 0.09f - 0.02f * k, c);
          prev = {x, y};
        }
      }
      b.Eyes(0.0f, 0.2f, 0.04f, {240, 255, 250, 255}, {40, 80, 90, 255});
      break;
    case HazardFamily::Calm:
      // A still moment: a faint breath of air drifting by, eyes closed.
      b.Ellipse(0.0f, -0.05f, 0.34f, 0.2f, {214, 226, 238, 120});
      for (int k = 0; k < 3; ++k) {
        Vec2 prev{};
        for (int i = 0; i <= 12; ++i) {
          const float x = -0.45f + 0.9f * static_cast<float>(i) / 12.0f;
          // The same ribbon method as the aurora, with slower and much shallower waves.
          const float y = -0.2f + 0.14f * static_cast<float>(k) + 0.03f * std::sin(x * 6.0f + t * 0.8f + k);
          if (i > 0) b.Line(prev.x, prev.y, x, y, 0.025f, {240, 246, 252, 150});
          prev = {x, y};
        }
      }
      b.Line(-0.1f, 0.0f, -0.04f, 0.0f, 0.02f, {90, 100, 120, 200});
      b.Line(0.04f, 0.0f, 0.1f, 0.0f, 0.02f, {90, 100, 120, 200});
      break;
    case HazardFamily::Unknown:
      // A blob marked with a bar, a slanted stroke and a dot, with no eyes and no use of time:
      // only the pose moves it.
      b.Ellipse(0.0f, -0.1f, 0.35f, 0.32f, {120, 120, 130, 255});
      b.Line(-0.08f, 0.08f, 0.08f, 0.08f, 0.05f, {240, 240, 240, 255});
      b.Line(0.08f, 0.08f, 0.0f, -0.08f, 0.05f, {240, 240, 240, 255});
      b.Circle(0.0f, -0.2f, 0.03f, {240, 240, 240, 255});
      break;
  }
}

}  // namespace alpenglow::presentation
