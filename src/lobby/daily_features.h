/// The three things that bring a player back each day: the quests, the login calendar and the
/// online rewards.
#pragma once

struct GamePlayScreenParts;

/// Loads their catalogues, after the model's, and joins them to the daily reset.
void SetUpDailyFeatures();

/// Puts their entries on the home screen.
void AddDailyFeatures(const GamePlayScreenParts& home);
