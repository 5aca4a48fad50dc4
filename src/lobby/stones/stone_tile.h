/// What every picture of a stone is made of: its rarity's frame, its shape and a small sign of
/// what it improves; and for an owned stone, its level and its spare copies.
#pragma once

#include <array>
#include <string>

#include "engine/core/ref.h"
#include "engine/drawing/sprite.h"
#include "model/stones/stone_types.h"

class Image;
class Node;
class RectTransform;
class StoneItem;
class Text;
class Tween;
struct Placement;
struct PlayerStoneInfo;

/// For a stone that raises damage, and for any other.
using MiniIconSprites = std::array<Sprite, 2>;

MiniIconSprites DefaultMiniIcons();
Sprite MiniIconOf(const StoneItem& stone, const MiniIconSprites& sprites);
std::string_view RarityName(StoneRarityType rarity);

void ShowStoneLevel(const PlayerStoneInfo& info, Text& levelTxt, Text& amountTxt, Image& bar);
/// Shows the hint pulsing, with `pulse` as its tween, or hides it.
void ShowLevelUpHint(Node& hint, Tween& pulse, bool isShown);

struct StoneTile {
  RectTransform& root;
  Image& frame;
  Image& shape;
  Image& miniIcon;
};

/// The rectangle should be square.
StoneTile AddStoneTile(Node& parent, const Placement& placement);

struct CopiesBar {
  Image& fill;
  Text& amount;
  Node& hint;
};

/// `amountName` is the name of the text.
CopiesBar AddCopiesBar(Node& parent, std::string amountName, const Placement& placement);
