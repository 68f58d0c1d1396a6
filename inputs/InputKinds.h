#pragma once
// The input kinds by their letter in a definition's kind field.

#include <memory>
#include <string>

class QWidget;
class TFileChooser;
class TStringList;
class TStringizableInput;

/// What some kinds need beside their fields: the file chooser a path input's button opens (none
/// leaves the button without effect), and the home folder its "~" stands for (empty: none).
struct TInputContext {
    TFileChooser* Chooser = nullptr;
    std::string HomeFolder;
};

/// A new input of the kind that letter names, or null for a letter that names no kind.
std::unique_ptr<TStringizableInput> CreateInputOfKind(char letter, QWidget* owner, const TStringList& fields,
                                                      const TInputContext& context = {});

/// Whether field index of a definition of that kind is shown as a caption, where "&" marks the
/// mnemonic and "&&" shows one "&": field 1 of every kind, and a radio group's button texts.
bool IsCaptionField(char letter, int index);
