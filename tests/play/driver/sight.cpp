/*
 * Finds out what a player could see and touch by walking the scene tree. Nodes with the wanted
 * component are gathered and numbered, then texts are tested for visibility and controls for a
 * pixel where the real hit test finds them. The lists and the lookups by name share this search,
 * so a name from a list can be used to find its node while the tree stays the same.
 */
#include "play/driver/sight.h"

#include <map>

#include "engine/drawing/screen.h"
#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/text.h"
#include "framework/views/ui_popup.h"
#include "lobby/tutorial/tutorial_guide.h"

namespace {

struct NamedNode {
  Node* node;
  std::string name;
};

// "Panel.btn#1" gives "Panel.btn"; a name without "#" comes back whole.
std::string_view WithoutIndex(std::string_view name) { return name.substr(0, name.find('#')); }

template <class T>
void Collect(Node& node, std::string_view name, std::vector<Node*>& found) {
  // Hidden nodes are gathered too, parents before children, because the numbering has to count
  // them.
  if ((name.empty() || WithoutIndex(node.Name()) == name) && node.Get<T>()) found.push_back(&node);
  for (Node& child : node.Children()) Collect<T>(child, name, found);
}

/// The active nodes with a `T`: those that answer to `wanted`, or all.
template <class T>
std::vector<NamedNode> NodesWith(std::string_view wanted = {}) {
  std::vector<Node*> nodes;
  Collect<T>(Scenes::TreeRoot(), WithoutIndex(wanted), nodes);

  std::map<std::string_view, int> counts;
  for (const Node* node : nodes) ++counts[node->Name()];

  std::map<std::string_view, int> seen;
  std::vector<NamedNode> named;
  for (Node* node : nodes) {
    const std::string& name = node->Name();
    // The number goes up before the node can be skipped. With the first of two buttons hidden, the
    // second therefore remains "#1".
    const std::string indexed = name + "#" + std::to_string(seen[name]++);
    // A bare name matches every node that bears it, and an indexed one a single place in the
    // order.
    const bool isWanted = wanted.empty() || wanted == name || wanted == indexed;
    if (!isWanted || !node->IsActiveInHierarchy()) continue;
    named.push_back({node, counts[name] > 1 ? indexed : name});
  }
  return named;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

bool IsShown(const Text& text) {
  if (!text.IsEnabled() || text.Alpha() <= 0 || text.GetText().empty()) return false;
  const Rect area = text.GetRect().WorldRect();
  // The text itself may be opaque, yet a faded group or a clip on any node above can still hide
  // it.
  for (Node* node = &text.GetNode(); node; node = node->Parent()) {
    const CanvasGroup* group = node->Get<CanvasGroup>();
    if (group && group->Alpha() <= 0) return false;
    if (node->Get<RectClip>() && !Overlap(area, node->AsRect()->WorldRect())) return false;
  }
  // A determinant of zero means that the text is scaled to nothing in some direction.
  return text.GetNode().ToWorld().Determinant() != 0 && Overlap(area, Camera::Main().View());
}

/// The middle of the control if a finger gets through there, else another point of it.
std::optional<Vec2> ReachablePixel(Node& control) {
  const TapArea* tapArea = control.Get<TapArea>();
  if (!tapArea && !control.AsRect()) return std::nullopt;
  const Rect area = tapArea ? tapArea->area : control.AsRect()->LocalRect();
  // Pixels count from 0, so a window of 540 by 960 ends at 539 and 959.
  const Rect window{{0, 0}, Screen::Size() - 1.f};

  // Tries up to nine points, the middle first and then places a tenth in from the edges, so a
  // partly covered control is still found.
  for (const float y : {0.5f, 0.1f, 0.9f}) {
    for (const float x : {0.5f, 0.1f, 0.9f}) {
      const Vec2 point = control.ToWorld().Point(area.min + area.Size() * Vec2{x, y});
      // Rounded before the hit test, so the pixel tested is exactly the one that will be pressed.
      const Vec2 pixel = glm::round(Camera::Main().WorldToScreen(point));
      if (window.Contains(pixel) && Input::ControlAt(pixel) == &control) return pixel;
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<ShownText> ShownTexts() {
  std::vector<ShownText> texts;
  for (const auto& [node, name] : NodesWith<Text>()) {
    const Text& text = *node->Get<Text>();
    if (IsShown(text)) texts.push_back({name, text.PlainText()});
  }
  return texts;
}

std::vector<ReachableControl> ReachableControls() {
  std::vector<ReachableControl> controls;
  for (const auto& [node, name] : NodesWith<PointerHandler>()) {
    if (const auto pixel = ReachablePixel(*node)) controls.push_back({name, *pixel});
  }
  return controls;
}

std::vector<std::string> OpenPopups() {
  std::vector<std::string> popups;
  for (const auto* popup : Scenes::TreeRoot().GetAllInChildren<UIPopupBase>(Search::ActiveOnly)) {
    // The type is taken from the object itself, so a popup is listed under its own class and not
    // under the base.
    popups.push_back(TypeName(typeid(*popup)));
  }
  return popups;
}

std::optional<Vec2> PointedAtPixel() {
  const auto* mark = Scenes::TreeRoot().GetInChildren<TutorialClickHandler>(Search::ActiveOnly);
  // Gives nothing both when no mark is active and when the marked place cannot be reached.
  return mark ? ReachablePixel(mark->GetNode()) : std::nullopt;
}

// Passes over hidden texts of the same name and reads the first one that is shown.
std::optional<std::string> ShownTextNamed(std::string_view name) {
  for (const NamedNode& candidate : NodesWith<Text>(name)) {
    const Text& text = *candidate.node->Get<Text>();
    if (IsShown(text)) return text.PlainText();
  }
  return std::nullopt;
}

std::optional<Vec2> ReachablePixelOf(std::string_view control) {
  for (const NamedNode& candidate : NodesWith<PointerHandler>(control)) {
    // With a bare name shared by several controls, a covered one is passed over in favour of the
    // next that can be reached.
    if (const auto pixel = ReachablePixel(*candidate.node)) return pixel;
  }
  return std::nullopt;
}
