/*
 * Strips a leading three-byte UTF-8 byte-order mark and refuses text that starts with either
 * UTF-16 mark.
 */
#include "core/ByteOrderMark.h"

#include "core/TemplateError.h"

std::string WithoutByteOrderMark(std::string text, const std::string& fileName)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        return text.erase(0, 3);
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF"))
        throw ETemplateError(fileName + " is UTF-16; save it as UTF-8");
    return text;
}
