#include "core/TokenLoop.h"

#include "core/Scanner.h"
#include "core/StringList.h"
#include "core/TemplateError.h"

void ConsumeTokens(TScanner& scanner, TTemplateSink& sink)
{
    TStringList fields;
    std::vector<TDataMask> data;
    for (int token = scanner.NextToken(); token != TOKEN_END; token = scanner.NextToken()) {
        if (token == TOKEN_TEXT) {
            sink.AddText(scanner.TokenValue(), scanner.TokenData());
            continue;
        }
        if (token == TOKEN_FIELD) {
            // Every token up to the closing field belongs to this definition.
            do {
                fields.Add(scanner.TokenValue());
                data.push_back(scanner.TokenData());
                token = scanner.NextToken();
            } while (token != TOKEN_LAST_FIELD && token != TOKEN_END);
            if (token == TOKEN_END)
                throw ETemplateError("not exists: >");
        }
        if (token == TOKEN_LAST_FIELD) {
            fields.Add(scanner.TokenValue());
            data.push_back(scanner.TokenData());
            sink.AddDefinition(fields, data);
            fields.Clear();
            data.clear();
        }
    }
}
