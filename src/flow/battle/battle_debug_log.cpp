/*
 * Keeps timestamped debug lines in a queue, oldest first. Update feeds the frame time to Tick,
 * which stores it as the stamp for later Append calls and drops an expired line; Draw shows what
 * is left.
 */
#include "flow/battle/battle_debug_log.h"

#include "core/log.h"
#include "engine/draw_context.h"
#include "engine/game_time.h"
#include "engine/live_view.h"
#include "engine/renderer.h"
#include "engine/text_system.h"

namespace alpenglow {

DebugLog* DebugLog::Inst() { return engine::LiveView<DebugLog>(); }

void DebugLog::Awake() { engine::ClaimLiveView(*this, engine::ClaimMode::Replace); }

void DebugLog::OnDestroy() {
  engine::ReleaseLiveView(*this);
}

double DebugLog::Now() const { return mNow; }

void DebugLog::Append(const std::string& iText) {
  if (!dIsDebug) return;
  // Tested before the push, so ten held lines still grow to eleven; after that one leaves for each
  // that comes.
  if (static_cast<int>(mEntries.size()) > LogMax) mEntries.pop_front();
  mEntries.push_back({Now(), iText});
  if (dWithEngineLog) Log::Debug(iText);
}

void DebugLog::Tick(double iNow) {
  mNow = iNow;
  // A line stamped 5.0 goes on the first frame later than 15.0.
  if (!mEntries.empty() && mEntries.front().time + LifeTime < iNow) mEntries.pop_front();
}

void DebugLog::Update() { Tick(time().time); }

std::string DebugLog::Text() const {
  std::string s;
  for (const Entry& e : mEntries) {
    if (!s.empty()) s += '\n';
    s += e.text;
  }
  return s;
}

void DebugLog::Draw(engine::DrawContext& c) {
  if (mEntries.empty() || c.text == nullptr) return;
  engine::TextDrawOptions o;
  o.size = 22;
  o.alpha = c.alpha;
  c.text->Draw(c.renderer, Text(), {20.0f, 20.0f}, o);
}

}  // namespace alpenglow
