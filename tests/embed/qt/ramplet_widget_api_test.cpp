// RampletWidget as a Qt developer reaches for it: its signals in the order
// and number Qt's own widgets give theirs, its property, its size hints and
// its disabled look.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QLineEdit>
#include <QMetaProperty>
#include <QVariant>

#include "tests/embed/qt/widget_input.h"
#include "tests/embed/qt/widget_test_support.h"

namespace {

using Stops = QList<RampletWidget::Stop>;
using widget_test::DoubleClick;
using widget_test::Move;
using widget_test::Press;
using widget_test::ProcessUntil;
using widget_test::Release;

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(128, 128, 128);
// Markers at 10, 199 and 388.
const Stops kHalves{{0.5, kBlack, kGrey}, {0.5, kGrey, kWhite}};

// One editor in a window of its own; every signal it gives is written down
// as a letter: E stopsEdited, C stopsChanged, F editingFinished.
class OneEditor : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(420, 90);
        editor = new RampletWidget(&window);
        window.show();
        ASSERT_TRUE(ProcessUntil([&] { return editor->isVisible() && editor->width() == 400; }));
        widget_test::Settle();
        ASSERT_TRUE(editor->setStops(kHalves));
        widget_test::Settle();
        QObject::connect(editor, &RampletWidget::stopsEdited, [this] { told += 'E'; });
        QObject::connect(editor, &RampletWidget::stopsChanged, [this] { told += 'C'; });
        QObject::connect(editor, &RampletWidget::editingFinished, [this] { told += 'F'; });
    }

    struct AppFirst {
        AppFirst() { widget_test::App(); }
    } appFirst;
    QWidget window;
    RampletWidget* editor = nullptr;
    std::string told;
};

// Answers the colour dialog the double-click opens, with red or a cancel.
void Recolour(RampletWidget* editor, bool accept) {
    bool answered = false;
    widget_test::AnswerColourDialog([accept](QWidget* dialog) { widget_test::ChooseRed(dialog, accept); }, answered);
    DoubleClick(editor, 199);
    ASSERT_TRUE(ProcessUntil([&] { return answered; }));
}

TEST_F(OneEditor, EachGestureGivesItsSignalsInOrder) {
    const struct {
        const char* gesture;
        std::function<void(RampletWidget*)> make;
        std::string told;
    } cases[] = {
        {"an insert", [](RampletWidget* e) { Press(e, 124), Release(e, 124); }, "ECF"},
        {"a drag of two steps",
         [](RampletWidget* e) { Press(e, 199), Move(e, 250), Move(e, 300), Release(e, 300); }, "ECECF"},
        {"a drag that ends where it began",
         [](RampletWidget* e) { Press(e, 199), Move(e, 250), Move(e, 199), Release(e, 199); }, "ECEC"},
        {"a press and release on a marker", [](RampletWidget* e) { Press(e, 199), Release(e, 199); }, ""},
        {"a removal", [](RampletWidget* e) { Press(e, 199, Qt::RightButton), Release(e, 199, Qt::RightButton); }, "ECF"},
        {"an accepted recolour", [](RampletWidget* e) { Recolour(e, true); }, "ECF"},
        {"a cancelled recolour", [](RampletWidget* e) { Recolour(e, false); }, ""},
        {"setStops with other stops", [](RampletWidget* e) { e->setStops({{1.0, kWhite, kBlack}}); }, "C"},
        {"setStops with the same stops", [](RampletWidget* e) { e->setStops(kHalves); }, ""},
        {"setStops refused", [](RampletWidget* e) { e->setStops({}); }, ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(editor->setStops(kHalves));
        Move(editor, 2);  // off every marker
        widget_test::Settle();
        told.clear();
        c.make(editor);
        // The full sequence, then nothing more.
        EXPECT_TRUE(ProcessUntil([&] { return told.size() >= c.told.size(); })) << c.gesture << ": " << told;
        widget_test::Settle();
        EXPECT_EQ(told, c.told) << c.gesture;
    }
}

// A slot that deletes the editor on the first signal hears nothing more
// from it, and the host goes on.
TEST_F(OneEditor, ASlotMayDeleteTheEditorBeforeItsLaterSignals) {
    QObject::connect(editor, &RampletWidget::stopsEdited, [this] { delete editor; });
    const QPoint at = widget_test::InStrip(editor, 124);
    Press(editor, 124);
    EXPECT_TRUE(ProcessUntil([&] { return !told.empty(); }));
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    widget_test::Settle();
    EXPECT_EQ(told, "E");
}

TEST_F(OneEditor, TheStopsAreAPropertyThatNotifies) {
    const QMetaProperty property = editor->metaObject()->property(editor->metaObject()->indexOfProperty("stops"));
    ASSERT_TRUE(property.isValid());
    EXPECT_TRUE(property.isWritable());
    EXPECT_EQ(property.notifySignal().name(), QByteArray("stopsChanged"));
    EXPECT_EQ(property.metaType(), QMetaType::fromType<Stops>());

    EXPECT_EQ(editor->property("stops").value<Stops>(), kHalves);
    const Stops three{{0.25, kBlack, kWhite}, {0.5, kWhite, kGrey}, {0.25, kGrey, kBlack}};
    EXPECT_TRUE(editor->setProperty("stops", QVariant::fromValue(three)));
    EXPECT_EQ(editor->stops(), three);
    EXPECT_EQ(editor->property("stops"), QVariant::fromValue(three)) << "compared through the metatype";
    EXPECT_EQ(told, "C");
    EXPECT_NE(QVariant::fromValue(three), QVariant::fromValue(kHalves));
}

// How many pixels of the marker strip (the lowest third) differ from the
// background: two whole markers apart, or fewer when cut or overlapping.
int StripInk(const QImage& picture, QColor background) {
    int ink = 0;
    for (int y = picture.height() - picture.height() / 3; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) ink += picture.pixel(x, y) != background.rgb();
    return ink;
}

TEST(RampletWidgetSizes, TheMinimumShowsBothMarkersWholeAndAnythingLessCutsThem) {
    widget_test::App();
    const QColor background(51, 102, 153);
    const RampletWidget editor;
    EXPECT_EQ(editor.sizeHint(), QSize(400, 70));
    const QSize least = editor.minimumSizeHint();
    const int whole = StripInk(widget_test::ProgramEditor(400, 70, {}, background), background);
    const QImage smallest = widget_test::ProgramEditor(least.width(), least.height(), {}, background);
    EXPECT_EQ(StripInk(smallest, background), whole);
    // The frame's four sides: its top row and its right column.
    EXPECT_EQ(smallest.pixel(least.width() / 2, 1), qRgb(0, 0, 0));
    EXPECT_EQ(smallest.pixel(least.width() - 11, least.height() / 3), qRgb(0, 0, 0));
    EXPECT_LT(StripInk(widget_test::ProgramEditor(least.width() - 1, least.height(), {}, background), background), whole)
        << "one column narrower";
    EXPECT_LT(StripInk(widget_test::ProgramEditor(least.width(), least.height() - 1, {}, background), background), whole)
        << "one row lower";
}

// The pointer's shape over a column of the strip, as the widget there has it.
Qt::CursorShape CursorAt(RampletWidget* editor, int x) {
    const QWidget* under = editor->childAt(editor->mapFrom(editor->window(), widget_test::InStrip(editor, x)));
    return (under ? under : editor)->cursor().shape();
}

// Disabled, itself or through its parent: the palette's disabled colour
// outlines it, no hover shows and the pointer does nothing; enabled again,
// every pixel is as it was.
TEST_F(OneEditor, DisabledItShowsItAndIgnoresThePointerUntilEnabled) {
    // Focus stays with another control of the window throughout, so that
    // only being disabled can change the editor's picture.
    QLineEdit other(&window);
    other.move(0, 72);
    other.show();
    other.setFocus();
    ASSERT_TRUE(ProcessUntil([&] { return other.hasFocus(); }));
    QPalette palette = window.palette();
    const QColor disabled(170, 20, 120);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    window.setPalette(palette);
    widget_test::Settle();
    const QImage enabled = widget_test::Picture(*editor);
    const QRgb frameTop = enabled.pixel(200, 1);
    ASSERT_EQ(frameTop, qRgb(0, 0, 0));
    for (QWidget* off : {static_cast<QWidget*>(editor), &window}) {
        // Hovering a marker first: disabling ends the hover too.
        Move(editor, 2);
        ASSERT_TRUE(ProcessUntil([&] { return CursorAt(editor, 2) == Qt::ArrowCursor; }));
        Move(editor, 199);
        ASSERT_TRUE(ProcessUntil([&] { return CursorAt(editor, 199) == Qt::PointingHandCursor; }));
        off->setEnabled(false);
        EXPECT_TRUE(ProcessUntil([&] { return widget_test::Picture(*editor).pixel(200, 1) == disabled.rgb(); }))
            << (off == editor ? "the editor" : "its parent");
        const QImage shown = widget_test::Picture(*editor);
        EXPECT_EQ(shown.pixel(199, 48), disabled.rgb()) << "the marker's tip";
        EXPECT_EQ(CursorAt(editor, 199), Qt::ArrowCursor) << (off == editor ? "the editor" : "its parent");
        Press(editor, 124), Release(editor, 124);
        Press(editor, 199, Qt::RightButton), Release(editor, 199, Qt::RightButton);
        widget_test::Settle();
        EXPECT_EQ(editor->stops(), kHalves);
        EXPECT_EQ(told, "");
        off->setEnabled(true);
        Move(editor, 2);
        EXPECT_TRUE(ProcessUntil([&] { return widget_test::Picture(*editor) == enabled; }));
        Press(editor, 124), Release(editor, 124);
        EXPECT_TRUE(ProcessUntil([&] { return told == "ECF"; })) << told;
        ASSERT_TRUE(editor->setStops(kHalves));
        told.clear();
    }
}

}  // namespace
