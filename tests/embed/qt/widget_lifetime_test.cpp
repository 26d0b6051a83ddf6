// A host lets an editor go whenever it likes, as it does any widget: here
// while the editor's own colour dialog is up, the user then pressing OK,
// Cancel or nothing.  The dialog goes with the editor, nothing is told of
// it afterwards, and the editor beside it carries on.  The sanitizer and
// valgrind runs of these tests see that no freed memory is touched.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include <QColorDialog>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "tests/embed/qt/widget_test_support.h"

namespace {

using widget_test::ProcessUntil;

QPoint InStrip(QWidget* editor, int x) { return editor->mapTo(editor->window(), QPoint(x, editor->height() * 55 / 70)); }
void DoubleClick(QWidget* editor, int x) {
    QWindow* host = editor->window()->windowHandle();
    QTest::mouseMove(host, InStrip(editor, x));
    QTest::mouseDClick(host, Qt::LeftButton, Qt::NoModifier, InStrip(editor, x));
}

QColorDialog* VisibleColourDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QColorDialog*>(widget); dialog && dialog->isVisible()) return dialog;
    return nullptr;
}

const QColor kRed(255, 0, 0), kGreen(0, 255, 0), kWhite(255, 255, 255);

enum class Way { Deleted, DeletedLater, ParentDeleted, WindowDeleted };
enum class Answer { OK, Cancel, None };

const char* Name(Way way) {
    switch (way) {
        case Way::Deleted: return "deleted";
        case Way::DeletedLater: return "deleteLater()";
        case Way::ParentDeleted: return "its parent deleted";
        case Way::WindowDeleted: return "its window deleted";
    }
    return "?";
}
const char* Name(Answer answer) {
    switch (answer) {
        case Answer::OK: return "then OK";
        case Answer::Cancel: return "then Cancel";
        case Answer::None: return "no answer";
    }
    return "?";
}

// Two windows: one holds the editor that goes, inside a parent of its
// own; the other holds the editor that stays.
class EditorGoes : public ::testing::Test {
protected:
    void SetUp() override {
        widget_test::App();
        going = new QWidget;
        auto* layout = new QVBoxLayout(going);
        parent = new QWidget;
        layout->addWidget(parent);
        editor = new RampletWidget(parent);
        parent->setMinimumSize(editor->sizeHint());
        staying = std::make_unique<QWidget>();
        other = new RampletWidget(staying.get());
        going->move(0, 0);
        staying->move(0, 200);
        going->show();
        staying->show();
        ASSERT_TRUE(ProcessUntil([&] { return editor->isVisible() && other->isVisible(); }));
        widget_test::Settle();
        QObject::connect(editor, &RampletWidget::stopsChanged, [this] { ++changes; });
        QObject::connect(editor, &QObject::destroyed, [this] { changesWhenGone = changes; });
        QObject::connect(other, &RampletWidget::stopsChanged, [this] { ++otherChanges; });
    }
    void TearDown() override {
        delete going.data();
        staying.reset();
        widget_test::Settle();
    }

    void Go(Way way) {
        switch (way) {
            case Way::Deleted: delete editor.data(); break;
            case Way::DeletedLater: editor->deleteLater(); break;
            case Way::ParentDeleted: delete parent.data(); break;
            case Way::WindowDeleted: delete going.data(); break;
        }
    }

    // The editor that stays opens its dialog as before, and takes its OK.
    void OtherRecolours() {
        bool answered = false;
        widget_test::AnswerColourDialog(
            [](QWidget* dialog) {
                auto* colours = qobject_cast<QColorDialog*>(dialog);
                colours->setCurrentColor(kGreen);
                colours->accept();
            },
            answered);
        DoubleClick(other, 389);
        ASSERT_TRUE(ProcessUntil([&] { return answered && !VisibleColourDialog(); }));
        EXPECT_TRUE(ProcessUntil([&] { return other->stops().value(0).end == kGreen; }));
        EXPECT_EQ(otherChanges, 1);
    }

    QPointer<QWidget> going;
    QPointer<QWidget> parent;
    QPointer<RampletWidget> editor;
    std::unique_ptr<QWidget> staying;
    RampletWidget* other = nullptr;
    int changes = 0;
    int changesWhenGone = -1;
    int otherChanges = 0;
};

TEST_F(EditorGoes, WhileItsColourDialogIsUpEveryWayAndAnswer) {
    for (const Way way : {Way::Deleted, Way::DeletedLater, Way::ParentDeleted, Way::WindowDeleted}) {
        for (const Answer answer : {Answer::OK, Answer::Cancel, Answer::None}) {
            SCOPED_TRACE(std::string(Name(way)) + ", " + Name(answer));
            TearDown();
            changes = otherChanges = 0;
            changesWhenGone = -1;
            SetUp();
            bool answered = false;
            widget_test::AnswerColourDialog(
                [&](QWidget* shown) {
                    QPointer<QColorDialog> dialog = qobject_cast<QColorDialog*>(shown);
                    dialog->setCurrentColor(kRed);
                    Go(way);
                    // The user answers what still shows, as a person
                    // would who had not seen it go.
                    QTimer::singleShot(0, [dialog, answer] {
                        if (!dialog || !dialog->isVisible()) return;
                        if (answer == Answer::OK) dialog->accept();
                        if (answer == Answer::Cancel) dialog->reject();
                    });
                },
                answered);
            DoubleClick(editor, 389);
            ASSERT_TRUE(ProcessUntil([&] { return answered; }));
            // Put off, the deletion comes once the dialog's loop is left;
            // left unanswered, that dialog closes only as the editor goes.
            if (way == Way::DeletedLater && answer == Answer::None && VisibleColourDialog())
                VisibleColourDialog()->reject();
            EXPECT_TRUE(ProcessUntil([&] { return !editor && !VisibleColourDialog(); }))
                << "the editor's dialog stays after it went";
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            widget_test::Settle();
            EXPECT_EQ(changes, changesWhenGone) << "a change was told after the editor went";
            EXPECT_EQ(other->stops().value(0).end, kWhite);
            OtherRecolours();
        }
    }
}

// The application quits while the dialog is up: its loops are left, the
// dialog with them, and the editors go with the windows after.  (Qt opens
// no dialog once it has quit, so the other editor's is not tried.)
TEST_F(EditorGoes, WhenTheApplicationQuitsWhileItsColourDialogIsUp) {
    bool answered = false;
    widget_test::AnswerColourDialog([](QWidget*) { QApplication::quit(); }, answered);
    QTimer::singleShot(0, [this] { DoubleClick(editor, 389); });
    QApplication::exec();
    EXPECT_TRUE(answered);
    EXPECT_EQ(VisibleColourDialog(), nullptr);
    delete going.data();
    widget_test::Settle();
    EXPECT_EQ(changes, changesWhenGone);
    EXPECT_EQ(other->stops().value(0).end, kWhite);
}

// While its dialog is up an editor takes no input, and what was queued
// before the dialog opened is dropped: four quick clicks, two double
// clicks all queued before the first is handled, open one dialog.
TEST_F(EditorGoes, FourQuickClicksOpenOneDialog) {
    std::set<QColorDialog*> seen;
    int atOnce = 0;
    int rounds = 0;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        int visible = 0;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QColorDialog*>(widget);
            if (!dialog || !dialog->isVisible()) continue;
            ++visible;
            seen.insert(dialog);
        }
        atOnce = std::max(atOnce, visible);
        // Answered once a second one has had its chance to open.
        if (QColorDialog* dialog = VisibleColourDialog(); dialog && ++rounds > 20) dialog->reject();
    });
    watch.start(5);
    // The native window that takes the editor's input.
    QWidget* inside = editor->findChild<QWidget*>();
    ASSERT_NE(inside, nullptr);
    const QPointF at(389, 55);
    const QPointF global = inside->mapToGlobal(at);
    quint64 time = 1000000;
    auto* move = new QMouseEvent(QEvent::MouseMove, at, at, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    move->setTimestamp(time);
    QCoreApplication::postEvent(inside, move);
    for (int click = 0; click < 4; ++click) {
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const bool press = type == QEvent::MouseButtonPress;
            auto* event = new QMouseEvent(type, at, at, global, Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton,
                                          Qt::NoModifier);
            event->setTimestamp(time += click == 2 && press ? 60 : 15);
            QCoreApplication::postEvent(inside, event);
        }
    }
    EXPECT_TRUE(ProcessUntil([&] { return !seen.empty() && !VisibleColourDialog(); }));
    widget_test::Settle();
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(atOnce, 1);
}

}  // namespace
