// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Colour Bands developers
#include "platform.h"

#include <QString>
#include <cwchar>
#include <windows.h>

// ---- Who draws the title bars -----------------------------------------------------------

// Windows always draws the frame and title bar of a top-level window itself.

bool compositor_draws_title_bars() {
    return true;
}

bool title_bar_is_ours() {
    return false;
}

// ---- The desktop ------------------------------------------------------------------------

// Every Windows session the program can start in has a desktop: Qt's windows plugin needs no
// display named in the environment.
bool desktop_always_present() {
    return true;
}

// ---- Complaints written to stderr -------------------------------------------------------

// A Windows program without a console has no stderr of its own, and the libraries below Qt
// report through return values, not by writing to it: there is nothing to hold back.

namespace held_stderr {

void hold() {}

QByteArray release() {
    return {};
}

} // namespace held_stderr

// ---- Whether the display can be painted on ----------------------------------------------

// Every Windows desktop Qt 6 runs on is true-colour: the check for a screen Qt cannot paint
// on is for X.

QString paint_problem() {
    return {};
}

// ---- The end ----------------------------------------------------------------------------

// Windows has no Wayland: Qt is taken down as usual.
void end_at_once_on_wayland(int) {}

// ---- What the rest of the program is told -----------------------------------------------

bool on_wayland() {
    return false;
}

// Windows has the faces the layout was drawn for: there they come before any stand-in.
// Windows' "MS Sans Serif" is a bitmap face (sserife.fon) at 8, 10, 12, 14, 18 and 24 pt:
// Qt's windows font database asks GDI for it by height, GDI picks the strike by its cell
// height, and the window's 8.25 pt (11 px) captions come out in the 10 pt strike (13 px),
// too wide for their boxes. "Microsoft Sans Serif", which every Windows since 2000 has, is
// its TrueType twin with the same widths; Arial, as on Linux through Liberation Sans, where
// it is missing. "Arial" is Windows' own.
QMap<QString, QStringList> system_layout_faces() {
    return {{QStringLiteral("MS Sans Serif"),
             {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")}},
            {QStringLiteral("Arial"), {QStringLiteral("Arial")}}};
}

// ---- Telling a user why the program could not start -------------------------------------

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

// ---- The window's size ---------------------------------------------------------------

// Windows has no X window manager; the window's fixed size and missing maximise button
// keep it as it is.
void keep_out_of_resizing_states_on_x(QWidget*) {}
