// The Qt example as an assistive technology reads it over AT-SPI, on the
// session bus of the test's own X session: one slider per marker in each
// editor, named, valued and described; a value set there moves the marker
// on the screen; focus follows the keys.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/e2e/harness/expected_editor.h"
#include "tests/e2e/harness/ramplet_app.h"
#include "tests/e2e/harness/screen.h"
#include "tests/e2e/harness/x_session.h"

namespace e2e {
namespace {

struct Marker {
    int editor = 0;
    int index = 0;
    std::string name;
    double value = 0;
    std::string description;
    bool focused = false;
    ScreenRect box;
};

// What the reader prints, or nothing while the program is not on the bus.
std::optional<std::vector<Marker>> ReadMarkers(RampletApp& app, std::vector<std::string> set = {}) {
    std::vector<std::string> argv{"/usr/bin/python3", RAMPLET_ATSPI_MARKERS, std::to_string(app.Process().Pid())};
    argv.insert(argv.end(), set.begin(), set.end());
    const CommandResult r = RunCommand(argv, Session().Environment());
    if (!r.Ok()) return std::nullopt;
    std::vector<Marker> markers;
    std::istringstream lines(r.out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');) f.push_back(field);
        if (f.size() != 10) return std::nullopt;
        markers.push_back({std::stoi(f[0]), std::stoi(f[1]), f[2], std::stod(f[3]), f[4], f[5] == "1",
                           {std::stoi(f[6]), std::stoi(f[7]), std::stoi(f[8]), std::stoi(f[9])}});
    }
    return markers;
}

// The markers once they are as `ready` wants them.
std::vector<Marker> MarkersWhen(RampletApp& app, const std::function<bool(const std::vector<Marker>&)>& ready) {
    std::vector<Marker> markers;
    WaitUntil(
        [&] {
            const auto read = ReadMarkers(app);
            if (read) markers = *read;
            return read && ready(markers);
        },
        kStartTimeout);
    return markers;
}

std::string Focused(const std::vector<Marker>& markers) {
    for (const Marker& m : markers)
        if (m.focused) return std::to_string(m.editor) + ":" + m.name;
    return "none";
}

TEST(ExampleAccessibility, EachMarkerIsANamedSliderItsValueSetsAndFocusFollowsTheKeys) {
    RampletApp app(Launch{.binary = RAMPLET_EXAMPLE,
                          .environment = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"},
                          .windowName = "Ramplet example",
                          .programsEditor = false});
    std::vector<Marker> markers = MarkersWhen(app, [](const auto& m) { return m.size() == 4; });
    ASSERT_EQ(markers.size(), 4u) << app.Report();
    for (int e = 0; e < 2; ++e) {
        const Marker& left = markers[std::size_t(2 * e)];
        const Marker& right = markers[std::size_t(2 * e + 1)];
        EXPECT_EQ(left.name, "Left end");
        EXPECT_EQ(left.value, 0);
        EXPECT_EQ(left.description, "right #000000");
        EXPECT_EQ(right.name, "Right end");
        EXPECT_EQ(right.value, 100);
        EXPECT_EQ(right.description, "left #ffffff");
        // The markers' boxes, 378 columns apart on the screen.
        EXPECT_EQ(right.box.x - left.box.x, 378);
        EXPECT_EQ(left.box.width, 9);
    }
    EXPECT_LT(markers[0].box.y, markers[2].box.y) << "the upper editor first";
    // The upper editor has focus from the start, on its left end.
    EXPECT_EQ(Focused(markers), "0:Left end");

    x::Key("Insert");
    markers = MarkersWhen(app, [](const auto& m) { return m.size() == 5; });
    ASSERT_EQ(markers.size(), 5u);
    const kit::Colour middle = *BarColourAt(kDefaultStops, 199);
    char grey[8];
    std::snprintf(grey, sizeof grey, "#%02x%02x%02x", middle & 0xFF, (middle >> 8) & 0xFF, (middle >> 16) & 0xFF);
    EXPECT_EQ(markers[1].name, "Boundary 1 of 1");
    EXPECT_EQ(markers[1].value, 50);
    EXPECT_EQ(markers[1].description, std::string("left ") + grey + ", right " + grey);
    EXPECT_EQ(Focused(markers), "0:Boundary 1 of 1");

    // Set as an assistive technology sets it: the picture follows.
    ASSERT_TRUE(ReadMarkers(app, {"0", "1", "25"}));
    markers = MarkersWhen(app, [](const auto& m) { return m.size() == 5 && m[1].value == 25; });
    ASSERT_EQ(markers[1].value, 25);
    const ScreenRect editor{markers[0].box.x - 6, markers[0].box.y - 48, kEditorWidth, kEditorHeight};
    ExpectedEditor expected = EditorShowing({{0.25, kBlack, middle}, {0.75, middle, kWhite}});
    expected.background = Capture(editor).At(0, 0);
    expected.focusCue = 10 + 378 * 0.25;  // the key used shows the cue, on the boundary moved
    EXPECT_TRUE(app.Shows(editor, BuildExpected(expected), "value set to 25"));

    // Tab to the right end, out to the upper line, into the lower editor.
    const char* focus[] = {"0:Right end", "none", "1:Left end"};
    for (const char* expected : focus) {
        x::Key("Tab");
        markers = MarkersWhen(app, [&](const auto& m) { return Focused(m) == expected; });
        EXPECT_EQ(Focused(markers), expected);
    }
}

}  // namespace
}  // namespace e2e
