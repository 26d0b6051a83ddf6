// The kit's own record of what is running, for the error report: MAIN, then
// one frame per message being handled, innermost last.
#pragma once

#include <string>
#include <vector>

namespace kit {

class CallStack {
public:
    // Pushes a frame for the lifetime of the object.
    class Frame {
    public:
        explicit Frame(std::string name);
        ~Frame();
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
    };

    // Innermost frame first, one per line.
    static std::string Describe();
    static const std::vector<std::string>& Frames();
};

}  // namespace kit
