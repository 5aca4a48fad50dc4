/*
 * Makes instances by running a recipe's function afresh each time. The instance is built outside
 * the tree, and Instantiate then chooses its parent and whether it must be placed before its hooks
 * run.
 */
#include "engine/scene/template.h"

#include <stdexcept>

#include "engine/scene/scenes.h"

namespace {

/// Attaches the instance asleep, so that it can be placed before its hooks run.
template <class Place>
Node& AttachPlaced(std::unique_ptr<Node> instance, Node& parent, Place place) {
  // The recipe's own flag is put back after placing, so an instance built inactive stays inactive.
  const bool isActive = instance->IsActive();
  instance->SetActive(false);
  Node& node = parent.Attach(std::move(instance));
  place(node);
  node.SetActive(isActive);
  return node;
}

}  // namespace

// Copies share this pointer, and it is what the comparisons look at.
Template::Template(Recipe recipe) : _recipe(std::make_shared<const Recipe>(std::move(recipe))) {}

Template Template::World(std::string name, std::function<void(Node&)> build) {
  return Template(Recipe{name, [name, build = std::move(build)] {
                           auto root = std::make_unique<Node>(name);
                           build(*root);
                           return root;
                         }});
}

Template Template::Ui(std::string name, std::function<void(RectTransform&)> build) {
  return Template(Recipe{name, [name, build = std::move(build)] {
                           auto root = std::make_unique<RectTransform>(name, place::Fill());
                           build(*root);
                           return root;
                         }});
}

const Template::Recipe& Template::GetRecipe() const {
  if (!_recipe) throw std::logic_error("used a template that was not set");
  return *_recipe;
}

const std::string& Template::Name() const { return GetRecipe().name; }

std::unique_ptr<Node> Template::Build() const { return GetRecipe().build(); }

Node& Template::Instantiate(Node* parent, Keep keep) const {
  Node& top = Scenes::ActiveRoot();
  if (keep == Keep::Local) return (parent ? *parent : top).Attach(Build());
  // The instance goes to the top of the scene first, and SetParent then keeps its world transform.
  // With the top at the origin, a recipe position of (3, 0) under an unturned, unscaled parent at
  // (10, 0) becomes the local position (-7, 0).
  return AttachPlaced(Build(), top, [parent](Node& node) { node.SetParent(parent); });
}

Node& Template::Instantiate(Vec2 position, float rotation, Node* parent) const {
  return AttachPlaced(Build(), parent ? *parent : Scenes::ActiveRoot(), [=](Node& node) {
    node.SetPosition(position);
    node.SetRotation(rotation);
  });
}
