/// Small operations on the nodes of the scene tree.
#pragma once

#include <vector>

#include "engine/scene/template.h"

class SpriteRenderer;

namespace GameExtension {

inline void Show(Ref<Node> node) { node->SetActive(true); }
inline void Hide(Ref<Node> node) { node->SetActive(false); }
inline void Show(Ref<Component> component) { Show(component->GetNode()); }
inline void Hide(Ref<Component> component) { Hide(component->GetNode()); }

/// Puts the node at the origin of `parent`, unturned and unscaled.
void Reset(Node& node, Node* parent);
void SetTransformLayer(Node& node, int layer, bool includeChildren);

/// Returns every child to the pool, the last first.
void DeSpawnAllChild(Node& parent);
/// Leaves exactly the first `count` children shown, and makes those that are missing.
void DetachAndReSpawnChild(Node& parent, const Template& child, int count);

/// Gives `target` the picture of `source`. For each node below `source`, in tree order, the result
/// holds the node of that name below `target`, or an empty handle.
std::vector<Ref<Node>> UpdateMeshRenderer(SpriteRenderer& target, const SpriteRenderer& source);

}  // namespace GameExtension
