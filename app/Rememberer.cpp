#include "app/Rememberer.h"

#include "core/Exceptions.h"
#include "core/Translation.h"

TRememberer::TRememberer(std::unique_ptr<TRememberedStore> store, std::string templatePath, size_t historyLength,
                         std::function<void(const std::string&)> warn)
    : FStore(std::move(store)), FTemplatePath(std::move(templatePath)), FHistoryLength(historyLength),
      FWarn(std::move(warn))
{
}

void TRememberer::Recall(const std::vector<TRememberable*>& inputs)
{
    FInputs = OpenInputs(inputs);
    try {
        FRemembered = FStore->Load(FTemplatePath);
    } catch (const Exception& e) {
        FWarn(WithArguments(TranslatedText("TRememberer", "kept values ignored: %1"), {e.Message()}));
        return;
    }
    if (FRemembered)
        RecallValues(FInputs, *FRemembered, FHistoryLength);
}

// The lists grow from what is remembered at this moment, not at the opening: another dialog of the
// same template may have remembered its values since.
void TRememberer::Remember()
{
    try {
        FStore->Update(FTemplatePath, [this](const std::optional<TRememberedTemplate>& current) {
            FRemembered = CollectValues(FTemplatePath, FInputs, current ? &*current : nullptr, FHistoryLength);
            return *FRemembered;
        });
        OfferHistories(FInputs, *FRemembered, FHistoryLength);
    } catch (const Exception& e) {
        FWarn(WithArguments(TranslatedText("TRememberer", "values not kept: %1"), {e.Message()}));
    }
}
