#pragma once
// TBatchModel: the rows of a batch window, one per run (its name, its state with how it ended,
// how long it ran), read from the TBatchRuns as they are painted, so that a batch of any size
// costs the list only the rows in sight.

#include "app/output/BatchRuns.h"

#include <QAbstractTableModel>
#include <QColor>

#include <vector>

class TBatchModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum TColumn { NameColumn, StateColumn, TimeColumn, ColumnCount };

    TBatchModel(const std::vector<TBatchItem>& items, const TBatchRuns& runs, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    /// The item a row shows, and the row that shows an item.
    std::size_t ItemAt(int row) const { return FOrder[static_cast<std::size_t>(row)]; }
    int RowOf(std::size_t item) const { return FRowOf[item]; }
    /// "waiting", "running", "done", "failed: exited with status 3", "stopped" …
    QString StateText(std::size_t item) const;
    /// The colour a failed run's state is drawn in.
    void SetFailedColour(const QColor& colour) { FFailedColour = colour; }

    /// The item's row changed.
    void ItemChanged(std::size_t item);
    /// The running times of the runs going on moved on.
    void RunningTimesChanged();
    /// The failed runs' rows come first, in their order, then the others in theirs.
    void PutFailedFirst();

private:
    const std::vector<TBatchItem>& FItems;
    const TBatchRuns& FRuns;
    std::vector<std::size_t> FOrder; ///< the item of each row
    std::vector<int> FRowOf;         ///< the row of each item
    QColor FFailedColour;
};
