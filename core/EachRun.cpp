#include "core/EachRun.h"

#include "core/CommandJoin.h"
#include "core/HomeFolder.h"
#include "core/KindField.h"
#include "core/StringList.h"
#include "core/TemplateError.h"
#include "core/TokenLoop.h"

namespace {

// What an input adds to one run's line, kept for the back-references that repeat it.
struct TRunPiece {
    TRunValue::TSource Source;
    std::string Text;
    TDataMask Data;
};

// Joins a run's texts and values as they come from the scanner: nothing of the line is kept but
// the pieces the back-references need.
class TRunLine final : public TTemplateSink {
public:
    explicit TRunLine(const std::vector<TRunValue>& values) : FValues(values) {}

    void AddText(const std::string& text, const TDataMask& data) override { FJoin.AppendLiteral(text, data); }

    void AddDefinition(const TStringList& fields, const std::vector<TDataMask>& data, const TDefinitionPlace&) override
    {
        const TKindField kind = ReadKindField(fields[0]);
        if (kind.IsReference) {
            if (kind.Reference < 1 || static_cast<size_t>(kind.Reference) > FDefinitions.size())
                throw ETemplateError("no input " + fields[0]);
            FDefinitions.push_back(FDefinitions[static_cast<size_t>(kind.Reference) - 1]);
            Join(FPieces[FDefinitions.back()]);
            return;
        }
        if (FPieces.size() >= FValues.size())
            throw ETemplateError("the dialog has no input for this definition");
        FPieces.push_back(PieceOf(FValues[FPieces.size()], fields, data));
        FDefinitions.push_back(FPieces.size() - 1);
        Join(FPieces.back());
    }

    const std::string& Text() const { return FJoin.Text(); }

private:
    static TRunPiece PieceOf(const TRunValue& value, const TStringList& fields, const std::vector<TDataMask>& data)
    {
        if (value.Source == TRunValue::TSource::Nothing || value.Source == TRunValue::TSource::Typed)
            return {value.Source, value.Text, {}};
        const auto field = static_cast<size_t>(value.Field);
        if (value.FieldMayLack && value.Field >= fields.Count())
            return {value.Source, std::string(), {}};
        std::string text = fields[value.Field];
        if (value.Source == TRunValue::TSource::Given)
            return {value.Source, WithHomeFolder(text, value.Home), {}};
        return {value.Source, std::move(text), field < data.size() ? data[field] : TDataMask()};
    }

    void Join(const TRunPiece& piece)
    {
        switch (piece.Source) {
        case TRunValue::TSource::Nothing:
            break;
        case TRunValue::TSource::Typed:
        case TRunValue::TSource::Given:
            FJoin.AppendValue(piece.Text);
            break;
        case TRunValue::TSource::Picked:
            FJoin.AppendLiteral(piece.Text, piece.Data);
            break;
        }
    }

    const std::vector<TRunValue>& FValues;
    std::vector<TRunPiece> FPieces;
    // The piece of each definition so far: a back-reference counts definitions, itself included.
    std::vector<size_t> FDefinitions;
    TCommandJoin FJoin;
};

} // namespace

std::string EachRunCommand(const std::string& line, TLeadByteRule rule, const TMarkedLookup& lookup,
                           const std::vector<TRunValue>& values)
{
    // The dialog's loading has shown the stray bytes already; each run's scan keeps quiet.
    TScanner scanner(rule, [](char) {});
    scanner.SetScanInput(ExpandMarked(line, lookup));
    TRunLine run(values);
    ConsumeTokens(scanner, run);
    return run.Text();
}
