/// Turns the files of `assets/templates/` into the templates of the battlefield; `docs/units.md`
/// explains their fields.
#pragma once

/// Checks every rig, and registers "effects/<name>", "projectiles/<name>", "units/<id>"
/// and "crystals/<age>" with `Assets`. Throws `StartupError` naming the file and the field.
void RegisterBattleTemplates();
