// RampletWidget as a program uses it: in a window of its own, beside
// another editor, driven by Qt's input, read and set through its API.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include <QColorDialog>
#include <QSignalSpy>
#include <QVBoxLayout>

#include "tests/embed/qt/widget_input.h"
#include "tests/embed/qt/widget_test_support.h"
#include "tests/support/stop_share_cases.h"

namespace {

using widget_test::ProcessUntil;

using widget_test::DoubleClick;
using widget_test::Move;
using widget_test::Press;
using widget_test::Release;

using Stops = QList<RampletWidget::Stop>;

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// Compares shares as exact doubles, with no tolerance, so a list read back passes only if the
// editor kept the very numbers it was given. Lists of different length are unequal before any
// element is looked at.
bool Same(const Stops& a, const Stops& b) {
    if (a.size() != b.size()) return false;
    for (qsizetype k = 0; k < a.size(); ++k) {
        if (a[k].share != b[k].share || a[k].start != b[k].start || a[k].end != b[k].end) return false;
    }
    return true;
}

// For failure messages. The share is printed to six decimals and the colour as #rrggbb, so two
// lists that differ under Same by less than that can read alike here. An empty list gives an empty
// text.
std::string Describe(const Stops& stops) {
    std::string text;
    for (const auto& s : stops) {
        text += std::to_string(s.share) + " " + s.start.name().toStdString() + "-" + s.end.name().toStdString() + "; ";
    }
    return text;
}

// A host window with two editors one above the other, as an example would
// lay them out, on a background of its own.
class TwoEditors : public ::testing::Test {
protected:
    void SetUp() override {
        widget_test::App();
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, background);
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        // With no margins or spacing the layout hands the editors the window's full width, so the
        // first can come out at exactly its hinted 400 pixels, the width the pixel columns in
        // these tests count on.
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        // Made without a parent: addWidget gives both to the window, which deletes them with
        // itself. The fixture's pointers own nothing.
        first = new RampletWidget;
        second = new RampletWidget;
        layout->addWidget(first);
        layout->addWidget(second);
        window.show();
        // Being shown is not enough: the tests read pixels and send input at fixed columns, so
        // wait until the layout has given the width and the gradient has been painted.
        ASSERT_TRUE(ProcessUntil([&] { return first->width() == 400 && ShowsDefault(*first); }))
            << first->width() << " x " << first->height() << " " << std::hex << widget_test::Picture(*first).pixel(124, 20) << " " << widget_test::Picture(*first).pixel(0, 0) << " " << widget_test::Picture(*first).pixel(200, 60);
    }

    // Column 124, row 20 lies in the gradient bar and (0, 0) in the margin. The fixture's
    // background (51, 102, 153) is no grey, so a painted black-to-white bar cannot match it at any
    // column.
    static bool ShowsDefault(RampletWidget& editor) {
        return widget_test::Picture(editor).pixel(124, 20) != widget_test::Picture(editor).pixel(0, 0);
    }

    QColor background{51, 102, 153};
    // Members are built in the order they are declared, and a QWidget needs the application object
    // to exist first. This member must therefore stay above window; the call in SetUp would come
    // too late for it.
    struct AppFirst {
        AppFirst() { widget_test::App(); }
    } appFirst;
    QWidget window;
    RampletWidget* first = nullptr;
    RampletWidget* second = nullptr;
};

TEST_F(TwoEditors, StartsAsTheProgramsEditorWithOneBlackToWhiteStop) {
    EXPECT_EQ(first->sizeHint(), QSize(400, 70));
    EXPECT_EQ(first->size(), QSize(400, 70));
    EXPECT_TRUE(Same(first->stops(), Stops{{1.0, kBlack, kWhite}})) << Describe(first->stops());
    // A single stop of share 1.0 gives two gradient positions, its start at 0.0 and its end at
    // 1.0.
    EXPECT_EQ(first->gradientStops(), (QGradientStops{{0.0, kBlack}, {1.0, kWhite}}));
}

// Where the program's window shows its own background, the widget shows
// its parent's; every other pixel is the program's editor's.
TEST_F(TwoEditors, ShowsExactlyTheProgramsEditorOnItsParentsBackground) {
    // The first two stops meet in the same green, but at 0.75 blue meets (10, 20, 30), so the
    // picture has to show a boundary with two different sides as well.
    const Stops three{{0.25, QColor(255, 0, 0), QColor(0, 255, 0)},
                      {0.5, QColor(0, 255, 0), QColor(0, 0, 255)},
                      {0.25, QColor(10, 20, 30), kWhite}};
    // The empty list stands for the editor as it starts. It is not passed to setStops, which
    // refuses an empty list; ProgramEditor draws the same starting stop for it.
    for (const Stops& stops : {Stops{}, three}) {
        if (!stops.isEmpty()) {
            ASSERT_TRUE(first->setStops(stops));
        }
        const QImage expected = widget_test::ProgramEditor(400, 70, stops, background);
        EXPECT_TRUE(ProcessUntil([&] { return widget_test::Picture(*first) == expected; }))
            << "stops: " << Describe(stops);
    }
    // Checked apart from the comparison above, so that the corner is known to be the parent's
    // colour and not merely the same in both pictures.
    EXPECT_EQ(widget_test::Picture(*first).pixel(0, 0), background.rgb());
}

TEST_F(TwoEditors, MarginsFollowTheParentsPaletteWhenItChanges) {
    const QColor olive(128, 128, 0);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, olive);
    window.setPalette(palette);
    // Column 3 is left of the left-end marker at column 10 and row 35 is halfway down, so this
    // pixel is margin. The whole picture is compared next, to show that nothing but the background
    // moved.
    EXPECT_TRUE(ProcessUntil([&] { return widget_test::Picture(*second).pixel(3, 35) == olive.rgb(); }));
    EXPECT_TRUE(ProcessUntil([&] {
        return widget_test::Picture(*second) == widget_test::ProgramEditor(400, 70, {}, olive);
    }));
}

// Laid out again from the size its layout gives it, as the program's
// editor would be at that size.
TEST_F(TwoEditors, ResizedItLaysItselfOutFromItsNewSize) {
    // A larger minimum makes the layout grow the editor, and the window around it, beyond the
    // hinted 400 x 70. The size thus arrives through the layout and not by a direct resize.
    first->setMinimumSize(600, 90);
    EXPECT_TRUE(ProcessUntil([&] { return first->size() == QSize(600, 90); }));
    const QImage expected = widget_test::ProgramEditor(600, 90, {}, background);
    EXPECT_TRUE(ProcessUntil([&] { return widget_test::Picture(*first) == expected; }));
}

TEST_F(TwoEditors, SetStopsRefusesWhatCannotCoverTheBarAndChangesNothing) {
    const Stops before{{0.4, kBlack, QColor(9, 9, 9)}, {0.6, QColor(9, 9, 9), kWhite}};
    QSignalSpy edited(first, &RampletWidget::stopsEdited);
    for (const stop_cases::ShareCase& c : stop_cases::ShareCases()) {
        // Put back before each case, because an accepted case replaces the stops and the next
        // refusal is judged by whether these are still there.
        ASSERT_TRUE(first->setStops(before));
        Stops given;
        for (double share : c.shares) given.append({share, kBlack, kWhite});
        EXPECT_EQ(first->setStops(given), c.accepted) << c.what;
        // An accepted list must come back with its shares exactly as given, not rescaled; a
        // refused one must leave the earlier list whole.
        EXPECT_TRUE(Same(first->stops(), c.accepted ? given : before)) << c.what << ": " << Describe(first->stops());
    }
    // Made after the loop, whose accepted cases change the stops too. The spy on stopsEdited was
    // made before it, so it covers those calls as well.
    QSignalSpy changed(first, &RampletWidget::stopsChanged);
    const Stops after{{0.5, QColor(1, 2, 3), QColor(4, 5, 6)}, {0.5, QColor(4, 5, 6), QColor(7, 8, 9)}};
    EXPECT_TRUE(first->setStops(after));
    EXPECT_TRUE(Same(first->stops(), after));
    widget_test::Settle();
    EXPECT_EQ(changed.count(), 1) << "the one change made";
    EXPECT_EQ(edited.count(), 0) << "a change through the API is not the user's";
    EXPECT_TRUE(Same(second->stops(), Stops{{1.0, kBlack, kWhite}}));
}

TEST_F(TwoEditors, GradientStopsDoubleABoundaryOnlyWhereItsColoursDiffer) {
    const QColor grey(128, 128, 128), red(255, 0, 0);
    // The boundaries fall at 0.25 and 0.5. Grey meets grey at the first, giving one entry; red
    // meets white at the second, giving two at the same position. With the two ends that makes
    // five. These shares are exact in binary, so the positions can be compared with ==.
    ASSERT_TRUE(first->setStops({{0.25, kBlack, grey}, {0.25, grey, red}, {0.5, kWhite, kBlack}}));
    EXPECT_EQ(first->gradientStops(),
              (QGradientStops{{0.0, kBlack}, {0.25, grey}, {0.5, red}, {0.5, kWhite}, {1.0, kBlack}}));
}

// Each gesture changes the editor it was made in, tells of it once per
// change, and leaves the other editor as it was.
TEST_F(TwoEditors, EachGestureChangesOnlyItsEditorAndTellsOfIt) {
    QSignalSpy firstChanged(first, &RampletWidget::stopsChanged);
    QSignalSpy secondChanged(second, &RampletWidget::stopsChanged);

    // A fresh editor has markers at columns 10 and 388, so 124 is free strip and the press inserts
    // a boundary there, at about (124 - 10) / 378 = 0.30.
    Press(first, 124);
    Release(first, 124);
    ASSERT_TRUE(ProcessUntil([&] { return first->stops().size() == 2; })) << Describe(first->stops());
    EXPECT_EQ(firstChanged.count(), 1);
    const double inserted = first->stops()[0].share;

    // A drag of two steps, each moving the boundary.
    Press(first, 124);
    Move(first, 160);
    // Waiting here has the first step handled before the second is sent. Were both taken as one
    // move, the count would stop at 2 instead of 3: one for the insertion and one for each step.
    ASSERT_TRUE(ProcessUntil([&] { return first->stops()[0].share != inserted; }));
    Move(first, 250);
    ASSERT_TRUE(ProcessUntil([&] { return firstChanged.count() == 3; }));
    Release(first, 250);
    EXPECT_GT(first->stops()[0].share, inserted);

    // Removed with a right press on its marker.
    Press(first, 250, Qt::RightButton);
    Release(first, 250, Qt::RightButton);
    ASSERT_TRUE(ProcessUntil([&] { return first->stops().size() == 1; }));
    EXPECT_EQ(firstChanged.count(), 4);

    // The waits above end as soon as the expected state is reached. Settling and counting again
    // catches a signal that comes late, such as a second one on the release.
    widget_test::Settle();
    EXPECT_EQ(firstChanged.count(), 4);
    EXPECT_EQ(secondChanged.count(), 0);
    EXPECT_TRUE(Same(second->stops(), Stops{{1.0, kBlack, kWhite}}));
}

TEST_F(TwoEditors, RecolourTellsOfAnAcceptedColourOnlyAndTheDialogBelongsToTheWindow) {
    QSignalSpy changed(second, &RampletWidget::stopsChanged);
    // Cancel comes first, while the end is still white. The spy is shared by both rounds, so its
    // count is a running total: 0 after the cancel, 1 after the accepted red.
    for (const bool accept : {false, true}) {
        bool answered = false;
        QWidget* owner = nullptr;
        // Set up before the double-click, so that an answer is waiting when the dialog opens.
        widget_test::AnswerColourDialog(
            [&](QWidget* dialog) {
                // The dialog's parent may be the editor or a widget inside it, so it is taken up
                // to its top-level window. A dialog with no parent gives null, which fails the
                // comparison below instead of crashing.
                owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
                widget_test::ChooseRed(dialog, accept);
            },
            answered);
        // Column 389 is on the right-end marker, centred at 388. Recolouring that end changes the
        // last stop's end colour, here that of the one stop there is.
        DoubleClick(second, 389);
        ASSERT_TRUE(ProcessUntil([&] { return answered; }));
        widget_test::Settle();
        EXPECT_EQ(owner, &window);
        EXPECT_EQ(changed.count(), accept ? 1 : 0);
        EXPECT_EQ(second->stops()[0].end, accept ? QColor(255, 0, 0) : kWhite);
    }
    EXPECT_TRUE(Same(first->stops(), Stops{{1.0, kBlack, kWhite}}));
}

// The dialog shows the editor's sixteen greys, but the host's own custom
// colours are what its settings keep.
TEST_F(TwoEditors, RecolouringLeavesTheHostsCustomColoursAsTheyWere) {
    std::array<QColor, 16> hosts;
    for (int i = 0; i < 16; ++i) {
        // Runs from (0, 255, 77) to (240, 15, 77). Red and green are never equal, so none of these
        // is a grey and none can be mistaken for one of the editor's.
        hosts[i] = QColor(i * 16, 255 - i * 16, 77);
        QColorDialog::setCustomColor(i, hosts[i]);
    }
    bool answered = false;
    QColor shown;
    widget_test::AnswerColourDialog(
        [&](QWidget* dialog) {
            // QColorDialog keeps its custom colours in static storage shared by the whole
            // application, so what the editor puts there can be read only while its dialog is
            // open; afterwards the host's are expected back.
            shown = QColorDialog::customColor(0);
            qobject_cast<QColorDialog*>(dialog)->accept();
        },
        answered);
    DoubleClick(second, 389);
    ASSERT_TRUE(ProcessUntil([&] { return answered; }));
    widget_test::Settle();
    EXPECT_NE(shown, hosts[0]);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(QColorDialog::customColor(i), hosts[i]) << "custom colour " << i;
}

// An error inside the editor's handling (here from the host's own slot)
// goes to the host: the editor carries on, nothing is written, no dialog.
TEST_F(TwoEditors, AnErrorInTheEditorIsToldToTheHostAndTheEditorCarriesOn) {
    const std::filesystem::path log = std::filesystem::current_path() / "Error.log";
    // An Error.log may already lie in the working directory, so the test asks that its presence be
    // unchanged, not that it be absent.
    const bool logBefore = std::filesystem::exists(log);
    QSignalSpy errors(first, &RampletWidget::errorOccurred);
    const QMetaObject::Connection failing =
        QObject::connect(first, &RampletWidget::stopsChanged, [] { throw std::runtime_error("the host's slot failed"); });
    Press(first, 124);
    Release(first, 124);
    ASSERT_TRUE(ProcessUntil([&] { return errors.count() == 1; }));
    EXPECT_EQ(errors.at(0).at(0).toString(), QString("the host's slot failed"));
    // The slot has to go before the next insertion, or that one would throw as well and the
    // editor's recovery would not be seen.
    QObject::disconnect(failing);

    Press(first, 300);
    Release(first, 300);
    // Three stops mean both insertions hold: the first took one stop to two although the slot
    // threw, and the second made the third.
    EXPECT_TRUE(ProcessUntil([&] { return first->stops().size() == 3; })) << Describe(first->stops());
    EXPECT_EQ(std::filesystem::exists(log), logBefore);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// With editors in two windows, the dialog of the one recoloured belongs to
// that one's window, whichever window came last.
TEST(RampletWidgetWindows, TheColourDialogBelongsToTheWindowOfTheEditorRecoloured) {
    widget_test::App();
    QWidget windows[2];
    RampletWidget* editors[2] = {new RampletWidget(&windows[0]), new RampletWidget(&windows[1])};
    // The second window is both filled and shown last, so a dialog that simply took the latest
    // window would belong to the wrong one when the first editor is recoloured.
    for (QWidget& window : windows) window.show();
    ASSERT_TRUE(ProcessUntil([&] { return editors[0]->isVisible() && editors[1]->isVisible(); }));
    widget_test::Settle();
    bool answered = false;
    QWidget* owner = nullptr;
    widget_test::AnswerColourDialog(
        [&](QWidget* dialog) {
            owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
            qobject_cast<QColorDialog*>(dialog)->reject();
        },
        answered);
    DoubleClick(editors[0], 389);
    ASSERT_TRUE(ProcessUntil([&] { return answered; }));
    EXPECT_EQ(owner, &windows[0]);
}

TEST(RampletWidgetLifetime, EditorsComeAndGoInsideAWindowThatStays) {
    widget_test::App();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    window.resize(500, 300);
    window.show();
    for (int round = 0; round < 3; ++round) {
        auto* editor = new RampletWidget;
        layout->addWidget(editor);
        // Set before the event loop has run for the new editor, so stops must be accepted before
        // it has been laid out or painted.
        ASSERT_TRUE(editor->setStops({{0.5, kBlack, kWhite}, {0.5, kWhite, kBlack}}));
        widget_test::Settle();
        delete editor;
    }
    // And one deleted from its own signal.
    auto* editor = new RampletWidget;
    layout->addWidget(editor);
    editor->show();
    ASSERT_TRUE(ProcessUntil([&] { return editor->width() > 0 && editor->isVisible(); }))
        << editor->width() << " " << editor->isVisible() << " " << window.isVisible();
    bool deleted = false;
    // Deletes the sender while it is still emitting, so the editor's own code must not touch
    // itself once the signal returns. The flag is the test's own variable and outlives the editor.
    QObject::connect(editor, &RampletWidget::stopsChanged, [&] {
        delete editor;
        deleted = true;
    });
    // No Release follows, since that helper works out its point from the editor, which is gone by
    // then.
    Press(editor, 124);
    EXPECT_TRUE(ProcessUntil([&] { return deleted; }));
    // Runs whatever is still queued, so that an event left over for the deleted editor would show
    // up inside this test.
    widget_test::Settle();
}

}  // namespace

namespace {

// At the scale the process runs at (ctest runs this again with
// QT_SCALE_FACTOR 1.5 and 2), the widget shows its editor in device pixels:
// the program's own editor at that scale, pixel for pixel, which is the
// scaled picture and not the 1x one enlarged.
TEST(RampletWidgetScale, ShowsTheProgramsEditorInDevicePixels) {
    widget_test::App();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* editor = new RampletWidget;
    layout->addWidget(editor);
    const Stops stops{{0.3, QColor(255, 0, 0), QColor(0, 255, 0)}, {0.7, QColor(0, 255, 0), QColor(0, 0, 255)}};
    editor->setStops(stops);
    window.resize(400, 70);
    window.show();
    ASSERT_TRUE(ProcessUntil([&] { return editor->isVisible() && editor->width() > 100; }));
    widget_test::Settle();
    const qreal ratio = editor->devicePixelRatioF();
    // Read back instead of taken as 400 x 70, because the wait above asks only for more than 100
    // columns.
    const int width = editor->width(), height = editor->height();
    const QImage program = widget_test::ProgramEditor(width, height, stops, window.palette().color(QPalette::Window));
    // ProgramEditor takes the size in logical pixels and returns device pixels: at a ratio of 1.5,
    // 400 x 70 gives 600 x 105. Asserted first, so that a wrong size is told apart from a wrong
    // picture.
    ASSERT_EQ(program.size(), QSize(static_cast<int>(std::lround(width * ratio)), static_cast<int>(std::lround(height * ratio))));
    EXPECT_TRUE(ProcessUntil([&] { return widget_test::Picture(*editor) == program; }))
        << "ratio " << ratio << ", editor " << width << " x " << height << ", shown "
        << widget_test::Picture(*editor).width() << " x "        << widget_test::Picture(*editor).height();
}

}  // namespace
