// TWindow: an object owning one system window, the kit's window class.  All
// messages of the window reach HandleEvent, which turns paint, erase, mouse,
// key and focus messages into calls of the virtual methods below; a
// subclass method replaces the kit's entirely.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/base/types.h"
#include "toolkit/framework/brush.h"
#include "toolkit/windowing/window_system.h"

namespace kit {

class TWindow;

// The 21 positions of TWindow New, each with its meaning and default.
struct WindowOptions {
    std::optional<double> nTop{};             // 1: 2
    std::optional<double> nLeft{};            // 2: 2
    std::optional<double> nBottom{};          // 3: 20
    std::optional<double> nRight{};           // 4: 70
    std::optional<std::string> cCaption{};    // 5: no caption
    std::optional<std::uint32_t> nStyle{};    // 6: built from 11, 12, 16 to 20
    Handle oMenu = 0;                       // 7: none (the kit builds no menus)
    std::shared_ptr<TBrush> oBrush{};         // 8: solid, background colour
    Handle oIcon = 0;                       // 9: none
    TWindow* oWnd = nullptr;                // 10: none, a top-level window
    bool lVScroll = false;                  // 11
    bool lHScroll = false;                  // 12
    std::optional<Colour> nClrFore{};         // 13: system window-text colour
    std::optional<Colour> nClrBack{};         // 14: system window colour
    Handle oCursor = 0;                     // 15: none
    std::string cBorder = "SINGLE";         // 16
    bool lSysMenu = true;                   // 17
    bool lCaption = true;                   // 18
    bool lMin = true;                       // 19
    bool lMax = true;                       // 20
    bool lPixel = false;                    // 21: positions 1 to 4 are text cells
};

// Callbacks a window can be given; all empty until set.
struct WindowCallbacks {
    std::function<void(int nRow, int nCol, std::int64_t nKeyFlags)> bLClicked{};
    std::function<void(int nRow, int nCol, std::int64_t nKeyFlags)> bRClicked{};
    std::function<void(int nRow, int nCol)> bMoved{};
    std::function<void(int nSizeType, int nWidth, int nHeight)> bResized{};
    std::function<void(Handle hDC)> bPainted{};
    std::function<void(int nKey, std::int64_t nFlags)> bKeyDown{};
    std::function<void()> bInit{};
    // Scroll-bar callbacks: line up, line down, page up, page down of the
    // vertical bar, then the same of the horizontal bar.
    std::function<void()> bScroll[8]{};
    std::function<bool()> bValid{};
    std::function<void(const std::vector<std::string>& files)> bDropFiles{};
    std::function<void(int nRow, int nCol, std::int64_t nKeyFlags)> bLButtonUp{};
};

// The 19 positions of Activate.
struct ActivateOptions {
    std::optional<std::string> cShow{};  // 1: "HIDDEN", "NORMAL", "ICONIZED", "MAXIMIZED"; absent "NORMAL"
    WindowCallbacks callbacks{};       // 2 to 19, in the order of WindowCallbacks
};

// What DispBegin hands to DispEnd.
struct DispRecord {
    Handle hPaintDC = 0;
    Handle hMemDC = 0;
    Handle hBitmap = 0;
    Handle hOldBitmap = 0;
    int nWidth = 0;
    int nHeight = 0;
};

class TWindow : public MessageHandler {
public:
    static std::unique_ptr<TWindow> New(const WindowOptions& options = {});
    ~TWindow() override;
    TWindow(const TWindow&) = delete;
    TWindow& operator=(const TWindow&) = delete;

    // Shows the window and, for the first top-level, runs the message loop
    // until the window is destroyed.
    void Activate(const ActivateOptions& options = {});
    // Closing: asks the closing check, then posts WM_CLOSE.
    bool End();

    // The kit's current default window: the last one made by New.
    static TWindow* GetWndDefault();
    static void SetWndDefault(TWindow* window);

    void Register();
    // Clears every class-wide flag set by Register, for a window system
    // that has forgotten its classes.
    static void ForgetRegistrations();
    void Create();
    void AddControl(TWindow* control);
    void DefControl(TWindow* control);
    static int GetNewId();

    Handle GetDC();
    void ReleaseDC();
    void BeginPaint();
    void EndPaint();
    DispRecord DispBegin();
    void DispEnd(const DispRecord& record);
    void Refresh();

    Result HandleEvent(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam) override;
    std::string HandlerName() const override { return ClassName(); }

    virtual Result Display();
    virtual Result EraseBkGnd(Handle hDC);
    virtual void Paint();
    virtual Result MouseMove(int nRow, int nCol, std::int64_t nKeyFlags);
    virtual Result LButtonDown(int nRow, int nCol, std::int64_t nKeyFlags);
    virtual Result LButtonUp(int nRow, int nCol, std::int64_t nKeyFlags);
    virtual Result LDblClick(int nRow, int nCol, std::int64_t nKeyFlags);
    virtual Result RButtonDown(int nRow, int nCol, std::int64_t nKeyFlags);
    // A key pressed while the window has keyboard focus: its virtual-key
    // code and the MK_ bits of the modifiers.  None: the key was not used.
    virtual Result KeyDown(int nKey, std::int64_t nKeyFlags);
    // nHow: FOCUS_FORWARD, FOCUS_BACKWARD, FOCUS_POINTER or FOCUS_OTHER.
    virtual Result GotFocus(std::int64_t nHow);
    virtual Result LostFocus();

    // The class's name in capitals is the system window class's name.
    virtual std::string ClassName() const { return "TWINDOW"; }
    static bool lRegistered;

    double nTop = 0, nLeft = 0, nBottom = 0, nRight = 0;
    std::string cCaption;
    std::uint32_t nStyle = 0;
    Handle oMenu = 0;
    std::shared_ptr<TBrush> oBrush{};
    Handle oIcon = 0;
    TWindow* oWnd = nullptr;
    Colour nClrText = 0;
    Colour nClrPane = 0;
    Handle oCursor = 0;
    Handle hWnd = 0;
    Handle hDC = 0;
    int nId = 0;
    bool lDrag = false;
    bool lCaptured = false;
    bool lVisible = false;
    std::vector<TWindow*> aControls;
    std::vector<TWindow*> aDefControls;  // recorded by DefControl, created with their dialog
    WindowCallbacks callbacks;

protected:
    TWindow() = default;
    // Each class that declares its own flag answers with it here.
    virtual bool& RegisteredFlag() { return lRegistered; }
    // The dispatch table shared by windows and controls.
    Result Dispatch(std::uint32_t nMsg, std::int64_t nWParam, std::int64_t nLParam);

private:
    int nDCCount_ = 0;
    Handle hScreenDC_ = 0;
    Handle hPaintDC_ = 0;
};

}  // namespace kit
