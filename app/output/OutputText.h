#pragma once
// TOutputText: a command's output and errors as a terminal would show them, kept to a bounded
// size: UTF-8 decoded, escape sequences taken out, carriage returns overwriting the line. Each
// stream writes lines of its own, so the two never garble each other.

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <deque>
#include <vector>

class TOutputText {
public:
    enum TStream : char { Output = 0, Errors = 1 };

    /// One line of the screen and the stream that wrote it.
    struct TLine {
        QString Text;
        TStream Stream = Output;
    };

    /// Longer lines go on in the next one, as a terminal wraps them.
    static constexpr qsizetype kMaxLineLength = 8192;
    /// About 16 MB: the text at two bytes a character and what a line costs beyond its
    /// characters, here and in the view.
    static constexpr qsizetype kDefaultBudget = qsizetype{16} * 1024 * 1024;

    explicit TOutputText(qsizetype budget = kDefaultBudget);

    /// Bytes as read from one stream; a sequence cut between two reads is joined again.
    void Append(TStream stream, QByteArrayView bytes);
    /// Both streams have ended: a sequence left incomplete shows as a replacement character, and
    /// no line changes any more.
    void Finish();

    /// Lines are numbered from the first ever written; those below FirstLine() were dropped to
    /// stay within the budget.
    qint64 FirstLine() const { return FFirstLine; }
    qint64 EndLine() const { return FFirstLine + static_cast<qint64>(FLines.size()); }
    const TLine& Line(qint64 index) const { return FLines[static_cast<size_t>(index - FFirstLine)]; }
    bool Dropped() const { return FFirstLine > 0; }
    /// The kept lines that a later Append may still change: the one each stream is writing. No
    /// other line ever changes once written.
    std::vector<qint64> OpenLines() const;
    /// What the kept lines cost against the budget, in bytes.
    qsizetype Size() const { return FSize; }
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
        qint64 Line = -1; ///< the line the stream writes; none (below FirstLine) until it writes again
        qsizetype Column = 0;
    };

    void Interpret(TStream stream, const QString& text);
    // Returns how many characters of text from `from` on it used.
    qsizetype Plain(TStream stream, const QString& text, qsizetype from);
    void Control(TStream stream, QChar c);
    bool InEscape(TStream stream, QChar c);
    void EndControlSequence(TStream stream, QChar final);
    void Put(TStream stream, QStringView chars);
    TLine* WrittenLine(TStream stream);
    TLine& LineToWrite(TStream stream);
    void CloseLine(TStream stream);
    void EraseLine(TStream stream, const QString& parameter);
    void KeepWithinBudget();
    void ReuseStorage(QString& dropped);
    static qsizetype Cost(const TLine& line);

    const qsizetype FBudget;
    TStreamState FStreams[2];
    std::deque<TLine> FLines;
    qint64 FFirstLine = 0;
    qsizetype FSize = 0; // the cost of every kept line
};
