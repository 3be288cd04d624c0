/*
 * Paints one frame of the world map in layers: sea, islands, insets for mountains abroad, routes,
 * then mountains and figures sorted by depth. Positions are ground points that the frame's
 * projection turns into screen pixels, and most sizes scale with its pixels per unit, with lower
 * limits for thin strokes. Island triangles and trees are built on the first use and kept; the
 * rest is computed anew from the frame. Variation comes from hashes of seeds and indices, so
 * nothing flickers between frames.
 */
#include "presentation/world_map_painter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/reference_screen.h"
#include "engine/renderer.h"
#include "presentation/paint_util.h"
#include "presentation/polygon_triangles.h"
#include "presentation/terrain.h"
#include "presentation/world_map_land.h"

namespace alpenglow::presentation {

using engine::Color;
using engine::Vec2;
using engine::Vertex;

namespace {

constexpr float kW = engine::kReferenceWidth;
constexpr float kH = engine::kReferenceHeight;
constexpr float kPi = std::numbers::pi_v<float>;

const Color kSeaDeep{46, 92, 140, 255};
const Color kSeaShallow{92, 150, 190, 255};
const Color kShore{232, 214, 168, 255};
const Color kCliff{118, 104, 74, 255};
const Color kLandNorth{104, 150, 92, 255};
const Color kLandSouth{150, 184, 104, 255};
const Color kTree{62, 104, 66, 255};
const Color kTrail{120, 86, 54, 255};
const Color kRock{132, 120, 118, 255};
const Color kRockShade{88, 80, 86, 255};
const Color kSnow{246, 248, 252, 255};


// A ground point's y is its distance up the map, so it becomes z here and the height takes y.
Vec2 Screen(const MapProjection& v, Vec2 ground, float height = 0.0f) { return v.ToScreen({ground.x, height, ground.y}); }

// Each island's triangles and its trees, worked out once.
struct IslandShape {
  std::vector<Vec2> outline;
  // Indices into outline; FillIsland relies on them when it builds its vertices in the same order.
  std::vector<int> triangles;
  std::vector<Vec2> trees;
};

const std::vector<IslandShape>& Islands() {
  static const std::vector<IslandShape> shapes = [] {
    std::vector<IslandShape> out;
    uint32_t seed = 17;
    for (const std::vector<Vec2>& outline : JapanIslands()) {
      IslandShape s;
      s.outline = outline;
      s.triangles = TriangulatePolygon(outline);
      float x0 = outline[0].x, x1 = x0, z0 = outline[0].y, z1 = z0;
      for (Vec2 p : outline) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        z0 = std::min(z0, p.y);
        z1 = std::max(z1, p.y);
      }
      uint32_t i = 0;
      for (float z = z0; z <= z1; z += 0.8f) {
        // The index also advances for rejected cells, so each cell has its own draws. The offsets
        // 7000 and 9000 keep the draws apart while a grid has at most 2000 cells; Honshu's, the
        // largest, has about 1540.
        for (float x = x0; x <= x1; x += 0.8f, ++i) {
          const Vec2 p{x + (Hash01(seed, i) - 0.5f) * 0.7f, z + (Hash01(seed, i + 7000) - 0.5f) * 0.7f};
          // The test uses the shifted point, not the grid point, so the shift cannot put a tree in
          // the sea.
          if (Hash01(seed, i + 9000) < 0.3f && PointInPolygon(outline, p)) s.trees.push_back(p);
        }
      }
      ++seed;
      out.push_back(std::move(s));
    }
    return out;
  }();
  return shapes;
}

void PaintSea(engine::Renderer& r, const WorldMapFrame& f) {
  Gradient(r, {0, 0, kW, kH}, kSeaDeep, kSeaShallow);
  // Wave marks sit on the map's ground, so they slide with the camera, and drift slowly.
  const MapProjection& v = f.view;
  const float ppu = v.PixelsPerUnit();
  // The top of the screen is farther up the map, so a.y is the larger z and the loop below runs
  // from b.y to a.y.
  const Vec2 a = v.ToGround({0, 0}), b = v.ToGround({kW, kH});
  const float step = 2.2f;
  uint32_t i = 0;
  // Starting on a multiple of the step pins the grid to the ground; starting at the screen's edge
  // would drag the marks along with the camera. The extra step at the far end covers partly
  // visible cells.
  for (float z = std::floor(b.y / step) * step; z <= a.y + step; z += step) {
    for (float x = std::floor(a.x / step) * step; x <= b.x + step; x += step, ++i) {
      const uint32_t cell = static_cast<uint32_t>(static_cast<int>(std::floor(x / step)) * 73856093) ^
                            static_cast<uint32_t>(static_cast<int>(std::floor(z / step)) * 19349663);
      if (Hash01(cell, 3) < 0.5f) continue;
      const float drift = std::sin(f.time * 0.6f + Hash01(cell, 5) * 6.0f) * 0.25f;
      const Vec2 c = Screen(v, {x + Hash01(cell, 1) * step + drift, z + Hash01(cell, 2) * step});
      const float w = 0.35f * ppu;
      const Color wave = Color{220, 236, 246, 255}.Faded(0.35f);
      r.DrawLine({c.x - w, c.y}, {c.x - w * 0.3f, c.y - w * 0.25f}, wave, std::max(1.5f, ppu * 0.04f));
      r.DrawLine({c.x - w * 0.3f, c.y - w * 0.25f}, {c.x + w * 0.4f, c.y}, wave, std::max(1.5f, ppu * 0.04f));
    }
  }
}

void FillIsland(engine::Renderer& r, const MapProjection& v, const IslandShape& s, float lift, Color north, Color south) {
  std::vector<Vertex> verts;
  verts.reserve(s.outline.size());
  for (Vec2 p : s.outline) {
    // Blends from south to north over z = -12 to 12, so z = 0 is an even mix and Honshu's northern
    // end at 15.5 is clamped to the full northern colour.
    const float k = std::clamp((p.y + 12.0f) / 24.0f, 0.0f, 1.0f);
    verts.push_back({Screen(v, p, lift), Mix(south, north, k), {}});
  }
  r.Geometry(verts, s.triangles);
}

void PaintJapan(engine::Renderer& r, const WorldMapFrame& f) {
  const MapProjection& v = f.view;
  const float ppu = v.PixelsPerUnit();
  for (const IslandShape& s : Islands()) {
    // Shore band, the slab's side, then its top.
    for (size_t i = 0; i < s.outline.size(); ++i) {
      // The modulo joins the last point back to the first, closing the ring.
      const Vec2 a = Screen(v, s.outline[i], -0.12f), b = Screen(v, s.outline[(i + 1) % s.outline.size()], -0.12f);
      r.DrawLine(a, b, kShore.Faded(0.8f), std::max(4.0f, ppu * 0.45f));
      // Half the line's width as radius, so the circle rounds the joint between two thick
      // segments.
      r.FillCircle(a, std::max(2.0f, ppu * 0.225f), kShore.Faded(0.8f));
    }
    // The same outline is filled twice, first lowered in the cliff colour. The top then covers all
    // but a strip along the near edge, which reads as the slab's side.
    FillIsland(r, v, s, -0.12f, kCliff, kCliff);
    FillIsland(r, v, s, 0.0f, kLandNorth, kLandSouth);
  }
  // Trees wait for a second pass, so the shore band of a later island cannot cover those of an
  // earlier one.
  for (const IslandShape& s : Islands()) {
    for (size_t i = 0; i < s.trees.size(); ++i) {
      const Vec2 base = Screen(v, s.trees[i]);
      const float h = ppu * (0.16f + 0.08f * Hash01(31, static_cast<uint32_t>(i)));
      // Skips trees outside the screen, with a margin of one tree height because a tree rises
      // above its base point.
      if (base.x < -h || base.x > kW + h || base.y < -h || base.y > kH + h) continue;
      r.FillTriangle({base.x - h * 0.45f, base.y}, {base.x + h * 0.45f, base.y}, {base.x, base.y - h}, kTree.Faded(0.7f));
    }
  }
}

// A round window onto a far shore, under each mountain abroad.
void PaintInsets(engine::Renderer& r, const WorldMapFrame& f) {
  const MapProjection& v = f.view;
  const float ppu = v.PixelsPerUnit();
  const float radius = 2.3f;
  for (const MapMountainLook& m : f.mountains) {
    if (!m.abroad) continue;
    const Vec2 c = Screen(v, m.point);
    // The tilt flattens the circle so it seems to lie on the ground, and appear grows it during
    // the reveal.
    const float rx = radius * ppu * m.appear, ry = radius * ppu * MapProjection::kTilt * m.appear;
    FillEllipse(r, {c.x, c.y + ppu * 0.12f}, rx + 8.0f, ry + 8.0f, Color{30, 52, 80, 150});
    FillEllipse(r, c, rx + 5.0f, ry + 5.0f, Color{250, 246, 232, 255});
    FillEllipse(r, c, rx, ry, Color{66, 120, 170, 255});
    // The far shore itself: a lopsided blob of land with a paler rim.
    const float k = Hash01(m.seed, 11);
    // Both land ellipses share the same turn, so the paler rim stays in line with the land inside
    // it.
    FillEllipse(r, {c.x - rx * 0.05f, c.y + ry * 0.12f}, rx * 0.8f, ry * 0.62f, kShore, (k - 0.5f) * 30.0f);
    FillEllipse(r, {c.x - rx * 0.05f, c.y + ry * 0.08f}, rx * 0.72f, ry * 0.54f, Mix(kLandNorth, kRock, 0.35f), (k - 0.5f) * 30.0f);
  }
}

void PaintRoutes(engine::Renderer& r, const WorldMapFrame& f) {
  const MapProjection& v = f.view;
  const float ppu = v.PixelsPerUnit();
  for (const MapRouteLine& line : f.routes) {
    const Vec2 d = line.b - line.a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // Ends that nearly coincide would only pile marks on one spot.
    if (length <= 0.01f) continue;
    if (line.sea) {
      // A dashed arc over the water.
      const int dashes = std::max(4, static_cast<int>(length / 0.6f));
      for (int i = 0; i < dashes; i += 2) {
        const float t0 = static_cast<float>(i) / dashes, t1 = static_cast<float>(i + 1) / dashes;
        // The sine is zero at both ends and 1 halfway, so the arc starts and ends on the ground
        // and rises to 12% of its length.
        const Vec2 a = Screen(v, line.a + d * t0, std::sin(kPi * t0) * length * 0.12f);
        const Vec2 b = Screen(v, line.a + d * t1, std::sin(kPi * t1) * length * 0.12f);
        r.DrawLine(a, b, Color{250, 246, 232, 200}, std::max(2.0f, ppu * 0.07f));
      }
      continue;
    }
    // Counts the gaps, and the loop includes both ends: a length of 1 gives 3 gaps and 4 dots.
    const int dots = std::max(2, static_cast<int>(length / 0.32f));
    for (int i = 0; i <= dots; ++i) {
      const Vec2 p = Screen(v, line.a + d * (static_cast<float>(i) / dots));
      r.FillCircle(p, std::max(2.0f, ppu * 0.06f), kTrail.Faded(0.85f));
    }
  }
}

// The top of a mountain at a fraction u (-1 .. 1) across its foot, as a fraction of its height.
float Profile(const MapMountainLook& m, float u) {
  const float a = std::fabs(u);
  if (m.cone) {
    const float top = 0.12f;
    // Flat across the crater, then falling to 0 at the foot. The comparison also keeps a negative
    // base away from pow, which would return NaN for this exponent.
    return a < top ? 1.0f : std::max(0.0f, 1.0f - std::pow((a - top) / (1.0f - top), 0.85f));
  }
  const float shoulder = (Hash01(m.seed, 2) - 0.5f) * 0.9f;
  float h = std::max(0.0f, 1.0f - a);
  // A second, lower peak set off to one side by the seed. It reaches 0.62 and fades out about 0.59
  // away from its centre; the higher of the two slopes wins.
  h = std::max(h, 0.62f * std::max(0.0f, 1.0f - std::fabs(u - shoulder) * 1.7f));
  h *= 1.0f + 0.12f * RidgeNoise(m.seed, u * 3.0f);
  // Noise may lift a peak a little above the nominal height, but no further than 1.1.
  return std::clamp(h * (1.0f - a * a * 0.3f), 0.0f, 1.1f);
}

void PaintMountain(engine::Renderer& r, const MapProjection& v, const MapMountainLook& m, float time) {
  const float ppu = v.PixelsPerUnit();
  // Eases out, rising fast and settling slowly: an appear of 0.5 already gives about 0.71 of the
  // height.
  const float grow = m.appear < 1.0f ? std::sin(std::min(1.0f, m.appear) * kPi * 0.5f) : 1.0f;
  const float height = m.height * grow;
  const Vec2 foot = Screen(v, m.point);
  // The foot starts at 60% of its width, so the mountain mostly grows upward.
  const float halfW = m.width * 0.5f * ppu * (0.6f + 0.4f * grow);
  constexpr int kSteps = 24;
  // The foot's shadow on the ground.
  FillEllipse(r, {foot.x + halfW * 0.08f, foot.y + ppu * 0.05f}, halfW * 1.05f, halfW * 0.28f, Color{20, 40, 30, 70});
  std::vector<Vertex> verts;
  std::vector<int> idx;
  // The peak needs a pass of its own, because the shading below compares each column with it. On a
  // tie the leftmost sample wins, so a cone's summit sits at u = -1/12 and not in the middle.
  float peakU = 0.0f, peakH = -1.0f;
  for (int i = 0; i <= kSteps; ++i) {
    const float u = -1.0f + 2.0f * static_cast<float>(i) / kSteps;
    const float h = Profile(m, u);
    if (h > peakH) {
      peakH = h;
      peakU = u;
    }
  }
  for (int i = 0; i <= kSteps; ++i) {
    const float u = -1.0f + 2.0f * static_cast<float>(i) / kSteps;
    const float h = Profile(m, u);
    const float x = foot.x + u * halfW;
    const float topY = foot.y - h * height * ppu * MapProjection::kRise * 1.6f;
    // Lit from the left: the sunny flank is paler than the far one.
    const Color body = Mix(kRock, kRockShade, u < peakU ? 0.0f : 0.75f);
    // Snow starts at 0.62 of the height and is complete at 0.82; at 0.72 it is half mixed in.
    const Color top = m.snow && h > 0.62f ? Mix(body, kSnow, std::clamp((h - 0.62f) / 0.2f, 0.0f, 1.0f)) : Mix(body, kSnow, 0.12f);
    const Color foot_colour = Mix(body, Color{92, 120, 80, 255}, 0.6f);
    // Each column adds its foot and then its top, so column i owns vertices 2i and 2i + 1. The
    // indices below depend on that order.
    verts.push_back({{x, foot.y}, foot_colour, {}});
    verts.push_back({{x, topY}, top, {}});
    if (i > 0) {
      const int a = 2 * (i - 1);
      // Two triangles fill the strip between neighbouring columns; for i = 1 they are 0, 2, 1 and
      // 1, 2, 3.
      idx.insert(idx.end(), {a, a + 2, a + 1, a + 1, a + 2, a + 3});
    }
  }
  r.Geometry(verts, idx);
  // Must use the same formula as topY, or the ring and the flag would come away from the painted
  // peak.
  const Vec2 summit{foot.x + peakU * halfW, foot.y - peakH * height * ppu * MapProjection::kRise * 1.6f};
  if (m.highlighted || m.chosen) {
    const float pulse = 0.5f + 0.5f * std::sin(time * 5.0f);
    r.DrawCircle({summit.x, summit.y - 14.0f}, 9.0f + pulse * 3.0f, Color{255, 236, 150, 230}, 3.0f);
  }
  if (m.cleared) {
    // A small flag on the summit.
    const float pole = std::max(18.0f, ppu * 0.45f);
    r.DrawLine(summit, {summit.x, summit.y - pole}, Color{70, 50, 40, 255}, 3.0f);
    // The seed shifts the phase, so flags on different mountains need not wave in step.
    const float wave = std::sin(time * 4.0f + static_cast<float>(m.seed % 7)) * 2.0f;
    r.FillTriangle({summit.x, summit.y - pole}, {summit.x + pole * 0.75f, summit.y - pole * 0.8f + wave},
                   {summit.x, summit.y - pole * 0.55f}, Color{226, 72, 60, 255});
  }
  if (m.appear < 1.0f) {
    // The reveal's ring of light.
    const float k = std::clamp(m.appear, 0.0f, 1.0f);
    // Widens from 0.8 to 2.2 times the half width while it fades out, so it is gone when the
    // reveal ends.
    r.DrawCircle({foot.x, foot.y - height * ppu * 0.4f}, halfW * (0.8f + 1.4f * k), Color{255, 250, 220, 255}.Faded(1.0f - k), 6.0f);
  }
}

}  // namespace

// Derives the fixed part of a look: difficulty 4 gives a height of 1.84, a width of 2.22 and the
// first snow. Fields not set here, such as appear, cleared and highlighted, keep the struct's
// defaults.
MapMountainLook MountainLookFor(Vec2 iPoint, int iDifficulty, uint32_t iSeed, bool iAbroad, bool iVolcano) {
  MapMountainLook m;
  m.point = iPoint;
  m.height = 1.2f + 0.16f * static_cast<float>(iDifficulty);
  m.width = 1.9f + 0.08f * static_cast<float>(iDifficulty);
  m.seed = iSeed;
  m.snow = iDifficulty >= 4;
  m.cone = iVolcano;
  m.abroad = iAbroad;
  return m;
}

void PaintWorldMap(engine::Renderer& r, const WorldMapFrame& f) {
  PaintSea(r, f);
  PaintJapan(r, f);
  PaintInsets(r, f);
  PaintRoutes(r, f);
  // Back to front: what stands farther up the map is drawn first, figures in front of their mountains.
  struct Item {
    float z;
    // Exactly one of the two pointers is set. They point into the frame's own lists, which must
    // not change while items is in use.
    const MapMountainLook* mountain;
    const MapFigureLook* figure;
  };
  std::vector<Item> items;
  for (const MapMountainLook& m : f.mountains) items.push_back({m.point.y, &m, nullptr});
  for (const MapFigureLook& fig : f.figures) {
    if (fig.visible) items.push_back({fig.position.z, nullptr, &fig});
  }
  // Stability matters on equal z: mountains were added first, so a figure at the same depth is
  // painted over its mountain.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.z > b.z; });
  const float ppu = f.view.PixelsPerUnit();
  for (const Item& it : items) {
    if (it.mountain != nullptr) {
      PaintMountain(r, f.view, *it.mountain, f.time);
      continue;
    }
    const MapFigureLook& fig = *it.figure;
    FigurePlacement at;
    at.feet = f.view.ToScreen(fig.position);
    // Below about 62 pixels per map unit the minimum of 34 takes over, so figures stop shrinking
    // as the map zooms out.
    at.pixels_per_unit = std::max(34.0f, ppu * 0.55f);
    at.facing = fig.facing;
    // The shadow goes down before the figure, so the feet cover it.
    FillEllipse(r, {at.feet.x, at.feet.y + 2.0f}, at.pixels_per_unit * 0.3f, at.pixels_per_unit * 0.09f, Color{20, 30, 20, 90});
    PaintFigure(r, fig.look, fig.pose, at);
  }
}

}  // namespace alpenglow::presentation
