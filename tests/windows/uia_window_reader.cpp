// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
// Reads a window as a screen reader does on Windows, through UI Automation, from outside the
// program: waits for a top-level window with the given title, asks uiautomationcore for its
// node and prints the node's name, control type and framework, one a line, as UTF-8. Exits
// 1 when no such window appears within the given seconds, 2 when a call fails (with its
// HRESULT on stderr).
//
// Only the window's own node is read: under wine 8 a step from it to a child
// (UiaNavigate, UiaNodeFromPoint) never returns, see README.
//
// usage: uia_window_reader.exe TITLE SECONDS

#include <cstdio>
#include <cstdlib>
#include <string>
#include <windows.h> // with OLE Automation's VARIANT

namespace {

// The flat client API of uiautomationcore.dll, which MinGW-w64's headers do not declare
// usably (its uiautomationcoreapi.h names a parameter "new") and for which it has no
// import library: declared here from the API's documentation and looked up at run time.
using Node = void*;
using Property = int;
constexpr Property name_property = 30005;         // UIA_NamePropertyId
constexpr Property control_type_property = 30003; // UIA_ControlTypePropertyId
constexpr Property framework_property = 30024;    // UIA_FrameworkIdPropertyId
using Node_From_Handle = HRESULT(WINAPI*)(HWND, Node*);
using Get_Property_Value = HRESULT(WINAPI*)(Node, Property, VARIANT*);

// A function of the library by name; through void (*)(), the type that stands for any.
template <typename Function> Function look_up(HMODULE library, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

std::string utf8(const wchar_t* text) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    out.resize(out.empty() ? 0 : out.size() - 1);
    return out;
}

[[noreturn]] void failed(const char* call, HRESULT result) {
    std::fprintf(stderr, "uia_window_reader: %s failed: HRESULT 0x%08lx\n", call,
                 static_cast<unsigned long>(result));
    std::exit(2);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: uia_window_reader.exe TITLE SECONDS\n");
        return 2;
    }
    const ULONGLONG deadline = GetTickCount64() + 1000 * std::wcstoul(argv[2], nullptr, 10);
    HWND window = nullptr;
    while (!(window = FindWindowW(nullptr, argv[1]))) {
        if (GetTickCount64() > deadline) {
            std::fprintf(stderr, "uia_window_reader: no window titled %s\n", utf8(argv[1]).c_str());
            return 1;
        }
        Sleep(50);
    }
    if (const HRESULT result = CoInitializeEx(nullptr, COINIT_MULTITHREADED); FAILED(result)) {
        failed("CoInitializeEx", result);
    }
    const HMODULE core = LoadLibraryW(L"uiautomationcore.dll");
    if (!core) {
        failed("LoadLibrary(uiautomationcore.dll)", HRESULT_FROM_WIN32(GetLastError()));
    }
    const auto node_from_handle = look_up<Node_From_Handle>(core, "UiaNodeFromHandle");
    const auto get_property_value = look_up<Get_Property_Value>(core, "UiaGetPropertyValue");
    if (!node_from_handle || !get_property_value) {
        failed("GetProcAddress", HRESULT_FROM_WIN32(ERROR_PROC_NOT_FOUND));
    }
    Node node = nullptr;
    if (const HRESULT result = node_from_handle(window, &node); FAILED(result) || !node) {
        failed("UiaNodeFromHandle", result);
    }
    for (const Property property : {name_property, control_type_property, framework_property}) {
        VARIANT value;
        VariantInit(&value);
        if (const HRESULT result = get_property_value(node, property, &value); FAILED(result)) {
            failed("UiaGetPropertyValue", result);
        }
        if (value.vt == VT_BSTR) {
            std::printf("%s\n", utf8(value.bstrVal).c_str());
        } else if (value.vt == VT_I4) {
            std::printf("%ld\n", static_cast<long>(value.lVal));
        } else {
            std::printf("(type %d)\n", value.vt);
        }
        VariantClear(&value);
    }
    std::fflush(stdout);
    // uiautomationcore's threads may still hold calls into the program: end without them.
    std::_Exit(0);
}
