#pragma once
// The licence notices of everything the game ships and links, read from the text the build
// generates from assets/licences/licences.csv and the packages' own copyright files. The text
// scrolls with the wheel, a drag, the arrow and page keys or a pad's stick; Escape or the close
// button close it. When the file cannot be read the window says so and where it looked.
#include <string>
#include <vector>

#include "engine/component.h"

namespace alpenglow {

class UILicenceWindow : public engine::Component {
 public:
  static constexpr float kLineHeight = 30.0f;
  static constexpr size_t kWrapColumns = 100;

  // Where the notices are (the game sets the file built beside the data asset).
  static void SetSourceFile(std::string path);
  static const std::string& SourceFile();
  // Reads the file into display lines (long lines wrapped at spaces); false when unreadable.
  static bool ReadLines(const std::string& path, std::vector<std::string>& lines);

  // A new window under `parent` (the settings window), in front of it.
  static UILicenceWindow* Create(engine::GameObject& parent);

  const std::vector<std::string>& Lines() const { return lines_; }
  bool Readable() const { return readable_; }
  float Scroll() const { return scroll_; }
  float MaxScroll() const;
  void ScrollBy(float pixels);
  void Close();

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  void Load();

  std::vector<std::string> lines_;
  bool readable_ = false;
  float scroll_ = 0.0f;
  bool dragging_ = false;
  float drag_y_ = 0.0f;
};

}  // namespace alpenglow
