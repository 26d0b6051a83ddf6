/*
 * Keeps one shared list of frame names, which Frame objects push and pop and Describe reads
 * backwards.
 */
#include "call_stack.h"

#include <utility>

namespace kit {

namespace {
std::vector<std::string>& Stack() {
    static std::vector<std::string> frames;
    return frames;
}
}  // namespace

CallStack::Frame::Frame(std::string name) { Stack().push_back(std::move(name)); }
// Removes the last name, whichever it is, so frames must end in reverse order of creation.
CallStack::Frame::~Frame() { Stack().pop_back(); }

const std::vector<std::string>& CallStack::Frames() { return Stack(); }

std::string CallStack::Describe() {
    std::string text;
    const auto& frames = Stack();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        text += "Called from: ";
        text += *it;
        text += '\n';
    }
    return text;
}

}  // namespace kit
