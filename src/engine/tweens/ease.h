/// The shapes that a change can take over time, for tweens, rigs and clips alike.
#pragma once

#include <boost/describe/enum.hpp>

BOOST_DEFINE_ENUM_CLASS(Ease, Linear, Step, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad,
                        InCubic, OutCubic, InBack, OutBack, OutBounce, OutElastic)

/// How far the change has gone when `share` of its time, from 0 to 1, has passed.
float Eased(Ease ease, float share);
