/*
 * Passes the file to the screenshot code, running no frame.
 */
#include "engine/drawing/screenshot.h"
#include "play/driver/driver.h"

void Driver::Shot(const std::filesystem::path& file) const { SaveScreenshot(file); }
