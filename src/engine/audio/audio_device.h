/// The run's way to the speakers and to the gamepad's motor. Until it is opened, as in every
/// test, nothing is decoded, played or shaken.
#pragma once

class Mixer;

class AudioDevice {
 public:
  /// For the run in progress, which closes it again. Without a sound device the game stays silent.
  static void Open();
  /// Null while there is no sound device.
  static Mixer* GetMixer();

  /// Holds all sound where it is.
  static void SetPaused(bool isPaused);
  /// The sound clock: real seconds, not counting pauses.
  static double Now();

  /// Replaces the running rumble. Strength runs from 0 to 1.
  static void Rumble(float strength, float seconds);
};
