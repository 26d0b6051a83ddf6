// Bounded waiting: every wait of the suite asks again and again whether what
// it waits for has happened, up to a deadline, instead of sleeping for a
// guessed time.
#pragma once

#include <chrono>
#include <thread>

namespace e2e {

using namespace std::chrono_literals;

// Generous bounds: they only matter when something is wrong, or the machine
// is very busy; a passing run waits no longer than the program needs.
inline constexpr std::chrono::milliseconds kStartTimeout = 15s;
inline constexpr std::chrono::milliseconds kChangeTimeout = 5s;

// True as soon as `condition()` holds; false when it still does not at the
// deadline.  The condition is checked once more at the deadline.
template <class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds interval = 10ms) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(interval);
    }
}

}  // namespace e2e
