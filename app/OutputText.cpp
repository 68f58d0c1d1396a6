#include "app/OutputText.h"

#include <algorithm>

namespace {

constexpr char16_t kEscape = 0x1b;
constexpr char16_t kBell = 0x07;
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

TOutputText::TOutputText(qsizetype budget) : FBudget(budget)
{
    FLines.emplace_back();
}

void TOutputText::Append(TStream stream, QByteArrayView bytes)
{
    Interpret(stream, FStreams[stream].Decoder.decode(bytes));
    KeepWithinBudget();
}

void TOutputText::Finish()
{
    for (TStream stream : {Output, Errors}) {
        TStreamState& state = FStreams[stream];
        if (state.Decoder.Pending())
            Interpret(stream, QString(QChar(kReplacement)));
        state.Decoder.resetState();
        state.Escape = TEscape::None;
    }
    KeepWithinBudget();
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
            if (InEscape(state, text[i]))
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
    switch (c.unicode()) {
    case u'\n':
        NewLine();
        break;
    case u'\r':
        FColumn = 0;
        break;
    case u'\b':
        FColumn = std::max<qsizetype>(0, FColumn - 1);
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
// title, a hyperlink); ESC, intermediates, final: anything else. All are taken out; of the
// control sequences only "erase in line" acts, as progress lines use it after "\r". False when
// c broke the sequence off and is to be read as text again.
bool TOutputText::InEscape(TStreamState& state, QChar c)
{
    const char16_t u = c.unicode();
    switch (state.Escape) {
    case TEscape::Escape:
        if (u == u'[') {
            state.Escape = TEscape::ControlSequence;
            state.Parameters.clear();
        } else if (u == u']' || u == u'P' || u == u'X' || u == u'^' || u == u'_') {
            state.Escape = TEscape::String;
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
            EndControlSequence(state, c);
        }
        break;
    case TEscape::String:
        if (u == kBell)
            state.Escape = TEscape::None;
        else if (u == kEscape)
            state.Escape = TEscape::StringEscape;
        break;
    case TEscape::StringEscape:
        state.Escape = u == u'\\' ? TEscape::None : TEscape::String;
        break;
    case TEscape::None:
        break;
    }
    return true;
}

void TOutputText::EndControlSequence(TStreamState& state, QChar final)
{
    state.Escape = TEscape::None;
    if (final == u'K')
        EraseLine(state.Parameters);
}

void TOutputText::EraseLine(const QString& parameter)
{
    TLine& line = FLines.back();
    if (parameter.isEmpty() || parameter == u"0") {
        line.Text.truncate(FColumn);
        line.Marks.truncate(FColumn);
    } else if (parameter == u"1") {
        const qsizetype upTo = std::min(FColumn + 1, line.Text.size());
        line.Text.replace(0, upTo, QString(upTo, u' '));
    } else if (parameter == u"2") {
        line.Text.clear();
        line.Marks.clear();
    }
}

// Writes at the column, over what a carriage return left there; past the line's end the gap is
// filled with blanks. At the longest line length it goes on in a new line.
void TOutputText::Put(TStream stream, QStringView chars)
{
    while (!chars.isEmpty()) {
        if (FColumn >= kMaxLineLength)
            NewLine();
        TLine& line = FLines.back();
        if (FColumn > line.Text.size()) {
            const qsizetype end = line.Text.size();
            line.Text.append(QString(FColumn - end, u' '));
            SetStream(line, end, FColumn - end, stream);
        }
        const qsizetype count = std::min(chars.size(), kMaxLineLength - FColumn);
        const qsizetype over = std::min(count, line.Text.size() - FColumn);
        if (over > 0)
            line.Text.replace(FColumn, over, chars.data(), over);
        if (count > over)
            line.Text.append(chars.data() + over, count - over);
        SetStream(line, FColumn, count, stream);
        FColumn += count;
        chars = chars.sliced(count);
    }
}

// Most lines come from one stream alone: they keep no mark per character, which would cost an
// allocation a line for output such as yes writes.
void TOutputText::SetStream(TLine& line, qsizetype from, qsizetype count, TStream stream)
{
    if (line.Marks.isEmpty()) {
        if (stream == line.Uniform)
            return;
        if (from == 0 && count == line.Text.size()) {
            line.Uniform = stream;
            return;
        }
        line.Marks = QByteArray(from, line.Uniform);
    }
    if (line.Marks.size() < line.Text.size())
        line.Marks.append(line.Text.size() - line.Marks.size(), line.Uniform);
    std::fill(line.Marks.begin() + from, line.Marks.begin() + from + count, stream);
}

// Lines are dropped as soon as a new one is begun, not only at the end of a read: the line just
// dropped then lends its storage to the new one. The closed lines only grow within a read, so
// whatever goes here would go at its end as well.
void TOutputText::NewLine()
{
    FClosedSize += Cost(FLines.back());
    FLines.emplace_back();
    FColumn = 0;
    KeepWithinBudget();
}

void TOutputText::KeepWithinBudget()
{
    while (FLines.size() > 1 && Size() > FBudget) {
        FClosedSize -= Cost(FLines.front());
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
    return line.Text.size() * 2 + line.Marks.size() + kLineOverhead;
}
