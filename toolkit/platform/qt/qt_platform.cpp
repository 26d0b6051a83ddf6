#include "toolkit/platform/qt/qt_platform.h"

#include <cstdlib>

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QPalette>
#include <QScreen>
#include <QStyleHints>
#include <QUrl>

#include "toolkit/platform/qt/qt_colour.h"
#include "toolkit/platform/qt/qt_colour_dialog.h"
#include "toolkit/platform/qt/qt_display_probe.h"
#include "toolkit/platform/qt/qt_error_dialog.h"
#include "toolkit/platform/qt/qt_top_level_window.h"

namespace kit {

QtPlatform::QtPlatform(std::unique_ptr<QApplication> ownedApp) : ownedApp_(std::move(ownedApp)) {
    // The kit ends the program itself, when its application window goes.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtPlatform::~QtPlatform() {
    for (auto& [hWnd, window] : windows_) window->Detach();
    windows_.clear();
    retired_.clear();
    ownedApp_.reset();
}

std::optional<PixelRect> QtPlatform::CreateTopLevel(Handle hWnd, const TopLevelRequest& request) {
    if (hWnd == 0 || windows_.count(hWnd)) {
        lastError_ = "The window handle " + std::to_string(hWnd) + " cannot take a new native window.";
        return std::nullopt;
    }
    auto window = std::make_unique<QtTopLevelWindow>(*this, hWnd, request);
    const PixelRect client = window->ClientRect();
    windows_.emplace(hWnd, std::move(window));
    return client;
}

void QtPlatform::DestroyTopLevel(Handle hWnd) {
    auto found = windows_.find(hWnd);
    if (found == windows_.end()) return;
    std::unique_ptr<QtTopLevelWindow> window = std::move(found->second);
    windows_.erase(found);
    window->Detach();
    window->hide();
    // The kit often destroys a window from inside one of its handlers.
    if (busyDepth_ > 0) retired_.push_back(std::move(window));
}

void QtPlatform::ShowTopLevel(Handle hWnd, int showCommand) {
    if (QtTopLevelWindow* window = WindowFor(hWnd)) window->ShowWithCommand(showCommand);
}

std::string QtPlatform::LastErrorText() { return lastError_; }

void QtPlatform::Present(Handle hWnd, const Surface& pixels, const PixelRect& changed) {
    if (QtTopLevelWindow* window = WindowFor(hWnd)) window->Present(pixels, changed);
}

void QtPlatform::ProcessEvents(bool wait) {
    DeleteRetiredWindows();
    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents;
    if (wait) flags |= QEventLoop::WaitForMoreEvents;
    QCoreApplication::processEvents(flags);
    DeleteRetiredWindows();
}

void QtPlatform::SetCursor(CursorShape shape) {
    cursor_ = shape;
    for (auto& [hWnd, window] : windows_) window->ShowCursorShape(shape);
}

void QtPlatform::Beep() { QApplication::beep(); }

std::uint32_t QtPlatform::DoubleClickTimeMs() {
    return static_cast<std::uint32_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

Colour QtPlatform::GetSystemColour(SystemColour which) {
    const QPalette palette = QGuiApplication::palette();
    return FromQColor(palette.color(which == SystemColour::WindowText ? QPalette::Text : QPalette::Base));
}

std::optional<Colour> QtPlatform::ChooseColour(Handle owner, Colour initial,
                                               const std::array<Colour, 16>& customColours) {
    QWidget* parent = WindowFor(owner);
    if (!parent) parent = QApplication::activeWindow();
    BusyScope busy(*this);
    const auto chosen = RunColourDialog(parent, initial, customColours, [this] {
        if (PlatformSink* sink = Sink()) sink->PumpMessages();
    });
    for (const auto& [hWnd, window] : windows_) window->ForgetHeldButtons();
    return chosen;
}

bool QtPlatform::CanShowDialogs() { return qobject_cast<QApplication*>(QCoreApplication::instance()); }

ErrorChoice QtPlatform::ShowErrorDialog(const ErrorDialogRequest& request) {
    if (!CanShowDialogs()) return ErrorChoice::Quit;
    BusyScope busy(*this);
    const ErrorChoice choice = RunErrorDialog(request, nullptr, [this](const std::string& path) { OpenTextFile(path); });
    for (const auto& [hWnd, window] : windows_) window->ForgetHeldButtons();
    return choice;
}

void QtPlatform::OpenTextFile(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

QtTopLevelWindow* QtPlatform::WindowFor(Handle hWnd) const {
    auto found = windows_.find(hWnd);
    return found == windows_.end() ? nullptr : found->second.get();
}

void QtPlatform::DeleteRetiredWindows() {
    if (busyDepth_ == 0) retired_.clear();
}

}  // namespace kit

namespace {

// Starts Qt on the platform chosen, without leaving that choice in the
// environment of programs started later, such as the text viewer.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv, const std::string& platform) {
    if (platform.empty()) return std::make_unique<QApplication>(argc, argv);
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    auto app = std::make_unique<QApplication>(argc, argv);
    unsetenv("QT_QPA_PLATFORM");
    return app;
}

}  // namespace

std::unique_ptr<kit::Platform> CreateQtPlatform(int& argc, char** argv, std::string& error) {
    error.clear();
    std::unique_ptr<QApplication> ownedApp;
    if (!QCoreApplication::instance()) {
        const kit::DisplayChoice choice = kit::ChooseDisplay(argc, argv);
        if (!choice.error.empty()) {
            error = choice.error;
            return nullptr;
        }
        ownedApp = StartApplication(argc, argv, choice.platform);
    } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        error = "ramplet: the process already runs Qt without widgets, so no window can be shown";
        return nullptr;
    }
    if (QGuiApplication::platformName().isEmpty() || !QGuiApplication::primaryScreen()) {
        error = "ramplet: the display reports no screen; run it under X11 or Wayland, for example: "
                "xvfb-run ./build/ramplet";
        return nullptr;
    }
    return std::make_unique<kit::QtPlatform>(std::move(ownedApp));
}
