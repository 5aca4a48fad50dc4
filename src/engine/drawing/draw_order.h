/// The order in which the scene is drawn. Hit tests walk it backward.
#pragma once

#include <vector>

class Drawable;
class Node;

/// A piece that sorts as one: a drawable outside every group, or an outermost group.
struct DrawEntry {
  Node* node = nullptr;
  /// Null for a group, which stands for all of `node`'s branch in tree order.
  Drawable* drawable = nullptr;
  int sortOrder = 0;
  float worldY = 0;
  int treeIndex = 0;
};

/// Replaces `entries` with the active, enabled pieces of the scene, from back to front.
void CollectDrawOrder(std::vector<DrawEntry>& entries);
