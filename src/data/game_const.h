/*
 * Holds timings, movement speeds, difficulty factors and rule numbers as static constexpr members
 * of one struct, so they are read without an instance and can be used in constant expressions.
 */
#pragma once
// Compile-time constants of the game. `WindowScale` lives with the engine (window width / 1920).

namespace alpenglow {

struct GameConst {
  static constexpr float WindowWidth = 1920.0f;
  static constexpr float WindowHeight = 1080.0f;

  // The normal fade is twice the quick one (0.15 against 0.075). Force is zero, so a progress
  // computed as elapsed / time has to treat it as already finished.
  static constexpr float CrossFadeTimeSlow = 0.4f;
  static constexpr float CrossFadeTime = 0.15f;
  static constexpr float CrossFadeTimeQuick = 0.075f;
  static constexpr float CrossFadeTimeForce = 0.0f;

  static constexpr float CardShowInterval = 0.075f;
  static constexpr float CardNullityInterval = 1.0f;

  // The sign carries the direction: backward speeds are negative. Compare magnitudes, because
  // BackRun (-3.05) is less than Back (-0.75) although it is faster.
  static constexpr float Player_MoveVel_Back = -0.75f;
  static constexpr float Player_MoveVel_BackRun = -3.05f;
  static constexpr float Player_MoveVel_SlowWalk = 0.75f;
  static constexpr float Player_MoveVel_Walk = 1.0f;
  static constexpr float Player_MoveVel_Skip = 2.0f;
  static constexpr float Player_MoveVel_Run = 3.0f;
  static constexpr float Player_MoveVel_Dash = 3.5f;

  static constexpr float Friend_MoveVel_Back = -0.84375f;
  static constexpr float Friend_MoveVel_BackRun = -4.0f;
  static constexpr float Friend_MoveVel_SlowWalk = 0.75f;
  static constexpr float Friend_MoveVel_Walk = 0.8f;
  static constexpr float Friend_MoveVel_Skip = 1.8f;
  static constexpr float Friend_MoveVel_Run = 2.4f;

  static constexpr float Bucket_MoveVel_Back = -1.3125f;
  static constexpr float Bucket_MoveVel_BackRun = -4.0f;
  static constexpr float Bucket_MoveVel_SlowWalk = 0.75f;
  static constexpr float Bucket_MoveVel_Walk = 1.0f;
  static constexpr float Bucket_MoveVel_Skip = 1.6f;
  static constexpr float Bucket_MoveVel_Run = 2.4f;

  static constexpr float Friend_Difficulty_Enemy_Attack_Rate = 1.2f;
  static constexpr float Friend_Difficulty_Enemy_Attack_Rate_Fuji = 1.175f;

  static constexpr int Challenge_Max = 10;

  // Rule constants the help texts quote: hazards under Heat, the climb under Headwind, and the
  // height per point of Echo.
  static constexpr float HeatDamageRate = 1.25f;
  static constexpr float HeadwindClimbRate = 0.75f;
  // An int, so dividing an integer height by it drops the remainder: 250 / 100 gives 2.
  static constexpr int EchoHeightStep = 100;

  // These are C strings; compare them by content, since == between two const char* compares
  // addresses.
  static constexpr const char* Mountain_Fuji_Player = "A10";
  static constexpr const char* Mountain_Fuji_Friend = "B10";
};

}  // namespace alpenglow
