/*
 * Keeps the tree of game objects and drives it through frames. objects_ owns each object by id,
 * while roots_ and the child lists hold plain pointers into it, so an object must leave those
 * lists before it is freed. Destroy only marks and queues; FlushDestroyed later runs the hooks and
 * frees the memory. Every change to the tree raises a version number, and the cached step lists
 * and draw order are rebuilt when their own number differs. RunFrame opens a frame and EndFrame
 * must follow to close it.
 */
#include "engine/world.h"

#include <algorithm>
#include <cassert>

#include "engine/draw_context.h"
#include "engine/engine_log.h"
#include "engine/frame_steps.h"
#include "engine/renderer.h"

namespace alpenglow::engine {

World::World() : context_(&GameContext::Current()), scenes_(*this) {}

World::~World() {
  shutting_down_ = true;
  // Every object gets its OnDestroy while the rest of the world still exists.
  while (!roots_.empty()) DestroyNow(roots_.back());
  routines_.Purge();
}

void World::Clear() {
  assert(!in_frame_);
  // As the destructor does: every object gets its OnDestroy while the rest of the world exists.
  while (!roots_.empty()) DestroyNow(roots_.back());
  // Drains handles queued by earlier Destroy calls or by the OnDestroy hooks just run, so none
  // carry over into the reused world.
  FlushDestroyed();
  routines_.Clear();
  timers_.Clear();
  tweens_.Clear();
  scenes_.Clear();
  end_of_frame_.clear();
  // "Default" must stay in place 0, because a layer's number is its position in this list.
  layers_.assign(1, "Default");
  pace_ = 1;
  time_ = GameTime{};
  input_ = InputState{};
  TreeChanged();
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
  // Ids only go up, and Clear does not reset them, so an object made after a Clear never shares an
  // id with an earlier one.
  uint64_t id = next_id_++;
  auto owned = std::unique_ptr<GameObject>(new GameObject(*this, id, std::move(name)));
  GameObject* o = owned.get();
  objects_.emplace(id, std::move(owned));
  TreeChanged();
  // A parent from another world is ignored, and the object becomes a root here instead.
  if (parent && &parent->world() == this) {
    o->parent_ = parent;
    parent->children_.push_back(o);
    if (parent->destroy_pending_) {
      // A child made under a dying parent dies with it.
      o->destroy_pending_ = true;
    }
  } else {
    o->scene_id_ = scenes_.target_scene_id();
    AddRoot(o);
  }
  return *o;
}

void World::AddRoot(GameObject* object) {
  roots_.push_back(object);
  TreeChanged();
}

void World::RemoveRoot(GameObject* object) {
  roots_.erase(std::remove(roots_.begin(), roots_.end(), object), roots_.end());
  TreeChanged();
}

// Marks the whole subtree at once, so the walks skip it from now on, but queues only the top
// object, since DestroyNow gathers the children itself. A null, already pending or foreign object
// is ignored, which keeps an object from being queued twice.
void World::Destroy(GameObject* object) {
  if (!object || object->destroy_pending_ || &object->world() != this) return;
  TreeChanged();
  std::vector<GameObject*> stack{object};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroy_pending_ = true;
    for (GameObject* child : o->children_) stack.push_back(child);
  }
  destroy_queue_.push_back(object->handle());
}

void World::Destroy(Component* component) {
  if (!component || component->destroy_pending_) return;
  component->destroy_pending_ = true;
  TreeChanged();
  component_destroy_queue_.push_back(component->HandleAs<Component>());
}

void World::DestroyChildren(GameObject* object) {
  if (!object) return;
  // Destroy only marks the children; they stay in the object's list until DestroyNow detaches
  // them.
  for (GameObject* child : std::vector<GameObject*>(object->children_)) Destroy(child);
}

void World::MarkPersistent(GameObject* object) {
  if (!object) return;
  // Scene membership is read from roots alone, so setting the root's id moves the whole tree, even
  // when a deep child is passed.
  object->root()->scene_id_ = 0;
}

// Works in three passes: run the hooks over the subtree, detach its top from the parent or the
// roots, then free every object found under it. Memory goes last because hooks may still reach
// their parents, children and sibling components.
void World::DestroyNow(GameObject* object) {
  TreeChanged();
  // Pre-order list of the subtree; hooks run parents first.
  // Lists lent from the pool: a scene change destroys hundreds of objects, one call each.
  ScratchObjects subtree_lent(*this);
  ScratchObjects stack_lent(*this);
  std::vector<GameObject*>& subtree = subtree_lent.list;
  std::vector<GameObject*>& stack = stack_lent.list;
  stack.push_back(object);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->destroy_pending_ = true;
    subtree.push_back(o);
    // Children are pushed in reverse, so the first child is popped first and the list keeps tree
    // order.
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
  for (GameObject* o : subtree) {
    // Counts by index and reads the size again each round, because a hook may add a component and
    // make the vector reallocate.
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->enable_sent_) {
        // Cleared before the call, so a hook that leads back here cannot get a second OnDisable.
        c->enable_sent_ = false;
        c->OnDisable();
      }
      // A component that was never awoken gets no OnDestroy.
      if (c->awoken_) c->OnDestroy();
      c->token_->alive = false;
    }
    o->token_->alive = false;
  }
  if (object->parent_) {
    auto& siblings = object->parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), object), siblings.end());
    object->parent_ = nullptr;
  } else {
    RemoveRoot(object);
  }
  // Objects made by OnDestroy hooks under a dying object were added to the subtree's children.
  ScratchObjects all_lent(*this);
  std::vector<GameObject*>& all = all_lent.list;
  // Walks the tree a second time, as the first list was taken before the hooks ran.
  stack.assign(1, object);
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    all.push_back(o);
    for (GameObject* child : o->children_) stack.push_back(child);
  }
  for (GameObject* o : all) {
    // Still alive here means made during the hooks: such objects are marked dead without any hook
    // of their own.
    if (o->token_->alive) {
      for (auto& c : o->components_) c->token_->alive = false;
      o->token_->alive = false;
    }
  }
  // Erasing the map entry frees the object, so nothing may follow its pointers after this.
  for (GameObject* o : all) objects_.erase(o->id_);
}

void World::DestroyComponentNow(Component* c) {
  TreeChanged();
  GameObject& o = c->object();
  if (c->enable_sent_) {
    c->enable_sent_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  c->token_->alive = false;
  auto& list = o.components_;
  // Removing the owning pointer frees the component; c dangles from here on.
  list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
}

void World::FlushDestroyed() {
  // OnDestroy hooks may destroy more; keep going until nothing is left.
  while (!destroy_queue_.empty() || !component_destroy_queue_.empty()) {
    // Each queue is moved to a local first, since hooks may push onto the member while this loop
    // runs. Handles whose target has already gone give null and are skipped.
    auto components = std::move(component_destroy_queue_);
    component_destroy_queue_.clear();
    for (auto& h : components) {
      if (Component* c = h.Get()) DestroyComponentNow(c);
    }
    auto objects = std::move(destroy_queue_);
    destroy_queue_.clear();
    for (auto& h : objects) {
      if (GameObject* o = h.Get()) DestroyNow(o);
    }
  }
}

void World::DestroyScene(int scene_id) {
  // RootObjects returns its own list, so DestroyNow can take entries out of roots_ during the
  // loop.
  for (GameObject* root : RootObjects(scene_id)) {
    if (root->token_->alive) DestroyNow(root);
  }
}

GameObject* World::FindWithTag(std::string_view tag, bool include_inactive) const {
  GameObject* found = nullptr;
  ForEachObject(include_inactive, [&](GameObject& o) {
    if (!found && o.tag_ == tag) found = &o;
  });
  return found;
}

std::vector<GameObject*> World::FindAllWithTag(std::string_view tag, bool include_inactive) const {
  std::vector<GameObject*> out;
  ForEachObject(include_inactive, [&](GameObject& o) {
    if (o.tag_ == tag) out.push_back(&o);
  });
  return out;
}

// With a slash, the first part must name a root and FindChild resolves the rest:
// "UIRoot/Panel/Title" looks for "Panel/Title" under each root called "UIRoot" until one has it.
// Without a slash, the first object of that name in tree order wins, at any depth.
GameObject* World::Find(std::string_view name_or_path, bool include_inactive) const {
  size_t slash = name_or_path.find('/');
  if (slash != std::string_view::npos) {
    std::string_view root_name = name_or_path.substr(0, slash);
    for (GameObject* root : roots_) {
      if (root->destroy_pending_ || root->name_ != root_name) continue;
      GameObject* o = root->FindChild(name_or_path.substr(slash + 1));
      if (o && !o->destroy_pending_ && (include_inactive || o->active_in_hierarchy())) return o;
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  ForEachObject(include_inactive, [&](GameObject& o) {
    if (!found && o.name_ == name_or_path) found = &o;
  });
  return found;
}

std::vector<GameObject*> World::RootObjects(int scene_id) const {
  std::vector<GameObject*> out;
  for (GameObject* r : roots_) {
    if (scene_id < 0 || r->scene_id_ == scene_id) out.push_back(r);
  }
  return out;
}

// Takes the next free list, adding one only when all are lent. The pool is a deque because growing
// it at the end leaves references to lists already lent valid, which a vector would not. Lists
// must be given back in reverse order of lending, as scoped objects do.
World::ScratchObjects::ScratchObjects(const World& w) : world(w), list([&w]() -> std::vector<GameObject*>& {
  if (w.scratch_in_use_ == w.scratch_objects_.size()) w.scratch_objects_.emplace_back();
  return w.scratch_objects_[w.scratch_in_use_++];
}()) {
  list.clear();
}

World::ScratchObjects::~ScratchObjects() {
  // Clearing keeps the capacity for the next borrower.
  list.clear();
  --world.scratch_in_use_;
}

void World::CollectObjects(bool include_inactive, std::vector<GameObject*>& out) const {
  out.clear();
  std::vector<GameObject*>& stack = walk_stack_;
  stack.assign(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->destroy_pending_) continue;
    // Skipping here also drops everything below, because the children are never pushed.
    if (!include_inactive && !o->active_self_) continue;
    out.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

void World::CollectStepComponents(std::vector<Component*>& unstarted, std::vector<Component*>& started) const {
  unstarted.clear();
  started.clear();
  std::vector<GameObject*>& stack = walk_stack_;
  stack.assign(roots_.rbegin(), roots_.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->destroy_pending_ || !o->active_self_) continue;
    for (auto& c : o->components_) {
      if (c->enabled_ && !c->destroy_pending_ && c->awoken_) (c->started_ ? started : unstarted).push_back(c.get());
    }
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

const std::vector<Component*>& World::StepComponents(bool started) {
  // The version is stored after the walk, so any later TreeChanged makes the numbers differ and
  // forces a new one.
  if (step_lists_version_ != tree_version_) {
    CollectStepComponents(step_unstarted_, step_started_);
    step_lists_version_ = tree_version_;
  }
#ifndef NDEBUG
  // Every change the walk depends on must have called TreeChanged (the check reuses its lists,
  // so a steady frame still allocates nothing).
  CollectStepComponents(check_unstarted_, check_started_);
  assert(check_unstarted_ == step_unstarted_ && check_started_ == step_started_);
#endif
  return started ? step_started_ : step_unstarted_;
}

std::vector<GameObject*> World::DrawOrder() const {
  std::vector<GameObject*> order;
  CollectDrawOrder(order);
  return order;
}

void World::CollectDrawOrder(std::vector<GameObject*>& order) const {
  ScratchObjects sorted(*this);
  sorted.list = roots_;
  // Only roots are sorted; children follow their parent. The stable sort keeps creation order for
  // ties: roots A, B, C with orders 5, 0, 5 draw as B, A, C.
  std::stable_sort(sorted.list.begin(), sorted.list.end(),
                   [](const GameObject* a, const GameObject* b) { return a->draw_order_ < b->draw_order_; });
  order.clear();
  std::vector<GameObject*>& stack = walk_stack_;
  stack.assign(sorted.list.rbegin(), sorted.list.rend());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->destroy_pending_ || !o->active_self_) continue;
    order.push_back(o);
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(*it);
  }
}

const std::vector<GameObject*>& World::CachedDrawOrder() const {
  if (draw_order_version_ != tree_version_) {
    CollectDrawOrder(draw_order_);
    draw_order_version_ = tree_version_;
  }
#ifndef NDEBUG
  ScratchObjects check(*this);
  CollectDrawOrder(check.list);
  assert(check.list == draw_order_);
#endif
  return draw_order_;
}

GameObject* World::HitTest(Vec2 point) const {
  const std::vector<GameObject*>& order = CachedDrawOrder();
  // Goes from last drawn to first, so the object painted on top is hit before those under it.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    GameObject* o = *it;
    if (o->hit_target_ && o->WorldRect().Contains(point)) return o;
  }
  return nullptr;
}

void World::RunFrame(float frame_delta) {
  in_frame_ = true;
  time_.frame_delta = frame_delta;
  float steps[kMaxFrameSteps];
  const int count = SplitFrame(frame_delta, steps);
  int index = 0;
  for (int i = 0; i < count; ++i) {
    // The index runs on across repeats: two split steps at pace 2 give steps 0 to 3, each repeat
    // using the full step length.
    for (int repeat = 0; repeat < pace_; ++repeat, ++index) {
      Step(steps[i], frame_delta, index);
      // Presses and releases belong to the first step of the frame only.
      if (index == 0) input_.ClearEdges();
    }
  }
}

void World::Step(float delta, float frame_delta, int step_index) {
  time_.delta = delta;
  time_.frame_delta = frame_delta;
  time_.step_in_frame = step_index;
  time_.time += delta;
  time_.time_since_scene_load += delta;
  routines_.BeginStep();
  timers_.BeginStep();

  // Plain pointers are safe here: components and objects are only freed at the end of a frame
  // (or by a load outside one), never inside a step. Each list is taken before its phase, so
  // what a hook creates waits for the next phase; a hook's change only marks the lists stale,
  // they are walked again when the next phase begins.
  for (Component* c : StepComponents(false)) {
    // Checked again because an earlier Start in this loop may have disabled or destroyed this
    // component.
    if (c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    // Marks the lists stale, so components started here are in the started list and get their
    // first Update in this same step.
    TreeChanged();
    c->Start();
  }
  for (Component* c : StepComponents(true)) {
    if (c->IsActiveAndEnabled()) c->Update();
  }
  routines_.Step(delta);
  timers_.Step(delta);
  tweens_.Step(delta);
  for (Component* c : StepComponents(true)) {
    if (c->IsActiveAndEnabled()) c->LateUpdate();
  }
}

void World::Draw(Renderer& renderer) {
  // Uses a fresh list rather than the cached one, so a Draw hook that changes the tree cannot
  // alter the list being looped over.
  for (GameObject* o : DrawOrder()) {
    if (!o->token_->alive) continue;
    bool any = false;
    for (auto& c : o->components_) {
      if (c->IsActiveAndEnabled() && c->awoken_) any = true;
    }
    // Leaves before the world transform and alpha are worked out for an object with nothing to
    // draw.
    if (!any) continue;
    DrawContext context{renderer, services_.text, *o, o->WorldTransform(), o->WorldAlpha()};
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->IsActiveAndEnabled() && c->awoken_) c->Draw(context);
    }
  }
}

void World::AtEndOfFrame(std::function<void()> action) {
  if (action) end_of_frame_.push_back(std::move(action));
}

void World::EndFrame() {
  // Actions queued by these actions wait for the next frame.
  std::vector<std::function<void()>>& actions = end_of_frame_running_;
  // Swapping lets both vectors keep their capacity from frame to frame.
  actions.swap(end_of_frame_);
  for (auto& a : actions) a();
  actions.clear();
  routines_.StepEndOfFrame();
  // Frees what the frame destroyed before scenes change; the second flush takes what the scene
  // change itself queued.
  FlushDestroyed();
  scenes_.ApplyPending();
  FlushDestroyed();
  routines_.Purge();
  ++time_.frame;
  in_frame_ = false;
}

// Looking up an unknown name registers it: the first new name after "Default" gets 1.
int World::LayerIndex(std::string_view name) {
  for (size_t i = 0; i < layers_.size(); ++i) {
    if (layers_[i] == name) return static_cast<int>(i);
  }
  layers_.emplace_back(name);
  return static_cast<int>(layers_.size() - 1);
}

std::string World::LayerName(int index) const {
  if (index < 0 || index >= static_cast<int>(layers_.size())) return "";
  return layers_[static_cast<size_t>(index)];
}

}  // namespace alpenglow::engine
