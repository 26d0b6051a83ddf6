// The yardstick for ramplet.exe's start-up cost: the smallest plain Win32
// program that shows the same window and the same default editor picture,
// painted straight into the window with GDI.  It has none of the kit: no
// off-screen buffer, no handle table, no own rasteriser.
#include <windows.h>

namespace {

// The editor's geometry with its defaults: 400 x 70 pixels at (10, 10) of
// the main window's client area, the bar 10 pixels in from each side.
constexpr int kEditorLeft = 10, kEditorTop = 10, kEditorWidth = 400, kEditorHeight = 70;
constexpr int kMargin = 10, kAux = 4;
constexpr int kStripTop = kEditorHeight - kEditorHeight / 3;  // 47
constexpr COLORREF kBlack = RGB(0, 0, 0), kWhite = RGB(255, 255, 255), kGrey = RGB(200, 200, 200);

// A closed one-pixel frame, corners included: each line stops short of its
// end point, so the second pair of lines supplies the corners the first leaves.
void FramedBox(HDC dc, int top, int left, int bottom, int right, COLORREF colour) {
    HPEN pen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ previous = SelectObject(dc, pen);
    MoveToEx(dc, left, bottom, nullptr);
    LineTo(dc, left, top);
    LineTo(dc, right, top);
    MoveToEx(dc, left, bottom, nullptr);
    LineTo(dc, right, bottom);
    LineTo(dc, right, top - 1);
    SelectObject(dc, previous);
    DeleteObject(pen);
}

// A stop marker at column x: a pointed roof over a framed box of its colour.
void Marker(HDC dc, int x, COLORREF colour) {
    MoveToEx(dc, x, kStripTop + 1, nullptr);
    LineTo(dc, x - kAux, kStripTop + 5);
    MoveToEx(dc, x, kStripTop + 1, nullptr);
    LineTo(dc, x + kAux, kStripTop + 5);
    FramedBox(dc, kStripTop + 5, x - kAux, kStripTop + 14, x + kAux, kBlack);
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT box{x - (kAux - 1), kStripTop + 6, x + kAux, kStripTop + 14};
    FillRect(dc, &box, brush);
    DeleteObject(brush);
    FramedBox(dc, kStripTop + 6, x - (kAux - 1), kStripTop + 13, x + (kAux - 1), kGrey);
}

// Black to white from column left to column right, one brush per two-pixel
// step, each step one 8.8 fixed-point increment on from the one before.
void BlackToWhite(HDC dc, int top, int left, int bottom, int right) {
    const int steps = right - left;
    const int increment = 255 * 256 / steps;
    int level = 0;
    for (int i = 0; i < steps; ++i, level += increment) {
        const int grey = level >> 8;
        HBRUSH brush = CreateSolidBrush(RGB(grey, grey, grey));
        const RECT step{left + i, top, left + i + 2, bottom};
        FillRect(dc, &step, brush);
        DeleteObject(brush);
    }
}

void PaintEditor(HDC dc) {
    const RECT all{0, 0, kEditorWidth, kEditorHeight};
    FillRect(dc, &all, GetSysColorBrush(COLOR_WINDOW));

    HPEN pen = CreatePen(PS_SOLID, 1, kBlack);
    HGDIOBJ displaced = SelectObject(dc, pen);
    Marker(dc, kMargin, kBlack);                     // the first stop's start
    Marker(dc, kEditorWidth - kMargin - 2, kWhite);  // its end, the bar's last gradient column
    SelectObject(dc, displaced);
    DeleteObject(pen);

    BlackToWhite(dc, 2, kMargin + 1, kStripTop - 1, kEditorWidth - kMargin - 2);

    HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(HOLLOW_BRUSH));
    HPEN framePen = CreatePen(PS_SOLID, 1, kBlack);
    HGDIOBJ previousPen = SelectObject(dc, framePen);
    RoundRect(dc, kMargin, 1, kEditorWidth - kMargin, kStripTop, 3, 3);
    SelectObject(dc, previousBrush);
    SelectObject(dc, previousPen);
    DeleteObject(framePen);
}

LRESULT CALLBACK EditorProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // the paint covers every pixel
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(wnd, &ps);
            PaintEditor(dc);
            EndPaint(wnd, &ps);
            return 0;
        }
        default:
            return DefWindowProcA(wnd, message, wParam, lParam);
    }
}

LRESULT CALLBACK MainProc(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(wnd, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    constexpr UINT kClassStyle = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_GLOBALCLASS;

    WNDCLASSA main{};
    main.style = kClassStyle;
    main.lpfnWndProc = MainProc;
    main.hInstance = instance;
    main.hCursor = LoadCursor(nullptr, IDC_ARROW);
    main.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    main.lpszClassName = "TWINDOW";
    WNDCLASSA editor{};
    editor.style = kClassStyle;
    editor.lpfnWndProc = EditorProc;
    editor.hInstance = instance;
    editor.lpszClassName = "TRAMPLET";
    if (!RegisterClassA(&main) || !RegisterClassA(&editor)) return 1;

    HWND wnd = CreateWindowExA(0, "TWINDOW", "Ramplet test", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 16, 32, 545,
                               289, nullptr, nullptr, instance, nullptr);
    if (!wnd) return 1;
    CreateWindowExA(0, "TRAMPLET", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kEditorLeft, kEditorTop,
                    kEditorWidth, kEditorHeight, wnd, reinterpret_cast<HMENU>(101), instance, nullptr);
    ShowWindow(wnd, SW_SHOWNORMAL);
    UpdateWindow(wnd);

    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
