#include "core/TokenLoop.h"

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

TDefinitionPlace PlaceOf(int number, const TScanner& scanner, size_t start, const TStringList& fields)
{
    TDefinitionPlace place;
    place.Number = number;
    // A character is at most four bytes: the cut lies within the first 256, and a definition of
    // megabytes is not copied whole.
    place.Text = CutForMessage(scanner.Input().substr(start, std::min<size_t>(scanner.Position() - start, 256)));
    place.Kind = fields.Count() > 0 ? CutForMessage(fields[0]) : std::string();
    place.Caption = fields.Count() > 1 ? CutForMessage(fields[1]) : std::string();
    place.FieldCount = fields.Count();
    return place;
}

void AddDefinition(TTemplateSink& sink, const TStringList& fields, const std::vector<TDataMask>& data,
                   const TDefinitionPlace& place)
{
    try {
        sink.AddDefinition(fields, data, place);
    } catch (const ETemplateError& e) {
        if (e.Place())
            throw;
        throw ETemplateError(e.Cause(), place);
    } catch (const Exception& e) {
        throw ETemplateError(e.Message(), place);
    }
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
        const size_t start = DefinitionStart(scanner.Input(), previousEnd);
        ++definitions;
        if (token == TOKEN_FIELD) {
            // Every token up to the closing field belongs to this definition.
            do {
                fields.Add(scanner.TokenValue());
                data.push_back(scanner.TokenData());
                token = scanner.NextToken();
            } while (token != TOKEN_LAST_FIELD && token != TOKEN_END);
            if (token == TOKEN_END)
                throw ETemplateError("not exists: >", PlaceOf(definitions, scanner, start, fields));
        }
        if (token == TOKEN_LAST_FIELD) {
            fields.Add(scanner.TokenValue());
            data.push_back(scanner.TokenData());
            AddDefinition(sink, fields, data, PlaceOf(definitions, scanner, start, fields));
            fields.Clear();
            data.clear();
            previousEnd = scanner.Position();
        }
    }
}
