/* Ramplet's gradient ramp editor as a Win32 control, made the way common
 * controls are: register the class once, then make as many as you like,
 * with CreateWindowExW or from a dialog template of any module
 * (CONTROL "", id, "RampletControl", WS_TABSTOP | WS_VISIBLE, x, y, cx, cy).
 *
 *     Ramplet_Register(hInstance);
 *     HWND ramp = CreateWindowExW(0, RAMPLET_CLASS, L"", WS_CHILD | WS_VISIBLE,
 *                                 x, y, 400, 70, parent, (HMENU)id, hInstance, NULL);
 *
 * The program's own message loop drives every control, on the one thread
 * that made them; a control is destroyed with its parent.  Give it
 * WS_TABSTOP and call IsDialogMessageW in the loop, and it takes keyboard
 * focus as a common control does (Tab, and a press); Tab then visits each
 * marker before focus goes on.  On the current marker: Left and Right move a
 * boundary by a hundredth, Page Up and Page Down by a tenth (as a
 * trackbar's), Home and End as far as it may go, Insert splits the stop
 * beside it, Delete removes it, Enter or Space opens the colour dialog,
 * Escape puts a dragged boundary back.  Screen readers see one slider per
 * marker through MSAA (WM_GETOBJECT); the control links oleacc, oleaut32,
 * ole32 and uuid for it.  It tells its parent of every change the user
 * makes (each drag step that moves a boundary, an insert, an accepted
 * recolour, a removal, each key that edits) with WM_NOTIFY, an NMHDR whose
 * code is RPN_CHANGED and idFrom the control's id, and of the end of each
 * gesture that changed the stops with RPN_EDITFINISHED; a change made with
 * RPM_SETSTOPS is not told.  EnableWindow(ramp, FALSE) greys its frame and
 * markers and makes it ignore the pointer.  GWLP_USERDATA is the program's.
 * A run-time error in the editor drops the input that caused it (a message
 * it stops returns 0: FALSE, nothing written), the control carries on, and
 * the parent gets WM_NOTIFY with code RPN_ERROR: an NMRAMPLETERROR. */
#ifndef RAMPLET_RAMPLET_CONTROL_H
#define RAMPLET_RAMPLET_CONTROL_H

#include <windows.h>

/* The import library's declarations when the program links the DLL. */
#if defined(RAMPLET_CONTROL_SHARED)
#define RAMPLET_CONTROL_API __declspec(dllimport)
#elif defined(RAMPLET_CONTROL_BUILDING_SHARED)
#define RAMPLET_CONTROL_API __declspec(dllexport)
#else
#define RAMPLET_CONTROL_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

#define RAMPLET_CLASS L"RampletControl"

/* One stop: the share of the bar it covers, and its two end colours. */
typedef struct {
    double share;
    COLORREF start;
    COLORREF end;
} RAMPLETSTOP;

/* Returns the count of stops. */
#define RPM_GETSTOPCOUNT (WM_USER + 1)
/* wParam: the capacity of the array at lParam (RAMPLETSTOP*).  Returns how
 * many stops it wrote, left to right; 0, with nothing written, when the
 * capacity is too small. */
#define RPM_GETSTOPS (WM_USER + 2)
/* wParam: the count of stops at lParam (const RAMPLETSTOP*).  Returns TRUE
 * when accepted; refused, with nothing changed, unless there is a stop,
 * every share is finite and at least 0 and the shares add up to 1 (within
 * 1e-9). */
#define RPM_SETSTOPS (WM_USER + 3)

/* WM_NOTIFY codes. */
#define RPN_FIRST (0U - 3000U)
#define RPN_CHANGED (RPN_FIRST - 1)
#define RPN_ERROR (RPN_FIRST - 2)
/* Once at the end of a gesture that changed the stops, after its last
 * RPN_CHANGED: a drag's release, an insert, an accepted recolour, a
 * removal; never for a drag that ends where it began. */
#define RPN_EDITFINISHED (RPN_FIRST - 3)

/* What RPN_ERROR carries: the error's text, valid during the notification. */
typedef struct {
    NMHDR hdr;
    LPCWSTR message;
} NMRAMPLETERROR;

/* Registers RAMPLET_CLASS, a class every module of the process can name;
 * TRUE also when it already is. */
RAMPLET_CONTROL_API BOOL WINAPI Ramplet_Register(HINSTANCE instance);

#ifdef __cplusplus
}
#endif

#endif
