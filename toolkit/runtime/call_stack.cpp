/*
 * Keeps one process-wide vector of frames that Frame objects push when built and pop when
 * destroyed, so scoping alone balances it, even as an exception unwinds. Describe and Frames walk
 * it and make the text only then.
 */
#include "toolkit/runtime/call_stack.h"

namespace kit {

namespace {

struct Entry {
    const char* name;  // a fixed name, or null when the namer gives it
    CallStack::Namer namer;
    std::uint64_t subject;
    std::uint32_t code;

    std::string Text() const { return name ? std::string(name) : namer(subject, code); }
};

std::vector<Entry>& Stack() {
    static std::vector<Entry> frames;
    return frames;
}

}  // namespace

CallStack::Frame::Frame(const char* name) { Stack().push_back({name, nullptr, 0, 0}); }
CallStack::Frame::Frame(Namer namer, std::uint64_t subject, std::uint32_t code) {
    Stack().push_back({nullptr, namer, subject, code});
}
// Pops the newest entry, whichever that is, so frames must end in the reverse order of their
// creation.
CallStack::Frame::~Frame() { Stack().pop_back(); }

std::vector<std::string> CallStack::Frames() {
    std::vector<std::string> names;
    for (const Entry& e : Stack()) names.push_back(e.Text());
    return names;
}

std::string CallStack::Describe() {
    std::string text;
    const auto& frames = Stack();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        text += "Called from: ";
        text += it->Text();
        text += '\n';
    }
    return text;
}

}  // namespace kit
