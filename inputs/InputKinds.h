#pragma once
// The input kinds by their letter in a definition's kind field.

#include "core/ExpandEnvironment.h"

#include <memory>

class QWidget;
class TStringList;
class TStringizableInput;

/// A new input of the kind that letter names, or null for a letter that names no kind. variables
/// gives a path field the home folder that stands for its "~" (none when empty).
std::unique_ptr<TStringizableInput> CreateInputOfKind(char letter, QWidget* owner, const TStringList& fields,
                                                      const TVariableLookup& variables = {});
