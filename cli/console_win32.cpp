#include "cli/console.h"
#include "convert/wide_string_win32.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

// On Windows the C runtime turns "\n" into CR LF on text-mode streams (so a CR LF written by the
// program would become CR CR LF), and argv arrives in the ANSI code page: the program takes
// its arguments from the wide command line instead.
namespace orvane::cli {

namespace {

bool IsConsole(DWORD stream) {
    DWORD mode = 0;
    return ::GetConsoleMode(::GetStdHandle(stream), &mode) != 0;
}

} // namespace

void PrepareStandardStreams() {
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    if (IsConsole(STD_OUTPUT_HANDLE) || IsConsole(STD_ERROR_HANDLE)) {
        ::SetConsoleOutputCP(CP_UTF8);
    }
}

std::vector<std::string> GetArguments(int argc, char** argv) {
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) {
        return {argv, argv + argc};
    }
    std::vector<std::string> arguments;
    for (int k = 0; k < count; ++k) {
        arguments.push_back(NarrowToUtf8(wide[k]));
    }
    ::LocalFree(wide);
    return arguments;
}

// isatty() is true for the NUL device too; only a real console has a console mode.
bool IsErrorTerminal() {
    return IsConsole(STD_ERROR_HANDLE);
}

} // namespace orvane::cli
