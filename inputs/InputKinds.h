#pragma once
// The class of each input kind of core/KindTable, and the input made from a definition's fields.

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

/// A new input of the kind that letter names, which knows its kind (SetKind), or null for a
/// letter that names no kind.
std::unique_ptr<TStringizableInput> CreateInputOfKind(char letter, QWidget* owner, const TStringList& fields,
                                                      const TInputContext& context = {});
