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

#include "toolkit/platform/program_name.h"
#include "toolkit/platform/qt/qt_colour.h"
#include "toolkit/platform/qt/qt_colour_dialog.h"
#include "toolkit/platform/qt/qt_display_probe.h"
#include "toolkit/platform/qt/qt_error_dialog.h"
#include "toolkit/platform/qt/qt_hosted_window.h"
#include "toolkit/platform/qt/qt_pointer.h"
#include "toolkit/platform/qt/qt_top_level_window.h"

namespace kit {

QtPlatform::QtPlatform(std::unique_ptr<QApplication> ownedApp) : ownedApp_(std::move(ownedApp)) {
    // The kit ends the program itself, when its application window goes.
    QApplication::setQuitOnLastWindowClosed(false);
}

// The host's windows and its quitting are the host's own.
QtPlatform::QtPlatform(InsideHost) { RunUnderHostLoop(); }

QtPlatform::~QtPlatform() {
    // A host may end Qt before the process ends, with editors left in
    // windows it never deleted: with Qt gone, they must not be touched.
    if (!QCoreApplication::instance()) {
        AbandonAllWindows();
        return;
    }
    DestroyAllWindows();
    ownedApp_.reset();
}

std::unique_ptr<NativeWindow> QtPlatform::MakeTopLevel(Handle hWnd, const TopLevelRequest& request,
                                                       std::string&) {
    if (request.nativeHost == 0) return std::make_unique<QtTopLevelWindow>(*this, hWnd, request);
    return std::make_unique<QtHostedWindow>(*this, hWnd, reinterpret_cast<QWidget*>(request.nativeHost));
}

void QtPlatform::PostToHostLoop(std::function<void()> call) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

void QtPlatform::ProcessNativeEvents(bool wait) {
    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents;
    if (wait) flags |= QEventLoop::WaitForMoreEvents;
    QCoreApplication::processEvents(flags);
}

void QtPlatform::Beep() { QApplication::beep(); }

std::uint32_t QtPlatform::DoubleClickTimeMs() {
    return static_cast<std::uint32_t>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

Colour QtPlatform::GetSystemColour(SystemColour which) {
    const QPalette palette = QGuiApplication::palette();
    return FromQColor(palette.color(which == SystemColour::WindowText ? QPalette::Text : QPalette::Base));
}

std::optional<Colour> QtPlatform::OpenColourDialog(NativeWindow* owner, Colour initial,
                                                   const std::array<Colour, 16>& customColours) {
    QWidget* parent = dynamic_cast<QWidget*>(owner);
    if (!parent) parent = QApplication::activeWindow();
    return RunColourDialog(parent, initial, customColours, [this] {
        if (PlatformSink* sink = Sink()) sink->PumpMessages();
    });
}

void QtPlatform::CloseModalDialog() { CloseColourDialog(); }

bool QtPlatform::CanShowDialogs() { return qobject_cast<QApplication*>(QCoreApplication::instance()); }

ErrorChoice QtPlatform::OpenErrorDialog(const ErrorDialogRequest& request) {
    return RunErrorDialog(request, nullptr, [this](const std::string& path) { OpenTextFile(path); });
}

void QtPlatform::OpenTextFile(const std::string& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

QtTopLevelWindow* QtPlatform::WindowFor(Handle hWnd) const {
    return static_cast<QtTopLevelWindow*>(NativeWindowFor(hWnd));
}

// Qt gives no time for a pointer it has not sent an event for; the kit
// times only presses.
std::optional<BackendCore::PointerState> QtPlatform::PointerNow() {
    const QPoint global = QCursor::pos();
    return PointerState{{global.x(), global.y()},
                        KeyFlags(QGuiApplication::mouseButtons(), QGuiApplication::keyboardModifiers()), 0};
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

std::unique_ptr<kit::Platform> CreateQtHostPlatform(std::string& error) {
    error.clear();
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        error = "The editor needs a QApplication, made before the first editor.";
        return nullptr;
    }
    return std::make_unique<kit::QtPlatform>(kit::QtPlatform::InsideHost{});
}
