#include "app/output/TerminalScreen.h"

#include <QRegularExpression>

#include <vterm.h>

#include <algorithm>
#include <cstring>
#include <utility>

// libvterm 0.2 gave the resize callback the state's fields (the cursor's new place) where 0.1
// gave a change of the cursor's place; nothing else this file uses differs between them.
#if VTERM_VERSION_MAJOR > 0 || VTERM_VERSION_MINOR >= 2
#define CMDFORM_VTERM_RESIZE_FIELDS 1
#endif

namespace {

constexpr char kEscape = 0x1b;
constexpr char kBell = 0x07;
constexpr char kCancel = 0x18;
constexpr char kSubstitute = 0x1a;

std::uint32_t PackColour(const VTermColor& colour, bool foreground)
{
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour))
        return TCellStyle::kDefaultColour;
    if (VTERM_COLOR_IS_INDEXED(&colour))
        return TCellStyle::kIndexed | colour.indexed.idx;
    return TCellStyle::kRgb | (std::uint32_t(colour.rgb.red) << 16) | (std::uint32_t(colour.rgb.green) << 8)
           | colour.rgb.blue;
}

void SetFlag(std::uint8_t& flags, std::uint8_t flag, bool on)
{
    flags = on ? (flags | flag) : (flags & ~flag);
}

} // namespace

struct TTerminalScreen::TCell {
    std::uint32_t Chars[VTERM_MAX_CHARS_PER_CELL] = {}; ///< none: a blank
    std::uint8_t Width = 1;                             ///< 0: the right half of a wide character
    TCellStyle Style;
};

struct TTerminalScreen::TRow {
    std::vector<TCell> Cells; ///< up to the last column written; blanks beyond
    qint64 Line = -1;         ///< the output line that shows the row; none yet
    bool Dirty = false;       ///< changed since its line was last written
};

// libvterm's state calls these with the screen as its user data.
struct TTerminalScreen::TCallbacks {
    static TTerminalScreen& Of(void* user) { return *static_cast<TTerminalScreen*>(user); }

    static int PutGlyph(VTermGlyphInfo* info, VTermPos pos, void* user)
    {
        Of(user).PutGlyph(info->chars, info->width, pos.row, pos.col);
        return 1;
    }
    static int MoveCursor(VTermPos pos, VTermPos oldpos, int, void* user)
    {
        Of(user).MoveCursor(pos.row, pos.col, oldpos.row, oldpos.col);
        return 1;
    }
    static int ScrollRect(VTermRect rect, int downward, int rightward, void* user)
    {
        return Of(user).ScrollRect(rect.start_row, rect.end_row, rect.start_col, rect.end_col, downward, rightward) ? 1
                                                                                                                    : 0;
    }
    static int MoveRect(VTermRect dest, VTermRect src, void* user)
    {
        Of(user).MoveRect(dest.start_row, dest.start_col, src.start_row, src.start_col, src.end_row - src.start_row,
                          src.end_col - src.start_col);
        return 1;
    }
    static int Erase(VTermRect rect, int, void* user)
    {
        Of(user).Erase(rect.start_row, rect.end_row, rect.start_col, rect.end_col);
        return 1;
    }
    static int InitPen(void* user)
    {
        Of(user).FPen = TCellStyle();
        return 1;
    }
    static int SetPenAttr(VTermAttr attr, VTermValue* value, void* user)
    {
        TCellStyle& pen = Of(user).FPen;
        switch (attr) {
        case VTERM_ATTR_BOLD:
            SetFlag(pen.Flags, TCellStyle::Bold, value->boolean);
            break;
        case VTERM_ATTR_UNDERLINE:
            SetFlag(pen.Flags, TCellStyle::Underline, value->number != 0);
            break;
        case VTERM_ATTR_ITALIC:
            SetFlag(pen.Flags, TCellStyle::Italic, value->boolean);
            break;
        case VTERM_ATTR_REVERSE:
            SetFlag(pen.Flags, TCellStyle::Reverse, value->boolean);
            break;
        case VTERM_ATTR_STRIKE:
            SetFlag(pen.Flags, TCellStyle::Strike, value->boolean);
            break;
        case VTERM_ATTR_FOREGROUND:
            pen.Foreground = PackColour(value->color, true);
            break;
        case VTERM_ATTR_BACKGROUND:
            pen.Background = PackColour(value->color, false);
            break;
        default:
            break;
        }
        return 1;
    }
    static int SetTermProp(VTermProp prop, VTermValue* value, void* user)
    {
        // Titles, the cursor's look and the mouse are a terminal window's own business: ignored.
        if (prop == VTERM_PROP_ALTSCREEN)
            Of(user).SwitchScreen(value->boolean);
        return 1;
    }
#ifdef CMDFORM_VTERM_RESIZE_FIELDS
    static int Resize(int rows, int columns, VTermStateFields* fields, void* user)
    {
        fields->pos.row -= Of(user).Resized(rows, columns);
        return 1;
    }
#else
    static int Resize(int rows, int columns, VTermPos* delta, void* user)
    {
        delta->row -= Of(user).Resized(rows, columns);
        return 1;
    }
#endif

    static const VTermStateCallbacks* Table()
    {
        static const VTermStateCallbacks table = [] {
            VTermStateCallbacks callbacks;
            std::memset(&callbacks, 0, sizeof callbacks);
            callbacks.putglyph = PutGlyph;
            callbacks.movecursor = MoveCursor;
            callbacks.scrollrect = ScrollRect;
            callbacks.moverect = MoveRect;
            callbacks.erase = Erase;
            callbacks.initpen = InitPen;
            callbacks.setpenattr = SetPenAttr;
            callbacks.settermprop = SetTermProp;
            callbacks.resize = Resize;
            return callbacks;
        }();
        return &table;
    }
};

TTerminalScreen::TTerminalScreen(TScreenLines& lines, int columns, int rows)
    : FLines(lines), FTerm(vterm_new(std::max(rows, 1), std::max(columns, 1))), FState(vterm_obtain_state(FTerm)),
      FColumns(std::max(columns, 1)), FRows(std::max(rows, 1)), FScreen(static_cast<size_t>(FRows))
{
    vterm_set_utf8(FTerm, 1);
    vterm_state_set_callbacks(FState, TCallbacks::Table(), this);
    vterm_state_reset(FState, 1);
}

TTerminalScreen::~TTerminalScreen()
{
    vterm_free(FTerm);
}

void TTerminalScreen::Write(QByteArrayView bytes)
{
    if (!FIncomplete.isEmpty()) {
        QByteArray joined = std::exchange(FIncomplete, QByteArray());
        joined.append(bytes);
        FilterControlStrings(HoldBackIncompleteCharacter(joined));
    } else {
        FilterControlStrings(HoldBackIncompleteCharacter(bytes));
    }
    Flush();
}

// libvterm decodes each write on its own: a character cut between two reads would become two
// replacement characters. Its first bytes wait for the rest.
QByteArrayView TTerminalScreen::HoldBackIncompleteCharacter(QByteArrayView bytes)
{
    for (qsizetype back = 1; back <= 3 && back <= bytes.size(); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
        if ((byte & 0xc0) == 0x80)
            continue; // a continuation byte: the lead is further back
        const qsizetype length = byte >= 0xf0 ? 4 : byte >= 0xe0 ? 3 : byte >= 0xc0 ? 2 : 1;
        if (length > back && byte < 0xf8) {
            FIncomplete = bytes.last(back).toByteArray();
            return bytes.first(bytes.size() - back);
        }
        break;
    }
    return bytes;
}

// A control string runs to BEL, ESC \, CAN or SUB; one that has run on for kMaxControlString
// bytes is cancelled there (CAN), and what follows is text again.
void TTerminalScreen::FilterControlStrings(QByteArrayView bytes)
{
    qsizetype from = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        switch (FScan) {
        case TScan::Text: {
            const void* escape = std::memchr(bytes.data() + i, kEscape, static_cast<size_t>(bytes.size() - i));
            if (!escape) {
                i = bytes.size() - 1;
                break;
            }
            i = static_cast<const char*>(escape) - bytes.data();
            FScan = TScan::Escape;
            break;
        }
        case TScan::Escape:
            if (c == ']' || c == 'P' || c == 'X' || c == '^' || c == '_') {
                FScan = TScan::String;
                FStringLength = 0;
            } else if (c != kEscape) {
                FScan = TScan::Text;
            }
            break;
        case TScan::String:
            if (c == kBell || c == kCancel || c == kSubstitute) {
                FScan = TScan::Text;
            } else if (c == kEscape) {
                FScan = TScan::StringEscape;
            } else if (++FStringLength > kMaxControlString) {
                Feed(bytes.sliced(from, i - from));
                Feed(QByteArrayView("\x18", 1));
                from = i;
                FScan = TScan::Text;
                --i; // the byte is text: read it again
            }
            break;
        case TScan::StringEscape:
            FScan = c == '\\' ? TScan::Text : TScan::Escape;
            if (FScan == TScan::Escape)
                --i; // ESC ended the string and begins a sequence of its own
            break;
        }
    }
    Feed(bytes.sliced(from));
}

void TTerminalScreen::Feed(QByteArrayView bytes)
{
    if (!bytes.isEmpty())
        vterm_input_write(FTerm, bytes.data(), static_cast<size_t>(bytes.size()));
}

// The rows changed by a write are written to their lines once, at its end.
void TTerminalScreen::Flush()
{
    for (TRow& row : FScreen) {
        if (row.Dirty)
            Render(row);
    }
    if (FLastRewritten >= 0 && FLastRewritten < FRows)
        FindProgress(RowAt(FLastRewritten));
    FLastRewritten = -1;
}

void TTerminalScreen::Resize(int columns, int rows)
{
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    if (columns == FColumns && rows == FRows)
        return;
    vterm_set_size(FTerm, rows, columns);
    FColumns = columns;
    Flush();
}

void TTerminalScreen::Finish()
{
    // A character left incomplete at the end shows as a replacement character.
    FilterControlStrings(std::exchange(FIncomplete, QByteArray()));
    Flush();
    // The primary screen's rows hold the lines above the alternate screen's.
    for (std::vector<TRow>* screen : {&FPrimary, &StraightScreen()}) {
        for (TRow& row : *screen) {
            CloseRow(row);
            // A row of a wide terminal holds its whole width; once written, its line is all
            // that is needed (a batch keeps many ended runs).
            row.Cells = std::vector<TCell>();
        }
    }
    FRendered = QString();
}

std::vector<qint64> TTerminalScreen::OpenLines() const
{
    std::vector<qint64> open;
    for (const TRow& row : FPrimary) {
        if (Mapped(row))
            open.push_back(row.Line);
    }
    for (int row = 0; row < FRows; ++row) {
        if (Mapped(RowAt(row)))
            open.push_back(RowAt(row).Line);
    }
    return open;
}

TTerminalScreen::TRow& TTerminalScreen::RowAt(int row)
{
    const size_t index = FTop + static_cast<size_t>(std::clamp(row, 0, FRows - 1));
    return FScreen[index < FScreen.size() ? index : index - FScreen.size()];
}

const TTerminalScreen::TRow& TTerminalScreen::RowAt(int row) const
{
    return const_cast<TTerminalScreen*>(this)->RowAt(row);
}

// The rows top first, for what changes the screen's shape.
std::vector<TTerminalScreen::TRow>& TTerminalScreen::StraightScreen()
{
    std::rotate(FScreen.begin(), FScreen.begin() + static_cast<qsizetype>(FTop), FScreen.end());
    FTop = 0;
    return FScreen;
}

bool TTerminalScreen::Mapped(const TRow& row) const
{
    return row.Line >= 0 && FLines.Kept(row.Line);
}

void TTerminalScreen::PutGlyph(const std::uint32_t* chars, int width, int row, int column)
{
    if (row < 0 || row >= FRows || column < 0)
        return;
    TRow* target = &RowAt(row);
    if (!Mapped(*target))
        MapRow(row);
    std::vector<TCell>& cells = target->Cells;
    if (width <= 1 && static_cast<size_t>(column) == cells.size()) {
        // Text going on at the row's end, as most is written: a cell added, nothing overwritten.
        if (cells.capacity() < static_cast<size_t>(FColumns))
            cells.reserve(static_cast<size_t>(std::max(FColumns, column + 2)));
        TCell& cell = cells.emplace_back();
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && chars[i] != 0; ++i)
            cell.Chars[i] = chars[i];
        cell.Style = FPen;
        target->Dirty = true;
        if (row == FRewriteRow)
            FLastRewritten = row;
        return;
    }
    const size_t end = static_cast<size_t>(column + std::max(width, 1));
    if (cells.size() < end) {
        // A row is written left to right: its cells are allocated once, for the whole width.
        if (cells.capacity() < static_cast<size_t>(FColumns))
            cells.reserve(static_cast<size_t>(std::max(FColumns, column + 2)));
        cells.resize(end);
    }
    // A character written over half of a wide one leaves a blank in the other half.
    if (cells[column].Width == 0 && column > 0)
        cells[column - 1] = TCell();
    if (end < cells.size() && cells[end].Width == 0)
        cells[end] = TCell();
    TCell& cell = cells[static_cast<size_t>(column)];
    int i = 0;
    for (; i < VTERM_MAX_CHARS_PER_CELL && chars[i] != 0; ++i)
        cell.Chars[i] = chars[i];
    for (; i < VTERM_MAX_CHARS_PER_CELL && cell.Chars[i] != 0; ++i)
        cell.Chars[i] = 0;
    cell.Style = FPen;
    cell.Width = 1;
    if (width > 1) {
        cell.Width = 2;
        const int next = column + 1;
        cells[static_cast<size_t>(next)] = TCell{{}, 0, FPen};
    }
    target->Dirty = true;
    if (row == FRewriteRow)
        FLastRewritten = row;
}

// A carriage return, a backspace or a move up means the row the cursor lands on is being
// rewritten in place, until the cursor moves down. A row the cursor leaves downward gets a line
// even when nothing was written on it: an empty line is part of the output.
void TTerminalScreen::MoveCursor(int row, int column, int oldRow, int oldColumn)
{
    if (row > oldRow) {
        MapRow(oldRow);
        FRewriteRow = -1;
    } else if (row < oldRow || column < oldColumn) {
        FRewriteRow = row;
    }
}

// Only a scroll of whole rows is done here; libvterm does any other through MoveRect and Erase.
bool TTerminalScreen::ScrollRect(int top, int bottom, int left, int right, int downward, int rightward)
{
    if (rightward != 0 || left != 0 || right < FColumns || top < 0 || bottom > FRows || top >= bottom)
        return false;
    const int count = std::min(std::abs(downward), bottom - top);
    if (downward > 0 && top == 0 && !FAlternate) {
        // The top rows scroll off the screen: their lines keep what they show now.
        VTermPos cursor;
        vterm_state_get_cursorpos(FState, &cursor);
        if (cursor.row == bottom - 1)
            MapRow(cursor.row);
        for (int i = 0; i < count; ++i)
            ScrollOffTop(bottom);
        FRewriteRow = FRewriteRow >= count ? FRewriteRow - count : -1;
        return true;
    }
    // Within a region the rows keep their lines and the text moves through them, as on a screen.
    if (downward > 0) {
        for (int row = top; row < bottom; ++row) {
            std::vector<TCell>& cells = RowAt(row).Cells;
            if (row + count < bottom)
                cells.swap(RowAt(row + count).Cells);
            else
                cells.clear();
        }
    } else if (downward < 0) {
        for (int row = bottom - 1; row >= top; --row) {
            std::vector<TCell>& cells = RowAt(row).Cells;
            if (row - count >= top)
                cells.swap(RowAt(row - count).Cells);
            else
                cells.clear();
        }
    }
    for (int row = top; row < bottom; ++row) {
        RowAt(row).Dirty = true;
        if (!RowAt(row).Cells.empty())
            MapRow(row);
    }
    return true;
}

// The top row's line keeps what it shows; the row, emptied, becomes the last of the scrolled rows.
void TTerminalScreen::ScrollOffTop(int bottom)
{
    CloseRow(RowAt(0));
    RowAt(0).Cells.clear();
    if (bottom >= FRows) {
        FTop = FTop + 1 < FScreen.size() ? FTop + 1 : 0;
        return;
    }
    for (int row = 0; row + 1 < bottom; ++row)
        std::swap(RowAt(row), RowAt(row + 1));
}

void TTerminalScreen::MoveRect(int destTop, int destLeft, int srcTop, int srcLeft, int height, int width)
{
    std::vector<std::vector<TCell>> moved;
    for (int row = 0; row < height; ++row) {
        const std::vector<TCell>& cells = RowAt(srcTop + row).Cells;
        std::vector<TCell> part(static_cast<size_t>(width));
        for (int column = 0; column < width; ++column) {
            const auto from = static_cast<size_t>(srcLeft) + static_cast<size_t>(column);
            if (from < cells.size())
                part[static_cast<size_t>(column)] = cells[from];
        }
        moved.push_back(std::move(part));
    }
    for (int row = 0; row < height; ++row) {
        TRow& target = RowAt(destTop + row);
        const auto end = static_cast<size_t>(destLeft) + static_cast<size_t>(width);
        if (target.Cells.size() < end)
            target.Cells.resize(end);
        std::copy(moved[row].begin(), moved[row].end(), target.Cells.begin() + destLeft);
        target.Dirty = true;
        MapRow(destTop + row);
    }
}

// Erased cells become blanks in the pen's background; at the end of a row they are dropped
// unless that background shows.
void TTerminalScreen::Erase(int top, int bottom, int left, int right)
{
    TCell blank;
    blank.Style.Background = FPen.Background;
    for (int row = std::max(top, 0); row < std::min(bottom, FRows); ++row) {
        std::vector<TCell>& cells = RowAt(row).Cells;
        const size_t from = static_cast<size_t>(std::max(left, 0));
        if (from >= cells.size())
            continue;
        const size_t to = std::min(static_cast<size_t>(std::max(right, 0)), cells.size());
        if (to == cells.size() && blank.Style.Plain())
            cells.resize(from);
        else
            std::fill(cells.begin() + static_cast<qsizetype>(from), cells.begin() + static_cast<qsizetype>(to), blank);
        RowAt(row).Dirty = true;
    }
}

// A full-screen program (an editor, a pager) draws on a screen of its own: its rows get lines
// of their own, which keep its last picture once it leaves; the main screen's rows come back.
void TTerminalScreen::SwitchScreen(bool alternate)
{
    if (alternate == FAlternate)
        return;
    Flush();
    if (alternate) {
        FPrimary = std::move(StraightScreen());
        FScreen = std::vector<TRow>(static_cast<size_t>(FRows));
    } else {
        for (TRow& row : FScreen)
            CloseRow(row);
        FScreen = std::move(FPrimary);
        FPrimary.clear();
        FScreen.resize(static_cast<size_t>(FRows));
    }
    FTop = 0;
    FAlternate = alternate;
    FRewriteRow = -1;
}

// Returns how many rows the cursor moved up: the rows that scrolled off the top so that it stays
// on a smaller screen.
int TTerminalScreen::Resized(int rows, int columns)
{
    VTermPos cursor;
    vterm_state_get_cursorpos(FState, &cursor);
    const int scrolled = std::max(0, cursor.row - (rows - 1));
    std::vector<TRow>& shown = StraightScreen();
    for (int i = 0; i < scrolled; ++i)
        CloseRow(shown[static_cast<size_t>(i)]);
    shown.erase(shown.begin(), shown.begin() + scrolled);
    for (std::vector<TRow>* screen : {&FScreen, &FPrimary}) {
        if (screen->empty())
            continue;
        while (screen->size() > static_cast<size_t>(rows)) {
            CloseRow(screen->back());
            screen->pop_back();
        }
        screen->resize(static_cast<size_t>(rows));
    }
    FRows = rows;
    FColumns = columns;
    FRewriteRow = -1;
    return scrolled;
}

// Gives the row a line, and the rows without one right above it: lines follow the rows' order.
// Usually the row is the lowest to get one (text goes on below the last line): its line and those
// of the rows above without one are new lines at the end.
void TTerminalScreen::MapRow(int row)
{
    if (row < 0 || row >= FRows || Mapped(RowAt(row)))
        return;
    int first = row;
    while (first > 0 && !Mapped(RowAt(first - 1)))
        --first;
    for (int below = row + 1; below < FRows; ++below) {
        if (Mapped(RowAt(below))) {
            MapRows(first, row);
            return;
        }
    }
    for (int index = first; index <= row; ++index) {
        TRow& target = RowAt(index);
        target.Line = FLines.AddLine();
        target.Dirty = true;
    }
}

// When a row below already has a line, the rows from first down take the lines those rows hold,
// in order, and the new lines at the end.
void TTerminalScreen::MapRows(int first, int row)
{
    std::vector<qint64> taken;
    int last = row;
    for (int below = first; below < FRows; ++below) {
        TRow& candidate = RowAt(below);
        if (candidate.Line >= 0 && !FLines.Kept(candidate.Line))
            candidate.Line = -1;
        if (candidate.Line >= 0 && below > row) {
            taken.push_back(candidate.Line);
            last = below;
        }
    }
    int unmapped = 0;
    for (int index = first; index <= row; ++index) {
        if (RowAt(index).Line < 0)
            ++unmapped;
        else
            taken.push_back(RowAt(index).Line);
    }
    for (int i = 0; i < unmapped; ++i)
        taken.push_back(FLines.AddLine());
    std::sort(taken.begin(), taken.end());
    size_t next = 0;
    for (int index = first; index <= last; ++index) {
        TRow& candidate = RowAt(index);
        if (index > row && candidate.Line < 0)
            continue;
        if (candidate.Line != taken[next]) {
            candidate.Line = taken[next];
            candidate.Dirty = true;
        }
        ++next;
    }
}

// The row's line gets what it shows now and never changes again.
void TTerminalScreen::CloseRow(TRow& row)
{
    if (row.Dirty)
        Render(row);
    row.Line = -1;
    row.Dirty = false;
}

// The row's text is built in storage kept from row to row and copied into its line.
void TTerminalScreen::Render(TRow& row)
{
    row.Dirty = false;
    if (!Mapped(row))
        return;
    std::vector<TStyleSpan> spans;
    size_t end = row.Cells.size();
    while (end > 0 && row.Cells[end - 1].Chars[0] == 0 && row.Cells[end - 1].Style.Plain())
        --end;
    // At most two UTF-16 units for each character of a cell.
    FRendered.resize(static_cast<qsizetype>(end) * 2 * VTERM_MAX_CHARS_PER_CELL);
    char16_t* const begin = reinterpret_cast<char16_t*>(FRendered.data());
    char16_t* out = begin;
    for (size_t i = 0; i < end; ++i) {
        const TCell& cell = row.Cells[i];
        if (cell.Width == 0)
            continue;
        const qsizetype from = out - begin;
        if (cell.Chars[0] == 0)
            *out++ = u' ';
        for (int c = 0; c < VTERM_MAX_CHARS_PER_CELL && cell.Chars[c] != 0; ++c) {
            const char32_t code = cell.Chars[c];
            if (QChar::requiresSurrogates(code)) {
                *out++ = QChar::highSurrogate(code);
                *out++ = QChar::lowSurrogate(code);
            } else {
                *out++ = char16_t(code);
            }
        }
        if (cell.Style.Plain())
            continue;
        const qsizetype to = out - begin;
        if (!spans.empty() && spans.back().Style == cell.Style && spans.back().From + spans.back().Length == from)
            spans.back().Length = to - spans.back().From;
        else
            spans.push_back(TStyleSpan{from, to - from, cell.Style});
    }
    FLines.WriteLine(row.Line, QStringView(begin, out), std::move(spans));
}

// "45%", "45.3%" or "100 %" as a number of its own, the last one on the row.
void TTerminalScreen::FindProgress(const TRow& row)
{
    static const QRegularExpression percentage(QStringLiteral("(?<![\\d.])(\\d{1,3}(?:\\.\\d+)?) ?%"));
    QString text;
    for (const TCell& cell : row.Cells) {
        if (cell.Width != 0)
            text += cell.Chars[0] < 0x80 && cell.Chars[0] != 0 ? QChar(char16_t(cell.Chars[0])) : QChar(u' ');
    }
    std::optional<double> found;
    for (QRegularExpressionMatchIterator it = percentage.globalMatch(text); it.hasNext();) {
        const double value = it.next().captured(1).toDouble();
        if (value <= 100)
            found = value;
    }
    FProgress = found;
}
