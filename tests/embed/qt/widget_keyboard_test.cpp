// The widget with the keyboard and as an assistive technology reads it:
// Tab into an editor, through its markers and on, keys that edit, keys it
// leaves to its window, and the accessible tree that follows them.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QColorDialog>
#include <QDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "tests/embed/qt/widget_test_support.h"

namespace {

using widget_test::ProcessUntil;

// A line edit, two editors, a line edit: a form a user tabs through.
class Form : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit;
        first = new RampletWidget;
        second = new RampletWidget;
        after = new QLineEdit;
        for (QWidget* w : {static_cast<QWidget*>(before), static_cast<QWidget*>(first),
                           static_cast<QWidget*>(second), static_cast<QWidget*>(after)})
            layout->addWidget(w);
        window.show();
        window.activateWindow();
        before->setFocus();
        ASSERT_TRUE(ProcessUntil([&] { return QApplication::focusWidget() == before; }));
    }

    // A key as the window system gives it: to the window, whose focus
    // widget takes it.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.windowHandle(), key, modifiers);
        widget_test::Settle();
    }
    // The marker an assistive technology sees focused: widget and index.
    std::pair<QWidget*, int> FocusedMarker() const {
        for (RampletWidget* editor : {first, second}) {
            QAccessibleInterface* self = QAccessible::queryAccessibleInterface(editor);
            for (int i = 0; i < self->childCount(); ++i)
                if (self->child(i)->state().focused) return {editor, i};
        }
        return {QApplication::focusWidget(), -1};
    }
    static QAccessibleInterface* Marker(RampletWidget* editor, int index) {
        return QAccessible::queryAccessibleInterface(editor)->child(index);
    }

    struct AppFirst {
        AppFirst() { widget_test::App(); }
    } appFirst;
    QWidget window;
    QLineEdit* before = nullptr;
    RampletWidget* first = nullptr;
    RampletWidget* second = nullptr;
    QLineEdit* after = nullptr;
};

TEST_F(Form, TabGoesThroughEveryMarkerOfEachEditorAndOnShiftTabBack) {
    using Stop = std::pair<QWidget*, int>;
    const std::vector<Stop> forward{{first, 0}, {first, 1}, {second, 0}, {second, 1}, {after, -1}};
    for (const Stop& expected : forward) {
        Key(Qt::Key_Tab);
        EXPECT_EQ(FocusedMarker(), expected) << expected.second;
    }
    const std::vector<Stop> backward{{second, 1}, {second, 0}, {first, 1}, {first, 0}, {before, -1}};
    for (const Stop& expected : backward) {
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusedMarker(), expected) << expected.second;
    }
}

TEST_F(Form, AClickGivesTheEditorFocusOnThePressedMarker) {
    QWindow* host = window.windowHandle();
    const QPoint rightEnd = second->mapTo(&window, QPoint(388, 55));
    QTest::mouseMove(host, rightEnd);
    QTest::mouseClick(host, Qt::LeftButton, Qt::NoModifier, rightEnd);
    EXPECT_TRUE(ProcessUntil([&] { return second->hasFocus(); }));
    EXPECT_EQ(FocusedMarker(), std::make_pair(static_cast<QWidget*>(second), 1));
    EXPECT_EQ(second->focusPolicy(), Qt::StrongFocus);
}

TEST_F(Form, EachKeyEditIsOneChangeTheAccessibleTreeFollows) {
    Key(Qt::Key_Tab);
    QSignalSpy changed(first, &RampletWidget::stopsChanged);
    Key(Qt::Key_Insert);  // split at the middle; the new marker is current
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(first->stops().size(), 2);
    EXPECT_DOUBLE_EQ(first->stops()[0].share, 0.5);
    EXPECT_EQ(FocusedMarker(), std::make_pair(static_cast<QWidget*>(first), 1));
    Key(Qt::Key_PageUp);  // as QSlider's: towards the right end
    EXPECT_EQ(changed.count(), 2);
    EXPECT_NEAR(first->stops()[0].share, 0.6, 1e-12);
    Key(Qt::Key_Left);
    EXPECT_EQ(changed.count(), 3);
    EXPECT_NEAR(first->stops()[0].share, 0.59, 1e-12);

    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(first);
    ASSERT_EQ(self->childCount(), 3);
    const char* names[] = {"Left end", "Boundary 1 of 1", "Right end"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(self->child(i)->role(), QAccessible::Slider);
        EXPECT_EQ(self->child(i)->text(QAccessible::Name), names[i]);
    }
    QAccessibleInterface* boundary = self->child(1);
    EXPECT_DOUBLE_EQ(boundary->valueInterface()->currentValue().toDouble(), 59);
    const QString grey = first->stops()[0].end.name();
    EXPECT_EQ(boundary->text(QAccessible::Description), "left " + grey + ", right " + grey);
    EXPECT_EQ(self->child(0)->text(QAccessible::Description), "right #000000");
    EXPECT_EQ(self->child(2)->text(QAccessible::Description), "left #ffffff");
    // Set as an assistive technology sets it: as the keys move it, the user's change.
    boundary->valueInterface()->setCurrentValue(25.0);
    EXPECT_EQ(changed.count(), 4);
    EXPECT_NEAR(first->stops()[0].share, 0.25, 1e-12);
    self->child(0)->valueInterface()->setCurrentValue(25.0);  // the ends are fixed
    EXPECT_EQ(changed.count(), 4);

    Key(Qt::Key_Delete);
    EXPECT_EQ(changed.count(), 5);
    EXPECT_EQ(first->stops().size(), 1);
    EXPECT_EQ(self->childCount(), 2);
    EXPECT_EQ(FocusedMarker(), std::make_pair(static_cast<QWidget*>(first), 0));
}

TEST_F(Form, EnterOpensTheColourDialogForTheCurrentMarker) {
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);  // the right end
    QSignalSpy changed(first, &RampletWidget::stopsChanged);
    bool answered = false;
    widget_test::AnswerColourDialog(
        [](QWidget* dialog) {
            auto* colours = static_cast<QColorDialog*>(dialog);
            colours->setCurrentColor(QColor(200, 50, 100));
            colours->accept();
        },
        answered);
    Key(Qt::Key_Return);
    EXPECT_TRUE(answered);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(first->stops()[0].end, QColor(200, 50, 100));
}

// Keys the editor does not use go on to its window: Escape outside a drag
// cancels the dialog the editor is in, Ctrl with a key is the host's.
TEST(WidgetKeys, KeysTheEditorDoesNotUseGoOnToItsWindow) {
    widget_test::App();
    QDialog dialog;
    auto* editor = new RampletWidget(&dialog);
    (void)editor;
    dialog.show();
    dialog.activateWindow();
    editor->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(ProcessUntil([&] { return editor->hasFocus(); }));
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Right, Qt::ControlModifier);
    QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(editor->stops().size(), 1);
}

}  // namespace
