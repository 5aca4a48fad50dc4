#pragma once

#include <boost/describe/class.hpp>

#include "quorix/config/quorix_config.h"

/// The game's A/B values, read as `quorix::QuorixConfig::Instance<QRemote>()`. The publisher's
/// answer fills the fields by name; the initial values are the defaults.
struct QRemote : quorix::QuorixConfig {
  bool show_inter_before_endgame = true;
  /// The battle count from which interstitials show.
  int level_start_show_inter = 3;
  bool use_easy_difficult_level = true;
  bool enable_phase_level = false;
  int type_wave = 0;
  /// 1 plays levels in phases, 2 plays the "PA3" waves.
  int version_ab_test = 1;
  bool reset_gold_after_evolve = false;
};

BOOST_DESCRIBE_STRUCT(QRemote, (),
                      (show_inter_before_endgame, level_start_show_inter, use_easy_difficult_level,
                       enable_phase_level, type_wave, version_ab_test, reset_gold_after_evolve))
