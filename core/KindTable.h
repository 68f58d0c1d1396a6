#pragma once
// The table of input kinds: for each kind letter of a definition, the fields it needs and which
// of them are captions and which become the command's value. Every place that asks about a kind
// reads it; inputs/InputKinds gives each kind its class, in the same order.

#include <array>
#include <string>

/// What follows the kind field of a definition.
enum class TFieldLayout {
    CaptionOnly, ///< a caption line or separator: the caption, nothing for the command
    TypedText,   ///< a caption, then the text the field starts with (a combo box: its list)
    CheckValues, ///< a caption, then the values when checked and when not
    Entries,     ///< a caption, then pairs of an entry's text and its value
};

struct TInputKind {
    char Letter;
    /// The least number of fields after the kind field (TStringizableInput::MinArgCount).
    int MinFields;
    TFieldLayout Layout;
    /// The entries' texts are captions, where "&" marks an Alt+letter (radio buttons), not
    /// items of a list (a menu).
    bool EntriesAreCaptions;
    /// What an error message calls it, what it cannot do without, and how it is written.
    const char* Name;
    const char* Needs;
    const char* Form;
};

inline constexpr std::array<TInputKind, 7> kInputKinds{{
    {'s', 1, TFieldLayout::TypedText, false, "a text field", "a caption", "<Is|caption|initial text>"},
    {'p', 1, TFieldLayout::TypedText, false, "a path field", "a caption", "<Ip|caption|initial path>"},
    {'c', 1, TFieldLayout::TypedText, false, "a combo box", "a caption", "<Ic|caption|first item|second item|...>"},
    {'m', 1, TFieldLayout::Entries, false, "a menu", "a caption and an entry with its value",
     "<Im|caption|entry|value|entry|value|...>"},
    {'x', 1, TFieldLayout::CheckValues, false, "a check box", "a caption and a value",
     "<Ix|caption|checked value|unchecked value>"},
    {'r', 2, TFieldLayout::Entries, true, "a radio group", "a caption and a button with its value",
     "<Ir|caption|button|value|button|value|...>"},
    {'t', 1, TFieldLayout::CaptionOnly, false, "a caption line", "a caption (\"-\" for a separator)", "<It|caption>"},
}};

/// The kind that letter names, or none.
const TInputKind* FindInputKind(char letter);

/// Every kind letter, in the table's order: "spcmxrt".
std::string InputKindLetters();
/// The same letters for a sentence: "s p c m x r t".
std::string InputKindLetterList();

/// Whether field index of a definition of kind is shown as a caption, where "&" marks the
/// mnemonic and "&&" shows one "&": field 1 of every kind, and the entries' texts of a kind
/// whose entries are captions.
bool IsCaptionField(const TInputKind& kind, int index);

/// Whether field index of a definition of kind becomes the command's value, as typed or as
/// picked: the text fields' texts, a check box's two values, the entries' values.
bool IsValueField(const TInputKind& kind, int index);
