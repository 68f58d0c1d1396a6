#include "app/output/OutputText.h"

#include <algorithm>

namespace {

constexpr char16_t kEscape = 0x1b;
constexpr char16_t kBell = 0x07;
constexpr char16_t kCancel = 0x18;
constexpr char16_t kSubstitute = 0x1a;
constexpr char16_t kReplacement = 0xfffd;
// A control sequence's parameters are a few digits; a longer run is not kept.
constexpr qsizetype kMaxParameters = 32;
// What a line costs beyond its characters, here and as a block of the view's document.
constexpr qsizetype kLineOverhead = 128;

bool IsPlain(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x20 && u != 0x7f && !(u >= 0x80 && u < 0xa0);
}

// C0 controls without a meaning here are shown as their pictures (␀, ␛ …) rather than dropped
// or drawn as boxes; C1 controls as the replacement character.
QChar Visible(QChar c)
{
    const char16_t u = c.unicode();
    if (u < 0x20)
        return QChar(char16_t(0x2400 + u));
    if (u == 0x7f)
        return QChar(char16_t(0x2421));
    return QChar(kReplacement);
}

} // namespace

TOutputText::TOutputText(qsizetype budget)
    : FBudget(budget),
      FTerminal(std::make_unique<TTerminalScreen>(static_cast<TScreenLines&>(*this), kDefaultColumns, kDefaultRows))
{
}

TOutputText::~TOutputText() = default;

void TOutputText::Append(TStream stream, QByteArrayView bytes)
{
    if (stream == Output)
        FTerminal->Write(bytes);
    else
        Interpret(stream, FStreams[stream].Decoder.decode(bytes));
    KeepWithinBudget();
}

void TOutputText::SetTerminalSize(int columns, int rows)
{
    FTerminal->Resize(columns, rows);
    KeepWithinBudget();
}

qint64 TOutputText::AddLine()
{
    FLines.push_back(TLine{QString(), Output, {}});
    FSize += Cost(FLines.back());
    KeepWithinBudget();
    return EndLine() - 1;
}

// The text is copied into the line's own storage, which a dropped line may have lent it: a flood
// of lines costs no allocation per line.
void TOutputText::WriteLine(qint64 index, QStringView text, std::vector<TStyleSpan> spans)
{
    if (!Kept(index))
        return;
    TLine& line = FLines[static_cast<size_t>(index - FFirstLine)];
    FSize -= Cost(line);
    line.Text.resize(text.size());
    std::copy(text.begin(), text.end(), line.Text.data());
    line.Spans = std::move(spans);
    FSize += Cost(line);
}

void TOutputText::Finish()
{
    FTerminal->Finish();
    for (TStream stream : {Errors}) {
        TStreamState& state = FStreams[stream];
        if (state.Decoder.Pending())
            Interpret(stream, QString(QChar(kReplacement)));
        state.Decoder.resetState();
        state.Escape = TEscape::None;
        state.Line = -1;
        state.Column = 0;
    }
    KeepWithinBudget();
}

std::vector<qint64> TOutputText::OpenLines() const
{
    std::vector<qint64> open = FTerminal->OpenLines();
    const TStreamState& errors = FStreams[Errors];
    if (errors.Line >= FFirstLine)
        open.push_back(errors.Line);
    return open;
}

QString TOutputText::PlainText() const
{
    QString text;
    for (const TLine& line : FLines) {
        if (&line != &FLines.front())
            text += u'\n';
        text += line.Text;
    }
    return text;
}

void TOutputText::Interpret(TStream stream, const QString& text)
{
    TStreamState& state = FStreams[stream];
    for (qsizetype i = 0; i < text.size();) {
        if (state.Escape != TEscape::None) {
            if (InEscape(stream, text[i]))
                ++i;
        } else if (IsPlain(text[i])) {
            i += Plain(stream, text, i);
        } else if (text[i] == QChar(kEscape)) {
            state.Escape = TEscape::Escape;
            ++i;
        } else {
            Control(stream, text[i++]);
        }
    }
}

qsizetype TOutputText::Plain(TStream stream, const QString& text, qsizetype from)
{
    qsizetype end = from;
    while (end < text.size() && IsPlain(text[end]))
        ++end;
    Put(stream, QStringView(text).mid(from, end - from));
    return end - from;
}

void TOutputText::Control(TStream stream, QChar c)
{
    qsizetype& column = FStreams[stream].Column;
    switch (c.unicode()) {
    case u'\n':
        CloseLine(stream);
        break;
    case u'\r':
        column = 0;
        break;
    case u'\b':
        column = std::max<qsizetype>(0, column - 1);
        break;
    case kBell:
        break;
    case u'\t':
        Put(stream, u"\t");
        break;
    default: {
        const QChar shown = Visible(c);
        Put(stream, QStringView(&shown, 1));
    }
    }
}

// ESC [ … final: a control sequence; ESC ] / P / X / ^ / _ … BEL or ESC \: a string (a window
// title, a hyperlink), which CAN or SUB also end, and kMaxControlString characters at most; ESC,
// intermediates, final: anything else. All are taken out; of the control sequences only "erase
// in line" acts, as progress lines use it after "\r". False when c broke the sequence off and is
// to be read as text again.
bool TOutputText::InEscape(TStream stream, QChar c)
{
    TStreamState& state = FStreams[stream];
    const char16_t u = c.unicode();
    switch (state.Escape) {
    case TEscape::Escape:
        if (u == u'[') {
            state.Escape = TEscape::ControlSequence;
            state.Parameters.clear();
        } else if (u == u']' || u == u'P' || u == u'X' || u == u'^' || u == u'_') {
            state.Escape = TEscape::String;
            state.StringLength = 0;
        } else {
            state.Escape = u >= 0x20 && u <= 0x2f ? TEscape::EscapeIntermediate : TEscape::None;
        }
        break;
    case TEscape::EscapeIntermediate:
        if (!(u >= 0x20 && u <= 0x2f))
            state.Escape = TEscape::None;
        break;
    case TEscape::ControlSequence:
        if (u >= 0x30 && u <= 0x3f) {
            if (state.Parameters.size() < kMaxParameters)
                state.Parameters += c;
        } else if (u < 0x20 || u > 0x7e) {
            state.Escape = TEscape::None;
            return false;
        } else if (u >= 0x40) {
            EndControlSequence(stream, c);
        }
        break;
    case TEscape::String:
        if (u == kBell || u == kCancel || u == kSubstitute) {
            state.Escape = TEscape::None;
        } else if (u == kEscape) {
            state.Escape = TEscape::StringEscape;
        } else if (++state.StringLength > kMaxControlString) {
            state.Escape = TEscape::None;
            return false;
        }
        break;
    case TEscape::StringEscape:
        state.Escape = u == u'\\' ? TEscape::None : TEscape::String;
        break;
    case TEscape::None:
        break;
    }
    return true;
}

void TOutputText::EndControlSequence(TStream stream, QChar final)
{
    TStreamState& state = FStreams[stream];
    state.Escape = TEscape::None;
    if (final == u'K')
        EraseLine(stream, state.Parameters);
}

void TOutputText::EraseLine(TStream stream, const QString& parameter)
{
    TLine* line = WrittenLine(stream);
    if (!line)
        return;
    const qsizetype column = FStreams[stream].Column;
    const qsizetype before = line->Text.size();
    if (parameter.isEmpty() || parameter == u"0") {
        line->Text.truncate(column);
    } else if (parameter == u"1") {
        const qsizetype upTo = std::min(column + 1, line->Text.size());
        line->Text.replace(0, upTo, QString(upTo, u' '));
    } else if (parameter == u"2") {
        line->Text.clear();
    }
    FSize -= 2 * (before - line->Text.size());
}

// Writes at the stream's column, over what a carriage return left there; past the line's end the
// gap is filled with blanks. At the longest line length it goes on in a new line.
void TOutputText::Put(TStream stream, QStringView chars)
{
    qsizetype& column = FStreams[stream].Column;
    while (!chars.isEmpty()) {
        if (column >= kMaxLineLength)
            CloseLine(stream);
        TLine& line = LineToWrite(stream);
        const qsizetype before = line.Text.size();
        if (column > line.Text.size())
            line.Text.append(QString(column - line.Text.size(), u' '));
        const qsizetype count = std::min(chars.size(), kMaxLineLength - column);
        const qsizetype over = std::min(count, line.Text.size() - column);
        if (over > 0)
            line.Text.replace(column, over, chars.data(), over);
        if (count > over)
            line.Text.append(chars.data() + over, count - over);
        FSize += 2 * (line.Text.size() - before);
        column += count;
        chars = chars.sliced(count);
    }
}

// The line the stream is writing, unless it has ended it or the line was dropped.
TOutputText::TLine* TOutputText::WrittenLine(TStream stream)
{
    const qint64 index = FStreams[stream].Line;
    return index >= FFirstLine ? &FLines[static_cast<size_t>(index - FFirstLine)] : nullptr;
}

// A stream's next line begins with the first character it writes after ending the one before,
// below every line either stream has begun so far. A line dropped while being written goes on in
// a new one, from its start.
TOutputText::TLine& TOutputText::LineToWrite(TStream stream)
{
    if (TLine* line = WrittenLine(stream))
        return *line;
    TStreamState& state = FStreams[stream];
    if (state.Line >= 0)
        state.Column = 0;
    FLines.push_back(TLine{QString(), stream, {}});
    FSize += Cost(FLines.back());
    state.Line = EndLine() - 1;
    KeepWithinBudget();
    return FLines.back();
}

// A line feed ends the stream's line; one with no line begun is an empty line of its own.
void TOutputText::CloseLine(TStream stream)
{
    TStreamState& state = FStreams[stream];
    if (!WrittenLine(stream))
        LineToWrite(stream);
    state.Line = -1;
    state.Column = 0;
}

// Lines are dropped as soon as a new one is begun, not only at the end of a read: the line just
// dropped then lends its storage to the new one.
void TOutputText::KeepWithinBudget()
{
    while (FLines.size() > 1 && FSize > FBudget) {
        FSize -= Cost(FLines.front());
        ReuseStorage(FLines.front().Text);
        FLines.pop_front();
        ++FFirstLine;
    }
}

// A flood of short lines would otherwise cost an allocation and a free for every line. Only a
// small buffer is taken over: what it holds beyond its characters is no more than the overhead
// a line is charged, so the budget still bounds the memory.
void TOutputText::ReuseStorage(QString& dropped)
{
    QString& text = FLines.back().Text;
    if (text.capacity() == 0 && dropped.isDetached() && dropped.capacity() <= kLineOverhead / 2) {
        text.swap(dropped);
        text.truncate(0);
    }
}

qsizetype TOutputText::Cost(const TLine& line)
{
    return line.Text.size() * 2 + static_cast<qsizetype>(line.Spans.size() * sizeof(TStyleSpan)) + kLineOverhead;
}
