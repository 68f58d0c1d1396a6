#include "app/ValueMemory.h"

#include "core/Exceptions.h"

TValueMemory::TValueMemory(std::unique_ptr<TValueStore> store, std::string templatePath, size_t historyLength,
                           std::function<void(const std::string&)> warn)
    : FStore(std::move(store)), FTemplatePath(std::move(templatePath)), FHistoryLength(historyLength),
      FWarn(std::move(warn))
{
}

void TValueMemory::Recall(const std::vector<TRememberable*>& inputs)
{
    FInputs = OpenInputs(inputs);
    try {
        FKept = FStore->Load(FTemplatePath);
    } catch (const Exception& e) {
        FWarn("kept values ignored: " + e.Message());
        return;
    }
    if (FKept)
        RecallValues(FInputs, *FKept, FHistoryLength);
}

// The lists grow from what is kept at this moment, not at the opening: another dialog of the
// same template may have kept its values since.
void TValueMemory::Keep()
{
    try {
        FStore->Update(FTemplatePath, [this](const std::optional<TRememberedTemplate>& current) {
            FKept = CollectValues(FTemplatePath, FInputs, current ? &*current : nullptr, FHistoryLength);
            return *FKept;
        });
        OfferHistories(FInputs, *FKept, FHistoryLength);
    } catch (const Exception& e) {
        FWarn("values not kept: " + e.Message());
    }
}
