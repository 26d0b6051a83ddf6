#include "embed/hosted_editor.h"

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
    std::unique_ptr<HostedEditor> editor(new HostedEditor());
    try {
        editor->window_ = kit::THostWindow::New(nativeHost, background);
        const kit::PixelRect client = kit::TheWindowSystem().GetClientRect(editor->window_->hWnd);
        editor->ramp_ = TRamplet::New({.nTop = 0, .nLeft = 0, .nWidth = client.Width(), .nHeight = client.Height(),
                                       .oWnd = editor->window_.get(), .lPixel = true});
    } catch (...) {
        error = kit::ErrorHandler::ErrorText(std::current_exception());
        return nullptr;
    }
    HostedEditor* self = editor.get();
    // The editor lays itself out again from the size the host gives it.
    self->window_->bClientResized = [self](int width, int height) {
        kit::TheWindowSystem().MoveWindow(self->ramp_->hWnd, 0, 0, width, height);
        self->ramp_->nRight = width - 1;
        self->ramp_->nBottom = height - 1;
        self->ramp_->Relayout();
    };
    self->ramp_->bChanged = [self] {
        // A copy: the host may delete the editor as it hears of the change.
        const std::function<void()> changed = self->onChanged;
        if (changed) changed();
    };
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

void HostedEditor::SetBackground(kit::Colour colour) { window_->SetBackground(colour); }

void HostedEditor::ReportError(const std::string& text) {
    const std::function<void(const std::string&)> report = onError;
    if (report) report(text);
}

}  // namespace embed
