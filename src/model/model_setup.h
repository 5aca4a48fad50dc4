/// What the start of the game has to do for the model.
#pragma once

class Runtime;

/// Loads and checks the model's catalogues, joins the dungeon keys to the daily resets, and has the
/// run's one `BuffFormBooster` made before the first scene. Throws `StartupError` naming the file
/// and the field of a bad catalogue.
void SetUpModel(Runtime& run);

/// Throws `StartupError` when a catalogue names a unit or crystal template that is not registered
/// with `Assets`. Call it once the battle has registered them.
void CheckModelTemplates();
