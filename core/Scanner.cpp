/*
 * Breaks the input into text runs, definition fields and line breaks by walking FInput from FPos
 * with a three-state machine. In text state, "<" opens a definition. In definition state, bytes
 * gather in FFieldText and FFieldData until "|" gives TOKEN_FIELD or ">" gives TOKEN_LAST_FIELD. A
 * double quote switches to quoted state, which keeps "|" and ">" inside the field until the
 * closing quote. FData runs parallel to FInput, and a byte marked as data is never read as syntax.
 * SetScanInput resets the machine, and each NextToken call resumes where the last one stopped.
 */
#include "core/Scanner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

TScanner::TScanner(TLeadByteRule rule, TEcho echo) : FRule(rule), FEcho(std::move(echo)) {}

void TScanner::SetScanInput(std::string text)
{
    const size_t size = text.size();
    // Plain text has no data bytes, no replaced spans and no separate source, so the mask is all
    // false and as long as the text.
    SetScanInput(TMarkedText{std::move(text), TDataMask(size, false), {}, {}});
}

void TScanner::SetScanInput(TMarkedText input)
{
    // The input ends at its first NUL byte, as a C string would.
    if (size_t nul = input.Text.find('\0'); nul != std::string::npos)
        input.Text.resize(nul);
    // The mask is cut or padded with template bytes to the text's length, because IsSyntax,
    // StartsWith and AppendToField index FData with the same positions as FInput.
    input.Data.resize(input.Text.size(), false);
    FInput = std::move(input.Text);
    FData = std::move(input.Data);
    FReplaced = std::move(input.Replaced);
    FSource = std::move(input.Source);
    // Every piece of scan state is reset, so a field left half built by an earlier input never
    // leaks into the new one.
    FPos = 0;
    FState = STATE_TEXT;
    FFieldText.clear();
    FFieldData.clear();
}

int TScanner::NextToken()
{
    try {
        // A failed allocation while a buffer grows ends the process with exit status 2 instead of
        // letting the exception escape.
        return Scan();
    } catch (const std::bad_alloc&) {
        std::fprintf(stderr, "%s\n", "fatal error - scanner input buffer overflow");
        std::exit(2);
    }
}

int TScanner::Scan()
{
    int token = TOKEN_END;
    // A handler that only moves FPos returns false, so the loop keeps consuming bytes until one of
    // them produces a token or the input runs out.
    while (!AtEnd()) {
        switch (FState) {
        case STATE_TEXT:
            if (ScanText(token))
                return token;
            break;
        case STATE_DEFINITION:
            if (ScanDefinition(token))
                return token;
            break;
        case STATE_QUOTED:
            ScanQuoted();
            break;
        }
    }
    // A field left unfinished at the end of the input is dropped.
    return TOKEN_END;
}

bool TScanner::ScanText(int& token)
{
    if (IsSyntax('<')) {
        // "<<>" stands for a literal "<" and "<>>" for a literal ">", and all three bytes must be
        // template. For example, "a<<>b" scans as the runs "a", "<" and "b".
        if (StartsWith("<<>") || StartsWith("<>>")) {
            SetToken(std::string(1, FInput[FPos + 1] == '<' ? '<' : '>'));
            FPos += 3;
            token = TOKEN_TEXT;
            return true;
        }
        ++FPos;
        FFieldText.clear();
        FFieldData.clear();
        FState = STATE_DEFINITION;
        return false;
    }
    if (IsSyntax('\n')) {
        ++FPos;
        SetToken("\n");
        token = TOKEN_NEWLINE;
        return true;
    }
    // A stray template ">" outside a definition is echoed rather than returned as a token.
    if (IsSyntax('>')) {
        ++FPos;
        Echo('>');
        return false;
    }
    // The run takes every data byte, and the template's bytes up to its next "<", ">" or line break.
    size_t end = FInput.find_first_of("<>\n", FPos + 1);
    // The search starts past FPos because the byte there is already part of the run. Delimiters
    // that are data bytes are skipped, so a data "<" stays inside the text run.
    while (end != std::string::npos && FData[end])
        end = FInput.find_first_of("<>\n", end + 1);
    if (end == std::string::npos)
        end = FInput.size();
    FTokenValue.assign(FInput, FPos, end - FPos);
    FTokenData.assign(FData.begin() + static_cast<std::ptrdiff_t>(FPos),
                      FData.begin() + static_cast<std::ptrdiff_t>(end));
    FPos = end;
    token = TOKEN_TEXT;
    return true;
}

bool TScanner::ScanDefinition(int& token)
{
    // Pairs are tested before the data check so that a two-byte character keeps its trail byte,
    // even when that byte looks like "|" or ">".
    if (AtCharacterPair()) {
        AppendToField(2);
        return false;
    }
    if (FData[FPos]) {
        AppendToField(1);
        return false;
    }
    switch (FInput[FPos]) {
    case '"':
        AppendToField(1);
        FState = STATE_QUOTED;
        return false;
    case '>':
        ++FPos;
        // The field buffers are not cleared here; the next "<" clears them before the next
        // definition starts.
        FTokenValue = FFieldText;
        FTokenData = FFieldData;
        FState = STATE_TEXT;
        token = TOKEN_LAST_FIELD;
        return true;
    case '|':
        ++FPos;
        FTokenValue = FFieldText;
        FTokenData = FFieldData;
        // The state stays in definition, so the following bytes start the next field of the same
        // definition.
        FFieldText.clear();
        FFieldData.clear();
        token = TOKEN_FIELD;
        return true;
    // A template line break inside a definition is echoed and left out of the field, and the
    // definition stays open.
    case '\n':
        ++FPos;
        Echo('\n');
        return false;
    default:
        AppendToField(1);
        return false;
    }
}

void TScanner::ScanQuoted()
{
    if (AtCharacterPair()) {
        AppendToField(2);
    } else if (IsSyntax('\n')) {
        ++FPos;
        Echo('\n');
    } else {
        // The closing quote is appended to the field like the opening one, and scanning returns to
        // definition state.
        if (IsSyntax('"'))
            FState = STATE_DEFINITION;
        AppendToField(1);
    }
}

bool TScanner::StartsWith(const char* bytes) const
{
    const size_t length = std::strlen(bytes);
    if (FInput.compare(FPos, length, bytes) != 0)
        return false;
    // Escape bytes that came from data do not count, so data can never form "<<>".
    for (size_t i = FPos; i < FPos + length; ++i) {
        if (FData[i])
            return false;
    }
    return true;
}

// A pair lies wholly in the template or wholly in data: a data lead byte must not swallow the
// template's "|" or ">" after it, nor a template lead byte make the data after it any less data.
bool TScanner::AtCharacterPair() const
{
    // A pair needs a byte of 0x80 or above under the double-byte rule, a following byte with the
    // same data mark, and a trail byte that is not a template line break. The template "\n" is
    // therefore still echoed.
    return FRule == TLeadByteRule::DoubleByteCharset && static_cast<unsigned char>(FInput[FPos]) >= 0x80
           && FPos + 1 < FInput.size() && FData[FPos] == FData[FPos + 1]
           && (FData[FPos + 1] || FInput[FPos + 1] != '\n');
}

void TScanner::AppendToField(size_t count)
{
    FFieldText.append(FInput, FPos, count);
    FFieldData.insert(FFieldData.end(), FData.begin() + static_cast<std::ptrdiff_t>(FPos),
                      FData.begin() + static_cast<std::ptrdiff_t>(FPos + count));
    FPos += count;
}

void TScanner::SetToken(std::string value)
{
    // Tokens built by the scanner itself, "\n", "<" and ">", are marked as template bytes
    // throughout.
    FTokenData.assign(value.size(), false);
    FTokenValue = std::move(value);
}

void TScanner::Echo(char byte)
{
    // Without an echo callback, the byte goes to standard output.
    if (FEcho)
        FEcho(byte);
    else
        std::fputc(static_cast<unsigned char>(byte), stdout);
}
