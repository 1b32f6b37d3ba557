#pragma once

#include "cli/converter_cli.h"

#include <sstream>
#include <string>
#include <vector>

namespace orvane::test {

// Runs the command line as "orvane-convert ARGS...", with fresh streams for what it prints.
inline int RunCli(std::vector<std::string> args, const cli::CliEnvironment& environment,
                  std::ostringstream& out, std::ostringstream& err) {
    args.insert(args.begin(), "orvane-convert");
    std::vector<const char*> argv;
    for (const auto& arg : args) {
        argv.push_back(arg.c_str());
    }
    out.str("");
    err.str("");
    return cli::RunConverterCli(static_cast<int>(argv.size()), argv.data(), out, err, environment);
}

} // namespace orvane::test
