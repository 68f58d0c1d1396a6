#include "platform/ExecLimits.h"

#include <climits>
#include <unistd.h>

namespace {

// Linux counts each string against 32 pages (MAX_ARG_STRLEN); it is not published anywhere.
constexpr size_t kMaxStringSize = 32 * 4096;
// Whatever the stack limit, Linux gives arguments and environment at most three quarters of the
// default 8 MiB stack, while sysconf reports a quarter of the limit, which may be far more.
constexpr size_t kKernelCeiling = 6 * 1024 * 1024;
// A script's interpreter line adds the interpreter, its argument and the script's path to the
// strings after the check here, so that much is kept free.
constexpr size_t kInterpreterReserve = 256 + PATH_MAX;

} // namespace

TExecLimits SystemExecLimits()
{
    const long reported = ::sysconf(_SC_ARG_MAX);
    size_t total = reported > 0 ? static_cast<size_t>(reported) : kMaxStringSize;
    if (total > kKernelCeiling)
        total = kKernelCeiling;
    return {total - kInterpreterReserve, kMaxStringSize};
}

size_t CommandLineSize(const std::string& path, const std::vector<std::string>& arguments)
{
    size_t size = path.size() + 1 + 2 * sizeof(char*); // the path is copied too; both lists end in a null pointer
    for (const std::string& argument : arguments)
        size += argument.size() + 1 + sizeof(char*);
    return size;
}

std::optional<std::string> OversizedCommandLine(const std::string& path, const std::vector<std::string>& arguments,
                                                const TExecLimits& limits)
{
    for (const std::string& argument : arguments) {
        if (argument.size() + 1 > limits.String)
            return "an argument takes " + std::to_string(argument.size() + 1)
                   + " bytes, more than the system allows for one (" + std::to_string(limits.String) + ")";
    }
    const size_t size = CommandLineSize(path, arguments);
    if (size > limits.Total)
        return "the command line takes " + std::to_string(size) + " bytes, more than the system allows ("
               + std::to_string(limits.Total) + ")";
    return std::nullopt;
}
