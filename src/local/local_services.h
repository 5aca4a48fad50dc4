#pragma once

/// Gives the run the local versions of the outside services, which answer as the "local" settings
/// say. Call it once, before the run starts.
void InstallLocalServices();
