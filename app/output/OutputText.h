#pragma once
// TOutputText: a command's output and errors as a terminal window shows them, kept to a bounded
// size. Standard output is a terminal's screen (TTerminalScreen), whose rows are the last lines
// and whose lines scroll off into the history above; standard error, a pipe, writes lines of its
// own (UTF-8 decoded, carriage returns overwriting the line, escape sequences taken out), so the
// two never garble each other.

#include "app/output/CellStyle.h"
#include "app/output/TerminalScreen.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <deque>
#include <memory>
#include <optional>
#include <vector>

class TOutputText : private TScreenLines {
public:
    enum TStream : char { Output = 0, Errors = 1 };

    /// One line of the screen and the stream that wrote it.
    struct TLine {
        QString Text;
        TStream Stream = Output;
        std::vector<TStyleSpan> Spans; ///< stretches in colours or attributes; none: plain text
    };

    /// Longer lines go on in the next one, as a terminal wraps them.
    static constexpr qsizetype kMaxLineLength = 8192;
    /// About 16 MB: the text at two bytes a character and what a line costs beyond its
    /// characters, here and in the view.
    static constexpr qsizetype kDefaultBudget = qsizetype{16} * 1024 * 1024;

    /// The terminal's size until SetTerminalSize says otherwise.
    static constexpr int kDefaultColumns = 80;
    static constexpr int kDefaultRows = 24;
    /// An escape string on standard error (a title, a hyperlink's address) ends after this many
    /// characters at most, as on the terminal.
    static constexpr qsizetype kMaxControlString = TTerminalScreen::kMaxControlString;

    explicit TOutputText(qsizetype budget = kDefaultBudget);
    ~TOutputText() override;
    TOutputText(const TOutputText&) = delete;
    TOutputText& operator=(const TOutputText&) = delete;

    /// Bytes as read from one stream; a sequence cut between two reads is joined again.
    void Append(TStream stream, QByteArrayView bytes);
    /// Both streams have ended: a sequence left incomplete shows as a replacement character, and
    /// no line changes any more.
    void Finish();
    /// The terminal's size in characters, which the window's size gives.
    void SetTerminalSize(int columns, int rows);
    int TerminalColumns() const { return FTerminal->Columns(); }
    int TerminalRows() const { return FTerminal->Rows(); }
    /// The percentage that the line being rewritten in place on the terminal shows, if any.
    std::optional<double> Progress() const { return FTerminal->Progress(); }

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

    // The terminal's rows become lines through these.
    qint64 AddLine() override;
    void WriteLine(qint64 index, QStringView text, std::vector<TStyleSpan> spans) override;
    bool Kept(qint64 index) const override { return index >= FFirstLine && index < EndLine(); }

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
        qsizetype StringLength = 0;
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
    std::unique_ptr<TTerminalScreen> FTerminal;
};
