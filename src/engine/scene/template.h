/// A recipe for a node with its components and children. Each instance is built and wired whole
/// outside the tree, and only then attached, so no hook ever meets a half-built object.
///
/// Copies of a template are the same template; two made from one recipe are not. Pools go by that
/// identity, so make a template once and pass it round, or register it with `Assets`.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/rect_transform.h"

class Template {
 public:
  /// No template.
  Template() = default;
  /// A template for the battlefield.
  static Template World(std::string name, std::function<void(Node&)> build);
  /// A template for the interface. Its root fills the parent unless `build` places it.
  static Template Ui(std::string name, std::function<void(RectTransform&)> build);

  explicit operator bool() const { return _recipe != nullptr; }
  const std::string& Name() const;

  /// A new instance outside the tree: no hook has run. `Node::Attach` brings it to life.
  std::unique_ptr<Node> Build() const;
  /// A null parent is the top of the active scene. With `Keep::World` the transform that the
  /// recipe gives counts as a world transform.
  Node& Instantiate(Node* parent = nullptr, Keep keep = Keep::Local) const;
  /// Placed in the world before its hooks run.
  Node& Instantiate(Vec2 position, float rotation, Node* parent = nullptr) const;

  bool operator==(const Template&) const = default;
  auto operator<=>(const Template&) const = default;

 private:
  struct Recipe {
    std::string name;
    std::function<std::unique_ptr<Node>()> build;
  };

  explicit Template(Recipe recipe);
  const Recipe& GetRecipe() const;

  std::shared_ptr<const Recipe> _recipe;
};

/// A template whose root carries a `T`.
template <class T>
class TemplateOf : public Template {
 public:
  TemplateOf() = default;
  TemplateOf(Template untyped) : Template(std::move(untyped)) {}

  T& Instantiate(Node* parent = nullptr, Keep keep = Keep::Local) const {
    return *Ref<T>(Template::Instantiate(parent, keep).template Get<T>());
  }
  T& Instantiate(Vec2 position, float rotation, Node* parent = nullptr) const {
    return *Ref<T>(Template::Instantiate(position, rotation, parent).template Get<T>());
  }
};
