// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// A stand-in for the program that will not close: a top-level window with the title given
// on the command line that ignores WM_CLOSE, for the installer tests' case of a running
// program the installer cannot end.
#include <windows.h>

namespace {

LRESULT CALLBACK refuse_to_close(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_CLOSE)
        return 0;
    return DefWindowProcW(window, message, wparam, lparam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    int count = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
    if (argv == nullptr || count != 2)
        return 2;
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = refuse_to_close;
    window_class.hInstance = instance;
    window_class.lpszClassName = L"stubborn_window";
    if (RegisterClassW(&window_class) == 0)
        return 1;
    HWND window =
        CreateWindowExW(0, window_class.lpszClassName, argv[1], WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                        CW_USEDEFAULT, 200, 100, nullptr, nullptr, instance, nullptr);
    if (window == nullptr)
        return 1;
    ShowWindow(window, show);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}
