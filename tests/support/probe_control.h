// A control that records every call the kit's dispatch makes on it, so the
// tests can see what a message turned into.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "toolkit/framework/control.h"

class TProbe : public kit::TControl {
public:
    // A visible child of `parent` at (left, top) of its client area.
    static std::unique_ptr<TProbe> New(kit::TWindow* parent, int left, int top, int width, int height,
                                       std::uint32_t extraStyle = 0);

    kit::Result Display() override;
    kit::Result EraseBkGnd(kit::Handle hDC) override;
    kit::Result MouseMove(int nRow, int nCol, std::int64_t nKeyFlags) override;
    kit::Result LButtonDown(int nRow, int nCol, std::int64_t nKeyFlags) override;
    kit::Result LButtonUp(int nRow, int nCol, std::int64_t nKeyFlags) override;
    kit::Result LDblClick(int nRow, int nCol, std::int64_t nKeyFlags) override;
    kit::Result RButtonDown(int nRow, int nCol, std::int64_t nKeyFlags) override;
    kit::Result HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) override;

    std::string ClassName() const override { return "TPROBE"; }
    static bool lRegistered;

    std::vector<std::string> calls;      // "MouseMove 5 7 1", "Display", ...
    std::vector<std::uint32_t> messages; // every message HandleEvent saw
    kit::Result mouseAnswer = kit::NONE;
    bool paintWithBuffer = true;         // Display paints through DispBegin/DispEnd
    kit::Colour paintColour = 0x0000FF;
    kit::Colour eraseColour = 0x00FF00;  // WM_ERASEBKGND fills with this, then answers 1
    bool answerErase = false;            // false: EraseBkGnd answers 0 without erasing

protected:
    bool& RegisteredFlag() override { return lRegistered; }

private:
    TProbe() = default;
    kit::Result Record(const char* name, int nRow, int nCol, std::int64_t nKeyFlags);
};
