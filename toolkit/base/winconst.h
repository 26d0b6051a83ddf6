// Message numbers, style bits and flags, with the values the system uses.
#pragma once

#include <cstdint>

namespace kit {

// Messages.
inline constexpr std::uint32_t WM_CREATE = 0x0001;
inline constexpr std::uint32_t WM_DESTROY = 0x0002;
inline constexpr std::uint32_t WM_MOVE = 0x0003;
inline constexpr std::uint32_t WM_SIZE = 0x0005;
inline constexpr std::uint32_t WM_SETFOCUS = 0x0007;
inline constexpr std::uint32_t WM_KILLFOCUS = 0x0008;
inline constexpr std::uint32_t WM_PAINT = 0x000F;
inline constexpr std::uint32_t WM_CLOSE = 0x0010;
inline constexpr std::uint32_t WM_QUIT = 0x0012;
inline constexpr std::uint32_t WM_ERASEBKGND = 0x0014;
inline constexpr std::uint32_t WM_SHOWWINDOW = 0x0018;
inline constexpr std::uint32_t WM_SETCURSOR = 0x0020;
inline constexpr std::uint32_t WM_NCDESTROY = 0x0082;
inline constexpr std::uint32_t WM_KEYDOWN = 0x0100;
inline constexpr std::uint32_t WM_SYSCOMMAND = 0x0112;
inline constexpr std::uint32_t WM_MOUSEMOVE = 0x0200;
inline constexpr std::uint32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr std::uint32_t WM_LBUTTONUP = 0x0202;
// Takes the place of the second button-down, and is sent only to windows whose class has
// CS_DBLCLKS.
inline constexpr std::uint32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr std::uint32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr std::uint32_t WM_RBUTTONUP = 0x0205;
inline constexpr std::uint32_t WM_RBUTTONDBLCLK = 0x0206;
inline constexpr std::uint32_t WM_MBUTTONDOWN = 0x0207;
inline constexpr std::uint32_t WM_MBUTTONUP = 0x0208;
inline constexpr std::uint32_t WM_MBUTTONDBLCLK = 0x0209;
inline constexpr std::uint32_t WM_MOUSELEAVE = 0x02A3;

// The system uses the low four bits of wParam itself, so mask with 0xFFF0 before comparing: 0xF063
// becomes 0xF060.
inline constexpr std::int64_t SC_CLOSE = 0xF060;

// Window styles.
inline constexpr std::uint32_t WS_OVERLAPPED = 0x00000000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x00010000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x00020000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x00040000;
inline constexpr std::uint32_t WS_SYSMENU = 0x00080000;
inline constexpr std::uint32_t WS_HSCROLL = 0x00100000;
inline constexpr std::uint32_t WS_VSCROLL = 0x00200000;
// Two bits, 0x00800000 and 0x00400000; testing for a caption means comparing both, not checking
// for non-zero.
inline constexpr std::uint32_t WS_CAPTION = 0x00C00000;
inline constexpr std::uint32_t WS_CLIPCHILDREN = 0x02000000;
inline constexpr std::uint32_t WS_VISIBLE = 0x10000000;
inline constexpr std::uint32_t WS_CHILD = 0x40000000;
// The sum of caption, system menu, thick frame and both boxes: 0xC00000 + 0x80000 + 0x40000 +
// 0x20000 + 0x10000.
inline constexpr std::uint32_t WS_OVERLAPPEDWINDOW = 0x00CF0000;

// Window class styles.
inline constexpr std::uint32_t CS_VREDRAW = 0x0001;
inline constexpr std::uint32_t CS_HREDRAW = 0x0002;
inline constexpr std::uint32_t CS_DBLCLKS = 0x0008;
inline constexpr std::uint32_t CS_GLOBALCLASS = 0x4000;

// Key flags carried by wParam of mouse messages.
inline constexpr std::int64_t MK_LBUTTON = 0x0001;
inline constexpr std::int64_t MK_RBUTTON = 0x0002;
inline constexpr std::int64_t MK_SHIFT = 0x0004;
inline constexpr std::int64_t MK_CONTROL = 0x0008;
inline constexpr std::int64_t MK_MBUTTON = 0x0010;

// How keyboard focus came to a window: the lParam of the kit's WM_SETFOCUS
// (Win32 leaves it unused; its controls read the keyboard's state instead).
inline constexpr std::int64_t FOCUS_OTHER = 0;     // the window became active again, or the program chose
inline constexpr std::int64_t FOCUS_FORWARD = 1;   // Tab
inline constexpr std::int64_t FOCUS_BACKWARD = 2;  // Shift+Tab
inline constexpr std::int64_t FOCUS_POINTER = 3;   // a press

// Virtual-key codes: the wParam of WM_KEYDOWN.  Its lParam carries the MK_
// bits of the modifiers held, as a mouse message's wParam does.
inline constexpr int VK_TAB = 0x09;
inline constexpr int VK_RETURN = 0x0D;
inline constexpr int VK_ESCAPE = 0x1B;
inline constexpr int VK_SPACE = 0x20;
inline constexpr int VK_PRIOR = 0x21;  // Page Up
inline constexpr int VK_NEXT = 0x22;   // Page Down
inline constexpr int VK_END = 0x23;
inline constexpr int VK_HOME = 0x24;
inline constexpr int VK_LEFT = 0x25;
inline constexpr int VK_RIGHT = 0x27;
inline constexpr int VK_INSERT = 0x2D;
inline constexpr int VK_DELETE = 0x2E;

// ShowWindow commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOWMINIMIZED = 2;
inline constexpr int SW_SHOWMAXIMIZED = 3;

// TrackMouseEvent flag.
inline constexpr std::uint32_t TME_LEAVE = 0x00000002;

// Pen style and stock object.
inline constexpr int PS_SOLID = 0;
// A pen that keeps a rounded rectangle's outline inside its box.
inline constexpr int PS_INSIDEFRAME = 6;
inline constexpr int NULL_BRUSH = 5;

// GetDeviceCaps indices: the DC's dots per inch across and down.
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;
inline constexpr int HOLLOW_BRUSH = NULL_BRUSH;

}  // namespace kit
