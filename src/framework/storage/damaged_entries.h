/// What becomes of a stored entry that cannot be used. It must not break the game at every start,
/// and it must not be lost either: it moves to its key plus ".damaged", and its owner starts over.
#pragma once

#include <functional>
#include <string_view>

inline constexpr std::string_view DAMAGED_SUFFIX = ".damaged";

/// Calls `read`, which answers whether what it read from `key` is in range. When it is not, or
/// `read` throws `StorageError` or `JsonError`, the entry is set aside and the result is false.
bool ReadOrSetAside(std::string_view key, const std::function<bool()>& read);

/// Tells a wrong `storageKey` from a damaged save, before the whole save is set aside entry by
/// entry. Throws `StartupError` when three or more entries, and most of the store, do not decrypt.
void CheckStorageKey();
