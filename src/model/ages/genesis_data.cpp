/*
 * Finds a unit's template by its stored address, and multiplies catalogue prices by the factor of
 * the player's timeline.
 */
#include "model/ages/genesis_data.h"

#include "engine/assets/assets.h"
#include "model/ages/timeline_data.h"

Template GenesisUnit::UnitTemplate() const { return Assets::FindTemplate(unitTemplate); }

KRNumber GenesisUnit::UnlockPrice() const { return unlockPrice * AllTimelineData::GetUnlockCost(); }

KRNumber GenesisData::EvolveCost() const { return evolveCost * AllTimelineData::GetUnlockCost(); }
