#pragma once

#include <chrono>
#include <thread>

namespace engine {

/// Polls condition as the main thread would, every few milliseconds, for up to two seconds.
template <class Condition>
bool PollUntil(Condition condition) {
    using namespace std::chrono;
    steady_clock::time_point deadline = steady_clock::now() + seconds(2);
    while (!condition()) {
        if (steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(milliseconds(1));
    }
    return true;
}

} // namespace engine
