/*
 * Starts a program on the shared test display and holds the test until it can be used: first its
 * window must appear, then the frame, then, where the program's own editor is expected, the first
 * picture. Afterwards pointer input given in the editor's client pixels is turned into screen
 * pixels from the client area, which is asked of the X server each time, so a window that has
 * moved is still hit. A start that fails throws with the program's status and output.
 */
#include "tests/e2e/harness/ramplet_app.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/run_variant.h"
#include "tests/e2e/harness/screen.h"
#include "tests/e2e/harness/x_session.h"
#include "tests/support/expected_picture.h"
#include "toolkit/base/dpi.h"

namespace e2e {
std::vector<std::string> CommandFor(const std::string& binary) {
#ifdef RAMPLET_WINE_RUNNER
    return {RAMPLET_WINE_RUNNER, variant::WinePrefix(RAMPLET_WINE_PREFIX), binary};
#else
    return {binary};
#endif
}

// Gives 0 both when the time runs out and when the process ends first, so callers check the result
// before using it. The early end saves waiting out the whole timeout for a program that has
// already died.
XWindow WaitForWindow(ChildProcess& process, const std::string& name, std::chrono::milliseconds timeout) {
    XWindow found = 0;
    WaitUntil(
        [&] {
            if (!process.Running()) return true;
            const std::vector<XWindow> windows = x::FindWindows(process.Pid(), "^" + name + "$");
            if (!windows.empty()) found = windows.front();
            return found != 0;
        },
        timeout, 20ms);
    return found;
}

bool WaitUntilGone(XWindow window, std::chrono::milliseconds timeout) {
    return WaitUntil([&] { return !x::IsViewable(window); }, timeout, 20ms);
}

RampletApp::RampletApp(const Launch& launch) : folder_(Session().NewFolder("run")), dpi_(launch.dpi) {
    ClearArtifactsOfThisTest();
    std::vector<std::string> argv = CommandFor(launch.binary);
    argv.insert(argv.end(), launch.arguments.begin(), launch.arguments.end());
    std::vector<std::string> env;
    const auto name = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    // An entry of the session gives way to one of the same name in the launch: QT_SCALE_FACTOR=2
    // there drops the session's QT_SCALE_FACTOR=1. With both in the list, which one counts would
    // depend on how the program looks it up.
    for (const std::string& entry : Session().Environment()) {
        bool replaced = false;
        for (const std::string& own : launch.environment) replaced = replaced || name(own) == name(entry);
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), launch.environment.begin(), launch.environment.end());
    // The output goes to the run's own folder even when the launch names another working folder,
    // since ReadFile looks for it there.
    process_ = ChildProcess({.argv = argv,
                             .env = env,
                             .workDir = launch.workDir.empty() ? folder_ : launch.workDir,
                             .stdoutPath = folder_ + "/stdout.txt",
                             .stderrPath = folder_ + "/stderr.txt"});
    window_ = WaitForWindow(process_, launch.windowName);
    if (!window_)
        throw std::runtime_error("the main window did not appear; screenshot " + SaveScreenshot("start") + "\n" +
                                 Report());
    // Framed: the window manager has reparented it and said how.
    const bool framed =
        WaitUntil([&] { return x::Extents(window_).has_value() || !process_.Running(); }, kStartTimeout, 20ms);
    // The wait above also ends when the process does, so its success alone does not mean that
    // there is a frame.
    if (!framed || !process_.Running())
        throw std::runtime_error("the window manager did not frame the main window; screenshot " +
                                 SaveScreenshot("start") + "\n" + Report());
    // Painted, as a person waits to see it before using it: a press that
    // came before the first paint would insert the colour the bar did not
    // show yet.
    if (!launch.programsEditor) return;
    if (const auto painted = EditorShows(PictureOf(kDefaultStops, dpi_), "first picture"); !painted)
        throw std::runtime_error(std::string("the editor did not show its first picture: ") + painted.message() +
                                 "\n" + Report());
}

// The display outlives this program, so a button still held by a test that stopped in mid-drag
// would stay down for the next one. Nothing may be thrown from here: an exception leaving a
// destructor ends the whole test run.
RampletApp::~RampletApp() {
    try {
        x::ReleaseHeldButtons();
    } catch (...) {
        // The X server itself is gone; nothing is held any more.
    }
    process_.Stop();
}

// A file that cannot be opened reads as empty text. While the program runs, this is only what it
// has written so far.
std::string RampletApp::ReadFile(const std::string& name) const {
    std::ifstream in(folder_ + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string RampletApp::Stdout() const { return ReadFile("stdout.txt"); }
std::string RampletApp::Stderr() const { return ReadFile("stderr.txt"); }

std::string RampletApp::Report() {
    const auto status = process_.Status();
    return (status ? "the program ended with " + status->Describe() : std::string("the program runs")) +
           "\n--- its standard output:\n" + Stdout() + "\n--- its standard error:\n" + Stderr();
}

ScreenRect RampletApp::Client() const {
    const auto client = x::Client(window_);
    if (!client) throw std::runtime_error("the main window is gone");
    return *client;
}

ScreenRect RampletApp::Editor() const {
    const ScreenRect client = Client();
    const auto S = [this](int v) { return kit::ToDevice(v, dpi_); };
    // The client area's corner is already in screen pixels; only the editor's offset and size need
    // scaling.
    return {client.x + S(kEditorLeft), client.y + S(kEditorTop), S(kEditorWidth), S(kEditorHeight)};
}

// Rounds up, because rounding down can land on the pixel before: at 144 dpi client pixel 3 starts
// at 4.5, so the answer is 5, while device pixel 4 scales back to 2.67 and still belongs to client
// pixel 2. The product is taken in 64 bits so that it cannot overflow an int.
int RampletApp::Device(int client) const {
    return static_cast<int>(kit::CeilOver(std::int64_t(client) * dpi_, kit::kDefaultDpi));
}

void RampletApp::MoveTo(int col, int row) const {
    const ScreenRect editor = Editor();
    x::MoveTo(editor.x + Device(col), editor.y + Device(row));
}

void RampletApp::HoverAt(int col, int row) const {
    MoveTo(col + 1, row);
    MoveTo(col, row);
}

void RampletApp::ClickAt(int col, int row, int button) const {
    HoverAt(col, row);
    x::Click(button);
}

void RampletApp::DoubleClickAt(int col, int row) const {
    HoverAt(col, row);
    x::DoubleClick(1);
}

::testing::AssertionResult RampletApp::Shows(const ScreenRect& area, const kit::Surface& expected,
                                             const std::string& label, std::chrono::milliseconds timeout) const {
    // Kept outside the condition so that, after a timeout, the message and the saved picture come
    // from the very capture that was compared last.
    kit::Surface actual;
    std::string difference;
    const bool same = WaitUntil(
        [&] {
            actual = Capture(area);
            difference = ComparePictures(expected, actual);
            return difference.empty();
        },
        timeout, 15ms);
    if (same) return ::testing::AssertionSuccess();
    // Reached only with a difference that is not empty, which back() requires. The screenshot in
    // SaveMismatch is taken anew, so it may show a later moment than the actual picture.
    return ::testing::AssertionFailure() << label << ": the screen at " << area.Describe()
                                         << " is not the expected picture after " << timeout.count() << " ms: "
                                         << difference << (difference.back() == '\n' ? "" : "\n")
                                         << SaveMismatch(label, expected, actual);
}

::testing::AssertionResult RampletApp::EditorShows(const kit::Surface& expected, const std::string& label,
                                                   std::chrono::milliseconds timeout) const {
    return Shows(Editor(), expected, label, timeout);
}

}  // namespace e2e
