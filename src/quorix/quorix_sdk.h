/// Installs the publisher SDK in a run that has not started yet. From then on it starts itself, and
/// lives beside the game until that quits.
#pragma once

class Runtime;

namespace quorix {

void InstallSdk(Runtime& run);

}  // namespace quorix
