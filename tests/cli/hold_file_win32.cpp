// hold-file FILE PROGRAM [ARGUMENT...]: runs PROGRAM while FILE is held open for exclusive use
// by this process, and exits with PROGRAM's exit status. PROGRAM is looked for beside
// hold-file first. Lets a test show that a file held by another program is refused.
#include <cstdio>
#include <string>
#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

namespace {

// Quotes an argument for a Windows command line (enough for the paths and options of tests).
std::wstring Quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    for (const wchar_t c : argument) {
        if (c == L'"') {
            quoted += L'\\';
        }
        quoted += c;
    }
    return quoted + L"\"";
}

} // namespace

int main() {
    int count = 0;
    wchar_t** argv = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (argv == nullptr || count < 3) {
        std::fputs("usage: hold-file FILE PROGRAM [ARGUMENT...]\n", stderr);
        return 2;
    }
    const HANDLE held = ::CreateFileW(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (held == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "hold-file: cannot open the file (error %lu)\n", ::GetLastError());
        return 2;
    }
    std::wstring commandLine;
    for (int k = 2; k < count; ++k) {
        commandLine += (k > 2 ? L" " : L"") + Quoted(argv[k]);
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                          &startup, &process)) {
        std::fprintf(stderr, "hold-file: cannot start the program (error %lu)\n", ::GetLastError());
        return 2;
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 2;
    ::GetExitCodeProcess(process.hProcess, &status);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(held);
    ::LocalFree(argv);
    return static_cast<int>(status);
}
