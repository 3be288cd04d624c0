/*
 * Keeps the object tree and works out active state, placement and alpha by walking the parent
 * links on each call. Components are owned here, while children are plain pointers. Changes to
 * activity or parent end in PropagateActivation, which sends Awake, OnEnable and OnDisable down
 * the subtree. It shares awoken_ and enable_sent_ with Attach and Component::SetEnabled, so
 * whichever comes first sends the hook and the others skip it.
 */
#include "engine/game_object.h"

#include <algorithm>

#include "engine/engine_log.h"
#include "engine/world.h"

namespace alpenglow::engine {

GameObject::GameObject(World& world, uint64_t id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() {
  // All tokens are marked dead before the first component is destroyed, so no component's
  // destructor sees a sibling's token still alive.
  token_->alive = false;
  for (auto& c : components_) c->token_->alive = false;
}

void GameObject::SetTag(std::string tag) {
  tag_ = std::move(tag);
  // Lookups by tag may be remembered until the tree changes.
  world_->TreeChanged();
}

void GameObject::SetLayer(int layer, bool include_children) {
  layer_ = layer;
  if (!include_children) return;
  for (GameObject* child : children_) child->SetLayer(layer, true);
}

bool GameObject::active_in_hierarchy() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (!o->active_self_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  // Must be read before the flag changes. Under an inactive parent the state is false both before
  // and after, so no hooks run.
  bool before = active_in_hierarchy();
  active_self_ = active;
  world_->TreeChanged();
  PropagateActivation(before);
}

// Expects the tree to be changed already and was_active to be the state before. Parents get their
// hooks before their children; the stack pops from the back, so later siblings come before earlier
// ones.
void GameObject::PropagateActivation(bool was_active) {
  bool now = active_in_hierarchy();
  if (now == was_active) return;
  world_->TreeChanged();
  // Children switched off on their own stay off either way.
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o != this && !o->active_self_) continue;
    // Hooks may add components; walk by index.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroy_pending_) continue;
      if (now) {
        // Awake does not wait for enabled_; only OnEnable does. The flag is set first so that a
        // nested call cannot run Awake twice.
        if (!c->awoken_) {
          c->awoken_ = true;
          c->Awake();
        }
        // A hook may have switched this object or an ancestor off again, so the active state is
        // read afresh.
        if (c->enabled_ && !c->enable_sent_ && o->active_in_hierarchy()) {
          c->enable_sent_ = true;
          c->OnEnable();
        }
      } else if (c->enable_sent_) {
        c->enable_sent_ = false;
        c->OnDisable();
      }
    }
    for (GameObject* child : o->children_) stack.push_back(child);
  }
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// Only the root's scene_id_ counts; a child's own value may be out of date.
int GameObject::scene_id() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_id_;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* parent, bool keep_world_placement) {
  if (parent == parent_) return;
  // A loop in the parent links would keep the walks up the tree from ending.
  if (parent == this || (parent && parent->IsDescendantOf(this))) {
    Log::Error("SetParent: " + name_ + " cannot go under its own child");
    return;
  }
  if (parent && &parent->world() != world_) {
    Log::Error("SetParent: " + name_ + " and its new parent live in different worlds");
    return;
  }
  // These four values depend on the old parent, so they are taken before the links change.
  bool was_active = active_in_hierarchy();
  Transform2D world_before = WorldTransform();
  float world_alpha_before = WorldAlpha();
  int scene = scene_id();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  } else {
    world_->RemoveRoot(this);
  }
  parent_ = parent;
  world_->TreeChanged();
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    // A new root has to carry the scene itself, which until now came from its old root.
    scene_id_ = scene;
    world_->AddRoot(this);
  }
  if (keep_world_placement) {
    Transform2D parent_world = parent_ ? parent_->WorldTransform() : Transform2D{};
    // Undoing the new parent's transform leaves the local part: with a plain parent at x 100, an
    // object at world x 130 gets local x 30.
    Transform2D local = parent_world.Inverse() * world_before;
    position_ = local.Position();
    scale_ = local.Scale();
    rotation_ = local.RotationDegrees();
    float parent_alpha = parent_ ? parent_->WorldAlpha() : 1.0f;
    // World alpha 0.4 under a parent at 0.8 gives 0.5. Under a fully transparent parent no value
    // would do, so the object keeps its own.
    alpha_ = parent_alpha > 0.0f ? world_alpha_before / parent_alpha : alpha_;
  }
  // Last, so that hooks see the new parent and the final placement.
  PropagateActivation(was_active);
}

int GameObject::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  // The index counts positions with this object already taken out: moving A to 1 in A, B, C gives
  // B, A, C. Larger values mean the end.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
  world_->TreeChanged();
}

void GameObject::SetDrawOrder(int order) {
  if (draw_order_ == order) return;
  draw_order_ = order;
  world_->TreeChanged();
}

// Takes the first child with a matching name at each level and does not go back: if two children
// are called "a" and only the second holds "b", "a/b" finds nothing. An empty path gives null, and
// a trailing slash is ignored.
GameObject* GameObject::FindChild(std::string_view name_or_path) const {
  const GameObject* here = this;
  while (!name_or_path.empty()) {
    size_t slash = name_or_path.find('/');
    std::string_view part = name_or_path.substr(0, slash);
    const GameObject* next = nullptr;
    for (GameObject* child : here->children_) {
      if (child->name_ == part) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    here = next;
    if (slash == std::string_view::npos) break;
    name_or_path.remove_prefix(slash + 1);
  }
  return here == this ? nullptr : const_cast<GameObject*>(here);
}

Transform2D GameObject::WorldTransform() const {
  Transform2D t = LocalTransform();
  // Each ancestor multiplies from the left, so its transform applies after those below it.
  for (const GameObject* o = parent_; o != nullptr; o = o->parent_) t = o->LocalTransform() * t;
  return t;
}

void GameObject::SetWorldPosition(Vec2 p) {
  if (!parent_) {
    position_ = p;
    return;
  }
  position_ = parent_->WorldTransform().Inverse().Apply(p);
}

float GameObject::WorldAlpha() const {
  float a = 1.0f;
  for (const GameObject* o = this; o != nullptr; o = o->parent_) a *= o->alpha_;
  return a;
}

// Rotation is left out, so the rectangle is upright: size 100 by 40 at scale 2, pivot (0.5, 0.5)
// and position (300, 200) gives 200 by 80 at (200, 160).
Rect GameObject::WorldRect() const {
  Transform2D t = WorldTransform();
  Vec2 scale = t.Scale();
  Vec2 size{size_.x * scale.x, size_.y * scale.y};
  Vec2 pos = t.Position();
  return {pos.x - size.x * pivot_.x, pos.y - size.y * pivot_.y, size.x, size.y};
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->object_ = this;
  components_.push_back(std::move(component));
  world_->TreeChanged();
  // Awake stays unsent here; for an inactive object, PropagateActivation sends it on activation.
  if (destroy_pending_ || !active_in_hierarchy()) return;
  c->awoken_ = true;
  c->Awake();
  // Awake may have disabled or destroyed the component, switched the object off, or already caused
  // OnEnable, so everything is checked again.
  if (c->enabled_ && !c->destroy_pending_ && !c->enable_sent_ && active_in_hierarchy()) {
    c->enable_sent_ = true;
    c->OnEnable();
  }
}

}  // namespace alpenglow::engine
