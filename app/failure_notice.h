#pragma once
// Showing why the program could not start to a user who sees no stderr.

class QString;

// On Windows, where a window program has no console, a message box in Russian with the
// line, which the user closes before the program ends; elsewhere nothing: the line on
// stderr is seen where the program was started.
void show_start_failure(const char* program, const QString& line);

// Qt for Windows shows a message box of its own, in English, before its fatal message when
// no platform plugin starts. Between these two calls, on the calling thread, instead()
// is called as that box is about to be made; it must not return. Nothing elsewhere.
void catch_qt_failure_box(void (*instead)());
void stop_catching_qt_failure_box();
