/*
 * Keeps the tree of nodes, with its ownership, active state and transforms. A parent owns its
 * children, and changes of place or activity pass down the branch. `RefreshActive` first sets the
 * flags of a branch and collects the components concerned, then runs their hooks. World matrices
 * are cached: a change merely marks the branch stale, and `RefreshWorld` later builds a matrix
 * from the parent's and the local values.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/per_run.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/scene_tree.h"
#include "engine/scene/scenes.h"

namespace {

/// The components whose hooks are about to run. Hooks may change further nodes, so each change
/// works on the top of this one stack.
struct ChangedComponents : std::vector<Component*> {};

// Multiplies the scales up to the root and leaves rotation out: a scale of 3 under a parent of 2
// gives 6.
Vec2 WorldScale(const Node* node) {
  return node ? WorldScale(node->Parent()) * node->LocalScale() : Vec2{1, 1};
}

// Finds the local scale for a wanted world scale: 6 under an inherited 2 gives 3. Under an
// inherited 0 no local scale can do it, so the present one stays.
float DivideOrKeep(float wanted, float inherited, float present) {
  return inherited != 0 ? wanted / inherited : present;
}

}  // namespace

Node::Node(std::string name) : _name(std::move(name)) {}

Node::~Node() {
  Expire();
  for (const auto& component : _components) component->Expire();
}

void Node::SetActive(bool isActive) {
  if (_isActive == isActive) return;
  _isActive = isActive;
  if (isActive) ++_life;
  RefreshActive();
}

void Node::Destroy() { PerRun<SceneTree>().Doom(*this); }

// All flags change before any hook runs, so a hook sees the whole branch in its new state.
void Node::RefreshActive() {
  auto& changed = PerRun<ChangedComponents>();
  // Each call owns the entries from `first` to `end`. If an outer call holds entries 0 to 2, a
  // hook that changes another node works on 3 and up and cuts back to 3. Indices are needed, as
  // such a push may reallocate.
  const std::size_t first = changed.size();
  SpreadActive(changed);
  const std::size_t end = changed.size();
  for (std::size_t i = first; i < end; ++i) changed[i]->Refresh();
  changed.resize(first);
}

void Node::SpreadActive(std::vector<Component*>& changed) {
  // A node without a parent comes out inactive here, whatever its own flag says.
  const bool isActive = _isActive && !_isDestroyed && _parent && _parent->_isActiveInHierarchy;
  // Children depend on this flag alone from above, so when it stays the same the branch below
  // needs no visit.
  if (_isActiveInHierarchy == isActive) return;
  _isActiveInHierarchy = isActive;
  for (const auto& component : _components) changed.push_back(component.get());
  for (const auto& child : _children) child->SpreadActive(changed);
}

void Node::SetParent(Node* parent, Keep keep) {
  if (!parent) parent = &Scenes::ActiveRoot();
  if (parent == _parent) return;
  // A node without a parent cannot be moved, and one placed under itself or its own branch would
  // form a loop.
  if (!_parent || parent->IsWithin(*this)) {
    throw std::logic_error(_name + " cannot be moved under " + parent->_name);
  }

  // World values are read while the old parent is still linked; afterwards they would come out
  // relative to the new one.
  const Vec2 position = Position();
  const float rotation = Rotation();
  const Vec2 scale = WorldScale(this);
  parent->Link(Unlink());
  if (keep == Keep::World) {
    const Vec2 inherited = WorldScale(parent);
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale({DivideOrKeep(scale.x, inherited.x, _scale.x),
                   DivideOrKeep(scale.y, inherited.y, _scale.y)});
  }
  // Runs hooks only if activity differs under the new parent; a move between two active parents
  // triggers none.
  RefreshActive();
}

void Node::Link(std::unique_ptr<Node> child) {
  Node& node = *_children.emplace_back(std::move(child));
  node._parent = this;
  node.InvalidateWorld();
  node.OnParentChanged();
}

std::unique_ptr<Node> Node::Unlink() {
  auto& siblings = _parent->_children;
  const auto place = siblings.begin() + SiblingIndex();
  // Ownership is moved out before the erase, which would otherwise destroy the node whose method
  // is running.
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  _parent = nullptr;
  return self;
}

// Searches depth first: the whole branch of one child comes before the next child. The node itself
// is not tested.
Node* Node::Find(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (Node* found = child->Find(name)) return found;
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
  if (!_parent) return 0;
  const auto& siblings = _parent->_children;
  const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Node>::get);
  return static_cast<int>(place - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  const auto from = siblings.begin() + SiblingIndex();
  // The list holds at least this node, so the range is never empty; -1 becomes 0 and too high an
  // index becomes the last place.
  const auto to = siblings.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
  // Rotating shifts only the siblings in between. In A B C D, moving A to 2 gives B C A D, and
  // moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::SetAsLastSibling() {
  if (_parent) SetSiblingIndex(_parent->ChildCount() - 1);
}

Node& Node::AddChild(std::string name, Vec2 localPosition) {
  Node& child = Attach(std::make_unique<Node>(std::move(name)));
  child.SetLocalPosition(localPosition);
  return child;
}

RectTransform& Node::AddRect(std::string name, const Placement& placement) {
  return *Attach(std::make_unique<RectTransform>(std::move(name), placement)).AsRect();
}

Node& Node::Attach(std::unique_ptr<Node> child) {
  Node& node = *child;
  Link(std::move(child));
  node.RefreshActive();
  return node;
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
  Component& added = *_components.emplace_back(std::move(component));
  added._node = this;
  // On an active node `Awake` and `OnEnable` run in here, before the caller gets the component, so
  // `_node` has to be set first.
  added.Refresh();
  return added;
}

void Node::MoveTo(Vec2 localPosition) {
  if (_position == localPosition) return;
  _position = localPosition;
  InvalidateWorld();
}

void Node::SetLocalRotation(float rotation) {
  if (_rotation == rotation) return;
  _rotation = rotation;
  InvalidateWorld();
}

void Node::SetLocalScale(Vec2 scale) {
  if (_scale == scale) return;
  _scale = scale;
  InvalidateWorld();
}

void Node::SetPosition(Vec2 position) {
  // Under an unrotated, unscaled parent at (10, 0), the world point (12, 0) becomes the local
  // position (2, 0).
  SetLocalPosition(_parent ? _parent->ToWorld().Inverse().Point(position) : position);
}

float Node::Rotation() const { return _rotation + (_parent ? _parent->Rotation() : 0); }

void Node::SetRotation(float rotation) {
  // Under a parent turned by 30, a wanted 90 is stored as 60.
  SetLocalRotation(rotation - (_parent ? _parent->Rotation() : 0));
}

void Node::InvalidateWorld() {
  // Rests on the rule that whatever lies below a stale node is stale too. `Link` keeps it by
  // marking a node that joins a new parent.
  if (_isWorldStale) return;
  _isWorldStale = true;
  for (const auto& child : _children) child->InvalidateWorld();
}

void Node::RefreshWorld() const {
  const Affine local = Affine::Compose(_position, _rotation, _scale);
  _toWorld = _parent ? _parent->ToWorld() * local : local;
  _isWorldStale = false;
}
