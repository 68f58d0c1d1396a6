#pragma once
// TOutputText: a command's output and errors as a terminal would show them, kept to a bounded
// size: UTF-8 decoded, escape sequences taken out, carriage returns overwriting the line.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <deque>

class TOutputText {
public:
    enum TStream : char { Output = 0, Errors = 1 };

    /// One line of the screen and which stream wrote each of its characters.
    struct TLine {
        QString Text;
        TStream Uniform = Output; ///< the stream of every character while Marks is empty
        QByteArray Marks;         ///< the stream of each character, once both wrote to the line
        TStream StreamAt(qsizetype i) const { return Marks.isEmpty() ? Uniform : TStream(Marks[i]); }
    };

    /// Longer lines go on in the next one, as a terminal wraps them.
    static constexpr qsizetype kMaxLineLength = 8192;
    /// About 16 MB: the text at two bytes a character, the stream marks, and what a line costs
    /// beyond its characters.
    static constexpr qsizetype kDefaultBudget = 16 * 1024 * 1024;

    explicit TOutputText(qsizetype budget = kDefaultBudget);

    /// Bytes as read from one stream; a sequence cut between two reads is joined again.
    void Append(TStream stream, QByteArrayView bytes);
    /// Both streams have ended: a sequence left incomplete shows as a replacement character.
    void Finish();

    /// Lines are numbered from the first ever written; those below FirstLine() were dropped to
    /// stay within the budget. The last line is the one still being written.
    qint64 FirstLine() const { return FFirstLine; }
    qint64 EndLine() const { return FFirstLine + static_cast<qint64>(FLines.size()); }
    const TLine& Line(qint64 index) const { return FLines[static_cast<size_t>(index - FFirstLine)]; }
    bool Dropped() const { return FFirstLine > 0; }
    /// What the kept lines cost against the budget, in bytes.
    qsizetype Size() const { return FClosedSize + Cost(FLines.back()); }
    /// The kept lines joined by line feeds.
    QString PlainText() const;

private:
    // Escape sequences are taken out as they are read; a sequence may be cut between reads.
    enum class TEscape { None, Escape, EscapeIntermediate, ControlSequence, String, StringEscape };

    // Gives access to the decoder's count of bytes waiting for the rest of their sequence.
    class TDecoder : public QStringDecoder {
    public:
        TDecoder() : QStringDecoder(QStringDecoder::Utf8) {}
        bool Pending() const { return state.remainingChars != 0; }
    };

    struct TStreamState {
        TDecoder Decoder;
        TEscape Escape = TEscape::None;
        QString Parameters;
    };

    void Interpret(TStream stream, const QString& text);
    // Returns how many characters of text from `from` on it used.
    qsizetype Plain(TStream stream, const QString& text, qsizetype from);
    void Control(TStream stream, QChar c);
    bool InEscape(TStreamState& state, QChar c);
    void EndControlSequence(TStreamState& state, QChar final);
    void Put(TStream stream, QStringView chars);
    static void SetStream(TLine& line, qsizetype from, qsizetype count, TStream stream);
    void NewLine();
    void EraseLine(const QString& parameter);
    void KeepWithinBudget();
    void ReuseStorage(QString& dropped);
    static qsizetype Cost(const TLine& line);

    const qsizetype FBudget;
    TStreamState FStreams[2];
    std::deque<TLine> FLines;
    qint64 FFirstLine = 0;
    qsizetype FColumn = 0;
    qsizetype FClosedSize = 0; // the cost of every line but the last
};
