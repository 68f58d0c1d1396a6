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

void TValueMemory::Keep()
{
    try {
        TRememberedTemplate kept = CollectValues(FTemplatePath, FInputs, FKept ? &*FKept : nullptr, FHistoryLength);
        FStore->Save(kept);
        FKept = std::move(kept);
        OfferHistories(FInputs, *FKept, FHistoryLength);
    } catch (const Exception& e) {
        FWarn("values not kept: " + e.Message());
    }
}
