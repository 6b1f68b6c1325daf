// SPDX-License-Identifier: GPL-3.0-or-later
// Holds Wine's desktop for a whole test run. Wine starts its desktop (explorer.exe) for the
// first program that makes a window, closes it once the last such program has ended, and gives
// a program that waits more than ten seconds for it no window at all. On a loaded machine, with
// many tests starting at once, that happens: Qt's event dispatcher then has no internal window
// ("CreateWindow() for QEventDispatcherWin32 internal window failed"), and no socket of that
// test is ever served. Started before the tests, this makes the desktop once, says "ready", and
// keeps it until the Wine server is stopped.
#include <windows.h>

#include <cstdio>

int main()
{
    WNDCLASSW type{};
    type.lpfnWndProc = DefWindowProcW;
    type.hInstance = GetModuleHandleW(nullptr);
    type.lpszClassName = L"TrivaneHoldDesktop";
    if (RegisterClassW(&type) == 0) {
        std::fprintf(stderr, "hold_desktop: no window class (error %lu)\n", GetLastError());
        return 1;
    }
    // Each failed attempt has waited ten seconds for the desktop; the next finds it started.
    for (int attempt = 0; attempt < 12; ++attempt) {
        HWND window = CreateWindowExW(0, type.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                      nullptr, type.hInstance, nullptr);
        if (window != nullptr) {
            std::puts("ready");
            std::fflush(stdout);
            MSG message;
            while (GetMessageW(&message, nullptr, 0, 0) > 0) {
                DispatchMessageW(&message);
            }
            return 0;
        }
        Sleep(1000);
    }
    std::fputs("hold_desktop: Wine made no desktop\n", stderr);
    return 1;
}
