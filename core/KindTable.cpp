/*
 * Looks up input kinds in kInputKinds by letter, lists their letters, and tells which field
 * positions of a definition hold captions or values for a kind's layout.
 */
#include "core/KindTable.h"

#include <algorithm>

const TInputKind* FindInputKind(char letter)
{
    const auto* found = std::find_if(kInputKinds.begin(), kInputKinds.end(),
                                     [letter](const TInputKind& kind) { return kind.Letter == letter; });
    // Gives null for an unknown letter; if two entries share a letter, the first one wins.
    return found == kInputKinds.end() ? nullptr : found;
}

std::string InputKindLetters()
{
    std::string letters;
    for (const TInputKind& kind : kInputKinds)
        letters += kind.Letter;
    return letters;
}

std::string InputKindLetterList()
{
    std::string list;
    for (const TInputKind& kind : kInputKinds)
        list += list.empty() ? std::string(1, kind.Letter) : std::string(" ") + kind.Letter;
    return list;
}

// Entries alternate after the caption: their texts at even fields from 2, their values at odd
// fields from 3.
bool IsCaptionField(const TInputKind& kind, int index)
{
    if (index == 1)
        return true;
    // Field 1 is a caption for every kind; entry texts count as captions only when the kind says
    // so.
    return kind.Layout == TFieldLayout::Entries && kind.EntriesAreCaptions && index >= 2 && index % 2 == 0;
}

bool IsValueField(const TInputKind& kind, int index)
{
    switch (kind.Layout) {
    case TFieldLayout::CaptionOnly:
        return false;
    case TFieldLayout::TypedText:
        return index >= 2;
    case TFieldLayout::CheckValues:
        return index == 2 || index == 3;
    case TFieldLayout::Entries:
        return index >= 3 && index % 2 == 1;
    }
    return false;
}
