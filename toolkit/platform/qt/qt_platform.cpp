#include "toolkit/platform/qt/qt_platform.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QEventLoop>
#include <QPalette>
#include <QScreen>
#include <QSettings>
#include <QStyleHints>
#include <QUrl>

#include "toolkit/platform/qt/qt_colour.h"
#include "toolkit/platform/qt/qt_colour_dialog.h"
#include "toolkit/platform/qt/qt_display_probe.h"
#include "toolkit/platform/qt/qt_error_dialog.h"
#include "toolkit/platform/qt/qt_top_level_window.h"
#include "toolkit/platform/program_name.h"

namespace kit {

QtPlatform::QtPlatform(std::unique_ptr<QApplication> ownedApp) : ownedApp_(std::move(ownedApp)) {
    // The kit ends the program itself, when its application window goes.
    QApplication::setQuitOnLastWindowClosed(false);
}

QtPlatform::~QtPlatform() {
    windows_.Clear([](QtTopLevelWindow& window) { window.Detach(); });
    ownedApp_.reset();
}

std::optional<PixelRect> QtPlatform::CreateTopLevel(Handle hWnd, const TopLevelRequest& request) {
    if (hWnd == 0 || windows_.Has(hWnd)) {
        lastError_ = "The window handle " + std::to_string(hWnd) + " cannot take a new native window.";
        return std::nullopt;
    }
    auto window = std::make_unique<QtTopLevelWindow>(*this, hWnd, request);
    const PixelRect client = window->ClientRect();
    windows_.Add(hWnd, std::move(window));
    return client;
}

void QtPlatform::DestroyTopLevel(Handle hWnd) {
    std::unique_ptr<QtTopLevelWindow> window = windows_.Take(hWnd);
    if (!window) return;
    window->Detach();
    window->hide();
    windows_.Retire(std::move(window));
}

void QtPlatform::ShowTopLevel(Handle hWnd, int showCommand) {
    if (QtTopLevelWindow* window = WindowFor(hWnd)) window->ShowWithCommand(showCommand);
}

std::string QtPlatform::LastErrorText() { return lastError_; }

void QtPlatform::Present(Handle hWnd, const Surface& pixels, const PixelRect& changed) {
    if (QtTopLevelWindow* window = WindowFor(hWnd)) window->Present(pixels, changed);
}

void QtPlatform::ProcessEvents(bool wait) {
    windows_.DeleteRetired();
    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents;
    if (wait) flags |= QEventLoop::WaitForMoreEvents;
    QCoreApplication::processEvents(flags);
    windows_.DeleteRetired();
}

void QtPlatform::SetCursor(CursorShape shape) {
    cursor_ = shape;
    for (auto& [hWnd, window] : windows_.All()) window->ShowCursorShape(shape);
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
    AfterModalDialog();
    return chosen;
}

bool QtPlatform::CanShowDialogs() { return qobject_cast<QApplication*>(QCoreApplication::instance()); }

ErrorChoice QtPlatform::ShowErrorDialog(const ErrorDialogRequest& request) {
    if (!CanShowDialogs()) return ErrorChoice::Quit;
    BusyScope busy(*this);
    const ErrorChoice choice = RunErrorDialog(request, nullptr, [this](const std::string& path) { OpenTextFile(path); });
    AfterModalDialog();
    return choice;
}

void QtPlatform::OpenTextFile(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

QtTopLevelWindow* QtPlatform::WindowFor(Handle hWnd) const { return windows_.Find(hWnd); }

// While a modal dialog ran, the pointer's moves went to it or were held
// back from the blocked windows.  As on Win32, the window now under the
// pointer is told where it is before any later input comes, so that what it
// shows under the pointer is what lies there.
void QtPlatform::AfterModalDialog() {
    for (const auto& [hWnd, window] : windows_.All()) window->ForgetHeldButtons();
    PlatformSink* sink = Sink();
    if (!sink) return;
    // By the windows' own places: the display may not have taken the
    // dialog down yet, so asking it what lies under the pointer can still
    // name the dialog.
    const QPoint global = QCursor::pos();
    QtTopLevelWindow* target = nullptr;
    for (const auto& [hWnd, window] : windows_.All()) {
        if (window->isVisible() && !window->isMinimized() && window->rect().contains(window->mapFromGlobal(global)))
            target = window.get();
    }
    if (!target) {
        for (const auto& [hWnd, window] : windows_.All()) sink->OnPointerLeft(hWnd);
        return;
    }
    target->ReportPointerAt(global);
}

}  // namespace kit

namespace {

// Qt's own warnings (a runtime folder it dislikes, a font it lacks) are not
// the program's to print; only a fatal one, which ends the process, is.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtFatalMsg) return;
    std::fputs(message.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

// Starts Qt on the platform chosen, without leaving that choice in the
// environment of programs started later, such as the text viewer.
std::unique_ptr<QApplication> StartApplication(const std::string& platform, const std::string& command) {
    qInstallMessageHandler(QuietQtMessages);
    // Qt would take its options (-platform, -style, -reverse...) from these;
    // the program has none, so Qt gets only a name.  All live as long as
    // the application.
    static std::string name;
    static int argc = 1;
    static char* argv[2] = {};
    name = command;
    argv[0] = name.data();
    // Qt drops a pointer move whenever a later one is queued, even across a
    // press; the kit needs every move that a button event follows.
    QCoreApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    // The colour dialog keeps its custom colours in the user's settings;
    // a path that can hold no file keeps the session from leaving one.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
    if (platform.empty()) return std::make_unique<QApplication>(argc, argv);
    setenv("QT_QPA_PLATFORM", platform.c_str(), 1);
    auto app = std::make_unique<QApplication>(argc, argv);
    unsetenv("QT_QPA_PLATFORM");
    return app;
}

}  // namespace

std::unique_ptr<kit::Platform> CreateQtPlatform(const std::string& programName, std::string& error) {
    error.clear();
    const std::string prefix = kit::MessagePrefix(programName);
    std::unique_ptr<QApplication> ownedApp;
    if (!QCoreApplication::instance()) {
        const kit::DisplayChoice choice = kit::ChooseDisplay(prefix);
        if (!choice.error.empty()) {
            error = choice.error;
            return nullptr;
        }
        ownedApp = StartApplication(choice.platform, kit::CommandName(programName));
    } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        error = prefix + "the process already runs Qt without widgets, so no window can be shown";
        return nullptr;
    }
    if (QGuiApplication::platformName().isEmpty() || !QGuiApplication::primaryScreen()) {
        error = prefix + "the display reports no screen; run it under X11 or Wayland";
        return nullptr;
    }
    return std::make_unique<kit::QtPlatform>(std::move(ownedApp));
}
