/*
 * Changes nodes of the scene tree in place, by recursion where a whole subtree is concerned and by
 * child index where children are pooled or reused.
 */
#include "framework/extensions/node_extensions.h"

#include "engine/drawing/sprite_renderer.h"
#include "framework/pool/kr_pool.h"

namespace {

void MatchBones(const Node& source, const Node& target, std::vector<Ref<Node>>& bones) {
  for (const Node& bone : source.Children()) {
    // A node without a match still adds an empty handle, so the list keeps one entry per source
    // node.
    bones.emplace_back(target.Find(bone.Name()));
    MatchBones(bone, target, bones);
  }
}

}  // namespace

void GameExtension::Reset(Node& node, Node* parent) {
  // The parent comes first, because the local values that follow are measured in it.
  node.SetParent(parent);
  node.SetLocalPosition({0, 0});
  node.SetLocalRotation(0);
  node.SetLocalScale(1);
}

void GameExtension::SetTransformLayer(Node& node, int layer, bool includeChildren) {
  node.SetLayer(layer);
  if (!includeChildren) return;
  for (Node& child : node.Children()) SetTransformLayer(child, layer, true);
}

void GameExtension::DeSpawnAllChild(Node& parent) {
  // Runs backwards so that a child leaving the parent does not shift those still to come.
  for (int i = parent.ChildCount() - 1; i >= 0; --i) KRPool::DeSpawn(parent.Child(i));
}

void GameExtension::DetachAndReSpawnChild(Node& parent, const Template& child, int count) {
  for (int i = 0; i < parent.ChildCount(); ++i) Hide(parent.Child(i));
  for (int i = 0; i < count; ++i) {
    // The child count is read anew on each pass, as a new child raises it: two children and a
    // count of 4 show two and make two.
    if (i < parent.ChildCount()) {
      Show(parent.Child(i));
    } else {
      child.Instantiate(&parent);
    }
  }
}

std::vector<Ref<Node>> GameExtension::UpdateMeshRenderer(SpriteRenderer& target,
                                                         const SpriteRenderer& source) {
  target.SetSprite(source.GetSprite());
  std::vector<Ref<Node>> bones;
  MatchBones(source.GetNode(), target.GetNode(), bones);
  return bones;
}
