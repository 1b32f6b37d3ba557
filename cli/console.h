#pragma once

#include <string>
#include <vector>

// What orvane-convert takes from the console it runs in. Each platform has its own
// (console_posix.cpp, console_win32.cpp).
namespace orvane::cli {

// Sets standard output and standard error up to pass the program's bytes through as they are:
// no line-end translation, UTF-8 on a console.
void PrepareStandardStreams();

// The program's arguments in UTF-8, the program's name first.
std::vector<std::string> GetArguments(int argc, char** argv);

// True when standard error is shown on a terminal, where a progress bar can be drawn; false for
// a file, a pipe or a device.
bool IsErrorTerminal();

} // namespace orvane::cli
