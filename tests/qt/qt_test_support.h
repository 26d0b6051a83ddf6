// Shared pieces of the Qt backend's tests: one backend for the whole test
// process (Qt allows one QApplication), a sink that records what reaches the
// kit, and ways to wait for Qt and to answer its modal dialogs.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QWidget>

#include "toolkit/platform/platform.h"
#include "toolkit/platform/qt/qt_platform.h"

namespace qt_test {

// Started on the offscreen platform unless QT_QPA_PLATFORM names another.
kit::QtPlatform& SharedPlatform();

struct RecordingSink : kit::PlatformSink {
    struct Pointer {
        kit::Handle window;
        kit::PointerEvent event;
    };
    std::vector<Pointer> pointers;
    std::vector<kit::Handle> leaves;
    std::vector<std::pair<int, int>> resizes;
    std::vector<kit::Handle> exposures;
    std::vector<kit::Handle> closeRequests;
    int pumps = 0;
    std::function<void(kit::Handle)> onCloseRequested;
    std::function<void()> onPump;

    void OnPointer(kit::Handle topLevel, const kit::PointerEvent& event) override {
        pointers.push_back({topLevel, event});
    }
    void OnPointerLeft(kit::Handle topLevel) override { leaves.push_back(topLevel); }
    void OnClientResized(kit::Handle, int width, int height) override { resizes.emplace_back(width, height); }
    void OnExposed(kit::Handle topLevel) override { exposures.push_back(topLevel); }
    void OnCloseRequested(kit::Handle topLevel) override {
        closeRequests.push_back(topLevel);
        if (onCloseRequested) onCloseRequested(topLevel);
    }
    void PumpMessages() override {
        ++pumps;
        if (onPump) onPump();
    }
};

// The main window as the program asks for it.
kit::TopLevelRequest MainWindowRequest();

// Runs Qt's events until `done` holds or a generous bound passes; returns
// whether it holds.
bool ProcessUntil(const std::function<bool()>& done);

// The visible top-level widget of this object name, or null.
QWidget* FindTopLevel(const char* objectName);

// Once the modal loop that is about to start runs, finds the dialog of this
// object name and hands it to `answer`, which must close it.  Should the
// dialog not be there, closes whatever modal widget is, so no test hangs,
// and sets `missed`.
void AnswerDialogWhenOpen(const char* objectName, std::function<void(QWidget*)> answer, bool& missed);

}  // namespace qt_test
