#pragma once
// TEndSignals: SIGTERM and SIGHUP, with which the system or a terminal asks cmdform to end, caught
// and told through the event loop, so that cmdform can leave the commands it watches running
// before it goes. The handler only writes the signal's number to a pipe that a QSocketNotifier
// reads: no Qt call runs in a signal handler.

#include <QObject>

#include <csignal>
#include <vector>

class QSocketNotifier;

class TEndSignals : public QObject {
    Q_OBJECT

public:
    /// Catches the signals from now until destroyed, when their former actions come back. A signal
    /// that cmdform was started with ignored (nohup) stays ignored. One at a time.
    explicit TEndSignals(QObject* parent = nullptr);
    ~TEndSignals() override;
    TEndSignals(const TEndSignals&) = delete;
    TEndSignals& operator=(const TEndSignals&) = delete;

    /// The signals caught, in the order of their numbers.
    std::vector<int> Caught() const;

signals:
    /// The signal arrived; it is told once for each time it arrived.
    void Received(int signal);

private:
    void ReadSignals();

    struct TFormerAction {
        int Signal;
        struct sigaction Action;
    };
    std::vector<TFormerAction> FFormer;
    int FReadEnd = -1;
    QSocketNotifier* FNotifier = nullptr;
};
