/*
 * Connects each kind of setting to its pair of storage functions, chosen at compile time. A load
 * goes through `ReadOrSetAside`, so a damaged entry leaves the setting at its default.
 */
#include "framework/storage/setting_var.h"

#include <type_traits>

#include "framework/storage/damaged_entries.h"
#include "framework/storage/local_storage_utils.h"

namespace {

template <auto GET, auto SET>
struct StoredWith {
  static constexpr auto Get = GET;
  static constexpr auto Set = SET;
};

using Store = LocalStorageUtils;

// Has no general definition, so a kind without a pair below does not compile.
template <class T>
struct Stored;
template <>
struct Stored<bool> : StoredWith<Store::GetBoolean, Store::SetBoolean> {};
template <>
struct Stored<int> : StoredWith<Store::GetInt, Store::SetInt> {};
template <>
struct Stored<std::int64_t> : StoredWith<Store::GetLong, Store::SetLong> {};
template <>
struct Stored<float> : StoredWith<Store::GetFloat, Store::SetFloat> {};
template <>
struct Stored<KRNumber> : StoredWith<Store::GetKRNumber, Store::SetKRNumber> {};

}  // namespace

template <class T>
T SettingVar<T>::Load() const {
  T value = _defaultValue;
  const bool isSound = ReadOrSetAside(_key, [&] {
    value = Stored<T>::Get(_key, _defaultValue);
    return !_isValid || _isValid(value);
  });
  // `value` may already hold a number that `_isValid` refused.
  return isSound ? value : _defaultValue;
}

template <class T>
void SettingVar<T>::SetValue(T value) {
  // The copy changes first, so a listener that calls `Value` sees the new value.
  _copy = value;
  Stored<T>::Set(_key, value);
  onValueChange.Dispatch(value);
}

template <class T>
void SettingVar<T>::AddValueWithoutDispatch(T value) {
  // With a copy of 5, adding 3 gives 8 in memory while the stored entry stays as it was.
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, float>) {
    _copy = value;
  } else if (_copy) {
    *_copy += value;
  }
}

// The members are defined in this .cpp, so other files can link only to the kinds instantiated
// here.
template class SettingVar<bool>;
template class SettingVar<int>;
template class SettingVar<std::int64_t>;
template class SettingVar<float>;
template class SettingVar<KRNumber>;
