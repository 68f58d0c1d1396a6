/*
 * Presents a TBatchRuns as a three-column table, reading each run's state and time from it on
 * every data call. FOrder maps rows to items and FRowOf maps items back to rows. Both start as the
 * identity and only PutFailedFirst reorders them. ItemChanged and RunningTimesChanged turn run
 * events into dataChanged notices for the affected cells.
 */
#include "app/output/BatchModel.h"

#include "app/output/RunTitle.h"

#include <QBrush>

#include <algorithm>
#include <numeric>

TBatchModel::TBatchModel(const std::vector<TBatchItem>& items, const TBatchRuns& runs, QObject* parent)
    : QAbstractTableModel(parent), FItems(items), FRuns(runs), FOrder(items.size()), FRowOf(items.size())
{
    // Row i shows item i at first. FRowOf must stay the inverse of FOrder, because every change
    // notice finds its row through RowOf.
    std::iota(FOrder.begin(), FOrder.end(), std::size_t{0});
    std::iota(FRowOf.begin(), FRowOf.end(), 0);
}

int TBatchModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: only the invisible root has rows.
    return parent.isValid() ? 0 : static_cast<int>(FOrder.size());
}

int TBatchModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString TBatchModel::StateText(std::size_t item) const
{
    const std::optional<TExitStatus> status = FRuns.Status(item);
    switch (FRuns.State(item)) {
    case TBatchRuns::TState::Waiting:
        return tr("waiting");
    case TBatchRuns::TState::Running:
        return tr("running");
    case TBatchRuns::TState::Done:
        return tr("done");
    case TBatchRuns::TState::Failed:
        // A failed row without a status never got a child, because FailToStart sets no status.
        return status ? tr("failed: %1").arg(QString::fromStdString(status->Text())) : tr("failed to start");
    case TBatchRuns::TState::Stopped:
        // Stop marks the waiting runs Stopped without a status. A running run that was interrupted
        // keeps the status it ended with.
        return status ? tr("stopped") : tr("stopped before it started");
    }
    return {};
}

QVariant TBatchModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::size_t item = ItemAt(index.row());
    // Only the state cell of a failed run is coloured, and only once a colour was set.
    if (role == Qt::ForegroundRole && index.column() == StateColumn && FFailedColour.isValid()
        && FRuns.State(item) == TBatchRuns::TState::Failed)
        return QBrush(FFailedColour);
    // The tooltip repeats the display text, so a cut-off name or state can still be read in full.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case NameColumn:
        return QString::fromLocal8Bit(FItems[item].Name);
    case StateColumn:
        return StateText(item);
    case TimeColumn:
        // Only a run that started has a time: not one waiting, cancelled or refused at its start.
        if (FRuns.State(item) != TBatchRuns::TState::Running && !FRuns.Status(item))
            return QString();
        return RunDuration(FRuns.RunTimeMs(item));
    default:
        return {};
    }
}

QVariant TBatchModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return tr("Name");
    case StateColumn:
        return tr("State");
    case TimeColumn:
        return tr("Time");
    default:
        return {};
    }
}

void TBatchModel::ItemChanged(std::size_t item)
{
    const int row = RowOf(item);
    // The whole row is refreshed, since a state change can alter both the state text and the time.
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void TBatchModel::RunningTimesChanged()
{
    // Only running items' times move with the clock. An ended row shows the fixed time saved for
    // it, so it needs no refresh.
    for (const std::size_t item : FRuns.RunningItems()) {
        const QModelIndex time = index(RowOf(item), TimeColumn);
        emit dataChanged(time, time);
    }
}

void TBatchModel::PutFailedFirst()
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes, such as the selection, are noted by item before the reorder. Afterwards
    // each one is moved to its item's new row, so the view keeps pointing at the same runs.
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> items;
    items.reserve(static_cast<std::size_t>(before.size()));
    for (const QModelIndex& index : before)
        items.push_back(ItemAt(index.row()));
    // The partition is stable. For example, items 0 to 3 with states ok, failed, ok, failed give
    // FOrder 1,3,0,2 and FRowOf 2,0,3,1.
    std::stable_partition(FOrder.begin(), FOrder.end(),
                          [this](std::size_t item) { return FRuns.State(item) == TBatchRuns::TState::Failed; });
    for (std::size_t row = 0; row < FOrder.size(); ++row)
        FRowOf[FOrder[row]] = static_cast<int>(row);
    QModelIndexList after;
    after.reserve(before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        after.push_back(index(RowOf(items[static_cast<std::size_t>(i)]), before[i].column()));
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
