#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The name of an engine object, kept out of the object so that the records that play walks every frame stay small:
/// only lookups by name and logs read it. An empty name costs nothing, and a copy of an object shares its
/// original's name until one of the two is renamed. The text lives in a recycled block, and is used on one thread.
class ObjectName {
public:
    ObjectName() = default;
    ObjectName(const ObjectName& other) : shared(other.shared) { Join(); }
    ObjectName& operator=(const ObjectName& other) {
        if (&other == this || shared == other.shared) return *this;
        Leave();
        shared = other.shared;
        Join();
        return *this;
    }
    ~ObjectName() { Leave(); }

    const std::string& Text() const { return shared ? shared->text : Empty(); }
    void SetText(std::string_view value);

private:
    struct Shared {
        std::string text;
        uint32_t users = 1;
    };

    static const std::string& Empty();
    void Join() {
        if (shared) ++shared->users;
    }
    void Leave() {
        if (shared && --shared->users == 0) Free();
    }
    void Free();

    Shared* shared = nullptr;
};

} // namespace engine
