#pragma once
// An object of the scene tree: a name, a tag, a layer, an active flag, a parent and children,
// a 2D placement (in reference-layout pixels, relative to the parent) and components.
// Objects are created and destroyed only through their World.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/handle.h"
#include "engine/transform2d.h"

namespace alpenglow::engine {

class World;

class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  uint64_t id() const { return id_; }
  World& world() const { return *world_; }
  Handle<GameObject> handle() const { return Handle<GameObject>(const_cast<GameObject*>(this), token_); }

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer, bool include_children = false);

  // Active flags: the object's own switch, and whether it and all its ancestors are on.
  bool active_self() const { return active_self_; }
  bool active_in_hierarchy() const;
  void SetActive(bool active);
  bool destroy_pending() const { return destroy_pending_; }

  GameObject* parent() const { return parent_; }
  GameObject* root();
  const std::vector<GameObject*>& children() const { return children_; }
  // Moves this object under `parent` (null: to the root of its scene). With
  // keep_world_placement the object stays where it is on screen.
  void SetParent(GameObject* parent, bool keep_world_placement = false);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // A direct child by name, or a descendant by a path of names separated by '/'.
  GameObject* FindChild(std::string_view name_or_path) const;
  bool IsDescendantOf(const GameObject* ancestor) const;
  // Id of the scene this object's root belongs to (0 = persistent).
  int scene_id() const;

  // Placement relative to the parent.
  Vec2 local_position() const { return position_; }
  void SetLocalPosition(Vec2 p) { position_ = p; }
  Vec2 local_scale() const { return scale_; }
  void SetLocalScale(Vec2 s) { scale_ = s; }
  void SetLocalScale(float s) { scale_ = {s, s}; }
  float rotation() const { return rotation_; }  // degrees
  void SetRotation(float degrees) { rotation_ = degrees; }
  // Group opacity, multiplied down the tree (0..1).
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }
  // Size of the object's rectangle (images, hit tests) and the pivot within it (0..1).
  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { pivot_ = p; }
  // Roots with a higher draw order are drawn later (on top); children follow their parent.
  int draw_order() const { return draw_order_; }
  void SetDrawOrder(int order);
  // Takes part in pointer hit tests (World::HitTest).
  bool hit_target() const { return hit_target_; }
  void SetHitTarget(bool on) { hit_target_ = on; }

  Transform2D LocalTransform() const { return Transform2D::Make(position_, scale_, rotation_); }
  Transform2D WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().Position(); }
  void SetWorldPosition(Vec2 p);
  float WorldAlpha() const;
  // The object's rectangle in the reference layout (ignores rotation).
  Rect WorldRect() const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  // The object's component of type T, added (default-built) when it has none.
  template <typename T>
  T& GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) return *existing;
    return AddComponent<T>();
  }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroy_pending_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroy_pending_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }

  // This object's or a descendant's component, depth first.
  template <typename T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_) {
      if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    }
    return nullptr;
  }

  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, include_inactive);
    return out;
  }

  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o != nullptr; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  GameObject(World& world, uint64_t id, std::string name);

  void Attach(std::unique_ptr<Component> component);
  // Sends OnEnable/Awake or OnDisable to the subtree after an activation change.
  void PropagateActivation(bool was_active);

  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (GameObject* child : children_) child->CollectInChildren<T>(out, include_inactive);
  }

  World* world_;
  uint64_t id_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_self_ = true;
  bool destroy_pending_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  int scene_id_ = 0;  // meaningful for roots
  Vec2 position_;
  Vec2 scale_{1.0f, 1.0f};
  float rotation_ = 0.0f;
  float alpha_ = 1.0f;
  Vec2 size_;
  Vec2 pivot_{0.5f, 0.5f};
  int draw_order_ = 0;
  bool hit_target_ = false;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
};

}  // namespace alpenglow::engine
