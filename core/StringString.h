#pragma once
// TStringString: a piece of literal command text.

#include "core/AbstractStringFactory.h"
#include "core/CommandJoin.h"
#include "core/MarkedText.h"

class TStringString final : public TStringizable {
public:
    /// data marks the bytes that came from parameters; none by default.
    explicit TStringString(std::string text, TDataMask data = {}) : FText(std::move(text)), FData(std::move(data)) {}
    std::string ToString() override { return FText; }
    void JoinTo(TCommandJoin& command) override { command.AppendLiteral(FText, FData); }

private:
    const std::string FText;
    const TDataMask FData;
};
