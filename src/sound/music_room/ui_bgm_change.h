#pragma once
// The battle music selector, for climbers who have cleared everything: "Bgm_Normal" (each
// mountain its own), "Bgm_Random" (one mountain's music drawn per climb) or one mountain's
// music for every climb (the types 2 to 16 name mountains A00 to A14). Stored in the save.
#include <string>

#include "engine/component.h"

namespace alpenglow {

class UIBgmChange : public engine::Component {
 public:
  static constexpr int kMaxType = 16;
  static UIBgmChange* Inst();
  // The text shown for a type, in the current language.
  static std::string BgmName(int iType);

  void BgmUp();
  void BgmDown();
  void Refresh();
  const std::string& shown() const { return shown_; }

  void Draw(engine::DrawContext& context) override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Step(int by);
  std::string shown_;
};

}  // namespace alpenglow
