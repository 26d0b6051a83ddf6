// The backend's small services: waiting for native events, system colours.
#include <gtest/gtest.h>

#include <QPalette>
#include <QTimer>

#include "qt_test_support.h"

namespace {

// Drives the shared Qt backend through a blocking wait ended by a timer, and through colour
// lookups against a palette swapped in for the test.
TEST(QtServicesTest, WaitingReturnsOnceAnEventHasBeenHandled) {
    kit::QtPlatform& platform = qt_test::SharedPlatform();
    bool fired = false;
    QTimer::singleShot(20, [&] { fired = true; });
    while (!fired) platform.ProcessEvents(true);
    SUCCEED();
}

TEST(QtServicesTest, SystemColoursComeFromThePalettePackedWithRedInTheLowByte) {
    kit::QtPlatform& platform = qt_test::SharedPlatform();
    const QPalette saved = QGuiApplication::palette();
    QPalette palette = saved;
    palette.setColor(QPalette::Text, QColor(0x01, 0x02, 0x03));
    palette.setColor(QPalette::Base, QColor(0xF1, 0xF2, 0xF3));
    // Different greys in these two roles make the test fail if the colours are read from them
    // instead of Text and Base.
    palette.setColor(QPalette::WindowText, QColor(0x77, 0x77, 0x77));
    palette.setColor(QPalette::Window, QColor(0x88, 0x88, 0x88));
    QApplication::setPalette(palette);
    const kit::Colour text = platform.GetSystemColour(kit::SystemColour::WindowText);
    const kit::Colour window = platform.GetSystemColour(kit::SystemColour::Window);
    // Restored before the expectations, because the application and its palette outlive this test.
    QApplication::setPalette(saved);
    EXPECT_EQ(text, 0x00030201u);
    EXPECT_EQ(window, 0x00F3F2F1u);
    EXPECT_TRUE(platform.CanShowDialogs());
}

}  // namespace
