/*
 * Looks a program up on PATH, starts it in a forked child and gathers its output, error text and
 * exit status. Run resolves the path and builds the argument array first, then forks; the parent
 * closes its copies of the write ends, drains both pipes and only then waits for the child. An
 * unknown program, a failed pipe or a failed fork comes back as a result with exit code 127, not
 * as an exception.
 */
#include "apps/desktop/notifications/ForkExecRunner.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tevik {

namespace {

constexpr int kCannotStart = 127;

// The full path of an executable program: a name with a slash as given, else the first match
// on PATH.
std::optional<std::string> FindProgram(const std::string& program) {
    if (program.empty()) return std::nullopt;
    if (program.find('/') != std::string::npos)
        return ::access(program.c_str(), X_OK) == 0 ? std::optional(program) : std::nullopt;
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    // The bound is inclusive so that an empty last entry still counts, since an empty entry means
    // the current folder. With "/bin:" the first pass tries /bin and moves start to 5, the size;
    // the second tries "." and moves it to 6, which ends the loop.
    while (start <= folders.size()) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        start = end + 1;
    }
    return std::nullopt;
}

// Reads both pipes until the child closes them, so neither can fill up and stall the child.
void Drain(int outputFd, int errorFd, ProcessResult& result) {
    std::array<pollfd, 2> fds{{{outputFd, POLLIN, 0}, {errorFd, POLLIN, 0}}};
    std::array<std::string*, 2> sinks{&result.output, &result.errors};
    int open = 2;
    std::array<char, 4096> buffer{};
    while (open > 0) {
        if (::poll(fds.data(), fds.size(), -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (std::size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) continue;
            const ssize_t got = ::read(fds[i].fd, buffer.data(), buffer.size());
            if (got > 0) {
                sinks[i]->append(buffer.data(), static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                // poll skips entries with a negative descriptor, so a pipe that has ended cannot
                // wake the loop again. The descriptor itself stays open until Run closes it.
                fds[i].fd = -1;
                --open;
            }
        }
    }
}

// Retries when a signal interrupts the wait. A child killed by signal 9 gives 128 + 9 = 137.
int WaitFor(pid_t child) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return kCannotStart;
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return kCannotStart;
}

// In the child: stdin from /dev/null, stdout and stderr into the pipes, then the program.
[[noreturn]] void BecomeProgram(const std::string& path, char* const* argv, int outputFd,
                                int errorFd) {
    const int nothing = ::open("/dev/null", O_RDONLY);
    if (nothing >= 0) ::dup2(nothing, STDIN_FILENO);
    ::dup2(outputFd, STDOUT_FILENO);
    ::dup2(errorFd, STDERR_FILENO);
    ::execv(path.c_str(), argv);
    ::_exit(kCannotStart);
}

} // namespace

bool ForkExecRunner::CanRun(const std::string& program) const {
    return FindProgram(program).has_value();
}

ProcessResult ForkExecRunner::Run(const std::vector<std::string>& argv) {
    ProcessResult result;
    result.exitCode = kCannotStart;
    const auto path = argv.empty() ? std::nullopt : FindProgram(argv.front());
    if (!path) return result;
    std::vector<char*> arguments;
    for (const std::string& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    int output[2];
    int errors[2];
    // Close-on-exec keeps the original pipe ends out of the started program. dup2 clears that flag
    // on its copies, so the child's standard output and error survive execv.
    if (::pipe2(output, O_CLOEXEC) != 0) return result;
    if (::pipe2(errors, O_CLOEXEC) != 0) {
        ::close(output[0]);
        ::close(output[1]);
        return result;
    }
    // After the fork both processes hold the write ends. The parent has to close its own before
    // draining, or read would never report the end of the pipes and Drain would not return.
    const pid_t child = ::fork();
    if (child == 0) BecomeProgram(*path, arguments.data(), output[1], errors[1]);
    ::close(output[1]);
    ::close(errors[1]);
    // Draining comes before waiting because a child blocked on a full pipe never exits. When fork
    // fails, the exit code stays 127.
    if (child > 0) {
        Drain(output[0], errors[0], result);
        result.exitCode = WaitFor(child);
    }
    ::close(output[0]);
    ::close(errors[0]);
    return result;
}

} // namespace tevik
