// windows.h as the Win32 backend uses it.  Include it after the kit's own
// headers: Win32 defines some of the kit's names (CLR_INVALID, MK_LBUTTON,
// CreateWindow, ...) as macros.  Only files in this folder include it.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef UNICODE
#define UNICODE
#endif
#ifndef _UNICODE
#define _UNICODE
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <commdlg.h>

#include <string>

namespace kit {

// UTF-8, the kit's text, as the UTF-16 the W functions take.
std::wstring Widen(const std::string& text);

// The system's message for an error code, as UTF-8.
std::string SystemErrorText(DWORD code);

// The dots per inch a window shows at (GetDpiForWindow where the system has
// it, else the screen's); 96 when it cannot be told.
int DpiOfWindow(HWND hwnd);

// Makes the process aware of each monitor's DPI, unless its manifest has
// already said how aware it is.
void BecomeDpiAware();

}  // namespace kit
