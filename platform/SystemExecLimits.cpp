#include "platform/SystemExecLimits.h"

#include <climits>
#include <unistd.h>

namespace {

// Linux counts each string against 32 pages (MAX_ARG_STRLEN); it is not published anywhere.
constexpr size_t kMaxStringSize = size_t{32} * 4096;
// Whatever the stack limit, Linux gives arguments and environment at most three quarters of the
// default 8 MiB stack, while sysconf reports a quarter of the limit, which may be far more.
constexpr size_t kKernelCeiling = size_t{6} * 1024 * 1024;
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
