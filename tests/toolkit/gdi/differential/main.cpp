// The kit's rasteriser against real GDI: every case is drawn by the kit into
// a kit bitmap and by GDI into a DIB section, and every pixel (and every
// GetPixel answer) must agree.  GDI draws each case twice, with other
// leftovers in its memory the second time; a case whose two runs differ is
// left out, as GDI itself is unsure of it (for some tall, narrow corner
// ellipses with a solid brush it reads region rows it never wrote).
//
//   gdi_differential [--seed=N] [--random=N] [--all]
//
// --all lists every failing case instead of the smallest one only.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <string>

#include "tests/toolkit/gdi/differential/case.h"

namespace gdi_diff {
namespace {

char Symbol(std::uint32_t v) {
    return v == kPaper ? '.' : v == kPen ? '#' : v == kBrush ? 'o' : '?';
}

// Kit's and GDI's pictures side by side, around the pixels that differ.
void PrintPictures(const Case& c, const Outcome& kit, const Outcome& gdi) {
    int left = c.width, top = c.height, right = -1, bottom = -1;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            if (kit.pixels[y * c.width + x] != gdi.pixels[y * c.width + x]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) {
        for (std::size_t i = 0; i < kit.probes.size(); ++i)
            std::printf("  GetPixel %zu: kit %08X, GDI %08X\n", i + 1, unsigned(kit.probes[i]),
                        unsigned(gdi.probes[i]));
        return;
    }
    left = std::max(0, left - 3), top = std::max(0, top - 3);
    right = std::min({c.width - 1, right + 3, left + 59}), bottom = std::min({c.height - 1, bottom + 3, top + 39});
    std::printf("  columns %d..%d, rows %d..%d ('#' pen, 'o' brush, '.' paper)\n  %-*s   GDI\n", left, right, top,
                bottom, right - left + 1, "kit");
    for (int y = top; y <= bottom; ++y) {
        std::string k, g;
        for (int x = left; x <= right; ++x) {
            k += Symbol(kit.pixels[y * c.width + x]);
            g += Symbol(gdi.pixels[y * c.width + x]);
        }
        std::printf("  %s   %s   row %d\n", k.c_str(), g.c_str(), y);
    }
}

// Windows answers GetPixel outside the clip region with CLR_INVALID, as the
// kit does; Wine reads the pixel anyway.  Those answers are taken as
// Windows gives them.
void AsWindowsAnswers(const Case& c, Outcome& gdi) {
    if (c.op != Case::Pixel || c.clip.empty()) return;
    const auto probes = Probes(c);
    for (std::size_t i = 0; i < gdi.probes.size() && i < probes.size(); ++i)
        if (!InClip(c, probes[i].first, probes[i].second)) gdi.probes[i] = 0xFFFFFFFF;
}

struct Tally {
    int cases = 0, unstable = 0, failed = 0;
};

}  // namespace
}  // namespace gdi_diff

int main(int argc, char** argv) {
    using namespace gdi_diff;
    std::uint64_t seed = 20261224;
    int randomCount = 3000;
    bool all = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strncmp(argv[i], "--seed=", 7)) seed = std::strtoull(argv[i] + 7, nullptr, 0);
        else if (!std::strncmp(argv[i], "--random=", 9)) randomCount = std::atoi(argv[i] + 9);
        else if (!std::strcmp(argv[i], "--all")) all = true;
        else {
            std::fprintf(stderr, "usage: %s [--seed=N] [--random=N] [--all]\n", argv[0]);
            return 2;
        }
    }

    std::optional<Case> smallest;
    std::optional<Outcome> smallestKit, smallestGdi;
    std::map<std::string, Tally> groups;
    Tally table, random;
    const auto run = [&](const std::vector<Case>& cases, Tally& total) {
        for (const Case& c : cases) {
            Tally& group = groups[c.group];
            ++total.cases, ++group.cases;
            Outcome gdi = DrawWithGdi(c);
            ScribbleOnTheHeap();
            if (!(DrawWithGdi(c) == gdi)) {
                ++total.unstable, ++group.unstable;
                continue;
            }
            AsWindowsAnswers(c, gdi);
            const Outcome kit = DrawWithKit(c);
            if (kit == gdi) continue;
            ++total.failed, ++group.failed;
            if (all) std::printf("differs: %s\n", c.Text().c_str());
            if (!smallest || c.Size() < smallest->Size()) smallest = c, smallestKit = kit, smallestGdi = gdi;
        }
    };
    run(TableCases(), table);
    run(RandomCases(seed, randomCount), random);

    for (const auto& [name, t] : groups)
        std::printf("%-34s %5d cases, %4d left out as unstable, %4d differ\n", name.c_str(), t.cases, t.unstable,
                    t.failed);
    std::printf("table: %d cases, %d left out as unstable, %d differ\n", table.cases, table.unstable, table.failed);
    std::printf("random (seed %llu): %d cases, %d left out as unstable, %d differ\n",
                static_cast<unsigned long long>(seed), random.cases, random.unstable, random.failed);
    if (!smallest) return 0;
    std::printf("smallest failing case: %s\n", smallest->Text().c_str());
    PrintPictures(*smallest, *smallestKit, *smallestGdi);
    return 1;
}
