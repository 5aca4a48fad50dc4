/// A frame as triangles, ready for the window or a screenshot to paint. Preparing it touches no
/// display, and once its buffers have grown it allocates nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/drawing/bitmap.h"

inline Pixel ToPixel(Color color) {
  const auto toByte = [](float share) { return static_cast<std::uint8_t>(share * 255 + 0.5f); };
  const float alpha = Clamp01(color.a);
  return {toByte(Clamp01(color.r) * alpha), toByte(Clamp01(color.g) * alpha),
          toByte(Clamp01(color.b) * alpha), toByte(alpha)};
}

struct Vertex {
  Vec2 position;  // screen pixels
  Pixel color;
  Vec2 uv;
};

/// Triangles that follow each other and share an atlas page.
struct DrawBatch {
  int page = 0;
  int firstVertex = 0;
  int vertexCount = 0;
  int firstIndex = 0;
  int indexCount = 0;
};

struct DrawList {
  /// Draws the scene as it stands. The list is the run's own, and good until the next call.
  static const DrawList& Prepare();

  /// Adds a convex polygon.
  void Add(int page, std::span<const Vertex> corners);

  Pixel background;
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // counted from their batch's first vertex
  std::vector<DrawBatch> batches;
};
