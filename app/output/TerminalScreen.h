#pragma once
// TTerminalScreen: what a program writes to a terminal, interpreted by libvterm's terminal state
// (escape sequences, cursor moves, erasing, colours, wide and combining characters) on a screen
// of its own whose rows are lines of the output: a row's line is rewritten while it is on the
// screen, and kept unchanged once it has scrolled off the top.

#include "app/output/CellStyle.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

struct VTerm;
struct VTermState;

/// Where the screen's rows go: the lines of the output, numbered from the first ever written.
class TScreenLines {
public:
    virtual ~TScreenLines() = default;
    /// A new empty line below every line so far; its number.
    virtual qint64 AddLine() = 0;
    /// Sets a line's text (copied) and styles; a line no longer kept is left alone.
    virtual void WriteLine(qint64 index, QStringView text, std::vector<TStyleSpan> spans) = 0;
    /// Whether the line is still kept (not dropped to stay within the budget).
    virtual bool Kept(qint64 index) const = 0;
};

class TTerminalScreen {
public:
    /// A control string (a window title, a hyperlink's address) longer than this many bytes is
    /// cut off there, so that one left unterminated does not hide all that follows.
    static constexpr qsizetype kMaxControlString = 8192;

    TTerminalScreen(TScreenLines& lines, int columns, int rows);
    ~TTerminalScreen();
    TTerminalScreen(const TTerminalScreen&) = delete;
    TTerminalScreen& operator=(const TTerminalScreen&) = delete;

    /// Bytes as the program wrote them; a sequence cut between two writes is joined again.
    void Write(QByteArrayView bytes);
    /// The terminal's new size; rows the cursor would leave scroll off the top first.
    void Resize(int columns, int rows);
    int Columns() const { return FColumns; }
    int Rows() const { return FRows; }
    /// The program has ended: every row's line is written and none changes any more.
    void Finish();

    /// The lines that a later Write may still change: the rows on the screen that have a line.
    std::vector<qint64> OpenLines() const;
    /// The percentage on the line most recently rewritten in place (after a carriage return or
    /// the cursor moving back up), while it still shows one.
    std::optional<double> Progress() const { return FProgress; }

private:
    struct TCell;
    struct TRow;
    struct TCallbacks;

    QByteArrayView HoldBackIncompleteCharacter(QByteArrayView bytes);
    void FilterControlStrings(QByteArrayView bytes);
    void Feed(QByteArrayView bytes);
    void Flush();

    // What libvterm's state reports, on the screen's rows.
    void PutGlyph(const std::uint32_t* chars, int width, int row, int column);
    void MoveCursor(int row, int column, int oldRow, int oldColumn);
    bool ScrollRect(int top, int bottom, int left, int right, int downward, int rightward);
    void MoveRect(int destTop, int destLeft, int srcTop, int srcLeft, int height, int width);
    void Erase(int top, int bottom, int left, int right);
    void SwitchScreen(bool alternate);
    int Resized(int rows, int columns);

    void MapRow(int row);
    void MapRows(int first, int row);
    bool Mapped(const TRow& row) const;
    void CloseRow(TRow& row);
    void Render(TRow& row);
    void FindProgress(const TRow& row);
    TRow& RowAt(int row);
    const TRow& RowAt(int row) const;
    void ScrollOffTop(int bottom);
    std::vector<TRow>& StraightScreen();

    TScreenLines& FLines;
    VTerm* FTerm;
    VTermState* FState;
    int FColumns;
    int FRows;
    // The rows shown, as a ring: row r is FScreen[(FTop + r) % FRows], so that a row scrolling off
    // the top comes back at the bottom without moving the others.
    std::vector<TRow> FScreen;
    size_t FTop = 0;
    std::vector<TRow> FPrimary; ///< the main screen's rows while the alternate one is shown
    QString FRendered;          ///< a row's text as last rendered; its storage is reused
    bool FAlternate = false;
    TCellStyle FPen;
    int FRewriteRow = -1;    ///< the row the cursor moved back to, until it moves down
    int FLastRewritten = -1; ///< the row last rewritten in place during this write
    std::optional<double> FProgress;
    // The filter that cuts off overlong control strings.
    enum class TScan { Text, Escape, String, StringEscape } FScan = TScan::Text;
    qsizetype FStringLength = 0;
    QByteArray FIncomplete; ///< the start of a UTF-8 sequence whose rest the next write brings
};
