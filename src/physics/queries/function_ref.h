#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace octolane {

template <class Signature>
class FunctionRef;

/// A callable borrowed for the length of one call: the predicates and callbacks of the physics queries, which run
/// once a physics step and so must not allocate. It tests false when nothing was given.
template <class R, class... Args>
class FunctionRef<R(Args...)> {
public:
    FunctionRef() = default;
    FunctionRef(std::nullptr_t) {}

    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
    FunctionRef(F&& callable) // NOLINT(google-explicit-constructor): passed in place of a callable
        : target(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call([](void* f, Args... args) -> R {
              return (*static_cast<std::remove_reference_t<F>*>(f))(std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call(target, std::forward<Args>(args)...); }
    explicit operator bool() const { return call != nullptr; }

private:
    void* target = nullptr;
    R (*call)(void*, Args...) = nullptr;
};

} // namespace octolane
