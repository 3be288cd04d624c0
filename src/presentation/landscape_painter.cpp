/*
 * Draws the stage backdrop as flat-shaded geometry in screen pixels, back to front, with y growing
 * downward. World positions pass through the frame's view, and a ridge outline sampled at even
 * screen steps becomes the top edge of a coloured strip. The sky stops just below the farthest
 * ridge drawn and each strip stops just below the next nearer line, so the painters rely on
 * running in the order sky, ridges, ground. Scatter such as stars, clouds, pines and stones comes
 * from hashes of a seed and an index, so nothing is stored between frames. StageQuality sets how
 * much is drawn.
 */
#include "presentation/landscape_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "presentation/paint_util.h"
#include "presentation/place_catalogue.h"
#include "presentation/stage_quality.h"

namespace alpenglow::presentation {

using engine::Color;
using engine::Vec2;
using engine::Vertex;

namespace {

constexpr float kW = engine::kReferenceWidth;
constexpr float kH = engine::kReferenceHeight;
constexpr int kColumns = 96;  // ridge outline samples across the screen


SkyLook DefaultSky() { return SkyLook{}; }

// The strip between a ridge line and the line in front of it (or the screen bottom), coloured
// top to bottom. Stopping at the nearer line keeps the software rasteriser from filling the
// screen once per ridge. `slack` carries the bottom colour that much further down (a cached
// layer must still meet the nearer ridge after the two have slid apart a little).
void Strip(engine::Renderer& r, const std::vector<Vec2>& top, Color topColor, Color bottomColor,
           const std::vector<Vec2>* nearer, float slack = 0.0f) {
  std::vector<Vertex> v;
  std::vector<int> idx;
  // With slack each sample gets a third vertex, and the strip becomes two stacked bands: the
  // shaded one and a flat one in the bottom colour.
  const int per = slack > 0.0f ? 3 : 2;
  v.reserve(top.size() * static_cast<size_t>(per));
  idx.reserve(top.size() * 6 * static_cast<size_t>(per - 1));
  for (size_t i = 0; i < top.size(); ++i) {
    // Lines lower on the screen start closer to the bottom colour. A sample at y = 650 gives k =
    // 0.5, so its top edge is already 15% of the way there.
    float k = std::clamp((top[i].y - 200.0f) / 900.0f, 0.0f, 1.0f);
    // nearer is read with the same index as top, so both outlines must come from the same x range
    // and outline step. The 6 extra pixels tuck the strip under the nearer ridge, and the inner
    // max stops it turning inside out where the nearer line is higher.
    float bottom = nearer ? std::min(kH, std::max(top[i].y, (*nearer)[i].y + 6.0f)) : kH;
    // The full bottom colour is reached only where the strip is 400 pixels tall. A strip 100
    // pixels tall goes a quarter of the way, so thin strips keep a gentle shade.
    float depth = std::clamp((bottom - top[i].y) / 400.0f, 0.0f, 1.0f);
    Color low = Mix(Mix(topColor, bottomColor, k * 0.3f), bottomColor, depth);
    v.push_back({top[i], Mix(topColor, bottomColor, k * 0.3f), {}});
    v.push_back({{top[i].x, bottom}, low, {}});
    if (per == 3) v.push_back({{top[i].x, bottom + slack}, low, {}});
    if (i > 0) {
      // a is the first vertex of the previous sample. Each band joins that sample to the current
      // one with two triangles, so the first sample adds none.
      int a = per * static_cast<int>(i - 1);
      for (int band = 0; band + 1 < per; ++band) {
        int b = a + band;
        idx.insert(idx.end(), {b, b + per, b + 1, b + 1, b + per, b + per + 1});
      }
    }
  }
  r.Geometry(v, idx);
}

// The outline of ridge i across screen x from x0 to x1 (i = -1 is the walked-on ground), one
// sample every 20 pixels as across the screen.
void Outline(const LandscapeFrame& f, int i, std::vector<Vec2>& line, float x0 = 0.0f, float x1 = kW) {
  // A coarser step widens the spacing: across the screen, step 1 gives 97 points and step 2 gives
  // 49. Both max calls keep at least one column, so the division below never has a zero divisor.
  const int step = std::max(1, StageQuality::Now().outline_step);
  const int columns = std::max(1, static_cast<int>(std::lround((x1 - x0) / (kW / static_cast<float>(kColumns)))) / step);
  line.resize(static_cast<size_t>(columns) + 1);
  float z = i < 0 ? 0.0f : f.terrain.ridge(i).z;
  for (int c = 0; c <= columns; ++c) {
    float sx = x0 + (x1 - x0) * static_cast<float>(c) / static_cast<float>(columns);
    // The sample starts as a screen x, is taken back to the world at the ridge's depth to read the
    // height there, and is then projected. This keeps the points evenly spread on screen whatever
    // the depth.
    float x = f.view.WorldX(sx, z);
    float y = i < 0 ? f.terrain.Ground(x) : f.terrain.RidgeHeight(i, x);
    line[static_cast<size_t>(c)] = f.view.ToScreen({x, y, z});
  }
}

}  // namespace

// Fog rises linearly between start and end: with start 10 and end 30, depth 15 gives 0.25. An
// empty or reversed range becomes a hard step at end, which also avoids dividing by zero.
float FogAmount(const FogLook& fog, float depth) {
  if (fog.end <= fog.start) return depth >= fog.end ? 1.0f : 0.0f;
  return std::clamp((depth - fog.start) / (fog.end - fog.start), 0.0f, 1.0f);
}

void PaintSky(engine::Renderer& r, const LandscapeFrame& f) {
  // A place without a sky of its own gets the default SkyLook.
  const SkyLook sky = f.env.sky ? *f.env.sky : DefaultSky();
  Color tint = f.env.light().tint;
  // The zenith takes only half of the light's tint, while the horizon takes all of it plus 35% of
  // the fog colour, so the sky blends into the hazy far ridges.
  Color top = Lit(sky.top, Mix(tint, {255, 255, 255, 255}, 0.5f));
  Color horizon = Mix(Lit(sky.horizon, tint), f.env.fog.color, 0.35f);
  const StageQuality quality = StageQuality::Now();
  // The sky only needs to reach below the farthest ridge drawn; the ridges cover the rest.
  std::vector<Vec2> far;
  Outline(f, FarthestRidge(), far);
  // The largest y is the lowest dip of the far outline. The sky must reach past it, or a gap would
  // show there.
  float lowest = 0.0f;
  for (const Vec2& p : far) lowest = std::max(lowest, p.y);
  float bottom = std::clamp(lowest + 8.0f, kH * 0.3f, kH);
  // The gradient ends at 62% of the screen height at the latest, and the rest down to bottom is
  // plain horizon colour.
  Gradient(r, {0, 0, kW, std::min(bottom, kH * 0.62f)}, top, horizon);
  if (bottom > kH * 0.62f) r.FillRect({0, kH * 0.62f, kW, bottom - kH * 0.62f}, horizon);

  // The sky turns: everything on it slides sideways with the rotation, a little with the camera.
  float turn = f.env.sky_rotation * 14.0f + f.view.camera.x * 4.0f;
  // The name seeds the scatter, so a sky keeps the same stars and clouds in each frame.
  uint32_t seed = NameSeed(sky.name);
  if (sky.stars) {
    for (uint32_t i = 0; i < static_cast<uint32_t>(quality.stars); ++i) {
      // Stars wrap over a strip two screens wide that starts half a screen to the left, so they
      // leave and enter out of sight. fmod keeps the sign of its input, and the added 8 widths
      // hold it positive for ordinary turns.
      float x = std::fmod(Hash01(seed, i) * kW * 2.0f - turn * 0.5f + kW * 8.0f, kW * 2.0f) - kW * 0.5f;
      float y = Hash01(seed, i + 500) * kH * 0.55f;
      // Brightness swings between 0.2 and 1.0, with a separate rate and offset for each star.
      float tw = 0.6f + 0.4f * std::sin(f.time * (1.0f + Hash01(seed, i + 900) * 3.0f) + static_cast<float>(i));
      float radius = 1.0f + 1.6f * Hash01(seed, i + 1300);
      Color star = Color{255, 255, 240, 255}.Faded(tw);
      // A star of a pixel or two is as round as a square: two triangles instead of a fan.
      if (radius < 2.0f) r.FillRect({x - radius, y - radius, radius * 2.0f, radius * 2.0f}, star);
      else r.FillCircle({x, y}, radius, star);
    }
  }
  if (sky.aurora) {
    for (int band = 0; band < 3; ++band) {
      std::vector<Vertex> v;
      std::vector<int> idx;
      Color c = band == 1 ? Color{170, 110, 230, 90} : Color{80, 240, 170, 110};
      for (int i = 0; i <= 48; ++i) {
        // Each of the 49 columns has three vertices: clear at the top, full colour 140 pixels
        // down, clear again at 200. The curtain therefore fades slowly upward and quickly at its
        // lower hem.
        float x = kW * static_cast<float>(i) / 48.0f;
        float y = 150.0f + 60.0f * band + 50.0f * std::sin(x * 0.004f + f.time * 0.4f + band * 1.7f) - turn * 0.0f;
        v.push_back({{x, y}, c.Faded(0.0f), {}});
        v.push_back({{x, y + 140.0f}, c, {}});
        v.push_back({{x, y + 200.0f}, c.Faded(0.0f), {}});
        if (i > 0) {
          int a = 3 * (i - 1);
          idx.insert(idx.end(), {a, a + 3, a + 1, a + 1, a + 3, a + 4, a + 1, a + 4, a + 2, a + 2, a + 4, a + 5});
        }
      }
      r.Geometry(v, idx);
    }
  }
  if (sky.sun_visible) {
    // The disc wraps over 1.6 screen widths starting 0.3 to the left, so its 120 pixel halo is off
    // screen when it jumps from one end to the other.
    float sx = std::fmod(1400.0f - turn * 0.6f + kW * 20.0f, kW * 1.6f) - kW * 0.3f;
    // Each unit of sun_angle lifts the disc two pixels.
    float sy = 260.0f - f.env.light().sun_angle * 2.0f;
    r.FillCircle({sx, sy}, 120.0f, sky.sun.Faded(0.12f));
    r.FillCircle({sx, sy}, 78.0f, sky.sun.Faded(0.25f));
    r.FillCircle({sx, sy}, 48.0f, sky.sun);
  }
  // Clouds.
  int clouds = static_cast<int>(4 + sky.clouds * 8);
  // Under a starry sky the clouds sink 70% into the horizon colour, so they do not glow white at
  // night.
  Color cloud = Mix(Lit({250, 250, 252, 255}, tint), horizon, sky.stars ? 0.7f : 0.15f);
  for (int i = 0; i < clouds; ++i) {
    auto ui = static_cast<uint32_t>(i);
    float span = kW * 2.2f;
    // Clouds drift left by 6 to 16 pixels a second on top of the turn. The 50 spans keep the fmod
    // input positive until the drift outgrows them.
    float x = std::fmod(Hash01(seed, 40 + ui) * span - turn - f.time * (6.0f + 10.0f * Hash01(seed, 80 + ui)) + span * 50.0f, span) - kW * 0.4f;
    float y = 60.0f + Hash01(seed, 120 + ui) * 380.0f;
    float w = 160.0f + 260.0f * Hash01(seed, 160 + ui);
    float a = (0.35f + 0.5f * sky.clouds) * (0.6f + 0.4f * Hash01(seed, 200 + ui));
    FillEllipse(r, {x, y}, w * 0.5f, w * 0.12f, cloud.Faded(a));
    if (quality.cloud_puffs >= 2) FillEllipse(r, {x - w * 0.15f, y - w * 0.06f}, w * 0.22f, w * 0.12f, cloud.Faded(a));
    if (quality.cloud_puffs >= 3) FillEllipse(r, {x + w * 0.12f, y - w * 0.08f}, w * 0.26f, w * 0.14f, cloud.Faded(a));
  }
}

void PaintRidge(engine::Renderer& r, const LandscapeFrame& f, int i, const RidgeSpan& span) {
  const TerrainLook& look = f.terrain.look();
  Color tint = f.env.light().tint;
  std::vector<Vec2> line, nearer;
  {
    const Terrain::Ridge& ridge = f.terrain.ridge(i);
    float depth = f.view.Depth(ridge.z);
    // k runs from 0 at the nearest ridge to 1 at the farthest possible one, regardless of how many
    // the quality level draws.
    float k = static_cast<float>(i) / static_cast<float>(Terrain::kRidges - 1);
    Color body = Mix(look.near, look.far, k);
    // Air between us and the ridge: some blue haze always, the place's fog on top.
    body = Mix(body, f.env.fog.color, std::max(0.25f * k, FogAmount(f.env.fog, depth)));
    body = Lit(body, tint);
    Color lit = Mix(body, Lit({255, 250, 240, 255}, tint), 0.12f);
    Outline(f, i, line, span.x0, span.x1);
    // For ridge 0 this asks for index -1, the walked-on ground. The span must match the call above
    // because Strip pairs the two lines sample by sample.
    Outline(f, i - 1, nearer, span.x0, span.x1);
    Strip(r, line, lit, Mix(body, f.env.fog.color, 0.2f), &nearer, span.slack);
    if (look.snowcaps && i >= 1) {
      // Snow above a line that sits below the ridge tops.
      Color snow = Mix(Lit({246, 248, 252, 255}, tint), f.env.fog.color, FogAmount(f.env.fog, depth) * 0.8f);
      // Farther ridges get thinner caps: 34 pixels less 12% per ridge, so ridge 2 has about 26.
      float capDepth = 34.0f * (1.0f - 0.12f * static_cast<float>(i));
      std::vector<Vertex> v;
      std::vector<int> idx;
      for (size_t c = 0; c < line.size(); ++c) {
        Vec2 p = line[c];
        // This is 0 at y = 720 or lower and 1 at y = 420 or higher. At y = 570 it is 0.5, which
        // halves both the cap's opacity and its thickness.
        float peak = std::clamp((720.0f - p.y) / 300.0f, 0.0f, 1.0f);
        v.push_back({p, snow.Faded(peak), {}});
        v.push_back({p + Vec2{0.0f, capDepth * peak}, snow.Faded(peak * 0.6f), {}});
        // Below the snow line both ends are clear: nothing to send.
        if (c > 0 && (peak > 0.0f || v[v.size() - 4].color.a > 0)) {
          // Vertices are stored even for columns without snow, so two per column always holds and
          // the indices can be worked out from c.
          int a = 2 * static_cast<int>(c - 1);
          idx.insert(idx.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
        }
      }
      if (!idx.empty()) r.Geometry(v, idx);
    }
    if (look.trees && (i == 0 || i == 1)) {
      // Pines along the two nearest ridges.
      Color pine = Mix(Lit({36, 70, 48, 255}, tint), f.env.fog.color, FogAmount(f.env.fog, depth) + 0.12f * i);
      float spacing = i == 0 ? 0.9f : 2.2f;
      // Starting on a multiple of the spacing puts the trees on a fixed world grid, so they stay
      // put as the camera or span moves. The 60 pixel margins catch pines rooted just outside the
      // span.
      float x0 = std::floor(f.view.WorldX(span.x0 - 60.0f, ridge.z) / spacing) * spacing;
      float x1 = f.view.WorldX(span.x1 + 60.0f, ridge.z);
      for (float x = x0; x < x1; x += spacing) {
        // Rounding absorbs the error that builds up in x, so a tree keeps its cell number. At
        // spacing 2.2, x = 22 is cell 100010, and the offset keeps cells left of the origin
        // positive.
        auto cell = static_cast<uint32_t>(static_cast<int32_t>(std::lround(x / spacing)) + 100000);
        // Cells hashing below 0.45 stay empty, which breaks up the row.
        if (Hash01(ridge.seed, cell) < 0.45f) continue;
        float tx = x + spacing * 0.5f * Hash01(ridge.seed, cell + 7);
        float h = (i == 0 ? 0.9f : 2.4f) * (0.7f + 0.6f * Hash01(ridge.seed, cell + 13));
        // The foot is sunk by 15% of the height so that it does not hang in the air on a slope.
        float groundY = f.terrain.RidgeHeight(i, tx) - h * 0.15f;
        Vec2 b = f.view.ToScreen({tx, groundY, ridge.z});
        float s = f.view.Scale(ridge.z);
        r.FillTriangle({b.x - h * 0.28f * s, b.y}, {b.x + h * 0.28f * s, b.y}, {b.x, b.y - h * s}, pine);
        r.FillTriangle({b.x - h * 0.2f * s, b.y - h * 0.35f * s}, {b.x + h * 0.2f * s, b.y - h * 0.35f * s},
                       {b.x, b.y - h * 1.15f * s}, Mix(pine, {255, 255, 255, 255}, look.snowcaps ? 0.35f : 0.05f));
      }
    }
  }
}

// Turns a layer count into an index. A count of zero or less still leaves ridge 0.
int FarthestRidge() { return std::clamp(StageQuality::Now().ridges, 1, Terrain::kRidges) - 1; }

void PaintRidges(engine::Renderer& r, const LandscapeFrame& f) {
  for (int i = FarthestRidge(); i >= 0; --i) PaintRidge(r, f, i, RidgeSpan{});
}

// Repeats the outlines and the bottom edge that PaintRidge and Strip use, without drawing. A
// change to the strip's 6 pixel overlap must be made here too.
RidgeBand RidgeBandOf(const LandscapeFrame& f, int i, const RidgeSpan& span, std::vector<RidgeBand>* columns) {
  std::vector<Vec2> line, nearer;
  Outline(f, i, line, span.x0, span.x1);
  Outline(f, i - 1, nearer, span.x0, span.x1);
  // Starts inverted, so the first samples pull both edges in.
  RidgeBand band{kH, 0.0f};
  // The factors are the pine's tip at 1.15 of its height, the 2.4 units of ridge 1 and the largest
  // random scale of 1.3. They must follow the tree sizes in PaintRidge, or tips would fall outside
  // the band.
  const float tallest = 1.15f * 2.4f * 1.3f * f.view.Scale(f.terrain.ridge(i).z);  // a pine above the line
  const float above = f.terrain.look().trees && i <= 1 ? tallest : 2.0f;
  if (columns) columns->clear();
  for (size_t c = 0; c < line.size(); ++c) {
    RidgeBand col{line[c].y - above, std::min(kH, std::max(line[c].y, nearer[c].y + 6.0f)) + span.slack};
    band.top = std::min(band.top, col.top);
    band.bottom = std::max(band.bottom, col.bottom);
    if (columns) columns->push_back(col);
  }
  return band;
}

void PaintGround(engine::Renderer& r, const LandscapeFrame& f) {
  const TerrainLook& look = f.terrain.look();
  Color tint = f.env.light().tint;
  std::vector<Vec2> line;
  // The walked-on slope is a band from z = 0 (the path) down toward the viewer.
  Outline(f, -1, line);
  Color ground = Lit(look.ground, tint);
  Color under = Lit(Mix(look.ground, {40, 36, 34, 255}, look.snowfield ? 0.25f : 0.45f), tint);
  // With no nearer line the strip runs down to the bottom of the screen.
  Strip(r, line, Mix(ground, {255, 255, 255, 255}, 0.1f), under, nullptr);
  // A worn path along the ground line.
  Color path = Lit(look.snowfield ? Color{210, 218, 232, 255} : Color{168, 146, 112, 255}, tint);
  for (size_t c = 1; c < line.size(); ++c) r.DrawLine(line[c - 1] + Vec2{0, 6}, line[c] + Vec2{0, 6}, path, 10.0f);
  // Stones and tufts in front of the path.
  float s = f.view.Scale(0.0f);
  // A whole number start with half unit steps keeps stones and tufts on a fixed world grid, so
  // they do not swim as the camera moves.
  float x0 = std::floor(f.view.WorldX(0.0f, 0.0f));
  for (float x = x0; x < f.view.WorldX(kW, 0.0f) + 1.0f; x += 0.5f) {
    auto cell = static_cast<uint32_t>(static_cast<int32_t>(std::lround(x * 2.0f)) + 100000);
    float h = Hash01(look.seed, cell);
    // The offset is 30 to 110 screen pixels below the ground line, which clears the path.
    Vec2 p = f.view.ToScreen({x, f.terrain.Ground(x), 0.0f}) + Vec2{0.0f, 30.0f + 80.0f * Hash01(look.seed, cell + 3)};
    // One hash chooses the item: above 0.7 a stone, if the place has rocks, and below 0.3 a tuft,
    // unless it is a snowfield. Values between leave the cell bare. The same h also scales the
    // stone.
    if (look.rocks && h > 0.7f) {
      FillEllipse(r, p, 0.18f * s * h, 0.09f * s * h, Lit({124, 118, 112, 255}, tint));
      FillEllipse(r, p + Vec2{-0.03f * s, -0.03f * s}, 0.1f * s * h, 0.04f * s * h, Lit({160, 154, 146, 255}, tint));
    } else if (!look.snowfield && h < 0.3f) {
      Color grass = Lit(Mix(look.ground, {60, 110, 40, 255}, 0.5f), tint);
      for (int k = -1; k <= 1; ++k) r.DrawLine(p, p + Vec2{static_cast<float>(k) * 8.0f, -22.0f}, grass, 3.0f);
    }
  }
}

void PaintOverlay(engine::Renderer& r, const LandscapeFrame& f) {
  float a = std::clamp(f.env.overlay_alpha, 0.0f, 1.0f);
  if (!f.env.has_overlay || a <= 0.0f) return;
  // A soft wash of the light from the top.
  Color wash = Mix(f.env.light().tint, f.env.fog.color, 0.5f);
  Gradient(r, {0, 0, kW, kH * 0.3f}, wash.Faded(a * 0.6f), wash.Faded(0.0f));
}

void PaintCampFire(engine::Renderer& r, const LandscapeFrame& f, Vec3 at) {
  Vec2 p = f.view.ToScreen(at);
  float s = f.view.Scale(at.z);
  // The flicker stays between 0.7 and 1.0. Multiplying two unrelated rates hides the repeat.
  float flick = 0.85f + 0.15f * std::sin(f.time * 17.0f) * std::sin(f.time * 7.3f);
  for (int i = 0; i < 5; ++i) {
    float k = static_cast<float>(i) / 4.0f;
    // Five faint discs grow from 0.35 to 1.1 units. They overlap most in the middle, so the glow
    // fades outward without a gradient.
    r.FillCircle(p + Vec2{0, -0.2f * s}, (0.35f + 0.75f * k) * s * flick, Color{255, 170, 80, 255}.Faded(0.1f * (1.0f - k) + 0.03f));
  }
  r.DrawLine(p + Vec2{-0.25f * s, 0}, p + Vec2{0.25f * s, -0.06f * s}, {96, 62, 40, 255}, 0.07f * s);
  r.DrawLine(p + Vec2{-0.25f * s, -0.06f * s}, p + Vec2{0.25f * s, 0}, {110, 72, 46, 255}, 0.07f * s);
  for (int i = 0; i < 3; ++i) {
    // Each later flame is taller, narrower and paler, from 0.35 high and 0.18 in half-width to
    // 0.59 and 0.10, so the hot core is drawn over the red one.
    float h = (0.35f + 0.12f * i) * s * flick * (0.9f + 0.1f * std::sin(f.time * 11.0f + i * 2.0f));
    float w = (0.18f - 0.04f * i) * s;
    Color c = i == 0 ? Color{240, 90, 40, 230} : (i == 1 ? Color{255, 160, 50, 240} : Color{255, 230, 120, 250});
    r.FillTriangle(p + Vec2{-w, -0.04f * s}, p + Vec2{w, -0.04f * s}, p + Vec2{0.02f * s * std::sin(f.time * 9.0f), -h}, c);
  }
}

}  // namespace alpenglow::presentation
