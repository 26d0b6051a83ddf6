// Long streams of messages: what one message leaves behind adds up over
// thousands.  Neither memory nor drawing objects may grow with the number of
// paints, and thousands of drag steps may not wear the fractions away from
// adding up to 1.
#include <gtest/gtest.h>

#include <cstddef>

#include "tests/reliability/editor_rig.h"
#include "toolkit/base/winconst.h"
#include "toolkit/runtime/call_stack.h"
#include "toolkit/windowing/window_system.h"

#if defined(__SANITIZE_ADDRESS__)
#define RAMPLET_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define RAMPLET_ASAN 1
#endif
#endif

#ifdef RAMPLET_ASAN
// The address sanitizer's allocator counts the bytes in use; gcc ships no
// header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

using namespace kit;

namespace {

// Bytes the program holds on the heap now.
std::size_t HeapInUse() {
#ifdef RAMPLET_ASAN
    return __sanitizer_get_current_allocated_bytes();
#elif defined(_WIN32)
    // The C library's heap, block by block.
    std::size_t used = 0;
    _HEAPINFO entry{};
    while (_heapwalk(&entry) == _HEAPOK)
        if (entry._useflag == _USEDENTRY) used += entry._size;
    return used;
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

class LongStream : public EditorRig {
protected:
    void SetUp() override {
        EditorRig::SetUp();
        MakeEditor(400, 70);
    }
    // One paint of the whole editor, after a hover that asks for none.
    void HoverAndPaint(int i) {
        Move(10 + i % 380, StripRow());
        ramp->Refresh();
        Pump();
        ForgetPlatformRecords();
    }
    // The stand-in platform notes every pointer shape and dialog; those
    // notes are the test's, not the program's.
    void ForgetPlatformRecords() {
        platform.cursors.clear();
        platform.colourRequests.clear();
    }
};

TEST_F(LongStream, PaintsLeaveNothingBehind) {
    Click(124, StripRow());  // two stops, three markers
    for (int i = 0; i < 200; ++i) HoverAndPaint(i);  // caches and pools settle
    const std::size_t heap = HeapInUse();

    for (int i = 0; i < 3000; ++i) HoverAndPaint(i);

    // A few kilobytes of slack for the allocator's own bookkeeping; a
    // leak of even one small block per paint would be ten times that.
    EXPECT_LE(HeapInUse(), heap + 16 * 1024) << "before: " << heap;
    EXPECT_EQ(GdiCounts::Now(), idle);
    EXPECT_TRUE(TheWindowSystem().GetUpdateRegion(ramp->hWnd).Empty());
    EXPECT_TRUE(CallStack::Frames().empty());
    EXPECT_EQ(broken, "");
}

TEST_F(LongStream, EditCyclesLeaveNothingBehind) {
    const int row = StripRow();
    const auto cycle = [&](int i) {
        const int at = 60 + i % 280;
        Click(at, row);                 // insert
        const int marker = MarkerColumn(1);
        Move(marker, row);
        Send(WM_LBUTTONDOWN, marker, row, MK_LBUTTON);
        Send(WM_MOUSEMOVE, marker + 30, row, MK_LBUTTON);  // drag
        Send(WM_LBUTTONUP, marker + 30, row);
        platform.colourAnswers.push_back(Colour(i * 2654435761u) & 0xFFFFFF);
        DoubleClick(MarkerColumn(1), row);  // recolour
        RightClick(MarkerColumn(1), row);   // remove
        ForgetPlatformRecords();
    };
    for (int i = 0; i < 50; ++i) cycle(i);
    const std::size_t heap = HeapInUse();

    for (int i = 0; i < 1000; ++i) cycle(i);

    EXPECT_EQ(ramp->aInks.size(), 1u);
    EXPECT_LE(HeapInUse(), heap + 16 * 1024) << "before: " << heap;
    EXPECT_EQ(GdiCounts::Now(), idle);
    EXPECT_EQ(broken, "");
}

TEST_F(LongStream, ThousandsOfDragStepsKeepTheFractionsAddingUpToOne) {
    const int row = StripRow();
    for (int col : {70, 140, 210, 280, 350}) Click(col, row);
    ASSERT_EQ(ramp->aInks.size(), 6u);
    // Hold the boundaries in turn and sweep each across the whole bar and
    // beyond, so that it keeps running into its neighbours.
    for (std::size_t k = 1; k <= 5; ++k) {
        const int marker = MarkerColumn(k);
        Move(marker, row);
        Send(WM_LBUTTONDOWN, marker, row, MK_LBUTTON);
        for (int step = 0; step < 2000; ++step) {
            const int col = (step * 37) % 440 - 20;
            TheWindowSystem().PostMessage(ramp->hWnd, WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(col, row));
        }
        Pump();
        Send(WM_LBUTTONUP, 0, row);
    }
    EXPECT_EQ(broken, "");
    EXPECT_EQ(ramp->aInks.size(), 6u);
}

}  // namespace
