#include "app/ExceptionText.h"

#include "core/Exceptions.h"

#include <new>

std::string DescribeException(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const Exception*>(&error))
        return own->Message();
    // Short enough to be built without allocating, which just failed.
    if (dynamic_cast<const std::bad_alloc*>(&error))
        return "Out of memory";
    return error.what();
}
