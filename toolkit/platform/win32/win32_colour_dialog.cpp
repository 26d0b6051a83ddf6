#include "toolkit/platform/win32/win32_colour_dialog.h"

#include <stdexcept>
#include <string>

namespace kit {
namespace {

using ChooseColorFunction = decltype(&ChooseColorW);
using ExtendedErrorFunction = decltype(&CommDlgExtendedError);

// comdlg32 brings shell32, comctl32 and the print spooler with it: imported,
// it would be loaded at start-up and double the program's memory.  So it is
// loaded, from the system folder only, when the dialog is first asked for;
// a failure is retried at the next request.
HMODULE CommonDialogs() {
    static HMODULE module = nullptr;
    if (!module) module = LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!module)
        throw std::runtime_error("The colour dialog could not be shown: comdlg32.dll could not be loaded (" +
                                 SystemErrorText(GetLastError()) + ")");
    return module;
}

template <class Function>
Function Lookup(const char* name) {
    // Through void*, which GCC and MSVC both take from a FARPROC without a warning.
    auto function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(CommonDialogs(), name)));
    if (!function)
        throw std::runtime_error(std::string("The colour dialog could not be shown: comdlg32.dll has no ") + name);
    return function;
}

// The dialog that runs, as its hook saw it made; null when none runs.
HWND& RunningDialog() {
    static HWND dialog = nullptr;
    return dialog;
}

// Only learns the dialog's window; everything else is the dialog's own.
UINT_PTR CALLBACK Hook(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) return 0;
    RunningDialog() = dialog;
    return TRUE;  // the dialog's default focus, as without a hook
}

}  // namespace

void CloseColourDialog() {
    const HWND dialog = RunningDialog();
    if (dialog && IsWindow(dialog)) EndDialog(dialog, FALSE);
}

std::optional<Colour> RunColourDialog(HWND owner, Colour initial, const std::array<Colour, 16>& customColours) {
    // A static whose initialiser throws is initialised again on the next call.
    static const ChooseColorFunction chooseColor = Lookup<ChooseColorFunction>("ChooseColorW");
    static const ExtendedErrorFunction extendedError = Lookup<ExtendedErrorFunction>("CommDlgExtendedError");
    COLORREF custom[16];
    for (std::size_t i = 0; i < customColours.size(); ++i) custom[i] = customColours[i] & 0xFFFFFFu;
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = owner;
    choose.rgbResult = initial & 0xFFFFFFu;
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN | CC_ENABLEHOOK;
    choose.lpfnHook = Hook;
    struct Running {
        HWND outer = RunningDialog();
        ~Running() { RunningDialog() = outer; }
    } running;
    if (chooseColor(&choose)) return static_cast<Colour>(choose.rgbResult & 0xFFFFFFu);
    // FALSE is a cancel, unless the dialog itself failed.
    const DWORD failure = extendedError();
    if (failure != 0)
        throw std::runtime_error("The colour dialog could not be shown (common dialog error " +
                                 std::to_string(failure) + ")");
    return std::nullopt;
}

}  // namespace kit
