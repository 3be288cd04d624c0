#pragma once
// The battle's on-screen debug list: the last lines written with Append, each shown for ten
// seconds. Off unless its switch is on; the player never sees it. One per scene.
#include <deque>
#include <string>

#include "engine/component.h"

namespace alpenglow {

class DebugLog : public engine::Component {
 public:
  static constexpr int LogMax = 10;
  static constexpr float LifeTime = 10.0f;

  // The list of the running scene, or null.
  static DebugLog* Inst();

  // Does nothing unless dIsDebug is on; with more than LogMax lines held, the oldest goes first
  // (so at most LogMax + 1 are held). With dWithEngineLog the line also goes to the log.
  void Append(const std::string& iText);
  // One frame at the given time: the first line whose time is up goes (at most one a frame).
  void Tick(double iNow);

  bool dIsDebug = false;
  bool dWithEngineLog = false;

  struct Entry {
    double time = 0.0;
    std::string text;
  };
  const std::deque<Entry>& Entries() const { return mEntries; }
  // The shown text: every line in order, one per line.
  std::string Text() const;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  double Now() const;
  std::deque<Entry> mEntries;
  double mNow = 0.0;
};

}  // namespace alpenglow
