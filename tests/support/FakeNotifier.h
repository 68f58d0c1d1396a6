#pragma once
// TFakeNotifier: a desktop notifier that records the notices sent through it instead of showing
// them, and plays the user's click on a notice's "Show".

#include "app/output/DesktopNotifier.h"

#include <QList>

class TFakeNotifier : public TDesktopNotifier {
public:
    quint32 Send(const TNotice& notice) override
    {
        Sent << notice;
        return static_cast<quint32>(Sent.size());
    }
    void Withdraw(quint32 notice) override { Withdrawn << notice; }
    bool Busy() const override { return false; }
    /// The user clicks "Show" on the notice numbered notice (1 for the first sent).
    void ClickShow(quint32 notice) { emit ShowRequested(notice); }

    QList<TNotice> Sent;
    QList<quint32> Withdrawn;
};
