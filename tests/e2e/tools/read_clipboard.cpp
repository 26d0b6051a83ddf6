// Prints the text a program has put on the X clipboard, as a person would
// paste it elsewhere: the CLIPBOARD selection as UTF-8.  Exit 1, printing
// nothing, when no program holds the clipboard or it gives no text in time.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <thread>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 1;
    const Atom clipboard = XInternAtom(display, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    const Atom into = XInternAtom(display, "RAMPLET_TEST_PASTE", False);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XConvertSelection(display, clipboard, utf8, into, window, CurrentTime);
    XFlush(display);
    int status = 1;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
        XEvent event;
        if (!XCheckTypedWindowEvent(display, window, SelectionNotify, &event)) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        if (event.xselection.property == None) break;
        Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, into, 0, 1 << 20, False, AnyPropertyType, &type, &format, &count,
                               &left, &data) == Success &&
            data) {
            std::fwrite(data, 1, count, stdout);
            XFree(data);
            status = 0;
        }
        break;
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return status;
}
