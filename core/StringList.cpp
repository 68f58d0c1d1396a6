/*
 * Holds a vector of strings with bounds-checked reads and deletes. Strings and Delete go through
 * CheckIndex, which throws EStringListError naming the bad index. FirstLine cuts a text to its
 * first line by the same rules.
 */
#include "core/StringList.h"

#include "core/Exceptions.h"

const std::string& TStringList::Strings(int index) const
{
    CheckIndex(index);
    return FItems[static_cast<size_t>(index)];
}

void TStringList::AddStrings(const TStringList& other)
{
    FItems.insert(FItems.end(), other.FItems.begin(), other.FItems.end());
}

void TStringList::Delete(int index)
{
    CheckIndex(index);
    FItems.erase(FItems.begin() + index);
}

void TStringList::CheckIndex(int index) const
{
    if (index < 0 || index >= Count())
        throw EStringListError("List index out of bounds (" + std::to_string(index) + ")");
}

std::string FirstLine(std::string text)
{
    if (size_t nul = text.find('\0'); nul != std::string::npos)
        text.resize(nul);
    // Text left empty by the NUL cut gets the same message CheckIndex gives for index 0 of an
    // empty list.
    if (text.empty())
        throw EStringListError("List index out of bounds (0)");
    if (size_t end = text.find_first_of("\r\n"); end != std::string::npos)
        text.resize(end);
    return text;
}
