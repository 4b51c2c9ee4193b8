// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Reads a message box as a user sees it, from outside the program that shows it, under
// wine: waits for a dialog window (class #32770) with the given title, prints its title and
// then the text of each of its static controls as UTF-8 lines, presses its OK button, and
// exits 0. Exits 1 when none has appeared within the given number of seconds.
//
// usage: message_box_reader.exe TITLE SECONDS

#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h>

namespace {

std::string utf8(const std::wstring& text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

std::wstring text_of(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring class_of(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

struct Search {
    std::wstring title;
    HWND found = nullptr;
};

BOOL CALLBACK look_at(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    if (class_of(window) == L"#32770" && text_of(window) == search->title &&
        IsWindowVisible(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK print_static(HWND child, LPARAM) {
    if (class_of(child) == L"Static") {
        const std::wstring text = text_of(child);
        if (!text.empty()) {
            std::printf("%s\n", utf8(text).c_str());
        }
    }
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: message_box_reader.exe TITLE SECONDS\n");
        return 2;
    }
    Search search{argv[1]};
    const ULONGLONG deadline = GetTickCount64() + 1000 * std::wcstoul(argv[2], nullptr, 10);
    while (EnumWindows(look_at, reinterpret_cast<LPARAM>(&search)), !search.found) {
        if (GetTickCount64() > deadline) {
            std::fprintf(stderr, "message_box_reader: no message box titled %s\n",
                         utf8(search.title).c_str());
            return 1;
        }
        Sleep(50);
    }
    std::printf("%s\n", utf8(text_of(search.found)).c_str());
    EnumChildWindows(search.found, print_static, 0);
    std::fflush(stdout);
    PostMessageW(search.found, WM_COMMAND, IDOK, 0);
    return 0;
}
