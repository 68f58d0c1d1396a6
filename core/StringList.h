#pragma once
// TStringList: an ordered list of byte strings; reading outside it throws EStringListError naming the index.

#include <string>
#include <vector>

class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> items) : FItems(items) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }

    void Add(std::string text) { FItems.push_back(std::move(text)); }
    void AddStrings(const TStringList& other);
    void Delete(int index);
    void Clear() { FItems.clear(); }

private:
    void CheckIndex(int index) const;

    std::vector<std::string> FItems;
};

/// The first line of text, as a list of its lines would hold it: a NUL byte ends the text, and
/// the line ends before the first CR or LF. Taken over in place, since a line may be many
/// megabytes long. Text without a line (empty, or starting with NUL) throws EStringListError,
/// as reading line 0 of an empty list would.
std::string FirstLine(std::string text);
