/// Layouts name their pictures and sounds in code and load them when a screen is first built,
/// which is too late to refuse the start. So the build lists them all, and the start looks at each.
#pragma once

/// Throws `StartupError` naming a picture or sound that is missing or malformed.
void CheckMedia();
