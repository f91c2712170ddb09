/*
 * Checks a vector's y against a fixed limit on construction and in SetY, counts each value found
 * below it, and raises a trap signal if the kernel reports a tracer.
 */
#include "diagnostics/gizmos/vector2_debug.h"

#include <cmath>
#include <csignal>
#include <fstream>
#include <string>

namespace octolane {

namespace {

/// Whether a debugger traces this process, as the kernel reports it.
bool DebuggerAttached() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "TracerPid:") {
            int tracer = 0;
            status >> tracer;
            return tracer != 0;
        }
        status.ignore(4096, '\n');
    }
    return false;
}

} // namespace

void RequestDebuggerBreak() {
    // With no debugger to catch it, SIGTRAP would by default end the process, hence the test
    // first.
    if (DebuggerAttached()) std::raise(SIGTRAP);
}

Vector2Debug::Vector2Debug(engine::Vector2 value) : _value(value) { Check(); }

void Vector2Debug::SetY(float value) {
    _value.y = value;
    Check();
}

float Vector2Debug::magnitude() const { return std::sqrt(_value.x * _value.x + _value.y * _value.y); }

void Vector2Debug::Check() {
    // The limit itself passes: -40 returns here and -40.5 is counted. NaN fails the comparison, so
    // it is counted too.
    if (_value.y >= BreakBelowY) return;
    ++breakRequests;
    RequestDebuggerBreak();
}

} // namespace octolane
