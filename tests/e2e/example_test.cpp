// An example built against the installed package (examples/qt, or
// examples/win32 under Wine): two editors, a line of text under each
// listing its stops.  Driven as a person would; after each gesture the text
// of each editor, copied from its line as a person would copy it, lists the
// stops its picture shows.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/e2e/harness/colour_dialog.h"
#include "tests/e2e/harness/editors_on_screen.h"
#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/screen.h"
#include "tests/e2e/harness/two_editor_host.h"
#include "tests/e2e/harness/x_session.h"

namespace e2e {
namespace {

class Example : public TwoEditorHost {
public:
    Example()
        : TwoEditorHost(Launch{.binary = RAMPLET_EXAMPLE, .windowName = "Ramplet example", .programsEditor = false}) {}

    void HoverAt(int k, int col, int row) const {
        x::MoveTo(Editor(k).x + col + 1, Editor(k).y + row);
        x::MoveTo(Editor(k).x + col, Editor(k).y + row);
    }
    void ClickAt(int k, int col, int row, int button = 1) const {
        HoverAt(k, col, row);
        x::Click(button);
    }
    void DoubleClickAt(int k, int col, int row) const {
        HoverAt(k, col, row);
        x::DoubleClick(1);
    }

    kit::Surface PictureOf(const Stops& stops) const { return BuildExpected(Showing(stops)); }

    // The picture with the focus cue of a keyboard user on the marker at `column`.
    kit::Surface FocusedOn(const Stops& stops, double column) const {
        ExpectedEditor e = Showing(stops);
        e.focusCue = column;
        return BuildExpected(e);
    }
    ::testing::AssertionResult Shows(int k, const kit::Surface& picture, const std::string& label) {
        return App().Shows(Editor(k), picture, label);
    }

    // The line under the editor, selected whole and copied, as a person
    // takes its text elsewhere.
    std::string TextUnder(int k) const {
        const ScreenRect& editor = Editor(k);
        x::MoveTo(editor.x + editor.width / 2, editor.y + editor.height + 15);
        x::Click(1);
        x::Key("Home");
        x::Key("shift+End");
        x::Key("ctrl+c");
        std::string text;
        WaitUntil(
            [&] {
                const CommandResult r = RunCommand({RAMPLET_READ_CLIPBOARD}, Session().Environment());
                text = r.out;
                return r.Ok();
            },
            kChangeTimeout);
        return text;
    }

    // Both lines list the stops both pictures show, as they are expected.
    ::testing::AssertionResult ShowBoth(const Stops& upper, const Stops& lower, const std::string& label) {
        const Stops expected[2] = {upper, lower};
        for (int k = 0; k < 2; ++k) {
            const std::string which = k == 0 ? "upper" : "lower";
            if (::testing::AssertionResult shown = App().Shows(Editor(k), PictureOf(expected[k]), label + ", " + which);
                !shown)
                return shown;
            const std::string text = TextUnder(k);
            const std::optional<Stops> listed = Parse(text);
            if (!listed) return ::testing::AssertionFailure() << label << ": the " << which << " line reads \"" << text << "\"";
            if (::testing::AssertionResult same = App().Shows(Editor(k), PictureOf(*listed), label + ", " + which + " as listed");
                !same)
                return same << "\nthe " << which << " line reads \"" << text << "\"";
        }
        return ::testing::AssertionSuccess();
    }

private:
    // "share #rrggbb-#rrggbb; ..." as the example writes it.
    static std::optional<Stops> Parse(const std::string& text) {
        Stops stops;
        std::istringstream in(text);
        for (std::string part; std::getline(in, part, ';');) {
            std::istringstream fields(part);
            double share = 0;
            std::string colours;
            if (!(fields >> share >> colours) || colours.size() != 15 || colours[0] != '#' || colours[7] != '-')
                return std::nullopt;
            const auto colour = [&](std::size_t at) {
                const unsigned long rgb = std::stoul(colours.substr(at, 6), nullptr, 16);
                return Rgb(int(rgb >> 16), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
            };
            stops.push_back({share, colour(1), colour(9)});
        }
        if (stops.empty()) return std::nullopt;
        return stops;
    }
};

// The gestures one after the other in each editor, the other one left as
// it is meanwhile.
TEST(Example, EachGestureShowsInItsEditorsLineAndLeavesTheOtherEditorAlone) {
    Example example;
    Stops shown[2] = {kDefaultStops, kDefaultStops};
    ASSERT_TRUE(example.ShowBoth(shown[0], shown[1], "start"));
    for (int k = 0; k < 2; ++k) {
        const std::string which = k == 0 ? " above" : " below";
        const ScreenRect& editor = example.Editor(k);

        example.ClickAt(k, 124, kMarkerRow);
        shown[k] = SplitAt124();
        ASSERT_TRUE(example.ShowBoth(shown[0], shown[1], "insert at 124" + which));

        // The new marker on 123, held on 121 and dragged to 200.
        example.HoverAt(k, 121, kMarkerRow);
        x::Press(1);
        x::MoveTo(editor.x + 160, editor.y + kMarkerRow);
        x::MoveTo(editor.x + 200, editor.y + kMarkerRow);
        x::Release(1);
        shown[k] = {{0.5, kBlack, Grey(76)}, {0.5, Grey(76), kWhite}};
        ASSERT_TRUE(example.ShowBoth(shown[0], shown[1], "drag to 200" + which));

        // The right end recoloured: cancelled, then accepted.
        example.DoubleClickAt(k, 388, kMarkerRow);
        XWindow dialog = 0;
        ASSERT_TRUE(ColourDialogOpens(example.App(), dialog, "double click on the right end" + which));
        Cancel(dialog, DialogCancel::CancelButton);
        ASSERT_TRUE(ColourDialogCloses(example.App(), dialog));
        ASSERT_TRUE(example.ShowBoth(shown[0], shown[1], "recolour cancelled" + which));
        example.DoubleClickAt(k, 384, kMarkerRow);
        ASSERT_TRUE(ColourDialogOpens(example.App(), dialog, "double click on the right end again" + which));
        EnterColour("#c83264");
        ASSERT_TRUE(ColourDialogCloses(example.App(), dialog));
        shown[k] = {{0.5, kBlack, Grey(76)}, {0.5, Grey(76), Rgb(200, 50, 100)}};
        ASSERT_TRUE(example.ShowBoth(shown[0], shown[1], "recoloured" + which));

        // The inner marker, now on 199, removed with a right press.
        example.ClickAt(k, 199, kMarkerRow, 3);
        shown[k] = {{1, kBlack, Rgb(200, 50, 100)}};
        ASSERT_TRUE(example.ShowBoth(shown[0], shown[1], "removed" + which));
    }

    // Closed with Alt+F4, which the window manager turns into a close.
    x::Key("alt+F4");
    const auto status = example.App().Process().WaitForExit(kChangeTimeout);
    ASSERT_TRUE(status.has_value()) << example.App().Report();
    EXPECT_EQ(*status, (ExitStatus{true, 0}));
    EXPECT_EQ(example.App().Stdout(), "");
    EXPECT_EQ(example.App().Stderr(), "");
}

// The keyboard alone: Tab into the upper editor, insert, move, open and
// cancel the dialog, delete, Tab on through the lower editor and out.  The
// cue follows the current marker in the editor that has focus only.
TEST(Example, TheKeyboardAloneEditsAnEditorAndTabGoesOnThroughTheNext) {
    Example example;
    ASSERT_TRUE(example.ShowBoth(kDefaultStops, kDefaultStops, "start"));
    // ShowBoth has left focus in the lower line: Tab goes round to the top.
    x::Key("Tab");
    ASSERT_TRUE(example.Shows(0, example.FocusedOn(kDefaultStops, 10), "Tab into the upper editor"));
    ASSERT_TRUE(example.Shows(1, example.PictureOf(kDefaultStops), "the lower editor without the cue"));

    x::Key("Insert");
    const kit::Colour middle = *BarColourAt(kDefaultStops, 199);
    Stops shown{{0.5, kBlack, middle}, {0.5, middle, kWhite}};
    ASSERT_TRUE(example.Shows(0, example.FocusedOn(shown, 199), "Insert on the left end"));
    x::Key("Right");
    shown = {{0.51, kBlack, middle}, {0.49, middle, kWhite}};
    ASSERT_TRUE(example.Shows(0, example.FocusedOn(shown, 10 + 378 * 0.51), "Right"));

    x::Key("Return");
    XWindow dialog = 0;
    ASSERT_TRUE(ColourDialogOpens(example.App(), dialog, "Enter"));
    Cancel(dialog, DialogCancel::CancelButton);
    ASSERT_TRUE(ColourDialogCloses(example.App(), dialog));
    ASSERT_TRUE(example.Shows(0, example.FocusedOn(shown, 10 + 378 * 0.51), "the dialog cancelled"));

    x::Key("Delete");
    ASSERT_TRUE(example.Shows(0, example.FocusedOn(kDefaultStops, 10), "Delete: the left end is current"));
    x::Key("Tab");
    ASSERT_TRUE(example.Shows(0, example.FocusedOn(kDefaultStops, 388), "Tab to the right end"));
    x::Key("Tab");  // out, to the upper line
    ASSERT_TRUE(example.Shows(0, example.PictureOf(kDefaultStops), "Tab out of the upper editor"));
    x::Key("Tab");
    ASSERT_TRUE(example.Shows(1, example.FocusedOn(kDefaultStops, 10), "Tab into the lower editor"));
    ASSERT_TRUE(example.Shows(0, example.PictureOf(kDefaultStops), "the upper editor without the cue"));
    x::Key("Tab");
    ASSERT_TRUE(example.Shows(1, example.FocusedOn(kDefaultStops, 388), "Tab to its right end"));
    x::Key("Tab");
    ASSERT_TRUE(example.Shows(1, example.PictureOf(kDefaultStops), "Tab out of the lower editor"));
    ASSERT_TRUE(example.ShowBoth(kDefaultStops, kDefaultStops, "at the end"));
}

}  // namespace
}  // namespace e2e
