// The backend's small services: waiting for native events, system colours.
#include <gtest/gtest.h>

#include <QPalette>
#include <QTimer>

#include "tests/toolkit/platform/qt/qt_test_support.h"

namespace {

TEST(QtServicesTest, WaitingReturnsOnceAnEventHasBeenHandled) {
    kit::QtPlatform& platform = qt_test::SharedPlatform();
    for (int i = 0; i < 10; ++i) platform.ProcessEvents(false);  // what earlier tests left
    bool fired = false;
    QTimer::singleShot(30, [&] { fired = true; });
    // Blocking, each call waits for an event: only a few come in 30 ms.
    // Without waiting the loop would spin thousands of times.
    int calls = 0;
    while (!fired && calls < 1000) {
        platform.ProcessEvents(true);
        ++calls;
    }
    EXPECT_TRUE(fired);
    EXPECT_LE(calls, 5);
}

TEST(QtServicesTest, SystemColoursComeFromThePalettePackedWithRedInTheLowByte) {
    kit::QtPlatform& platform = qt_test::SharedPlatform();
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Text, QColor(0x01, 0x02, 0x03));
    palette.setColor(QPalette::Base, QColor(0xF1, 0xF2, 0xF3));
    palette.setColor(QPalette::WindowText, QColor(0x77, 0x77, 0x77));
    palette.setColor(QPalette::Window, QColor(0x88, 0x88, 0x88));
    QApplication::setPalette(palette);
    const kit::Colour text = platform.GetSystemColour(kit::SystemColour::WindowText);
    const kit::Colour window = platform.GetSystemColour(kit::SystemColour::Window);
    QApplication::setPalette(saved);
    EXPECT_EQ(text, 0x00030201u);
    EXPECT_EQ(window, 0x00F3F2F1u);
    EXPECT_TRUE(platform.CanShowDialogs());
}

}  // namespace
