// The kit's own record of what is running, for the error report: MAIN, then
// one frame per message being handled, innermost last.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kit {

class CallStack {
public:
    // Names a frame only when the report asks, so that pushing one for
    // every message costs no text.  The subject is a number (a window's
    // handle), not an object: the object may be gone by the time a report
    // asks.
    using Namer = std::string (*)(std::uint64_t subject, std::uint32_t code);

    // Pushes a frame for the lifetime of the object.
    class Frame {
    public:
        explicit Frame(const char* name);
        Frame(Namer namer, std::uint64_t subject, std::uint32_t code);
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
    };

    // Innermost frame first, one per line.
    static std::string Describe();
    // Outermost first.
    static std::vector<std::string> Frames();
};

}  // namespace kit
