/// A single saved value that can be listened to. The first read loads it, or takes the default when
/// nothing sound is stored; every write stores it at once and then tells the listeners.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/typed_signal.h"
#include "framework/numbers/kr_number.h"

/// `T` is one of the five kinds named below.
template <class T>
class SettingVar {
 public:
  using IsValid = bool (*)(T value);

  TypedSignal<T> onValueChange;

  /// Reads nothing yet. A stored value that `isValid` refuses counts as damaged.
  SettingVar(std::string key, T defaultValue, IsValid isValid = nullptr)
      : _key(std::move(key)), _defaultValue(defaultValue), _isValid(isValid) {}

  const std::string& Key() const { return _key; }

  T Value() const {
    if (!_copy) _copy = Load();
    return *_copy;
  }
  /// Stores and notifies also when the value is the same as before.
  void SetValue(T value);
  void Dispatch() { onValueChange.Dispatch(Value()); }

  // These two change the copy in memory only.

  void UpdateWithoutDispatch(T value) { _copy = value; }
  /// Integers and big numbers add to the copy, if there is one yet; flags and floats replace it.
  void AddValueWithoutDispatch(T value);

 private:
  T Load() const;

  std::string _key;
  T _defaultValue;
  IsValid _isValid;
  mutable std::optional<T> _copy;
};

using BooleanVar = SettingVar<bool>;
using IntVar = SettingVar<int>;
using LongVar = SettingVar<std::int64_t>;
using FloatVar = SettingVar<float>;
using KRNumberVar = SettingVar<KRNumber>;

/// The same shape for a larger type, whose subclass says how it is stored.
template <class T>
class SettingVarWithClass {
 public:
  TypedSignal<const T&> onValueChange;

  SettingVarWithClass(std::string key, T defaultValue)
      : _key(std::move(key)), _defaultValue(std::move(defaultValue)) {}
  virtual ~SettingVarWithClass() = default;

  virtual const T& Value() = 0;
  virtual void SetValue(T value) = 0;
  virtual void AddValueWithoutDispatch(T value) = 0;

  void UpdateWithoutDispatch(T value) { _copy = std::move(value); }
  void Dispatch() { onValueChange.Dispatch(Value()); }

 protected:
  std::string _key;
  T _defaultValue;
  T _copy{};
};
