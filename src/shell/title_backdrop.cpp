#include "shell/title_backdrop.h"

#include <cmath>
#include <vector>

#include "engine/draw_context.h"
#include "engine/game_time.h"
#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "engine/vertex.h"

namespace alpenglow {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float kW = engine::kReferenceWidth, kH = engine::kReferenceHeight;

// One layer of the picture as the camera sees it.
struct Layer {
  TitleShot Shot;
  Vec2 P(Vec2 p) const { return TitleCameraAnime::ToScreen(Shot, p); }
  float S(float len) const { return len * Shot.Zoom; }
};

// A vertical gradient over the whole screen through the given stops (y from 0 to 1).
void Sky(engine::Renderer& r, const std::vector<std::pair<float, Color>>& stops, float alpha) {
  std::vector<engine::Vertex> v;
  std::vector<int> idx;
  for (size_t i = 0; i < stops.size(); ++i) {
    const Color c = stops[i].second.Faded(alpha);
    v.push_back({{0.0f, stops[i].first * kH}, c, {}});
    v.push_back({{kW, stops[i].first * kH}, c, {}});
    if (i > 0) {
      const int b = static_cast<int>(2 * i);
      idx.insert(idx.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
    }
  }
  r.Geometry(v, idx);
}

// A ridge line as a filled polygon down to the bottom of the screen; heights from a few sines
// so every layer has its own stable shape.
std::vector<Vec2> Ridge(float base, float amp, float seed, float peak_x = -1.0f, float peak_h = 0.0f) {
  std::vector<Vec2> pts;
  for (int i = 0; i <= 64; ++i) {
    const float x = kW * static_cast<float>(i) / 64.0f;
    float y = base - amp * (0.55f * std::sin(x * 0.0031f + seed) + 0.3f * std::sin(x * 0.0079f + seed * 2.1f) +
                            0.15f * std::sin(x * 0.021f + seed * 3.7f));
    if (peak_x >= 0.0f) y -= peak_h * std::max(0.0f, 1.0f - std::abs(x - peak_x) / 420.0f);
    pts.push_back({x, y});
  }
  return pts;
}

void FillRidge(engine::Renderer& r, const std::vector<Vec2>& pts, Color color, const Layer& v) {
  for (size_t i = 1; i < pts.size(); ++i) {
    const Vec2 a = v.P(pts[i - 1]), b = v.P(pts[i]);
    const Vec2 a0 = v.P({pts[i - 1].x, kH}), b0 = v.P({pts[i].x, kH});
    r.FillTriangle(a, b, b0, color);
    r.FillTriangle(a, b0, a0, color);
  }
}

std::vector<Vec2> Through(const Layer& v, std::vector<Vec2> pts) {
  for (Vec2& p : pts) p = v.P(p);
  return pts;
}

// The great peak: a massif with a lit west face, a shaded east face and a ragged snow cap.
void GreatPeak(engine::Renderer& r, float a, bool night, const Layer& v) {
  const Vec2 top{1470.0f, 300.0f};
  const Color rock_lit = night ? Color{58, 62, 92, 255} : Color{214, 120, 128, 255};
  const Color rock_shade = night ? Color{34, 36, 60, 255} : Color{104, 72, 110, 255};
  const Color snow_lit = night ? Color{150, 160, 196, 255} : Color{255, 214, 206, 255};
  const Color snow_shade = night ? Color{92, 100, 140, 255} : Color{186, 150, 190, 255};
  // The ridge between the faces runs from the top down to the right of the middle.
  const Vec2 crest{1540.0f, 1000.0f};
  r.FillPolygon(Through(v, {top, {1930.0f, 760.0f}, {1930.0f, 1000.0f}, crest}), rock_shade.Faded(a));
  r.FillPolygon(Through(v, {top, crest, {1020.0f, 1000.0f}, {1180.0f, 720.0f}}), rock_lit.Faded(a));
  // Snow: down each face to a jagged line.
  r.FillPolygon(Through(v, {top, {1486.0f, 430.0f}, {1500.0f, 470.0f}, {1530.0f, 440.0f}, {1560.0f, 480.0f}, {1600.0f, 420.0f}}),
                snow_shade.Faded(a));
  r.FillPolygon(Through(v, {top, {1392.0f, 420.0f}, {1408.0f, 462.0f}, {1430.0f, 430.0f}, {1452.0f, 490.0f}, {1486.0f, 430.0f}}),
                snow_lit.Faded(a));
}

// The flag the climber planted on the great peak's summit.
void SummitFlag(engine::Renderer& r, float a, float t, const Layer& v) {
  const Vec2 foot{1470.0f, 302.0f};
  const Vec2 top{foot.x, foot.y - 46.0f};
  r.DrawLine(v.P(foot), v.P(top), Color{70, 52, 48, 255}.Faded(a), v.S(3.0f));
  const float wave = std::sin(t * 4.0f) * 3.0f;
  r.FillPolygon(Through(v, {top, {top.x + 30.0f, top.y + 6.0f + wave}, {top.x, top.y + 18.0f}}), Color{236, 112, 99, 255}.Faded(a));
}

void Climber(engine::Renderer& r, Vec2 feet, float a, float t, const Layer& v, Color pack) {
  const Color ink{36, 28, 44, 255};
  const float step = std::sin(t * 6.0f) * 4.0f;
  auto box = [&](float x, float y, float w, float h) {
    const Vec2 p = v.P({feet.x + x, feet.y + y});
    return engine::Rect{p.x, p.y, v.S(w), v.S(h)};
  };
  r.FillCircle(v.P({feet.x, feet.y - 46.0f}), v.S(8.0f), ink.Faded(a));              // head
  r.FillRoundedRect(box(-7.0f, -38.0f, 14.0f, 24.0f), v.S(5.0f), ink.Faded(a));      // body
  r.FillRoundedRect(box(-15.0f, -38.0f, 10.0f, 20.0f), v.S(4.0f), pack.Faded(a));    // pack
  r.DrawLine(v.P({feet.x - 2.0f, feet.y - 14.0f}), v.P({feet.x - 6.0f + step, feet.y}), ink.Faded(a), v.S(5.0f));
  r.DrawLine(v.P({feet.x + 2.0f, feet.y - 14.0f}), v.P({feet.x + 6.0f - step, feet.y}), ink.Faded(a), v.S(5.0f));
  r.DrawLine(v.P({feet.x + 6.0f, feet.y - 32.0f}), v.P({feet.x + 18.0f, feet.y + 2.0f}), Color{90, 70, 60, 255}.Faded(a),
             v.S(3.0f));  // pole
}

float SlopeY(float x) { return 1010.0f - x * 0.09f - 10.0f * std::sin(x * 0.013f); }

}  // namespace

void TitleBackdrop::Draw(engine::DrawContext& c) {
  engine::Renderer& r = c.renderer;
  const float a = c.alpha;
  const bool night = mood_ == Mood::Night;
  const float t = static_cast<float>(time().time);
  if (night) {
    Sky(r, {{0.0f, {8, 10, 28, 255}}, {0.55f, {22, 24, 58, 255}}, {1.0f, {36, 30, 62, 255}}}, a);
    for (int i = 0; i < 90; ++i) {
      const float x = std::fmod(i * 733.0f, kW), y = std::fmod(i * 389.0f, 560.0f);
      const float tw = 0.5f + 0.5f * std::sin(t * 1.3f + i);
      r.FillCircle({x, y}, 1.5f + (i % 3), Color{230, 232, 255, 255}.Faded(a * (0.35f + 0.5f * tw)));
    }
  } else {
    Sky(r, {{0.0f, {44, 52, 104, 255}}, {0.35f, {112, 92, 150, 255}}, {0.62f, {236, 146, 132, 255}},
            {0.78f, {255, 196, 150, 255}}, {1.0f, {255, 214, 170, 255}}},
        a);
    const Layer sun{TitleCameraAnime::LayerShot(shot_, 0.15f)};
    r.FillCircle(sun.P({540.0f, 690.0f}), sun.S(150.0f), Color{255, 232, 190, 120}.Faded(a));  // the low sun's glow
    r.FillCircle(sun.P({540.0f, 690.0f}), sun.S(70.0f), Color{255, 242, 214, 220}.Faded(a));
  }
  const Color far = night ? Color{40, 42, 78, 255} : Color{150, 112, 160, 255};
  const Color mid = night ? Color{28, 30, 58, 255} : Color{104, 78, 124, 255};
  const Color near = night ? Color{18, 18, 36, 255} : Color{58, 44, 76, 255};
  const Color slope = night ? Color{12, 12, 24, 255} : Color{36, 28, 48, 255};
  // Far layers follow the camera less than near ones.
  auto layer = [this](float depth) { return Layer{TitleCameraAnime::LayerShot(shot_, depth)}; };
  FillRidge(r, Ridge(700.0f, 90.0f, 0.7f), far.Faded(a), layer(0.4f));
  const Layer peak = layer(0.55f);
  GreatPeak(r, a, night, peak);
  if (cleared_) SummitFlag(r, a, t, peak);
  FillRidge(r, Ridge(800.0f, 70.0f, 2.3f), mid.Faded(a), layer(0.7f));
  FillRidge(r, Ridge(900.0f, 60.0f, 4.1f), near.Faded(a), layer(0.85f));
  // The near slope the climber walks up, rising to the right.
  const Layer front = layer(1.0f);
  std::vector<Vec2> ground;
  for (int i = 0; i <= 32; ++i) {
    const float x = kW * static_cast<float>(i) / 32.0f;
    ground.push_back({x, SlopeY(x)});
  }
  FillRidge(r, ground, slope.Faded(a), front);
  const float cx = kW * climber_;
  // The companion walks a step behind once she climbs along.
  if (cleared_) Climber(r, {cx - 46.0f, SlopeY(cx - 46.0f)}, a, t + 0.4f, front, Color{92, 150, 120, 255});
  Climber(r, {cx, SlopeY(cx)}, a, t, front, Color{176, 64, 60, 255});
}

}  // namespace alpenglow
