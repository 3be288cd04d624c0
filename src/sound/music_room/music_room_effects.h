#pragma once
// A track's effects in the music room: the camera effect and up to two environment effects of
// its record, drawn as particle fields of our own over the camp. When the next track plays, the
// effects before it stop coming (they fade out) and are removed 10 s later.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "presentation/place_look.h"

namespace alpenglow {

namespace presentation {
class ParticleField;
}
struct MstMusicRoomEntity;

class MusicRoomEffects : public engine::Component {
 public:
  static constexpr float kRemoveAfter = 10.0f;

  MusicRoomEffects();
  ~MusicRoomEffects() override;
  // The look an effect resource name stands for (none for an unknown name).
  static std::optional<presentation::ParticleLook> LookOf(const std::string& name, bool camera, bool loop);

  void Play(const MstMusicRoomEntity& record);
  // Effects now drawn, and those of them still coming (tests).
  size_t count() const { return effects_.size(); }
  size_t looping() const;

  void Draw(engine::DrawContext& context) override;

 protected:
  void Update() override;

 private:
  struct Effect {
    std::unique_ptr<presentation::ParticleField> field;
    bool stopping = false;
    float left = 0.0f;  // seconds until it is removed, once stopping
  };
  void Add(const std::string& name, bool camera, bool loop);
  std::vector<Effect> effects_;
  uint32_t seed_ = 11;
};

}  // namespace alpenglow
