/*
 * Turns hook calls into entries such as r.Awake. Recorders given the same log add to one list in
 * call order, and because the log is shared, a test can still read it after the component is
 * destroyed.
 */
#pragma once
// A component that writes each hook it receives into a shared list, for order checks.
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"

namespace alpenglow::engine::testing {

using HookLog = std::shared_ptr<std::vector<std::string>>;

class Recorder : public Component {
 public:
  Recorder(HookLog log, std::string name) : log_(std::move(log)), name_(std::move(name)) {}
  int updates = 0;

 protected:
  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void Update() override {
    ++updates;
    Write("Update");
  }
  void LateUpdate() override { Write("LateUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }

 private:
  // The log is used without a null check, so pass one from MakeHookLog.
  void Write(const char* hook) { log_->push_back(name_ + "." + hook); }
  HookLog log_;
  std::string name_;
};

inline HookLog MakeHookLog() { return std::make_shared<std::vector<std::string>>(); }

}  // namespace alpenglow::engine::testing
