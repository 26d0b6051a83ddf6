// The real colour dialog and the error dialog, answered the way a user would.
#include <gtest/gtest.h>

#include <QColorDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "tests/support/probe_error.h"
#include "tests/toolkit/platform/qt/qt_test_support.h"
#include "toolkit/base/winconst.h"
#include "toolkit/platform/qt/qt_colour.h"
#include "toolkit/platform/qt/qt_colour_dialog.h"
#include "toolkit/platform/qt/qt_error_dialog.h"
#include "toolkit/platform/qt/qt_top_level_window.h"

namespace {

using qt_test::AnswerDialogWhenOpen;

// Opens the colour and error dialogs for real and checks both what they show and what the blocking
// call returns. Each test first arranges an answer with AnswerDialogWhenOpen, then makes the call,
// which runs the answer from its modal loop. The answer copies what it sees into locals of the
// test, and the expectations run once the call has returned. The colour tests share a fixture with
// an owner window and a recording sink, while the error tests mostly call RunErrorDialog directly
// with a null parent.
std::array<kit::Colour, 16> Greys() {
    std::array<kit::Colour, 16> greys{};
    for (int i = 0; i < 16; ++i) {
        // Runs from 255 down to 15 in steps of 16, so no two entries match and a shifted or
        // reordered list shows up: entry 1 is 239, packed as 0x00EFEFEF.
        const kit::Colour level = static_cast<kit::Colour>(255 - 16 * i);
        greys[i] = level | level << 8 | level << 16;
    }
    return greys;
}

std::array<kit::Colour, 16> Reds() {
    std::array<kit::Colour, 16> reds{};
    // Only the low byte, red, is set, from 5 to 155. No entry can equal one of Greys(), whose
    // three channels are all equal and above zero.
    for (int i = 0; i < 16; ++i) reds[i] = static_cast<kit::Colour>(10 * i + 5);
    return reds;
}

class QtColourDialogTest : public ::testing::Test {
protected:
    // A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override {
        platform.SetSink(&sink);
        ASSERT_TRUE(platform.CreateTopLevel(kOwner, qt_test::MainWindowRequest()).has_value());
        platform.ShowTopLevel(kOwner, kit::SW_SHOWNORMAL);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(platform.WindowFor(kOwner)));
    }

    // The platform is shared by the whole process and outlives this fixture, so the sink pointer
    // must be cleared before the sink member goes. That comes last, so that destroying the window
    // and the events it leaves still find a sink.
    void TearDown() override {
        platform.DestroyTopLevel(kOwner);
        platform.ProcessEvents(false);
        platform.SetSink(nullptr);
    }

    // What the dialog showed when it opened.
    struct Seen {
        QColor initial;
        QWidget* parent = nullptr;
        std::vector<QColor> custom;
    };

    // Must run while the dialog is open. The custom colours come from static QColorDialog
    // functions: they belong to the process, not to one dialog, and so outlast it.
    static Seen Look(QWidget* dialog) {
        auto* colours = qobject_cast<QColorDialog*>(dialog);
        Seen seen{colours->currentColor(), colours->parentWidget(), {}};
        for (int i = 0; i < QColorDialog::customCount(); ++i) seen.custom.push_back(QColorDialog::customColor(i));
        return seen;
    }

    static void ExpectCustom(const Seen& seen, const std::array<kit::Colour, 16>& custom) {
        // Guards the indexing below; on failure it leaves only this helper, not the calling test.
        ASSERT_EQ(seen.custom.size(), 16u);
        for (int i = 0; i < 16; ++i) EXPECT_EQ(seen.custom[i], kit::ToQColor(custom[i])) << i;
    }

    static constexpr kit::Handle kOwner = 60;
    kit::QtPlatform& platform = qt_test::SharedPlatform();
    RecordingSink sink;
};

TEST_F(QtColourDialogTest, OkReturnsTheChosenColour) {
    Seen seen;
    bool missed = false;
    AnswerDialogWhenOpen(kit::kColourDialogName, [&](QWidget* dialog) {
        seen = Look(dialog);
        qobject_cast<QColorDialog*>(dialog)->setCurrentColor(QColor(10, 20, 30));
        qobject_cast<QColorDialog*>(dialog)->accept();
    }, missed);
    // Red is the low byte, so 0x00332211 must open as QColor(0x11, 0x22, 0x33). The answer 10, 20,
    // 30 is 0x0A, 0x14, 0x1E and comes back as 0x001E140A.
    const auto chosen = platform.ChooseColour(kOwner, 0x00332211, Greys());
    ASSERT_FALSE(missed) << "no dialog named " << kit::kColourDialogName;
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, 0x001E140Au);
    EXPECT_EQ(seen.initial, QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(seen.parent, platform.WindowFor(kOwner));
    ExpectCustom(seen, Greys());
    EXPECT_EQ(qt_test::FindTopLevel(kit::kColourDialogName), nullptr);
}

TEST_F(QtColourDialogTest, CancelReturnsNothingAndCustomColoursAreSetAtEveryCall) {
    Seen seen;
    bool missed = false;
    AnswerDialogWhenOpen(kit::kColourDialogName, [](QWidget* dialog) {
        qobject_cast<QColorDialog*>(dialog)->setCurrentColor(QColor(1, 2, 3));
        qobject_cast<QColorDialog*>(dialog)->accept();
    }, missed);
    // The result is ignored. This call is here to leave Reds() in Qt's process-wide custom
    // colours, so the next one passes only if it sets its own.
    platform.ChooseColour(kOwner, 0, Reds());

    AnswerDialogWhenOpen(kit::kColourDialogName, [&](QWidget* dialog) {
        seen = Look(dialog);
        qobject_cast<QColorDialog*>(dialog)->reject();
    }, missed);
    // White differs from the 1, 2, 3 accepted before, so the check of the initial colour also
    // shows that the earlier choice is not carried over.
    EXPECT_EQ(platform.ChooseColour(kOwner, 0x00FFFFFF, Greys()), std::nullopt);
    ASSERT_FALSE(missed);
    EXPECT_EQ(seen.initial, QColor(255, 255, 255));
    ExpectCustom(seen, Greys());
}

TEST_F(QtColourDialogTest, KitMessagesAreDispatchedWhileTheDialogWaits) {
    bool rescued = false;
    // The dialog is closed from inside the sink's pump, so the call below can return by itself
    // only if the kit is pumped while the dialog waits.
    sink.onPump = [] {
        if (QWidget* dialog = qt_test::FindTopLevel(kit::kColourDialogName)) {
            qobject_cast<QColorDialog*>(dialog)->reject();
        }
    };
    // Only if the kit is never pumped.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [&] {
        rescued = true;
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    rescue.start(10000);
    EXPECT_EQ(platform.ChooseColour(kOwner, 0, Greys()), std::nullopt);
    // Needed beside the nullopt check, because a dialog closed by the rescue timer would return
    // nullopt too.
    EXPECT_FALSE(rescued);
    EXPECT_GE(sink.pumps, 1);
    sink.onPump = nullptr;
    // The count is taken after the dialog has closed; another round of Qt events must leave it
    // unchanged.
    const int pumps = sink.pumps;
    QCoreApplication::processEvents();
    EXPECT_EQ(sink.pumps, pumps) << "still pumping after the dialog closed";
}

// Searches all descendants by object name and yields null when none has both that name and type T.
// The tests use that null to tell that a button was not offered.
template <typename T>
T* Child(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QString::fromLatin1(name));
}

TEST(QtErrorDialogTest, OffersRetryAndDefaultOnlyWhenAllowed) {
    // Called for its effect: widgets need the QApplication to exist first.
    qt_test::SharedPlatform();
    struct Case {
        bool retry, useDefault;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "retry " << c.retry << " default " << c.useDefault);
        bool missed = false;
        bool hasQuit = false, hasRetry = false, hasDefault = false, hasSeeLog = false;
        AnswerDialogWhenOpen(kit::kErrorDialogName, [&](QWidget* dialog) {
            hasQuit = Child<QPushButton>(dialog, kit::kErrorQuitButton) != nullptr;
            hasRetry = Child<QPushButton>(dialog, kit::kErrorRetryButton) != nullptr;
            hasDefault = Child<QPushButton>(dialog, kit::kErrorDefaultButton) != nullptr;
            hasSeeLog = Child<QPushButton>(dialog, kit::kErrorSeeLogButton) != nullptr;
            // Quit is expected in every combination, so it can end the dialog whichever other
            // buttons are there.
            Child<QPushButton>(dialog, kit::kErrorQuitButton)->click();
        }, missed);
        EXPECT_EQ(kit::RunErrorDialog(ProbeErrorRequest(c.retry, c.useDefault), nullptr, {}), kit::ErrorChoice::Quit);
        ASSERT_FALSE(missed);
        EXPECT_TRUE(hasQuit);
        EXPECT_EQ(hasRetry, c.retry);
        EXPECT_EQ(hasDefault, c.useDefault);
        EXPECT_TRUE(hasSeeLog);
    }
}

TEST(QtErrorDialogTest, EachButtonReturnsItsChoice) {
    qt_test::SharedPlatform();
    const std::pair<const char*, kit::ErrorChoice> cases[] = {
        {kit::kErrorQuitButton, kit::ErrorChoice::Quit},
        {kit::kErrorRetryButton, kit::ErrorChoice::Retry},
        {kit::kErrorDefaultButton, kit::ErrorChoice::Default},
    };
    for (const auto& [button, choice] : cases) {
        SCOPED_TRACE(button);
        bool missed = false;
        // The init capture makes a plain pointer copy, since a structured binding could not be
        // captured directly before C++20.
        AnswerDialogWhenOpen(kit::kErrorDialogName, [button = button](QWidget* dialog) {
            Child<QPushButton>(dialog, button)->click();
        }, missed);
        // Both options are allowed, so that every button in the table exists to be clicked.
        EXPECT_EQ(kit::RunErrorDialog(ProbeErrorRequest(true, true), nullptr, {}), choice);
        EXPECT_FALSE(missed);
    }
}

TEST(QtErrorDialogTest, ShowsTheErrorTheStackAndWhereTheReportIs) {
    qt_test::SharedPlatform();
    for (const bool written : {true, false}) {
        kit::ErrorDialogRequest request = ProbeErrorRequest(false, false);
        // A non-empty problem stands for a report that could not be written: the labels must then
        // give the reason instead of the path, and the log button must be disabled.
        if (!written) request.reportProblem = "Permission denied";
        QString title, labels, stack;
        bool readOnly = false, canSeeLog = false, missed = false;
        AnswerDialogWhenOpen(kit::kErrorDialogName, [&](QWidget* dialog) {
            title = dialog->windowTitle();
            // Joins the text of every label, so the checks do not depend on which one holds the
            // message or the path.
            for (QLabel* label : dialog->findChildren<QLabel*>()) labels += label->text() + "\n";
            auto* view = Child<QPlainTextEdit>(dialog, kit::kErrorCallStackView);
            stack = view->toPlainText();
            readOnly = view->isReadOnly();
            canSeeLog = Child<QPushButton>(dialog, kit::kErrorSeeLogButton)->isEnabled();
            // Closes the window without pressing a button, which must count as Quit.
            dialog->close();
        }, missed);
        EXPECT_EQ(kit::RunErrorDialog(request, nullptr, {}), kit::ErrorChoice::Quit) << "closed: quits";
        ASSERT_FALSE(missed);
        EXPECT_EQ(title, "Probe error");
        EXPECT_TRUE(labels.contains("Division by zero in MouseMove"));
        EXPECT_EQ(stack.toStdString(), request.callStack);
        EXPECT_TRUE(readOnly);
        EXPECT_EQ(labels.contains("/tmp/ramplet-test/Error.log"), written);
        EXPECT_EQ(labels.contains("Permission denied"), !written);
        EXPECT_EQ(canSeeLog, written) << "no report to open";
    }
}

TEST(QtErrorDialogTest, SeeErrorLogOpensTheReportAndKeepsTheDialogOpen) {
    qt_test::SharedPlatform();
    std::vector<std::string> opened;
    bool stillOpen = false, missed = false;
    AnswerDialogWhenOpen(kit::kErrorDialogName, [&](QWidget* dialog) {
        Child<QPushButton>(dialog, kit::kErrorSeeLogButton)->click();
        // Lets a close that the click might have queued take effect before visibility is read.
        QCoreApplication::processEvents();
        stillOpen = dialog->isVisible();
        // Retry tells this ending apart from a dialog that closed early, which would give Quit.
        Child<QPushButton>(dialog, kit::kErrorRetryButton)->click();
    }, missed);
    const auto choice = kit::RunErrorDialog(ProbeErrorRequest(true, false), nullptr,
                                            [&](const std::string& path) { opened.push_back(path); });
    ASSERT_FALSE(missed);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(opened, std::vector<std::string>{"/tmp/ramplet-test/Error.log"});
    EXPECT_EQ(choice, kit::ErrorChoice::Retry);
}

TEST(QtErrorDialogTest, ThePlatformShowsItModally) {
    kit::QtPlatform& platform = qt_test::SharedPlatform();
    ASSERT_TRUE(platform.CanShowDialogs());
    bool modal = false, missed = false;
    AnswerDialogWhenOpen(kit::kErrorDialogName, [&](QWidget* dialog) {
        // Has to be read inside the answer, as the dialog is no longer the active modal widget
        // once the call returns.
        modal = QApplication::activeModalWidget() == dialog;
        Child<QPushButton>(dialog, kit::kErrorDefaultButton)->click();
    }, missed);
    EXPECT_EQ(platform.ShowErrorDialog(ProbeErrorRequest(false, true)), kit::ErrorChoice::Default);
    ASSERT_FALSE(missed);
    EXPECT_TRUE(modal);
}

}  // namespace
