/*
 * Reads the screen by running an external program that writes a PNG to its output, decodes that in
 * memory into the kit's surface, and writes surfaces back out as PNG files for a person to look
 * at. Artifact names start with the running test's name, and clearing relies on that same prefix.
 * The functions that save report a file that cannot be written in the text they return, so that a
 * failure message still gets built.
 */
#include "tests/e2e/harness/screen.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>

#include "tests/e2e/harness/x_session.h"

namespace e2e {
namespace {

constexpr int kDiffScale = 4;

// Swaps the order of the channels: Qt keeps red in the high byte of the three, the kit in the
// lowest, so pure red 0xFF0000 becomes 0x0000FF. ToRgb is the reverse.
kit::Colour FromRgb(QRgb rgb) {
    return static_cast<kit::Colour>(qRed(rgb)) | static_cast<kit::Colour>(qGreen(rgb)) << 8 |
           static_cast<kit::Colour>(qBlue(rgb)) << 16;
}

QRgb ToRgb(kit::Colour c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QImage ToImage(const kit::Surface& s) {
    QImage image(s.Width(), s.Height(), QImage::Format_RGB32);
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) image.setPixel(x, y, ToRgb(s.At(x, y)));
    return image;
}

// Differing pixels in red; the rest of the actual picture faded, so the
// shapes stay recognisable.  Enlarged to be seen without a zoom.
QImage DiffImage(const kit::Surface& expected, const kit::Surface& actual) {
    // The larger of both sizes, so that pixels which only one picture has are shown as differing.
    const int w = std::max(expected.Width(), actual.Width());
    const int h = std::max(expected.Height(), actual.Height());
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool inExpected = x < expected.Width() && y < expected.Height();
            const bool inActual = x < actual.Width() && y < actual.Height();
            // The bounds come first: At is asked only for pixels that both pictures have.
            if (!inExpected || !inActual || expected.At(x, y) != actual.At(x, y)) {
                image.setPixel(x, y, qRgb(255, 0, 0));
                continue;
            }
            const QRgb c = ToRgb(actual.At(x, y));
            const int grey = (qRed(c) + qGreen(c) + qBlue(c)) / 3;
            // Squeezes the grey into 160 to 255, black giving 160 and 128 giving 207, so that
            // nothing is dark enough to compete with the red.
            const int faded = 160 + grey * 95 / 255;
            image.setPixel(x, y, qRgb(faded, faded, faded));
        }
    return image.scaled(w * kDiffScale, h * kDiffScale);
}

const std::filesystem::path kArtifactDir = std::filesystem::path(RAMPLET_ARTIFACT_DIR) / "e2e";

// The closing dash keeps tests apart whose names begin alike: the prefix of "Editor.Open" does not
// match files of "Editor.OpenTwice". Outside a running test the prefix is "e2e-".
std::string TestPrefix() {
    std::string name = "e2e";
    if (const auto* info = ::testing::UnitTest::GetInstance()->current_test_info())
        name = std::string(info->test_suite_name()) + "." + info->name();
    return name + "-";
}

// Characters of the label that could trouble a file name become underscores: "first picture" of
// kind "diff" ends in "first_picture-diff.png". The cast matters, since isalnum is undefined for a
// negative char.
std::string ArtifactPath(const std::string& label, const std::string& kind) {
    std::string name = label + "-" + kind + ".png";
    for (char& c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) c = '_';
    std::filesystem::create_directories(kArtifactDir);
    return (kArtifactDir / (TestPrefix() + name)).string();
}

std::string Save(const QImage& image, const std::string& path) {
    return image.save(QString::fromStdString(path), "PNG") ? path : path + " (could not be written)";
}

}  // namespace

kit::Surface Capture(const ScreenRect& area) {
    const std::string crop = std::to_string(area.width) + "x" + std::to_string(area.height) + "+" +
                             std::to_string(area.x) + "+" + std::to_string(area.y);
    // The crop keeps its offset within the screen as page information; +repage drops it, leaving
    // just the area's pixels. The session's environment carries the DISPLAY to read from.
    const CommandResult r =
        RunCommand({"import", "-silent", "-window", "root", "-crop", crop, "+repage", "png:-"}, Session().Environment());
    QImage image;
    if (!r.Ok() || !image.loadFromData(QByteArray(r.out.data(), static_cast<qsizetype>(r.out.size())), "PNG"))
        throw std::runtime_error("the screen could not be read back (" + r.status.Describe() + ")");
    // A PNG may arrive with a palette or another depth; only in this format can a scan line be
    // read as an array of QRgb.
    image = image.convertToFormat(QImage::Format_RGB32);
    kit::Surface pixels(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) pixels.At(x, y) = FromRgb(line[x]);
    }
    return pixels;
}

kit::Surface CaptureWholeScreen() { return Capture({0, 0, XSession::ScreenWidth(), XSession::ScreenHeight()}); }

std::string SaveArtifact(const std::string& label, const kit::Surface& picture) {
    return Save(ToImage(picture), ArtifactPath(label, "picture"));
}

// Each RampletApp calls this as it starts, so pictures saved before a launch within the same test
// go as well.
void ClearArtifactsOfThisTest() {
    std::error_code ignored;
    if (!std::filesystem::is_directory(kArtifactDir, ignored)) return;
    const std::string prefix = TestPrefix();
    for (const auto& entry : std::filesystem::directory_iterator(kArtifactDir, ignored))
        if (entry.path().filename().string().rfind(prefix, 0) == 0) std::filesystem::remove(entry.path(), ignored);
}

// Used while a failure message is being put together, where an exception would hide the first
// failure; the reason is returned in place of the path.
std::string SaveScreenshot(const std::string& label) {
    try {
        return Save(ToImage(CaptureWholeScreen()), ArtifactPath(label, "screen"));
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string SaveMismatch(const std::string& label, const kit::Surface& expected, const kit::Surface& actual) {
    // The screen comes first, as it can change while the other files are written; the two pictures
    // are already in memory.
    const std::string screen = SaveScreenshot(label);
    const std::string exp = Save(ToImage(expected), ArtifactPath(label, "expected"));
    const std::string act = Save(ToImage(actual), ArtifactPath(label, "actual"));
    const std::string diff = Save(DiffImage(expected, actual), ArtifactPath(label, "diff"));
    return "artifacts:\n  screenshot " + screen + "\n  expected   " + exp + "\n  actual     " + act +
           "\n  differing  " + diff + " (red, enlarged " + std::to_string(kDiffScale) + "x)\n";
}

}  // namespace e2e
