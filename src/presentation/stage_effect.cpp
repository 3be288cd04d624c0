/*
 * Draws an effect as a function of its age, keeping no state per particle. Update advances the
 * clock and destroys the object once the auto destruct reports the end; Draw turns the age into a
 * progress from 0 to 1 that sets the sizes, offsets and alphas of most looks. A floating number
 * may lie on top, with a text effect that supplies its own movement and alpha. StopEmission ends
 * an effect early by recording when its fade began.
 */
#include "presentation/stage_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/draw_context.h"
#include "engine/game_object.h"
#include "engine/game_time.h"
#include "engine/renderer.h"
#include "engine/text_system.h"
#include "engine/world.h"
#include "presentation/paint_util.h"
#include "presentation/stage.h"

namespace alpenglow::presentation {

using engine::Color;
using engine::Vec2;

// The life is kept twice: life_ paces the drawing and destruct_ decides the removal. They can part
// later, since SetText and StopEmission change only the second.
StageEffect::StageEffect(EffectLook look, Color color, float life) : look_(look), color_(color), life_(life) {
  destruct_.LifeTime = life;
}

void StageEffect::SetText(std::string text, Color color, int base_size) {
  text_ = std::move(text);
  text_color_ = color;
  text_size_ = base_size;
  // Calling SetText again replaces the running text effect, so the number's movement starts over.
  text_effect_.emplace();
  text_effect_->Start({0.0f, 0.0f, 0.0f});
  // The number is removed by the auto destruct, a little after it has faded.
  destruct_.LifeTime = std::max(destruct_.LifeTime, text_effect_->LifeTime);
}

// Only the first call counts, so the fade cannot restart. The removal can be brought forward but
// not delayed: with a lifetime of 5 and 2 elapsed, remove_after = 10 keeps 5, while 0 makes it 2,
// which is due at once.
void StageEffect::StopEmission(float remove_after) {
  if (stopped_at_ >= 0.0f) return;
  stopped_at_ = elapsed_;
  destruct_.LifeTime = std::min(destruct_.LifeTime, destruct_.elapsed() + remove_after);
}

void StageEffect::Update() {
  float dt = time().delta;
  elapsed_ += dt;
  if (text_effect_) text_effect_->Update(dt);
  if (destruct_.Update(dt)) world().Destroy(&object());
}

void StageEffect::Draw(engine::DrawContext& ctx) {
  engine::Renderer& r = ctx.renderer;
  Vec2 p;
  float s = 150.0f;  // pixels per stage unit
  Vec3 at = position_;
  // Added before the projection, so the number's movement is in stage units and scales with depth.
  // Screen effects take their place from the transform and ignore it.
  if (text_effect_) at = at + text_effect_->local_position();
  if (screen_space_) {
    p = ctx.transform.Position();
    s = 150.0f * ctx.transform.Scale().x;
  } else {
    StageProjection view = Stage::Inst() ? Stage::Inst()->projection() : StageProjection{};
    p = view.ToScreen(at);
    s = view.Scale(at.z);
  }
  // The floor of 0.01 avoids dividing by a zero life. Once the life is over u stays at 1, so an
  // object kept longer for its text no longer shows looks that use fadeOut.
  float u = std::clamp(elapsed_ / std::max(0.01f, life_), 0.0f, 1.0f);
  float fadeOut = 1.0f - u;
  if (stopped_at_ >= 0.0f) fadeOut *= std::clamp(1.0f - (elapsed_ - stopped_at_) / 1.5f, 0.0f, 1.0f);
  float a = ctx.alpha;
  constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

  switch (look_) {
    case EffectLook::Burst: {
      // The square root makes the burst fast at first: at a quarter of its life the radius is 0.55
      // units, already halfway from 0.2 to 0.9.
      float rad = (0.2f + 0.7f * std::sqrt(u)) * s;
      r.FillCircle(p, rad * 0.6f, color_.Faded(a * fadeOut * 0.35f));
      for (int i = 0; i < 10; ++i) {
        float ang = kTau * static_cast<float>(i) / 10.0f + rotation_ * 0.0174533f;
        Vec2 d{std::cos(ang), std::sin(ang)};
        r.DrawLine(p + d * (rad * 0.5f), p + d * rad, color_.Faded(a * fadeOut), std::max(2.0f, 0.06f * s * fadeOut));
      }
      r.FillCircle(p, 0.12f * s * fadeOut, Color{255, 255, 240, 255}.Faded(a * fadeOut));
      break;
    }
    case EffectLook::Sparkle:
      for (int i = 0; i < 12; ++i) {
        // Offsets of 0.083, about a twelfth, spread the sparkles along the climb. The sine below
        // is zero at both ends of it, which hides the jump back to the bottom.
        float k = std::fmod(u * 1.4f + static_cast<float>(i) * 0.083f, 1.0f);
        float ang = static_cast<float>(i) * 2.4f;
        Vec2 q = p + Vec2{std::cos(ang) * 0.35f * s, -k * 0.9f * s};
        float tw = std::sin(k * std::numbers::pi_v<float>);
        r.FillCircle(q, 0.05f * s * tw, color_.Faded(a * tw * fadeOut));
        r.FillCircle(q, 0.11f * s * tw, color_.Faded(a * tw * fadeOut * 0.3f));
      }
      break;
    case EffectLook::Puff:
      for (int i = 0; i < 3; ++i) {
        // Multiplying by the index keeps the first circle in place while the other two trail
        // further to the left.
        Vec2 q = p + Vec2{(-0.08f - 0.12f * u) * s * static_cast<float>(i), -0.1f * u * s};
        r.FillCircle(q, (0.05f + 0.1f * u) * s, color_.Faded(a * fadeOut * 0.6f));
      }
      break;
    case EffectLook::Ring:
      r.DrawCircle(p, (0.1f + 0.35f * u) * s, color_.Faded(a * fadeOut), std::max(2.0f, 8.0f * fadeOut));
      break;
    case EffectLook::Pop:
      r.FillCircle(p, (0.1f + 0.5f * u) * s, color_.Faded(a * fadeOut * 0.5f));
      r.DrawCircle(p, (0.2f + 0.6f * u) * s, color_.Faded(a * fadeOut), 4.0f);
      break;
    case EffectLook::Glow: {
      // The glow ignores u and fadeOut because it has to last: it comes in over 0.4 s, pulses
      // between 0.4 and 1.0 of its size, and fades over 1.5 s only once stopped.
      float pulse = 0.7f + 0.3f * std::sin(elapsed_ * 5.0f);
      float in = std::clamp(elapsed_ / 0.4f, 0.0f, 1.0f);
      float f = stopped_at_ >= 0.0f ? std::clamp(1.0f - (elapsed_ - stopped_at_) / 1.5f, 0.0f, 1.0f) : 1.0f;
      r.FillCircle(p, 1.0f * s * pulse, color_.Faded(a * 0.18f * in * f));
      r.FillCircle(p, 0.6f * s * pulse, color_.Faded(a * 0.22f * in * f));
      break;
    }
    case EffectLook::Strike: {
      // A wave rolling toward the climber (to the left).
      for (int i = 0; i < 5; ++i) {
        // Each crest starts 0.12 after the one before. The first has crossed at u = 0.625 and the
        // fifth, starting at u = 0.3, at u = 0.925; at both ends its alpha is zero, so waiting and
        // finished crests do not show.
        float k = std::clamp(u * 1.6f - static_cast<float>(i) * 0.12f, 0.0f, 1.0f);
        Vec2 q = p + Vec2{-k * 2.6f * s, 0.15f * s * std::sin(static_cast<float>(i) * 1.7f)};
        float w = std::sin(k * std::numbers::pi_v<float>);
        FillEllipse(r, q, (0.25f + 0.2f * w) * s, 0.12f * s, color_.Faded(a * w * 0.7f));
      }
      break;
    }
    case EffectLook::Impact:
      r.FillCircle(p, (0.2f + 0.6f * u) * s, color_.Faded(a * fadeOut * 0.45f));
      for (int i = 0; i < 6; ++i) {
        float ang = kTau * static_cast<float>(i) / 6.0f + 0.4f;
        Vec2 d{std::cos(ang), std::sin(ang)};
        r.DrawLine(p + d * (0.2f * s), p + d * ((0.3f + 0.5f * u) * s), Color{255, 255, 255, 255}.Faded(a * fadeOut), 4.0f);
      }
      break;
    case EffectLook::Text:
      break;
  }

  // Comes after the switch so the number lies over its effect. Its alpha comes from the text
  // effect and not from fadeOut, so it can outlast the look.
  if (text_effect_ && ctx.text && !text_.empty()) {
    engine::TextDrawOptions o;
    o.size = text_size_;
    o.bold = true;
    o.pivot = {0.5f, 0.5f};
    o.alpha = std::clamp(text_effect_->alpha(), 0.0f, 1.0f) * a;
    // Quantised scale keeps the raster cache warm while the camera drifts.
    float k = std::round(s * 0.075f * 4.0f) / 4.0f;
    // The dark copy, shifted by 3 pixels on both axes, must be drawn first to lie behind the
    // coloured text as its shadow.
    o.color = Color{30, 20, 20, 255};
    ctx.text->DrawTransformed(r, text_, engine::Transform2D::Make(p + Vec2{3.0f, 3.0f}, {k, k}, 0.0f), o);
    o.color = text_color_;
    ctx.text->DrawTransformed(r, text_, engine::Transform2D::Make(p, {k, k}, 0.0f), o);
  }
}

}  // namespace alpenglow::presentation
