#pragma once
// THistoryList: the values a text or path field was given last, in a list that Down opens.

#include <QObject>

class QCompleter;
class QLineEdit;
class QStringListModel;

class THistoryList : public QObject {
    Q_OBJECT

public:
    /// Belongs to edit; the list is empty until SetValues.
    explicit THistoryList(QLineEdit* edit);

    void SetValues(const QStringList& values);
    /// The list's popup, for tests; hidden until Down opens it.
    QWidget* Popup() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool OtherListOpen() const;

    QLineEdit* FEdit;
    QStringListModel* FValues;
    QCompleter* FList;
};
