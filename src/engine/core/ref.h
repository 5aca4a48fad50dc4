/// Checked handles. Whatever remembers an object beyond the current call holds a `Ref`, which is
/// empty once the object is destroyed. Handles are plain values and free to copy; they are read
/// on the main thread only.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

/// Base of everything a `Ref` can point at.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

 protected:
  /// Empties every handle now, ahead of the destructor.
  void Expire() { ++*_generation; }

 private:
  template <class T>
  friend class Ref;

  std::uint32_t* _generation;  // outlives the object, so that handles can still read it
};

[[noreturn]] void ThrowEmptyRef();

/// `T` is an `Object`, or an interface that one implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <std::derived_from<T> U>
  Ref(U* target) {
    if (!target) return;
    _target = target;
    _generation = AsObject(*target)._generation;
    _expected = *_generation;
  }
  template <std::derived_from<T> U>
  Ref(U& target) : Ref(&target) {}
  template <class U>
  requires(!std::same_as<U, T> && std::derived_from<U, T>) Ref(const Ref<U>& other)
      : Ref(other.Get()) {}

  T* Get() const { return _target && *_generation == _expected ? _target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  /// Using an empty handle throws, which the engine logs; it never touches freed memory.
  T& operator*() const {
    T* target = Get();
    if (!target) ThrowEmptyRef();
    return *target;
  }
  T* operator->() const { return &**this; }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  template <class U>
  static const Object& AsObject(const U& target) {
    if constexpr (std::derived_from<U, Object>) {
      return target;
    } else {
      return dynamic_cast<const Object&>(target);
    }
  }

  T* _target = nullptr;
  const std::uint32_t* _generation = nullptr;
  std::uint32_t _expected = 0;
};

template <class T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Object> T>
Ref(T&) -> Ref<T>;
