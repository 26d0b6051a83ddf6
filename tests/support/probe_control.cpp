/*
 * Logs what the kit's dispatch does to a control. HandleEvent notes the raw message number before
 * TControl sees it, and the handlers called from there add their own lines to calls, so the two
 * lists can be matched. Painting and erasing fill the client area with a set colour, so pixels can
 * be checked too.
 */
#include "tests/support/probe_control.h"

#include "toolkit/base/winconst.h"
#include "toolkit/framework/services.h"
#include "toolkit/gdi/api.h"

bool TProbe::lRegistered = false;

std::unique_ptr<TProbe> TProbe::New(kit::TWindow* parent, int left, int top, int width, int height,
                                    std::uint32_t extraStyle) {
    std::unique_ptr<TProbe> p(new TProbe());
    p->nLeft = left;
    p->nTop = top;
    // The edges are inclusive: left 10 with width 20 gives nRight 29.
    p->nRight = left + width - 1;
    p->nBottom = top + height - 1;
    p->oWnd = parent;
    p->nId = GetNewId();
    p->nStyle = kit::WS_CHILD | kit::WS_VISIBLE | extraStyle;
    p->Register();
    p->Create();
    // The parent gets a plain pointer; ownership goes to the caller.
    parent->AddControl(p.get());
    return p;
}

kit::Result TProbe::HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) {
    messages.push_back(nMsg);
    return TControl::HandleEvent(nMsg, nWParam, nLParam);
}

kit::Result TProbe::Record(const char* name, int nRow, int nCol, std::int64_t nKeyFlags) {
    calls.push_back(std::string(name) + " " + std::to_string(nRow) + " " + std::to_string(nCol) + " " +
                    std::to_string(nKeyFlags));
    return mouseAnswer;
}

kit::Result TProbe::Display() {
    // Logged before BeginPaint, with "painting" after it, so a recorded call made while BeginPaint
    // runs shows up between the two.
    calls.push_back("Display");
    BeginPaint();
    calls.push_back("painting");
    const kit::Rect client = kit::GetClientRect(hWnd);
    const kit::Handle brush = kit::CreateSolidBrush(paintColour);
    if (paintWithBuffer) {
        const kit::DispRecord record = DispBegin();
        kit::FillRect(hDC, client, brush);
        DispEnd(record);
    } else {
        kit::FillRect(hDC, client, brush);
    }
    kit::DeleteObject(brush);
    EndPaint();
    calls.push_back("EndPaint");
    return 0;
}

kit::Result TProbe::EraseBkGnd(kit::Handle dc) {
    calls.push_back("EraseBkGnd");
    if (!answerErase) return 0;
    const kit::Handle brush = kit::CreateSolidBrush(eraseColour);
    kit::FillRect(dc, kit::GetClientRect(hWnd), brush);
    kit::DeleteObject(brush);
    return 1;
}

// The mouse handlers answer with mouseAnswer and don't pass the call on to TControl's versions.
kit::Result TProbe::MouseMove(int r, int c, std::int64_t k) { return Record("MouseMove", r, c, k); }
kit::Result TProbe::LButtonDown(int r, int c, std::int64_t k) { return Record("LButtonDown", r, c, k); }
kit::Result TProbe::LButtonUp(int r, int c, std::int64_t k) { return Record("LButtonUp", r, c, k); }
kit::Result TProbe::LDblClick(int r, int c, std::int64_t k) { return Record("LDblClick", r, c, k); }
kit::Result TProbe::RButtonDown(int r, int c, std::int64_t k) { return Record("RButtonDown", r, c, k); }
