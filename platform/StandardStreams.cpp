/*
 * Opens /dev/null on any of descriptors 0 to 2 that is closed, and ignores SIGPIPE, so that
 * writing to a closed reader fails with an error instead of ending the process.
 */
#include "platform/StandardStreams.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

void PrepareStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) >= 0)
            continue;
        // The lowest free number is the one missing: the streams below it are open by now.
        const int null = ::open("/dev/null", O_RDWR);
        if (null >= 0 && null != fd) {
            ::dup2(null, fd);
            ::close(null);
        }
    }
    std::signal(SIGPIPE, SIG_IGN);
}

std::optional<std::string> WriteToStandardOutput(const std::string& text)
{
    // Flushing stdio first keeps what it buffered ahead of this text.
    if (std::fflush(stdout) != 0)
        return std::strerror(errno);
    for (size_t done = 0; done < text.size();) {
        // A write may take fewer bytes than asked; the loop goes on from done.
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::strerror(errno);
        done += static_cast<size_t>(n);
    }
    return std::nullopt;
}
