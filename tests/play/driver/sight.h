/// What a player can see and reach on the screen at this moment. Things go by the names of their
/// nodes; where a name repeats, "#" and its place in tree order are added. Hidden nodes count in
/// that order too, so hiding one button does not rename its neighbours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

struct ShownText {
  std::string name;
  std::string text;
};

struct ReachableControl {
  std::string name;
  Vec2 pixel;
};

std::vector<ShownText> ShownTexts();
std::vector<ReachableControl> ReachableControls();
/// Their class names.
std::vector<std::string> OpenPopups();
/// Where to tap the control that a tutorial points at.
std::optional<Vec2> PointedAtPixel();

/// These two take a name without its index too, and then mean the first such thing on show.
std::optional<std::string> ShownTextNamed(std::string_view name);
std::optional<Vec2> ReachablePixelOf(std::string_view control);
