// TRamplet: the gradient ramp editor control.  It keeps the colour stops,
// the segment array derived from them, and the state of the pointer
// interaction.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "draw/segment.h"
#include "ramp/ramplet_stop.h"
#include "ramp/tink.h"
#include "toolkit/framework/control.h"

// Arguments of New; each left out takes its default.
struct RampletOptions {
    std::optional<double> nTop{};     // 10: pixels, or character rows when lPixel is false
    std::optional<double> nLeft{};    // 10: pixels, or character columns when lPixel is false
    std::optional<double> nWidth{};   // 400 pixels
    std::optional<double> nHeight{};  // 70 pixels
    kit::TWindow* oWnd = nullptr;   // the kit's current default window
    std::optional<bool> lPixel{};     // true
};

class TRamplet : public kit::TControl {
public:
    static std::unique_ptr<TRamplet> New(const RampletOptions& options = {});

    Tink* AddInk(double nPorcentClr, kit::Colour nColorStart, kit::Colour nColorEnd);
    draw::SegmentArray BuildGradientArray();
    // After an edit of the stops or a new size: the segment array built
    // again and the editor repainted.
    void Relayout();
    // nPos is 1-based, from 1 to the list's length + 1.
    Tink* InsInk(double nPos, double nPorcentClr, kit::Colour nColorStart, kit::Colour nColorEnd);

    // Painting: the whole picture is composed off screen and copied at once.
    kit::Result Display() override;
    void DrawInks(kit::Handle hDC);
    void DrawFocusCue(kit::Handle hDC);  // while the editor has focus that a key gave or used
    kit::Result EraseBkGnd(kit::Handle hDC) override;
    void Paint() override;

    // Pointer handling: hover, hold and drag, insertion, recolour, removal.
    double GetInkPos();
    kit::Result HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) override;
    bool IsOver(double nRow, double nCol);
    kit::Result LButtonDown(int nRow, int nCol, std::int64_t nKeyFlags) override;
    kit::Result LButtonUp(int nRow, int nCol, std::int64_t nKeyFlags) override;
    kit::Result LDblClick(int nRow, int nCol, std::int64_t nKeyFlags) override;
    kit::Result MouseLeave(int nRow, int nCol, std::int64_t nKeyFlags);
    kit::Result MouseMove(int nRow, int nCol, std::int64_t nKeyFlags) override;
    kit::Result RButtonDown(int nRow, int nCol, std::int64_t nKeyFlags) override;

    // The keyboard, on the current marker: 0 is the left end, k the boundary
    // closing stop k, the stops' count the right end.
    kit::Result KeyDown(int nKey, std::int64_t nKeyFlags) override;
    kit::Result GotFocus(std::int64_t nHow) override;
    kit::Result LostFocus() override;
    int MarkerCount() const { return int(aInks.size()) + 1; }
    int CurrentMarker() const;
    // The marker's roof and box, in client pixels; what the focus cue surrounds.
    kit::PixelRect MarkerBox(int nMarker) const;
    bool HasFocus() const { return lFocused_; }
    bool ShowsFocusCue() const { return lFocused_ && lShowFocus_; }
    // Whether KeyDown would use the key, with these MK_ modifiers, now:
    // Tab only while a marker is left that way, Escape only in a drag.
    bool WantsKey(int nKey, std::int64_t nKeyFlags) const;
    // Moves an inner marker's boundary towards `fraction` of the bar, as far
    // as a drag may take it, told as one whole gesture of the user's; false
    // for an end marker or one not there.
    bool MoveMarkerTo(int nMarker, double fraction);
    // Which way Page Up moves the current boundary: the platform's own
    // slider's way (a trackbar's towards the left end).
    bool lPageUpRight = false;
    // Called once after each message in which the current marker changed,
    // or the editor gained or lost keyboard focus.
    std::function<void()> bCurrentChanged{};

    std::string ClassName() const override { return "TRAMPLET"; }
    static bool lRegistered;

    // For a program embedding the editor: the stops, left to right.
    std::vector<RampletStop> GetStops() const;
    // Refused, with nothing changed, unless there is a stop and every share
    // is finite and >= 0 and the shares add up to 1 within 1e-9.  Lays the
    // stops out and repaints; a different set of stops ends any hover and
    // hold.  Never calls bChanged.
    bool SetStops(const std::vector<RampletStop>& aStops);
    // Called once after each message in which the user changed the stops,
    // when the editor is done with them: it may read or replace them.
    std::function<void()> bChanged{};
    // Called once after the message that ends a user gesture that changed
    // the stops (a hold's release, an insert, an accepted recolour, a
    // removal), after that message's bChanged; never for a hold that ends
    // where it began, nor when SetStops replaced the stops meanwhile.
    std::function<void()> bFinished{};
    // The host's disabled look: the frame and the markers' outlines in
    // `colour`, no hover and no pointer input; a hold in progress ends.
    // Without a colour the editor is enabled again, exactly as before.
    void SetDisabled(std::optional<kit::Colour> colour);

    std::vector<std::unique_ptr<Tink>> aInks;  // left to right; positions are 1-based
    draw::SegmentArray aGradOut;
    double nMargin = 10;
    bool lCaptured = false;  // true while the left button holds a marker
    Tink* oInkOver = nullptr;  // the hovered stop, one of aInks, or none

protected:
    TRamplet() = default;
    bool& RegisteredFlag() override { return lRegistered; }

private:
    double nAux = 4;  // half-width of a marker, and the pointer's reach around it

    // 1-based position of this very stop object in aInks, 0 when it is not there.
    int PosOf(const Tink* ink) const;
    // Whether the hovered stop's closing boundary may be dragged or removed.
    bool HoveredIsMovable() const;
    // Finds the marker under the pointer, sets the pointer shape and whether
    // the marker may move: what a move there does, and what a press does
    // first, since an edit may have put a marker under a pointer at rest.
    void HoverAt(int nRow, int nCol);
    // The edits a gesture and a key share.  k is the 1-based stop whose
    // closing boundary moves or goes; i the 0-based stop split.
    void MoveBoundary(int k, double f);
    void SplitStop(std::size_t i, double f, kit::Colour c);
    kit::Colour BarColourAt(double nCol);  // as the bar shows it, read back from the screen
    void RemoveBoundary(int k);
    // False when the window went while the dialog was up: then the editor
    // may be gone too, and nothing of it may be touched.
    bool Recolour(Tink* ink, bool leftEnd);
    void MoveCurrentBy(int nHundredths);
    // The marker at a stop's closing boundary, or the left end of the first.
    int MarkerOf(const Tink* ink, bool leftEnd) const;

    int nCurrent_ = 0;         // the current marker, as CurrentMarker() reads it
    bool lFocused_ = false;    // the editor has keyboard focus
    bool lShowFocus_ = false;  // the focus cue shows: focus came by Tab, or a key was used
    double aHeldShares_[2]{};  // the held stop's and the next one's shares when the hold began

    // Handlers may hold a stop across a message loop of their own (the
    // colour dialog's).  Stops replaced meanwhile stay alive, out of aInks,
    // until the outermost handler returns, so no address is reused under them.
    int nHandling_ = 0;
    std::vector<std::unique_ptr<Tink>> aRetired_;
    std::uint64_t nReplacements_ = 0;  // counts the replacements through SetStops
    // Gone with the editor: a callback may delete it before the next is due.
    std::shared_ptr<void> lifetime_ = std::make_shared<int>();

    // What a message of the user's did: bChanged, then bFinished when it
    // ended a gesture; either callback may delete the editor (lifetime_).
    void TellUser(bool lChanged, bool lFinished);
    std::optional<std::vector<RampletStop>> aHoldStart_{};  // the stops as the hold began
    std::optional<kit::Colour> nDisabled_{};  // the outline colour while disabled
    kit::Colour Outline() const { return nDisabled_.value_or(0); }  // black when enabled
};
