#pragma once

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/block_recycler.h"
#include "engine/core/engine_object.h"

namespace engine {

/// Logs an exception that a receiver of an event threw, with the receiver's path when it is an engine object.
void ReportReceiverException(ObjectHandle receiver, const char* what);

/// The subscriptions that every event of the process holds together, so that a check can see a list that only grows.
class Subscriptions {
public:
    static int64_t LiveCount() { return live.load(std::memory_order_relaxed); }

private:
    template <class...>
    friend class Event;
    static void Added() { live.fetch_add(1, std::memory_order_relaxed); }
    static void Removed(size_t count) { live.fetch_sub(static_cast<int64_t>(count), std::memory_order_relaxed); }

    static inline std::atomic<int64_t> live{0};
};

/// The one callback list: `event.Add(this, &Class::Method)`, and `Remove` of the last match. Raising walks the list
/// as it stood when the raise began, allocates nothing, may nest, and skips receivers that are destroyed. The list is
/// copied only when it changes while it is being raised. Copying an event copies no subscribers. A list takes its
/// room from the recycler, so that a listener first added in play finds the room of lists that ended or grew.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) = default;
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            Clear();
            list = std::move(other.list);
            pruneAt = other.pruneAt;
        }
        return *this;
    }
    ~Event() { Clear(); }

    template <class C, class M>
    void Add(C* receiver, M method) {
        Append(MakeEntry(receiver, method));
    }

    void Add(void (*function)(Args...)) { Append(MakeEntry(function)); }

    /// Removes the last subscription of this receiver and method; false when there is none.
    template <class C, class M>
    bool Remove(C* receiver, M method) {
        return RemoveLast(MakeEntry(receiver, method));
    }

    bool Remove(void (*function)(Args...)) { return RemoveLast(MakeEntry(function)); }

    void Raise(Args... args) const {
        std::shared_ptr<const List> snapshot = list;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.IsObject() && !ObjectTable::IsLive(entry.handle)) continue;
            // A receiver that throws costs itself only: the rest still hear the event.
            try {
                entry.invoke(entry, args...);
            } catch (const std::exception& error) {
                ReportReceiverException(entry.handle, error.what());
            }
        }
    }

    /// Raises like Raise, but a receiver's exception ends the raise and reaches the caller: for lists whose
    /// receivers after a failure must wait for the next pass.
    void RaiseUnguarded(Args... args) const {
        std::shared_ptr<const List> snapshot = list;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry.IsObject() && !ObjectTable::IsLive(entry.handle)) continue;
            entry.invoke(entry, args...);
        }
    }

    size_t Count() const { return list ? list->size() : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        Subscriptions::Removed(Count());
        list.reset();
    }

private:
    using MethodBytes = std::array<unsigned char, 2 * sizeof(void*)>;

    // Five words, since a raise walks them one after another.
    struct Entry {
        void* receiver = nullptr;
        ObjectHandle handle; ///< Zero for a receiver that is no engine object.
        void (*invoke)(const Entry&, Args...) = nullptr;
        MethodBytes method{};

        bool IsObject() const { return handle.slot != 0; }

        bool Matches(const Entry& other) const {
            return receiver == other.receiver && invoke == other.invoke && method == other.method;
        }
    };
    using List = RecycledVector<Entry>;

    template <class C, class M>
    static Entry MakeEntry(C* receiver, M method) {
        static_assert(std::is_member_function_pointer_v<M>, "Add takes a receiver and one of its methods");
        static_assert(sizeof(M) <= sizeof(MethodBytes));
        Entry entry;
        entry.receiver = receiver;
        if constexpr (std::is_base_of_v<EngineObject, C>) entry.handle = receiver->Handle();
        std::memcpy(entry.method.data(), &method, sizeof(M));
        entry.invoke = [](const Entry& e, Args... args) {
            M m;
            std::memcpy(&m, e.method.data(), sizeof(M));
            (static_cast<C*>(e.receiver)->*m)(args...);
        };
        return entry;
    }

    static Entry MakeEntry(void (*function)(Args...)) {
        Entry entry;
        entry.receiver = reinterpret_cast<void*>(function);
        entry.invoke = [](const Entry& e, Args... args) { reinterpret_cast<void (*)(Args...)>(e.receiver)(args...); };
        return entry;
    }

    // While a raise holds the list, it is shared, and a change must work on a copy.
    List& Writable() {
        if (!list)
            list = std::allocate_shared<List>(RecyclingAllocator<List>());
        else if (list.use_count() > 1)
            list = std::allocate_shared<List>(RecyclingAllocator<List>(), *list);
        return *list;
    }

    // Receivers destroyed without unsubscribing leave entries that raises skip; an event that outlives them (a
    // scheduler's, a static one) drops them whenever its list has doubled since it last did, so that level after
    // level it neither grows nor costs more to raise.
    void Append(const Entry& entry) {
        List& writable = Writable();
        if (writable.size() >= pruneAt) {
            size_t before = writable.size();
            std::erase_if(writable, [](const Entry& e) { return e.IsObject() && !ObjectTable::IsLive(e.handle); });
            Subscriptions::Removed(before - writable.size());
            pruneAt = std::max(MinimumPruneSize, 2 * writable.size());
        }
        writable.push_back(entry);
        Subscriptions::Added();
    }

    bool RemoveLast(const Entry& entry) {
        if (!list) return false;
        for (size_t i = list->size(); i-- > 0;) {
            if (!(*list)[i].Matches(entry)) continue;
            List& writable = Writable();
            writable.erase(writable.begin() + static_cast<ptrdiff_t>(i));
            Subscriptions::Removed(1);
            if (writable.empty()) list.reset();
            return true;
        }
        return false;
    }

    static constexpr size_t MinimumPruneSize = 16;

    std::shared_ptr<List> list;
    size_t pruneAt = MinimumPruneSize; ///< The list's size at which the next Add drops the dead entries first.
};

} // namespace engine
