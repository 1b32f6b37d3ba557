#pragma once

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace orvane::test {

// orvane-convert as a real process of its own: its exit, its streams, signals sent to it.
class CProgram {
public:
    // Set up in the child before the program starts (umask, limits, namespaces).
    using Setup = std::function<void()>;

    // Starts the program with args; its standard output and error go to the files named.
    CProgram(const std::vector<std::string>& args, const std::string& outPath,
             const std::string& errPath, const Setup& setup = {}) {
        std::vector<std::string> all = {ORVANE_CONVERT};
        all.insert(all.end(), args.begin(), args.end());
        Start(all, outPath, errPath, setup);
    }
    // Starts any command (for a shell around the program).
    static CProgram Command(const std::vector<std::string>& command, const std::string& outPath,
                            const std::string& errPath) {
        CProgram program;
        program.Start(command, outPath, errPath, {});
        return program;
    }
    CProgram(CProgram&& other) noexcept : m_pid(other.m_pid) { other.m_pid = -1; }
    CProgram(const CProgram&) = delete;
    CProgram& operator=(const CProgram&) = delete;
    ~CProgram() {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }

    pid_t Pid() const { return m_pid; }
    void Signal(int signal) const { ::kill(m_pid, signal); }

    // Waits for the end; a program that has not ended after the timeout is killed and reported
    // as hanging (-1).
    int Wait(std::chrono::seconds timeout = std::chrono::seconds(30)) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        int status = 0;
        while (::waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(m_pid, SIGKILL);
                ::waitpid(m_pid, &status, 0);
                m_pid = -1;
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        m_pid = -1;
        return status;
    }

private:
    CProgram() = default;

    void Start(const std::vector<std::string>& command, const std::string& outPath,
               const std::string& errPath, const Setup& setup) {
        std::vector<char*> argv;
        for (const auto& arg : command) {
            argv.push_back(const_cast<char*>(arg.c_str()));
        }
        argv.push_back(nullptr);
        std::fflush(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(out, STDOUT_FILENO);
            ::dup2(err, STDERR_FILENO);
            if (setup) {
                setup();
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
    }

    pid_t m_pid = -1;
};

// The exit status of a program that ended normally, else -1.
inline int ExitCode(int status) {
    return status >= 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace orvane::test
