/*
 * Turns a caught exception into the text the user sees: an Exception's own message, a fixed text
 * for bad_alloc, and what() for anything else.
 */
#include "app/ExceptionText.h"

#include "core/Exceptions.h"
#include "core/TemplateError.h"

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

TErrorText DescribeError(const std::exception& error)
{
    // Only an ETemplateError carries a pointer; any other error gets an empty one.
    const auto* located = dynamic_cast<const ETemplateError*>(&error);
    return TErrorText(DescribeException(error), located ? located->Pointer() : std::string());
}
