/// A purchase token proves a payment, so it is for the event log's eyes only: it is encrypted in
/// the data file and masked in the log.
#pragma once

#include <span>
#include <string>

namespace quorix {

class DataWrapper;

/// Encrypts the token of a purchase record with the save's key. Other records stay as they are.
void SealToken(DataWrapper& envelope);
/// The way back. A token that was sealed with another key is lost, but its record is not.
void UnsealToken(DataWrapper& envelope);

/// `text` with the tokens of these envelopes masked.
std::string WithoutTokens(std::string text, std::span<const DataWrapper> envelopes);

}  // namespace quorix
