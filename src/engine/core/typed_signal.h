/// An ordered list of listeners. A dispatch calls those that were registered when it began, in
/// the order they were added, and allocates nothing. A listener that throws ends the dispatch.
/// The listeners of a destroyed `Object` drop out by themselves. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

/// The bookkeeping that signals of all argument types share.
class SignalBase {
 public:
  SignalBase() = default;
  SignalBase(SignalBase&&) = default;
  SignalBase& operator=(SignalBase&&) = default;

  /// Removes everything that `owner` added, lambdas included.
  template <class Owner>
  void RemoveListeners(const Owner* owner) {
    RemoveOwner(Identity(owner));
  }
  void RemoveAllListeners();
  std::size_t ListenerCount() const;

 protected:
  using MethodId = std::array<std::uintptr_t, 2>;

  /// The last dispatch of a listener that has not been removed: every one to come.
  static constexpr std::uint64_t REGISTERED = UINT64_MAX;

  struct Listener {
    virtual ~Listener() = default;
    bool IsOrphan() const { return isGuarded && !guard; }

    const void* owner = nullptr;
    MethodId method{};
    Ref<const Object> guard;
    bool isGuarded = false;
    /// The number of the last dispatch that may still call it.
    std::uint64_t lastDispatch = REGISTERED;
  };

  /// One running dispatch; while any lasts, removed listeners keep their places.
  class Round {
   public:
    explicit Round(SignalBase& signal);
    ~Round();
    /// The next listener to call, or null at the end.
    Listener* Next();

   private:
    SignalBase& _signal;
    std::uint64_t _number;
    std::size_t _next = 0;
    std::size_t _end;
  };

  template <class Owner>
  static const void* Identity(const Owner* owner) {
    if constexpr (std::is_polymorphic_v<Owner>) {
      return dynamic_cast<const void*>(owner);
    } else {
      return owner;
    }
  }

  template <class Method>
  static MethodId IdOf(Method method) {
    static_assert(sizeof(method) <= sizeof(MethodId));
    MethodId id{};
    std::memcpy(id.data(), &method, sizeof(method));
    return id;
  }

  Listener& Add(std::unique_ptr<Listener> listener);
  void Remove(const void* owner, MethodId method);

 private:
  void RemoveOwner(const void* owner);
  void Sweep();

  std::vector<std::unique_ptr<Listener>> _listeners;
  std::uint64_t _dispatchCount = 0;
  int _depth = 0;
};

template <class... Args>
class TypedSignal : public SignalBase {
 public:
  using Callback = std::function<void(Args...)>;

  /// Adding the same listener twice makes it run twice.
  template <class Owner, class Method>
  requires std::is_member_function_pointer_v<Method>
  void AddListener(Owner* owner, Method method) {
    const auto call = [owner, method](Args... args) { (owner->*method)(args...); };
    AddOwned(owner, call).method = IdOf(method);
  }

  template <class Owner>
  void AddListener(Owner* owner, Callback callback) {
    AddOwned(owner, std::move(callback));
  }

  /// For a callback that captures nothing which dies before the signal.
  void AddListener(Callback callback) { Add(std::make_unique<Call>(std::move(callback))); }

  /// Removes the most recent such registration, if there is one.
  template <class Owner, class Method>
  void RemoveListener(const Owner* owner, Method method) {
    Remove(Identity(owner), IdOf(method));
  }

  void Dispatch(Args... args) {
    Round round(*this);
    while (Listener* listener = round.Next()) static_cast<Call*>(listener)->callback(args...);
  }

 private:
  struct Call : Listener {
    explicit Call(Callback function) : callback(std::move(function)) {}
    Callback callback;
  };

  template <class Owner>
  Listener& AddOwned(Owner* owner, Callback callback) {
    Listener& listener = Add(std::make_unique<Call>(std::move(callback)));
    listener.owner = Identity(owner);
    if constexpr (std::derived_from<Owner, Object>) {
      listener.guard = static_cast<const Object*>(owner);
      listener.isGuarded = true;
    }
    return listener;
  }
};
