// GetMessageTime's milliseconds, which wrap after 49 days, made monotonic:
// the kit finds double clicks by subtracting them.
#pragma once

#include <cstdint>

namespace kit {

class Win32MessageClock {
public:
    std::uint64_t Monotonic(std::uint32_t messageTime) {
        if (messageTime < last_ && last_ - messageTime > 0x80000000u) ++wraps_;
        last_ = messageTime;
        return (wraps_ << 32) | messageTime;
    }

private:
    std::uint32_t last_ = 0;
    std::uint64_t wraps_ = 0;
};

}  // namespace kit
