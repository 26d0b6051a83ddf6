// TControl: a child window of the kit.  Its paint, erase and mouse methods
// answer none, so a control that replaces none of them behaves as the
// system's default window does.
#pragma once

#include "toolkit/framework/window.h"

namespace kit {

class TControl : public TWindow {
public:
    Result HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) override;

    Result Display() override;
    Result EraseBkGnd(Handle hDC) override;
    void Paint() override;
    Result MouseMove(int nRow, int nCol, std::int64_t nKeyFlags) override;
    Result LButtonDown(int nRow, int nCol, std::int64_t nKeyFlags) override;
    Result LButtonUp(int nRow, int nCol, std::int64_t nKeyFlags) override;
    Result LDblClick(int nRow, int nCol, std::int64_t nKeyFlags) override;
    Result RButtonDown(int nRow, int nCol, std::int64_t nKeyFlags) override;

    std::string ClassName() const override { return "TCONTROL"; }
    static bool lRegistered;

protected:
    TControl() = default;
    bool& RegisteredFlag() override { return lRegistered; }
};

}  // namespace kit
