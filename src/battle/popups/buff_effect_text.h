/// Tells the player in a few words what an air-drop buff does, and for how long.
#pragma once

#include <string>

struct AirDropBuffInfo;

std::string BuffEffectText(const AirDropBuffInfo& row);
