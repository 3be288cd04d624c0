#pragma once
// What the preview programs share: running frames and writing a screenshot of the next one.
#include <cstdio>
#include <functional>
#include <string>

#include "engine/app.h"

namespace alpenglow::preview {

inline void Frames(engine::App& app, int n) {
  for (int i = 0; i < n; ++i) app.Frame();
}

// Writes a PNG of the next frame drawn and says so; `frame` runs one frame (the app's own by
// default, a game's when a game drives the app).
inline bool Shot(engine::App& app, const std::string& path, const std::function<void()>& frame = {}) {
  bool ok = false, done = false;
  app.RequestScreenshot(path, [&](bool r) {
    ok = r;
    done = true;
  });
  for (int i = 0; i < 3 && !done; ++i) frame ? frame() : static_cast<void>(app.Frame());
  std::printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
  return ok;
}

}  // namespace alpenglow::preview
