#include "failure_notice.h"

#include <QString>
#include <cwchar>
#include <windows.h>

namespace {

void (*instead_of_qt_box)() = nullptr;
HHOOK window_hook = nullptr;

// A dialog window, the kind a message box is: class #32770, given by name or by its atom.
bool is_dialog(LPCWSTR window_class) {
    constexpr ULONG_PTR dialog_atom = 0x8002;
    return IS_INTRESOURCE(window_class) ? reinterpret_cast<ULONG_PTR>(window_class) == dialog_atom
                                        : std::wcscmp(window_class, L"#32770") == 0;
}

// Called by Windows before each window of the thread is made. While the program starts, Qt
// makes only hidden windows of its own classes: a dialog is its failure box.
LRESULT CALLBACK before_a_window(int code, WPARAM window, LPARAM data) {
    if (code == HCBT_CREATEWND && instead_of_qt_box &&
        is_dialog(reinterpret_cast<CBT_CREATEWNDW*>(data)->lpcs->lpszClass)) {
        instead_of_qt_box();
    }
    return CallNextHookEx(window_hook, code, window, data);
}

} // namespace

void catch_qt_failure_box(void (*instead)()) {
    instead_of_qt_box = instead;
    window_hook = SetWindowsHookExW(WH_CBT, before_a_window, nullptr, GetCurrentThreadId());
}

void stop_catching_qt_failure_box() {
    if (window_hook) {
        UnhookWindowsHookEx(window_hook);
    }
    window_hook = nullptr;
    instead_of_qt_box = nullptr;
}

// Shown instead of Qt's own report, which would be English and end the program abnormally.
void show_start_failure(const char* program, const QString& line) {
    // The box is a dialog too: it is ours.
    stop_catching_qt_failure_box();
    const QString text =
        QStringLiteral("Программа не может открыть своё окно.\n\n%1\n\nРаспакуйте архив "
                       "программы или установите её заново: рядом с %2.exe должны лежать "
                       "папка plugins и файл qt.conf.")
            .arg(line, QString::fromLatin1(program));
    const QString title = QString::fromLatin1(program);
    MessageBoxW(nullptr, reinterpret_cast<const wchar_t*>(text.utf16()),
                reinterpret_cast<const wchar_t*>(title.utf16()),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}
