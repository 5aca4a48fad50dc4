/// An object of the scene tree: a name, a transform, an active flag, components and children.
/// The tree owns every node. Battlefield and interface share one world space, so a position taken
/// from either is good in the other.
#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

struct Placement;

enum class Search { ActiveOnly, IncludeInactive };

/// Which of a node's transforms stays as it is when the node gets a new parent.
enum class Keep { World, Local };

class Node : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  virtual RectTransform* AsRect() { return nullptr; }

  /// The node's own flag.
  bool IsActive() const { return _isActive; }
  bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
  void SetActive(bool isActive);
  /// Counts up each time the node is activated: a pooled object's next life has another number.
  unsigned Life() const { return _life; }
  /// Destroys the node with all below it at the end of the frame.
  void Destroy();

  /// The collision layer, as numbered by `Physics::Layer`.
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  // Tree. Later children draw in front of earlier ones.

  Node* Parent() const { return _parent; }
  /// A null parent is the top of the active scene.
  void SetParent(Node* parent, Keep keep = Keep::World);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  /// A view of `Node&`. Children must not be added, moved or taken while it is walked.
  auto Children() const {
    return _children | std::views::transform([](const auto& child) -> Node& { return *child; });
  }
  /// The first node of that name at any depth below this one.
  Node* Find(std::string_view name) const;
  /// True for the node itself too.
  bool IsWithin(const Node& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  Node& AddChild(std::string name, Vec2 localPosition = {});
  RectTransform& AddRect(std::string name, const Placement& placement);
  /// Takes in a node that was built outside the tree; its hooks run now.
  Node& Attach(std::unique_ptr<Node> child);

  // Components. On an active node of the tree, `Add` runs `Awake` and `OnEnable` at once.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  /// The first component that is a `T`, which may be an interface.
  template <class T>
  T* Get() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* component = Get<T>();
    return component ? *component : Add<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> matches;
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
    }
    return matches;
  }
  /// These three look at the node itself first.
  template <class T>
  T* GetInParents() const {
    T* component = Get<T>();
    return component || !_parent ? component : _parent->GetInParents<T>();
  }
  template <class T>
  T* GetInChildren(Search search = Search::IncludeInactive) const {
    if (T* component = Get<T>()) return component;
    for (const auto& child : _children) {
      if (!child->IsSearched(search)) continue;
      if (T* component = child->GetInChildren<T>(search)) return component;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::IncludeInactive) const {
    std::vector<T*> matches = GetAll<T>();
    for (const auto& child : _children) {
      if (!child->IsSearched(search)) continue;
      for (T* match : child->GetAllInChildren<T>(search)) matches.push_back(match);
    }
    return matches;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // Transform. Rotations are degrees, counter-clockwise.

  Vec2 LocalPosition() const { return _position; }
  virtual void SetLocalPosition(Vec2 position) { MoveTo(position); }
  float LocalRotation() const { return _rotation; }
  void SetLocalRotation(float rotation);
  Vec2 LocalScale() const { return _scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

  Vec2 Position() const { return ToWorld().origin; }
  void SetPosition(Vec2 position);
  float Rotation() const;
  void SetRotation(float rotation);
  /// The map from this node's space to the world's; cached.
  const Affine& ToWorld() const {
    if (_isWorldStale) RefreshWorld();
    return _toWorld;
  }

 protected:
  void MoveTo(Vec2 localPosition);

 private:
  friend class SceneTree;

  virtual void OnParentChanged() {}

  bool IsSearched(Search search) const { return _isActive || search == Search::IncludeInactive; }
  Component& AddComponent(std::unique_ptr<Component> component);
  void Link(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Unlink();
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& changed);
  void InvalidateWorld();
  void RefreshWorld() const;

  std::string _name;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Vec2 _position{0, 0};
  Vec2 _scale{1, 1};
  float _rotation = 0;
  mutable Affine _toWorld;
  mutable bool _isWorldStale = true;  // when set, it is set on every descendant too
  bool _isActive = true;
  bool _isActiveInHierarchy = false;  // never while the node is outside the tree
  bool _isDestroyed = false;
  unsigned _life = 0;
  int _layer = 0;
};

/// A handle to one life of a pooled component: empty also once its node has been activated again.
template <class T>
class LifeRef {
 public:
  LifeRef() = default;
  template <std::derived_from<T> U>
  LifeRef(U* target) : _target(target) {
    if (!target) return;
    _node = &dynamic_cast<const Component&>(*target).GetNode();
    _life = _node->Life();
  }

  T* Get() const { return _target && _node->Life() == _life ? _target.Get() : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyRef();
    return *target;
  }
  T* operator->() const { return &**this; }

 private:
  Ref<T> _target;
  const Node* _node = nullptr;  // alive for as long as the target is
  unsigned _life = 0;
};
