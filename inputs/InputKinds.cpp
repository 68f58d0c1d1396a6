#include "inputs/InputKinds.h"

#include "core/KindTable.h"
#include "inputs/CheckInput.h"
#include "inputs/ComboInput.h"
#include "inputs/EditInput.h"
#include "inputs/LabelSeparator.h"
#include "inputs/MenuInput.h"
#include "inputs/PathInput.h"
#include "inputs/RadioInput.h"

#include <array>
#include <cstddef>

namespace {

using TMaker = std::unique_ptr<TStringizableInput> (*)(QWidget* owner, const TStringList& fields,
                                                       const TInputContext& context);

template <typename TInput>
std::unique_ptr<TStringizableInput> Make(QWidget* owner, const TStringList& fields, const TInputContext&)
{
    return std::make_unique<TInput>(owner, fields);
}

std::unique_ptr<TStringizableInput> MakePath(QWidget* owner, const TStringList& fields, const TInputContext& context)
{
    return std::make_unique<TPathInput>(owner, fields, context.Chooser, context.HomeFolder);
}

struct TKindClass {
    char Letter;
    TMaker Make;
};

// The class of each kind, in the order of kInputKinds.
constexpr std::array<TKindClass, kInputKinds.size()> kKindClasses{{
    {'s', Make<TEditInput>},
    {'p', MakePath},
    {'c', Make<TComboInput>},
    {'m', Make<TMenuInput>},
    {'x', Make<TCheckInput>},
    {'r', Make<TRadioInput>},
    {'t', Make<TLabelSeparator>},
}};

// A kind left out leaves a row of the array empty, with no letter. The makers are not compared
// with null: under the sanitizers a function's address is no constant.
constexpr bool EveryKindHasItsClass()
{
    for (size_t i = 0; i < kInputKinds.size(); ++i) {
        if (kKindClasses[i].Letter != kInputKinds[i].Letter)
            return false;
    }
    return true;
}
static_assert(EveryKindHasItsClass(), "each kind of core/KindTable needs its class here, in the table's order");

} // namespace

std::unique_ptr<TStringizableInput> CreateInputOfKind(char letter, QWidget* owner, const TStringList& fields,
                                                      const TInputContext& context)
{
    const TInputKind* kind = FindInputKind(letter);
    if (!kind)
        return nullptr;
    std::unique_ptr<TStringizableInput> input =
        kKindClasses[static_cast<size_t>(kind - kInputKinds.data())].Make(owner, fields, context);
    input->SetKind(*kind);
    return input;
}
