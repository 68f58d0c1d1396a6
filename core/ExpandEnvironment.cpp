/*
 * Scans a template for %NAME% references and asks the lookup for each name. It builds the expanded
 * text with one data mark per byte and a record of each replaced span and where it came from in
 * the source.
 */
#include "core/ExpandEnvironment.h"

namespace {

void AppendTemplateText(TMarkedText& result, const std::string& text, size_t from, size_t count)
{
    result.Text.append(text, from, count);
    // Template text is never data: Data is padded with false up to the new length of Text, keeping
    // one mark per byte.
    result.Data.resize(result.Text.size(), false);
}

void AppendValue(TMarkedText& result, const TVariableValue& value)
{
    result.Text += value.Text;
    if (!value.QuotesAreSyntax) {
        result.Data.resize(result.Text.size(), value.IsData);
        return;
    }
    // When the quotes are syntax, each byte is marked on its own, so the quotes stay unmarked and
    // every other byte follows IsData.
    for (char byte : value.Text)
        result.Data.push_back(value.IsData && byte != '"');
}

} // namespace

TMarkedText ExpandMarked(const std::string& text, const TMarkedLookup& lookup)
{
    TMarkedText result;
    result.Text.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        size_t open = text.find('%', pos);
        if (open == std::string::npos)
            break;
        AppendTemplateText(result, text, pos, open - pos);
        size_t close = text.find('%', open + 1);
        // An unclosed "%" ends the scan; pos goes back to it, so the last append copies it and the
        // rest of the text unchanged.
        if (close == std::string::npos) {
            pos = open;
            break;
        }
        std::optional<TVariableValue> value;
        // "%%" has an empty name and is never looked up: one "%" is copied and the second may open
        // the next reference.
        if (close > open + 1)
            value = lookup(text.substr(open + 1, close - open - 1));
        if (value) {
            result.Replaced.push_back({result.Text.size(), value->Text.size(), open, close + 1 - open});
            AppendValue(result, *value);
            pos = close + 1;
        } else {
            AppendTemplateText(result, "%", 0, 1);
            pos = open + 1;
        }
    }
    AppendTemplateText(result, text, pos, std::string::npos);
    if (!result.Replaced.empty())
        result.Source = text;
    return result;
}

std::string ExpandEnvironment(const std::string& text, const TVariableLookup& lookup)
{
    return ExpandMarked(text,
                        [&lookup](const std::string& name) -> std::optional<TVariableValue> {
                            if (std::optional<std::string> value = lookup(name))
                                return TVariableValue{std::move(*value), false};
                            return std::nullopt;
                        })
        .Text;
}
