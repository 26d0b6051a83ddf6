/*
 * Answers MSAA calls about the control by reading the hosted editor afresh each time, so no marker
 * data is kept here to go stale. Methods that use their child id pass it through Marker first,
 * which turns it into a zero-based marker or -1 for the control and refuses it once Disconnect has
 * cleared the editor pointer. Strings, numbers and empty answers then leave through Text, Number
 * and None. Writing goes one way only, from put_accValue into the editor, while CurrentChanged and
 * StopsChanged send events that name markers by the same ids.
 */
#include "embed/win32/ramplet_accessible.h"

#include <cstdio>
#include <cwchar>
#include <string>

namespace embed {
namespace {

// The lowest byte is printed first: 0x336699 gives "#996633". Seven characters and the terminator
// fill the eight places exactly.
std::wstring Hex(kit::Colour colour) {
    wchar_t text[8];
    std::swprintf(text, 8, L"#%02x%02x%02x", colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    return text;
}

// Hands out a fresh BSTR that the caller must free; an empty text still gives an allocated, empty
// string.
HRESULT Text(const std::wstring& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = SysAllocString(text.c_str());
    return *out ? S_OK : E_OUTOFMEMORY;
}

// S_FALSE with a null string is MSAA's way to say the property does not exist, as distinct from a
// failure.
HRESULT None(BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    return S_FALSE;
}

VARIANT Number(long value) {
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = value;
    return v;
}

}  // namespace

// Ids run from 0 (CHILDID_SELF) to the marker count. With 4 markers, id 0 gives -1, id 4 gives
// marker 3, and id 5 is refused. On false, marker is left untouched and callers return result as
// it is.
bool RampletAccessible::Marker(const VARIANT& child, int& marker, HRESULT& result) const {
    if (!editor_) {
        result = CO_E_OBJNOTCONNECTED;  // the control went
        return false;
    }
    if (child.vt != VT_I4) {
        result = E_INVALIDARG;
        return false;
    }
    if (child.lVal < CHILDID_SELF || child.lVal > editor_->Markers()) {
        result = E_INVALIDARG;
        return false;
    }
    marker = static_cast<int>(child.lVal) - 1;
    return true;
}

// IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three. The
// reference added here is the caller's to release.
HRESULT RampletAccessible::QueryInterface(REFIID riid, void** object) {
    if (!object) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG RampletAccessible::Release() {
    // The returned count decides, not a second read of refs_: after the decrement another holder
    // may already have deleted the object.
    const LONG left = InterlockedDecrement(&refs_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

HRESULT RampletAccessible::GetTypeInfoCount(UINT* count) {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT RampletAccessible::get_accParent(IDispatch** parent) {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    if (!editor_) return CO_E_OBJNOTCONNECTED;
    // The parent of the client object is the window object of this same hwnd, not the parent
    // window's client.
    return AccessibleObjectFromWindow(hwnd_, static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch,
                                      reinterpret_cast<void**>(parent));
}

HRESULT RampletAccessible::get_accChildCount(long* count) {
    if (!count) return E_POINTER;
    if (!editor_) return CO_E_OBJNOTCONNECTED;
    *count = editor_->Markers();
    return S_OK;
}

HRESULT RampletAccessible::get_accChild(VARIANT child, IDispatch** dispatch) {
    if (!dispatch) return E_POINTER;
    *dispatch = nullptr;
    int marker = 0;
    HRESULT result = S_OK;
    if (!Marker(child, marker, result)) return result;
    // S_FALSE with a null dispatch tells the client to keep asking this object, passing the child
    // id.
    return marker < 0 ? E_INVALIDARG : S_FALSE;  // a simple child: no object of its own
}

HRESULT RampletAccessible::get_accName(VARIANT child, BSTR* name) {
    int marker = 0;
    HRESULT result = S_OK;
    if (!Marker(child, marker, result)) return result;
    if (marker < 0) {
        const int length = GetWindowTextLengthW(hwnd_);
        // One place more than the length, for the terminator GetWindowTextW writes; the resize
        // below drops it, or an untitled control would not count as empty.
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        GetWindowTextW(hwnd_, text.data(), length + 1);
        text.resize(static_cast<std::size_t>(length));
        return Text(text.empty() ? L"Gradient" : text, name);
    }
    const int last = editor_->Markers() - 1;
    if (marker == 0) return Text(L"Left end", name);
    if (marker == last) return Text(L"Right end", name);
    // The two ends are left out of the count: of 4 markers, marker 1 is "Boundary 1 of 2".
    return Text(L"Boundary " + std::to_wstring(marker) + L" of " + std::to_wstring(last - 1), name);
}

HRESULT RampletAccessible::get_accValue(VARIANT child, BSTR* value) {
    int marker = 0;
    HRESULT result = S_OK;
    if (!Marker(child, marker, result)) return result;
    if (marker < 0) return None(value);
    wchar_t text[32];
    // %g drops trailing zeros, so 12.5 reads "12.5%" and 50 reads "50%".
    std::swprintf(text, 32, L"%g%%", editor_->MarkerAt(marker).percent);
    return Text(text, value);
}

HRESULT RampletAccessible::get_accDescription(VARIANT child, BSTR* description) {
    int marker = 0;
    HRESULT result = S_OK;
    if (!Marker(child, marker, result)) return result;
    if (marker < 0) return None(description);
    const HostedEditor::Marker m = editor_->MarkerAt(marker);
    std::wstring text;
    // Either side may be absent; the separator is added only when a left colour came first, as in
    // "left #ff0000, right #0000ff".
    if (m.left) text = L"left " + Hex(*m.left);
    if (m.right) text += (text.empty() ? L"right " : L", right ") + Hex(*m.right);
    return Text(text, description);
}

HRESULT RampletAccessible::get_accRole(VARIANT child, VARIANT* role) {
    if (!role) return E_POINTER;
    int marker = 0;
    HRESULT result = S_OK;
    if (!Marker(child, marker, result)) return result;
    *role = Number(marker < 0 ? ROLE_SYSTEM_GROUPING : ROLE_SYSTEM_SLIDER);
    return S_OK;
}

HRESULT RampletAccessible::get_accState(VARIANT child, VARIANT* state) {
    if (!state) return E_POINTER;
    int marker = 0;
    HRESULT result = S_OK;
    if (!Marker(child, marker, result)) return result;
    // Markers have no window of their own, so keyboard focus is the control's, and the current
    // marker shows as focused along with it.
    const bool focused = GetFocus() == hwnd_;
    long bits = STATE_SYSTEM_FOCUSABLE;
    if (!IsWindowVisible(hwnd_)) bits |= STATE_SYSTEM_INVISIBLE;
    if (marker < 0) {
        if (focused) bits |= STATE_SYSTEM_FOCUSED;
    } else {
        if (focused && editor_->CurrentMarker() == marker) bits |= STATE_SYSTEM_FOCUSED;
        if (marker == 0 || marker == editor_->Markers() - 1) bits |= STATE_SYSTEM_READONLY;  // the ends are fixed
    }
    *state = Number(bits);
    return S_OK;
}

HRESULT RampletAccessible::get_accHelp(VARIANT, BSTR* help) { return None(help); }

HRESULT RampletAccessible::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
    if (topic) *topic = 0;
    return None(file);
}

HRESULT RampletAccessible::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) { return None(shortcut); }

HRESULT RampletAccessible::get_accFocus(VARIANT* focus) {
    if (!focus) return E_POINTER;
    VariantInit(focus);
    if (!editor_) return CO_E_OBJNOTCONNECTED;
    // S_FALSE with an empty variant means focus lies elsewhere; otherwise the current marker's id
    // is given, not the control's.
    if (GetFocus() != hwnd_) return S_FALSE;
    *focus = Number(editor_->CurrentMarker() + 1);
    return S_OK;
}

HRESULT RampletAccessible::get_accSelection(VARIANT* selection) {
    if (!selection) return E_POINTER;
    VariantInit(selection);
    // Markers are focused but not selected, so a live control reports an empty selection.
    return editor_ ? S_FALSE : CO_E_OBJNOTCONNECTED;
}

HRESULT RampletAccessible::get_accDefaultAction(VARIANT, BSTR* action) { return None(action); }

HRESULT RampletAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    if (!left || !top || !width || !height) return E_POINTER;
    int marker = 0;
    HRESULT result = S_OK;
    if (!Marker(child, marker, result)) return result;
    RECT r{};
    if (marker < 0) {
        GetClientRect(hwnd_, &r);
    } else {
        const kit::PixelRect box = editor_->MarkerAt(marker).box;
        r = {box.left, box.top, box.right, box.bottom};
    }
    // The RECT is read as two points, both moved from client to screen coordinates; width and
    // height are taken from the mapped corners.
    MapWindowPoints(hwnd_, nullptr, reinterpret_cast<POINT*>(&r), 2);
    *left = r.left;
    *top = r.top;
    *width = r.right - r.left;
    *height = r.bottom - r.top;
    return S_OK;
}

HRESULT RampletAccessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    if (!end) return E_POINTER;
    VariantInit(end);
    int marker = 0;
    HRESULT result = S_OK;
    if (!Marker(start, marker, result)) return result;
    const int count = editor_->Markers();
    // Stays negative when the direction does not apply or the marker has no neighbour that way.
    // Moves do not wrap: NEXT from the last marker gives S_FALSE and an empty variant.
    int to = -2;  // none
    if (marker < 0 && direction == NAVDIR_FIRSTCHILD) to = 0;
    if (marker < 0 && direction == NAVDIR_LASTCHILD) to = count - 1;
    if (marker >= 0 && (direction == NAVDIR_NEXT || direction == NAVDIR_RIGHT) && marker + 1 < count) to = marker + 1;
    if (marker >= 0 && (direction == NAVDIR_PREVIOUS || direction == NAVDIR_LEFT) && marker > 0) to = marker - 1;
    if (to < 0) return S_FALSE;
    *end = Number(to + 1);
    return S_OK;
}

HRESULT RampletAccessible::accHitTest(long x, long y, VARIANT* child) {
    if (!child) return E_POINTER;
    VariantInit(child);
    if (!editor_) return CO_E_OBJNOTCONNECTED;
    POINT at{x, y};
    ScreenToClient(hwnd_, &at);
    RECT client{};
    GetClientRect(hwnd_, &client);
    // A point outside the client gives S_FALSE; one inside but on no marker gives the control
    // itself.
    if (!PtInRect(&client, at)) return S_FALSE;
    long found = CHILDID_SELF;
    for (int m = 0; m < editor_->Markers(); ++m) {
        const kit::PixelRect box = editor_->MarkerAt(m).box;
        // Right and bottom edges are exclusive. The loop does not stop at a hit, so where boxes
        // overlap the highest marker wins.
        if (box.left <= at.x && at.x < box.right && box.top <= at.y && at.y < box.bottom) found = m + 1;
    }
    *child = Number(found);
    return S_OK;
}

HRESULT RampletAccessible::put_accValue(VARIANT child, BSTR value) {
    int marker = 0;
    HRESULT result = S_OK;
    if (!Marker(child, marker, result)) return result;
    if (!value || marker < 0) return E_INVALIDARG;
    wchar_t* end = nullptr;
    const double percent = std::wcstod(value, &end);
    // Something must have been parsed, and the number must be followed by the end or a percent
    // sign: "25" and "25%" pass, "25 %" and "abc" do not. Whether the marker may stand there is
    // left to the editor.
    if (end == value || (*end != L'\0' && *end != L'%')) return E_INVALIDARG;
    return editor_->SetMarkerPercent(marker, percent) ? S_OK : E_INVALIDARG;
}

void RampletAccessible::CurrentChanged(HWND control, const HostedEditor& editor) {
    // Without keyboard focus nothing is sent, since a focus event would draw the assistive
    // technology away from the window really in use.
    if (GetFocus() == control) NotifyWinEvent(EVENT_OBJECT_FOCUS, control, OBJID_CLIENT, editor.CurrentMarker() + 1);
}

// The caller passes the count from before the change, as the editor knows only the new one. A
// changed count is announced first, so clients can renew their children before the value event
// names one by id.
void RampletAccessible::StopsChanged(HWND control, const HostedEditor& editor, int markersBefore) {
    if (editor.Markers() != markersBefore) NotifyWinEvent(EVENT_OBJECT_REORDER, control, OBJID_CLIENT, CHILDID_SELF);
    NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, control, OBJID_CLIENT, editor.CurrentMarker() + 1);
}

}  // namespace embed
