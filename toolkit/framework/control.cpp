/*
 * Supplies the do-nothing handlers that controls inherit and override selectively.
 */
#include "toolkit/framework/control.h"

namespace kit {

bool TControl::lRegistered = false;

// Goes straight to Dispatch, bypassing TWindow::HandleEvent: a control neither runs End on
// SC_CLOSE nor drops oBrush on WM_DESTROY.
Result TControl::HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) {
    return Dispatch(nMsg, nWParam, nLParam);
}

Result TControl::Display() { return NONE; }
Result TControl::EraseBkGnd(Handle) { return NONE; }
void TControl::Paint() {}
Result TControl::MouseMove(int, int, std::int64_t) { return NONE; }
Result TControl::LButtonDown(int, int, std::int64_t) { return NONE; }
Result TControl::LButtonUp(int, int, std::int64_t) { return NONE; }
Result TControl::LDblClick(int, int, std::int64_t) { return NONE; }
Result TControl::RButtonDown(int, int, std::int64_t) { return NONE; }

}  // namespace kit
