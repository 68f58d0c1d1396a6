#include "core/TokenLoop.h"

#include "core/DefinitionHints.h"
#include "core/Scanner.h"
#include "core/StringList.h"
#include "core/TemplateError.h"

#include <algorithm>

namespace {

// Between the end of the token before a definition and its "<" the scanner passes over nothing
// but stray ">" bytes, which it echoes.
size_t DefinitionStart(const std::string& input, size_t previousEnd)
{
    const size_t start = input.find('<', previousEnd);
    return start == std::string::npos ? previousEnd : start;
}

// Where the bytes of one definition lie in the scanned input: its "<", the start of each field
// and its end (after the ">", or the end of the input).
struct TDefinitionSpan {
    size_t Start = 0;
    std::vector<size_t> FieldStarts;
    size_t End = 0;
};

TDefinitionPlace PlaceOf(int number, const TScanner& scanner, const TDefinitionSpan& span, const TStringList& fields)
{
    TDefinitionPlace place;
    place.Number = number;
    // The definition as written, before any %NAME% was expanded.
    const std::string& source = scanner.Source();
    const size_t start = scanner.SourcePosition(span.Start);
    const size_t end = std::max(scanner.SourceEnd(span.End), start);
    // A character is at most four bytes: the cut lies within the first 256, and a definition of
    // megabytes is not copied whole.
    place.Text = CutForMessage(source.substr(start, std::min<size_t>(end - start, 256)));
    place.Column = ColumnOf(source, start);
    place.Kind = fields.Count() > 0 ? CutForMessage(fields[0]) : std::string();
    place.Caption = fields.Count() > 1 ? CutForMessage(fields[1]) : std::string();
    place.FieldCount = fields.Count();
    return place;
}

// The place with the fault's column: a field and bytes into it, or bytes from the "<".
TDefinitionPlace WithFault(TDefinitionPlace place, const TScanner& scanner, const TDefinitionSpan& span,
                           const TDefinitionHint& hint)
{
    const bool inField = hint.Field >= 0 && static_cast<size_t>(hint.Field) < span.FieldStarts.size();
    const size_t from = inField ? span.FieldStarts[static_cast<size_t>(hint.Field)] : span.Start;
    const size_t fault = std::min(from + hint.Offset, span.End > span.Start ? span.End - 1 : span.Start);
    place.FaultColumn = ColumnOf(scanner.Source(), scanner.SourcePosition(fault));
    return place;
}

void AddDefinition(TTemplateSink& sink, const TStringList& fields, const std::vector<TDataMask>& data,
                   const TDefinitionPlace& place, const TScanner& scanner, const TDefinitionSpan& span)
{
    std::string cause;
    try {
        sink.AddDefinition(fields, data, place);
        return;
    } catch (const ETemplateError& e) {
        if (e.Place())
            throw;
        cause = e.Cause();
    } catch (const Exception& e) {
        cause = e.Message();
    }
    const TDefinitionHint hint = ExplainDefinitionError(cause, fields, place.Number - 1, place.Text);
    throw ETemplateError(cause, WithFault(place, scanner, span, hint), hint.Text);
}

[[noreturn]] void Unclosed(int number, const TScanner& scanner, TDefinitionSpan span, const TStringList& fields)
{
    span.End = scanner.Input().size();
    const TDefinitionPlace place = PlaceOf(number, scanner, span, fields);
    const TDefinitionHint hint = ExplainUnclosedDefinition(scanner.Input().substr(span.Start), place.Column);
    throw ETemplateError("not exists: >", WithFault(place, scanner, span, hint), hint.Text);
}

} // namespace

void ConsumeTokens(TScanner& scanner, TTemplateSink& sink)
{
    TStringList fields;
    std::vector<TDataMask> data;
    int definitions = 0;
    size_t previousEnd = scanner.Position();
    for (int token = scanner.NextToken(); token != TOKEN_END; token = scanner.NextToken()) {
        if (token == TOKEN_TEXT || token == TOKEN_NEWLINE) {
            if (token == TOKEN_TEXT)
                sink.AddText(scanner.TokenValue(), scanner.TokenData());
            previousEnd = scanner.Position();
            continue;
        }
        TDefinitionSpan span;
        span.Start = DefinitionStart(scanner.Input(), previousEnd);
        span.FieldStarts.push_back(span.Start + 1);
        ++definitions;
        if (token == TOKEN_FIELD) {
            // Every token up to the closing field belongs to this definition.
            do {
                fields.Add(scanner.TokenValue());
                data.push_back(scanner.TokenData());
                span.FieldStarts.push_back(scanner.Position());
                token = scanner.NextToken();
            } while (token != TOKEN_LAST_FIELD && token != TOKEN_END);
            if (token == TOKEN_END)
                Unclosed(definitions, scanner, span, fields);
        }
        if (token == TOKEN_LAST_FIELD) {
            fields.Add(scanner.TokenValue());
            data.push_back(scanner.TokenData());
            span.End = scanner.Position();
            AddDefinition(sink, fields, data, PlaceOf(definitions, scanner, span, fields), scanner, span);
            fields.Clear();
            data.clear();
            previousEnd = scanner.Position();
        }
    }
}
