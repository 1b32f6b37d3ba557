#include "cli/console.h"

#include <unistd.h>

// On POSIX systems the streams carry bytes as they are and arguments arrive as they were given.
namespace orvane::cli {

void PrepareStandardStreams() {}

std::vector<std::string> GetArguments(int argc, char** argv) {
    return {argv, argv + argc};
}

bool IsErrorTerminal() {
    return ::isatty(STDERR_FILENO) == 1;
}

} // namespace orvane::cli
