// What an assistive technology sees of the Win32 control through MSAA: the
// control's client, and in it one slider per marker as a simple child (ids
// from 1), named by the boundary it stands for, its value where it stands
// in percent, its colours in its description.  Its value may be set, as
// the keys move it.
#pragma once

// The kit's headers before windows.h: it defines macros of the kit's names.
#include "embed/hosted_editor.h"

#include <windows.h>
#include <oleacc.h>

namespace embed {

// Answers WM_GETOBJECT for OBJID_CLIENT; the control keeps one and ends it
// with Disconnect when it goes, after which every call fails as an object
// no longer there does.
class RampletAccessible final : public IAccessible {
public:
    RampletAccessible(HWND control, HostedEditor& editor) : hwnd_(control), editor_(&editor) {}
    void Disconnect() { editor_ = nullptr; }
    LRESULT Answer(WPARAM wParam) { return LresultFromObject(IID_IAccessible, wParam, this); }

    // The events MSAA clients listen for, whether or not one asked for the
    // object yet.
    static void CurrentChanged(HWND control, const HostedEditor& editor);
    static void StopsChanged(HWND control, const HostedEditor& editor, int markersBefore);

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    ULONG STDMETHODCALLTYPE Release() override;
    // IDispatch: none, as the system's own proxies have none either.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** dispatch) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long, VARIANT, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return DISP_E_MEMBERNOTFOUND; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    ~RampletAccessible() = default;
    // The marker a child id names, or -1 for the control itself; false
    // when it names none (then `result` says why).
    bool Marker(const VARIANT& child, int& marker, HRESULT& result) const;

    HWND hwnd_;
    HostedEditor* editor_;
    LONG refs_ = 1;  // the control's
};

}  // namespace embed
