/// The driver's command language: one command a line, answered by one JSON object.
#pragma once

#include <string>

#include "play/driver/driver.h"

/// Answers `{"error": "..."}` for a command that is malformed or cannot be carried out.
Json RunCommand(Driver& driver, const std::string& line);
