/*
 * Describes animation clips as functions from clip time in seconds to a Pose, and gathers them in
 * one set for the climber and one for the hazards. Many climber clips start from Gait or Breathe
 * and then overwrite some joints, so the order of assignments matters. One-shot clips are mostly
 * driven by weights such as k, which ramp a pose in and often out again. A one-shot names the
 * state that follows it, and an empty name leaves the figure in its final pose.
 */
#include "presentation/figure_clips.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace alpenglow::presentation {
namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Eases from 0 to 1 with flat ends, so motions start and stop softly. The clamp is part of the
// contract: callers pass times from before a ramp begins or after it ends and rely on getting
// exactly 0 or 1.
float Smooth01(float x) {
  x = std::clamp(x, 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

// A gait: legs and arms swing opposite, knees bend on the lifted leg.
Pose Gait(float t, float length, float stride, float lean, float bounce, float arms) {
  // One turn per length brings both legs back to their start, so a loop of that length joins
  // without a jump.
  float p = kTau * t / length;
  float s = std::sin(p);
  Pose pose;
  pose.leg_front = stride * s;
  pose.leg_back = -stride * s;
  // The knee runs 1.2 radians ahead of its leg, and the negative half is cut off so that it never
  // bends backward. A stride of 24 bends it by 31.2 at most.
  pose.knee_front = std::max(0.0f, stride * 1.3f * std::sin(p + 1.2f));
  pose.knee_back = std::max(0.0f, stride * 1.3f * std::sin(p + 1.2f + std::numbers::pi_v<float>));
  pose.arm_front = -arms * s;
  pose.arm_back = arms * s;
  pose.elbow_front = 20.0f + arms * 0.6f;
  pose.elbow_back = 20.0f + arms * 0.6f;
  pose.lean = lean;
  // The absolute value gives two rises per cycle, one per step: highest as the legs pass each
  // other, lowest at full stride.
  pose.bob = bounce * std::fabs(std::cos(p));
  return pose;
}

// The resting stance under many other clips. Its middle values, such as 8 for the front arm and 18
// for the front elbow, are repeated there as the base that k is scaled onto; change them together,
// or those clips will start and end away from the stance.
Pose Breathe(float t, float length, float lean) {
  Pose pose;
  float s = std::sin(kTau * t / length);
  pose.bob = 0.006f * s;
  pose.lean = lean + 1.5f * s;
  pose.arm_front = 8.0f + 2.0f * s;
  pose.arm_back = -6.0f - 2.0f * s;
  pose.elbow_front = 18.0f;
  pose.elbow_back = 14.0f;
  pose.leg_front = 6.0f;
  pose.leg_back = -5.0f;
  pose.knee_front = 6.0f;
  pose.knee_back = 4.0f;
  return pose;
}

Clip Loop(float length, std::function<Pose(float)> f) { return Clip{length, true, "", std::move(f)}; }
Clip Once(float length, std::function<Pose(float)> f, std::string next = "IdleReady") {
  return Clip{length, false, std::move(next), std::move(f)};
}

ClipSet MakeClimberClips() {
  ClipSet c;
  c["IdleReady"] = Loop(2.0f, [](float t) { return Breathe(t, 2.0f, 4.0f); });
  auto pinch = [](float t) {
    Pose p = Breathe(t, 1.2f, 24.0f);
    p.head = 18.0f;
    p.knee_front = 22.0f;
    p.knee_back = 18.0f;
    // Replaces the bob from Breathe with a lower stance and twice the swing, for heavier
    // breathing.
    p.bob = -0.05f + 0.012f * std::sin(kTau * t / 1.2f);
    p.arm_front = 30.0f;
    p.elbow_front = 70.0f;  // hand on knee
    return p;
  };
  c["IdlePinch"] = Loop(1.2f, pinch);
  c["IdlePinch2"] = Loop(1.4f, [pinch](float t) {
    Pose p = pinch(t);
    p.lean = 30.0f;
    return p;
  });
  c["IdleAction1"] = Once(2.4f, [](float t) {
    // Looks up the slope, shading the eyes.
    Pose p = Breathe(t, 2.4f, 0.0f);
    // A rise multiplied by a fall: up over the first 0.4 seconds, held, then down from 1.8 to 2.3,
    // so the pose is back at rest before the clip ends at 2.4. At 0.2 seconds k is 0.5 and the
    // front arm stands at 78.
    float k = Smooth01(t / 0.4f) * (1.0f - Smooth01((t - 1.8f) / 0.5f));
    p.head = -20.0f * k;
    p.arm_front = 8.0f + 140.0f * k;
    p.elbow_front = 18.0f + 90.0f * k;
    return p;
  });
  c["Ready"] = Once(0.5f, [](float t) {
    Pose p = Breathe(t, 2.0f, 4.0f);
    // There is no falling part and no follow-up, so the crouch reached at 0.35 seconds is held
    // until another state is started.
    float k = Smooth01(t / 0.35f);
    p.lean = 4.0f + 14.0f * k;
    p.knee_front = 6.0f + 24.0f * k;
    p.knee_back = 4.0f + 24.0f * k;
    p.bob = -0.05f * k;
    p.arm_front = 8.0f + 30.0f * k;
    p.elbow_front = 18.0f + 40.0f * k;
    return p;
  }, "");
  c["Walk"] = Loop(1.0f, [](float t) { return Gait(t, 1.0f, 24.0f, 8.0f, 0.02f, 20.0f); });
  c["SlowWalk"] = Loop(1.4f, [](float t) {
    Pose p = Gait(t, 1.4f, 16.0f, 14.0f, 0.012f, 10.0f);
    p.head = 8.0f;
    return p;
  });
  c["Run"] = Loop(0.6f, [](float t) { return Gait(t, 0.6f, 40.0f, 16.0f, 0.05f, 40.0f); });
  c["Dash"] = Loop(0.45f, [](float t) {
    Pose p = Gait(t, 0.45f, 52.0f, 26.0f, 0.06f, 55.0f);
    p.elbow_front = p.elbow_back = 80.0f;
    return p;
  });
  c["Skip"] = Loop(0.7f, [](float t) {
    Pose p = Gait(t, 0.7f, 30.0f, 4.0f, 0.14f, 50.0f);
    // Overrides the swing from Gait, keeping the front arm raised between 30 and 90.
    p.arm_front = 60.0f + 30.0f * std::sin(kTau * t / 0.7f);
    return p;
  });
  c["Back"] = Loop(1.1f, [](float t) { return Gait(t, 1.1f, 20.0f, 6.0f, 0.018f, 16.0f); });
  c["BackRun"] = Loop(0.55f, [](float t) { return Gait(t, 0.55f, 42.0f, 18.0f, 0.05f, 40.0f); });
  c["Talk"] = Once(1.6f, [](float t) {
    Pose p = Breathe(t, 1.6f, 0.0f);
    // Four full waves fit into the 1.6 seconds. The arm is already up in the first frame, so
    // raising it is left to the blend into this clip.
    float w = std::sin(kTau * t / 0.4f);
    p.head = -8.0f + 6.0f * w;
    p.arm_front = 70.0f + 15.0f * w;  // waving the companion over
    p.elbow_front = 50.0f;
    return p;
  });
  auto cheer = [](float t, float length) {
    Pose p;
    float k = Smooth01(t / 0.3f);
    // The wave has half the given length as its period and its negative half is cut, which makes
    // two hops with a pause on the ground after each.
    float hop = std::max(0.0f, std::sin(kTau * t / (length * 0.5f)));
    p.arm_front = 165.0f * k;
    p.arm_back = 160.0f * k;
    p.elbow_front = 10.0f;
    p.elbow_back = 10.0f;
    p.head = -15.0f * k;
    p.lean = -6.0f * k;
    p.bob = 0.08f * hop * k;
    p.knee_front = 10.0f * (1.0f - hop);
    p.knee_back = 10.0f * (1.0f - hop);
    return p;
  };
  c["Clear"] = Once(1.8f, [cheer](float t) { return cheer(t, 1.8f); }, "");
  c["Clear2"] = Once(1.2f, [cheer](float t) { return cheer(t, 1.2f); });
  c["JoyCamp"] = Once(1.5f, [cheer](float t) {
    // Passing 0.75 to a clip of 1.5 seconds doubles the hop rate: four hops instead of two.
    Pose p = cheer(t, 0.75f);
    p.arm_back = 40.0f;
    return p;
  }, "");
  auto giveup = [](float t) {
    Pose p;
    // The collapse is complete at 0.9 seconds; the rest of the clip holds it, and the empty
    // follow-up keeps the figure down.
    float k = Smooth01(t / 0.9f);
    p.bob = -0.32f * k;
    p.lean = 30.0f * k;
    p.head = 35.0f * k;
    p.leg_front = 70.0f * k;
    p.knee_front = 100.0f * k;
    p.leg_back = -10.0f * k;
    p.knee_back = 120.0f * k;
    p.arm_front = 20.0f * k;
    p.elbow_front = 40.0f;
    p.arm_back = 10.0f;
    return p;
  };
  c["GiveUp"] = Once(2.0f, giveup, "");
  c["GiveUp2"] = Once(2.2f, [giveup](float t) {
    Pose p = giveup(t);
    p.head = 45.0f * Smooth01(t / 0.9f);
    return p;
  }, "");
  // Item motions: the hand works in front of the body.
  auto handWork = [](float length, float raise, float speed, float lean) {
    return [=](float t) {
      Pose p = Breathe(t, length, lean);
      // The fall covers the last 0.25 seconds, whatever the length: for a length of 1.0 it runs
      // from 0.75 to 1.0, so the hand is back at rest as the clip ends.
      float k = Smooth01(t / 0.2f) * (1.0f - Smooth01((t - length + 0.25f) / 0.25f));
      // Here speed is in waves per second, so Eat at 3.0 makes 3.6 waves in its 1.2 seconds.
      float w = std::sin(kTau * t * speed);
      p.arm_front = 8.0f + (raise + 12.0f * w) * k;
      p.elbow_front = 18.0f + (60.0f + 20.0f * w) * k;
      p.arm_back = -6.0f + raise * 0.6f * k;
      p.elbow_back = 14.0f + 50.0f * k;
      return p;
    };
  };
  c["UseItem"] = Once(1.0f, handWork(1.0f, 60.0f, 1.0f, 6.0f));
  c["Eat"] = Once(1.2f, handWork(1.2f, 75.0f, 3.0f, 0.0f));
  c["Drink"] = Once(1.2f, [](float t) {
    Pose p = Breathe(t, 1.2f, -6.0f);
    float k = Smooth01(t / 0.25f) * (1.0f - Smooth01((t - 0.95f) / 0.25f));
    p.arm_front = 8.0f + 110.0f * k;
    p.elbow_front = 18.0f + 90.0f * k;
    p.head = -25.0f * k;
    return p;
  });
  c["Build"] = Once(1.4f, [](float t) {
    Pose p = Breathe(t, 1.4f, 28.0f);
    // The absolute value doubles the 1.5 waves per second into three hammer strokes.
    float w = std::fabs(std::sin(kTau * t * 1.5f));
    p.knee_front = 40.0f;
    p.knee_back = 50.0f;
    p.bob = -0.08f;
    p.arm_front = 30.0f + 70.0f * w;  // hammering
    p.elbow_front = 40.0f;
    return p;
  });
  c["Jump"] = Once(0.9f, [](float t) {
    Pose p;
    float u = t / 0.9f;
    // Half a sine wave between 15 and 85 percent of the clip, and zero outside it. Those margins
    // are the crouches before take-off and after landing, where the bob is -0.06 and the knees are
    // at 50; the peak of 0.3 comes at 0.45 seconds.
    float air = std::max(0.0f, std::sin(std::numbers::pi_v<float> * (u - 0.15f) / 0.7f));
    p.bob = 0.3f * air - 0.06f * (1.0f - air);
    p.knee_front = 50.0f * (1.0f - air) + 30.0f * air;
    p.knee_back = 50.0f * (1.0f - air) + 40.0f * air;
    p.leg_front = 30.0f * air;
    p.arm_front = 120.0f * air;
    p.arm_back = 100.0f * air;
    return p;
  });
  c["Stretch"] = Once(1.6f, [](float t) {
    Pose p = Breathe(t, 1.6f, -8.0f);
    // Half a sine wave: the stretch peaks at 0.8 seconds and is gone again at the end. Look and
    // Shout use the same shape.
    float k = std::sin(std::numbers::pi_v<float> * std::clamp(t / 1.6f, 0.0f, 1.0f));
    p.arm_front = 175.0f * k;
    p.arm_back = 170.0f * k;
    p.elbow_front = p.elbow_back = 5.0f;
    p.lean = -12.0f * k;
    return p;
  });
  c["Look"] = Once(1.5f, [](float t) {
    Pose p = Breathe(t, 1.5f, 0.0f);
    float k = std::sin(std::numbers::pi_v<float> * std::clamp(t / 1.5f, 0.0f, 1.0f));
    p.head = -28.0f * k;
    p.arm_front = 120.0f * k;
    p.elbow_front = 110.0f * k;
    return p;
  });
  c["Shout"] = Once(1.2f, [](float t) {
    Pose p = Breathe(t, 1.2f, -10.0f);
    float k = std::sin(std::numbers::pi_v<float> * std::clamp(t / 1.2f, 0.0f, 1.0f));
    p.arm_front = 110.0f * k;
    p.elbow_front = 120.0f * k;  // hands around the mouth
    p.head = -20.0f * k;
    return p;
  });
  // The world map's poses: standing at ease, running along a route, landing after a jump, the
  // companion showing her bag and the climber raring to go when chosen.
  c["IdleNormal"] = Loop(2.4f, [](float t) {
    Pose p = Breathe(t, 2.4f, 0.0f);
    p.arm_front = 4.0f;
    p.arm_back = -4.0f;
    p.leg_front = 3.0f;
    p.leg_back = -3.0f;
    return p;
  });
  c["RunLoop"] = Loop(0.5f, [](float t) { return Gait(t, 0.5f, 44.0f, 14.0f, 0.06f, 46.0f); });
  c["Land"] = Once(0.5f, [](float t) {
    Pose p;
    // Runs from 1 down to 0: the clip opens in the deepest crouch, as at touchdown, and
    // straightens up.
    float k = 1.0f - Smooth01(t / 0.5f);
    p.bob = -0.12f * k;
    p.lean = 18.0f * k;
    p.knee_front = 60.0f * k;
    p.knee_back = 70.0f * k;
    p.arm_front = 50.0f * k;
    p.arm_back = 40.0f * k;
    return p;
  }, "IdleNormal");
  c["Item"] = Once(1.2f, [](float t) {
    Pose p = Breathe(t, 1.2f, 2.0f);
    float k = Smooth01(t / 0.25f) * (1.0f - Smooth01((t - 0.9f) / 0.3f));
    p.arm_front = 8.0f + 95.0f * k;  // holds something up to show
    p.elbow_front = 18.0f + 20.0f * k;
    p.head = -12.0f * k;
    p.bob = 0.03f * k * std::max(0.0f, std::sin(kTau * t / 0.6f));
    return p;
  }, "IdleNormal");
  c["GameStart"] = Once(1.0f, [](float t) {
    Pose p = Breathe(t, 1.0f, 4.0f);
    float k = Smooth01(t / 0.2f) * (1.0f - Smooth01((t - 0.7f) / 0.3f));
    p.arm_front = 8.0f + 150.0f * k;  // a fist up: let's go
    p.elbow_front = 18.0f + 50.0f * k;
    p.knee_front = 14.0f * k;
    p.knee_back = 10.0f * k;
    p.bob = -0.03f * k;
    return p;
  }, "IdleNormal");
  return c;
}

ClipSet MakeHazardClips() {
  ClipSet c;
  auto idle = [](float t) {
    Pose p;
    p.squash = 1.0f + 0.04f * std::sin(kTau * t / 2.5f);
    // The offset of one radian keeps the bob out of step with the squash, so the body does not
    // pulse as one piece.
    p.bob = 0.03f * std::sin(kTau * t / 2.5f + 1.0f);
    return p;
  };
  c["IdleReady"] = Loop(2.5f, idle);
  c["Start"] = Once(1.2f, [idle](float t) {
    Pose p = idle(t);
    float k = Smooth01(t / 1.0f);
    // Rises from 0.8 below its place while fading in. The last 0.2 seconds show plain idling
    // before IdleReady takes over.
    p.bob = -0.8f * (1.0f - k);
    p.fade = k;
    return p;
  });
  // Loops, unlike the climber's Ready, so the warning glow pulses between 0.1 and 0.4 until
  // another state starts.
  c["Ready"] = Loop(1.0f, [](float t) {
    Pose p;
    float s = std::sin(kTau * t / 1.0f);
    p.squash = 1.08f + 0.05f * s;
    p.glow = 0.25f + 0.15f * s;
    p.lean = -6.0f;
    return p;
  });
  auto attack = [](float lunge, float spin) {
    return [=](float t) {
      Pose p;
      float wind = Smooth01(t / 0.3f);
      // The strike lands between 0.3 and 0.45 seconds, right after the wind-up, and lets go from
      // 0.6 to 1.0. At full hit the wind-up lean cancels out, leaving the lean at lunge, the
      // squash at 0.92 and the glow at 0.8.
      float hit = Smooth01((t - 0.3f) / 0.15f) * (1.0f - Smooth01((t - 0.6f) / 0.4f));
      p.lean = -12.0f * wind * (1.0f - hit) + lunge * hit;
      p.squash = 1.0f + 0.12f * wind - 0.2f * hit;
      p.glow = 0.6f * hit + 0.2f * wind;
      p.shake = spin * hit * std::sin(kTau * t * 9.0f);
      return p;
    };
  };
  c["Attack"] = Once(1.0f, attack(24.0f, 0.0f));
  c["Attack2"] = Once(1.0f, attack(16.0f, 0.04f));
  c["Attack3"] = Once(1.2f, attack(34.0f, 0.08f));
  auto damage = [](float strength) {
    return [=](float t) {
      Pose p;
      float k = 1.0f - Smooth01(t / 0.6f);
      p.shake = strength * k * std::sin(kTau * t * 14.0f);
      // Strength scales shake, squash and lean together: 0.04 starts at a squash of 0.96 and a
      // lean of -6.4.
      p.squash = 1.0f - 0.1f * strength * 10.0f * k;
      p.lean = -8.0f * strength * 20.0f * k;
      return p;
    };
  };
  c["DamageLow"] = Once(0.5f, damage(0.02f));
  c["Damage"] = Once(0.6f, damage(0.04f));
  c["DamageHigh"] = Once(0.8f, damage(0.07f));
  c["Vanish"] = Once(1.5f, [](float t) {
    Pose p;
    float k = Smooth01(t / 1.5f);
    p.squash = 1.0f - 0.6f * k;
    p.bob = -0.5f * k;
    // The fade ends at 0 and there is no follow-up, so the hazard stays invisible.
    p.fade = 1.0f - k;
    p.shake = 0.03f * (1.0f - k) * std::sin(kTau * t * 10.0f);
    return p;
  }, "");
  return c;
}

}  // namespace

const ClipSet& ClimberClips() {
  // Built on the first call and kept until the program ends, which suits FigureAnimator, since it
  // stores a reference to its set.
  static const ClipSet clips = MakeClimberClips();
  return clips;
}

const ClipSet& HazardClips() {
  static const ClipSet clips = MakeHazardClips();
  return clips;
}

}  // namespace alpenglow::presentation
