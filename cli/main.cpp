/*
 * Entry point: takes the arguments from GetArguments, fills the environment with the executable
 * path and whether the error stream is a terminal, and runs RunConverterCli. A std::exception
 * escaping from any of this is printed with the program name and ends with status 1.
 */
#include "cli/console.h"
#include "cli/converter_cli.h"
#include "cli/texts.h"
#include "convert/module_path.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    try {
        orvane::cli::PrepareStandardStreams();
        const std::vector<std::string> arguments = orvane::cli::GetArguments(argc, argv);
        // The pointers refer into arguments, which outlives the call that uses them.
        std::vector<const char*> pointers;
        for (const auto& argument : arguments) {
            pointers.push_back(argument.c_str());
        }
        orvane::cli::CliEnvironment environment;
        environment.strExecutablePath = orvane::GetExecutablePath();
        environment.bErrorIsTerminal = orvane::cli::IsErrorTerminal();
        return orvane::cli::RunConverterCli(static_cast<int>(pointers.size()), pointers.data(),
                                            std::cout, std::cerr, environment);
    } catch (const std::exception& e) {
        std::cerr << orvane::cli::texts::kProgramName << ": " << e.what() << '\n';
        return orvane::cli::kExitFailed;
    }
}
