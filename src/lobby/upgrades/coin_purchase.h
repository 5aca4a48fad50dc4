/// What the screens that sell progress for coins have in common.
#pragma once

#include "framework/numbers/kr_number.h"

/// True when the coins cover the price; otherwise it opens the gold exchange.
bool HasCoinsOrOfferExchange(KRNumber price);
/// Reports the price to analytics as a whole number.
void LogCoinsSpent(KRNumber price);
