/*
 * Joins a host program to the ramp editor: the host's calls become messages to the ramp's window
 * or direct calls on the ramp, and the ramp's callbacks come back through the host's function
 * members. Create has to succeed first, since the other methods use window_ and ramp_ without a
 * null check. Exceptions thrown while setting stops, moving a marker or disabling end here as text
 * for onError instead of passing into the host.
 */
#include "embed/hosted_editor.h"

#include <algorithm>
#include <exception>

#include "ramp/ramplet.h"
#include "toolkit/base/winconst.h"
#include "toolkit/framework/host_window.h"
#include "toolkit/program/host_platform.h"
#include "toolkit/runtime/error_handler.h"
#include "toolkit/windowing/window_system.h"

namespace embed {

std::unique_ptr<HostedEditor> HostedEditor::Create(std::uintptr_t nativeHost, kit::Colour background,
                                                   std::string& error) {
    error.clear();
    if (!kit::HostPlatform(error)) return nullptr;
    // Plain new, because make_unique cannot reach the private constructor.
    std::unique_ptr<HostedEditor> editor(new HostedEditor());
    try {
        editor->window_ = kit::THostWindow::New(nativeHost, background);
        const kit::PixelRect client = kit::TheWindowSystem().GetClientRect(editor->window_->hWnd);
        editor->ramp_ = TRamplet::New({.nTop = 0, .nLeft = 0, .nWidth = client.Width(), .nHeight = client.Height(),
                                       .oWnd = editor->window_.get(), .lPixel = true});
    } catch (...) {
        // The half-built editor is destroyed on return; ramp_ may still be null then, which the
        // destructor's reset accepts.
        error = kit::ErrorHandler::ErrorText(std::current_exception());
        return nullptr;
    }
    // The callbacks below capture a raw pointer, which holds because the object can be neither
    // copied nor moved.
    HostedEditor* self = editor.get();
    // The editor lays itself out again from the size the host gives it.
    self->window_->bClientResized = [self](int width, int height) {
        kit::TheWindowSystem().MoveWindow(self->ramp_->hWnd, 0, 0, width, height);
        // The edges are inclusive: a width of 400 gives nRight 399.
        self->ramp_->nRight = width - 1;
        self->ramp_->nBottom = height - 1;
        self->ramp_->Relayout();
    };
    self->ramp_->bChanged = [self] {
        // A copy: the host may delete the editor as it hears of the change.
        const std::function<void()> changed = self->onChanged;
        if (changed) changed();
    };
    self->ramp_->bCurrentChanged = [self] {
        const std::function<void()> moved = self->onCurrentChanged;
        if (moved) moved();
    };
    self->ramp_->bFinished = [self] {
        const std::function<void()> finished = self->onEditFinished;
        if (finished) finished();
    };
    // Errors reported from here on go to onError; one thrown during construction was returned
    // through the error parameter.
    self->window_->SetErrorReport([self](const std::string& text) { self->ReportError(text); });
    kit::TheWindowSystem().ShowWindow(self->window_->hWnd, kit::SW_SHOWNORMAL);
    return editor;
}

// The editor's window before the one it lies in.
HostedEditor::~HostedEditor() {
    ramp_.reset();
    window_.reset();
}

std::vector<RampletStop> HostedEditor::Stops() const { return ramp_->GetStops(); }

bool HostedEditor::SetStops(const std::vector<RampletStop>& stops) {
    try {
        return ramp_->SetStops(stops);
    } catch (...) {
        ReportError(kit::ErrorHandler::ErrorText(std::current_exception()));
        return false;
    }
}

void HostedEditor::FocusIn(FocusCause how) {
    // Indexed by FocusCause, so the entries must keep the enum's order.
    constexpr std::int64_t kHow[] = {kit::FOCUS_FORWARD, kit::FOCUS_BACKWARD, kit::FOCUS_POINTER, kit::FOCUS_OTHER};
    kit::TheWindowSystem().SendMessage(ramp_->hWnd, kit::WM_SETFOCUS, 0, kHow[static_cast<int>(how)]);
}

void HostedEditor::FocusOut() { kit::TheWindowSystem().SendMessage(ramp_->hWnd, kit::WM_KILLFOCUS, 0, 0); }

bool HostedEditor::WantsKey(int virtualKey, bool shift) const {
    return ramp_->WantsKey(virtualKey, shift ? kit::MK_SHIFT : 0);
}

bool HostedEditor::Key(int virtualKey, bool shift) {
    // While a colour dialog is up the editor takes no input.
    if (kit::TheWindowSystem().InModalDialog() || !WantsKey(virtualKey, shift)) return false;
    // The answer was settled by WantsKey before sending, so the message's own result is not looked
    // at.
    kit::TheWindowSystem().SendMessage(ramp_->hWnd, kit::WM_KEYDOWN, virtualKey, shift ? kit::MK_SHIFT : 0);
    return true;
}

void HostedEditor::SetPageUpRight(bool right) { ramp_->lPageUpRight = right; }

int HostedEditor::Markers() const { return ramp_->MarkerCount(); }

// Each ink lies between two markers, so a marker's place is the sum of the fractions before it.
// With fractions 0.25 and 0.75 and three markers, marker 1 stands at 25 percent, with ink 0's end
// colour on its left and ink 1's start colour on its right.
HostedEditor::Marker HostedEditor::MarkerAt(int marker) const {
    const auto& inks = ramp_->aInks;
    const int last = ramp_->MarkerCount() - 1;
    Marker m{};
    double at = 0;
    for (int i = 0; i < marker && i < last; ++i) at += inks[static_cast<std::size_t>(i)]->nPorcentClr;
    // The last marker reads 100 whatever the fractions add up to, and the cap keeps an inner one
    // from reading more.
    m.percent = marker >= last ? 100 : std::min(at, 1.0) * 100;
    if (marker > 0) m.left = inks[static_cast<std::size_t>(std::min(marker, last) - 1)]->nColorEnd;
    if (marker < last) m.right = inks[static_cast<std::size_t>(std::max(marker, 0))]->nColorStart;
    m.box = ramp_->MarkerBox(marker);
    return m;
}

int HostedEditor::CurrentMarker() const { return ramp_->CurrentMarker(); }
bool HostedEditor::HasFocus() const { return ramp_->HasFocus(); }

bool HostedEditor::SetMarkerPercent(int marker, double percent) {
    try {
        return ramp_->MoveMarkerTo(marker, percent / 100);
    } catch (...) {
        ReportError(kit::ErrorHandler::ErrorText(std::current_exception()));
        return false;
    }
}

void HostedEditor::SetBackground(kit::Colour colour) { window_->SetBackground(colour); }

void HostedEditor::SetDisabled(std::optional<kit::Colour> outline) {
    try {
        ramp_->SetDisabled(outline);
    } catch (...) {
        ReportError(kit::ErrorHandler::ErrorText(std::current_exception()));
    }
}

void HostedEditor::ReportError(const std::string& text) {
    // The copy keeps the function alive while it runs, even if the host replaces onError or
    // deletes the editor.
    const std::function<void(const std::string&)> report = onError;
    if (report) report(text);
}

}  // namespace embed
