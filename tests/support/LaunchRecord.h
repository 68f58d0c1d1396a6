#pragma once
// TLaunchRecord: what a program started by a test received, as record_launch wrote it.

#include <QDir>
#include <QFile>
#include <QList>
#include <QMap>

struct TLaunchRecord {
    QByteArrayList Args;
    QByteArrayList Environment;        // "NAME=value", in the order the program got them
    QMap<int, QByteArray> Descriptors; // number -> what it refers to
    QByteArray Directory;
    QByteArrayList Stat;       // the fields after the command name: state, parent, group, session, ...
    QByteArray BlockedSignals; // the signal mask in hexadecimal, as /proc shows it
    QByteArray IgnoredSignals; // the signals whose action is to be ignored, likewise

    /// The value of the first entry of that name, as getenv finds it; empty when there is none.
    QByteArray Variable(const QByteArray& name) const
    {
        for (const QByteArray& entry : Environment) {
            if (entry.startsWith(name + '='))
                return entry.mid(name.size() + 1);
        }
        return QByteArray();
    }
};

/// Reads one record: its sections in the order written. A section missing from its place gives
/// nothing, nor do those after it, so that a broken record fails the test that reads it.
inline TLaunchRecord ReadLaunchRecord(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList items = file.readAll().split('\0');
    items.removeLast(); // every item ends in a NUL
    qsizetype at = 0;
    // The items of the section that starts at `at`, which then moves past them.
    auto take = [&](const QByteArray& name, bool counted) {
        if (items.value(at) != name) {
            at = items.size();
            return QByteArrayList();
        }
        const qsizetype count = counted ? items.value(at + 1).toLongLong() : 1;
        const qsizetype first = at + (counted ? 2 : 1);
        at = first + count;
        return items.mid(first, count);
    };
    TLaunchRecord record;
    record.Args = take("args", true);
    record.Environment = take("env", true);
    for (const QByteArray& descriptor : take("fds", true)) {
        const qsizetype blank = descriptor.indexOf(' ');
        record.Descriptors.insert(descriptor.left(blank).toInt(), descriptor.mid(blank + 1));
    }
    record.Directory = take("cwd", false).value(0);
    const QByteArray stat = take("stat", false).value(0);
    record.Stat = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
    for (const QByteArray& line : take("signals", false).value(0).split('\n')) {
        if (line.startsWith("SigBlk:"))
            record.BlockedSignals = line.mid(7).trimmed();
        else if (line.startsWith("SigIgn:"))
            record.IgnoredSignals = line.mid(7).trimmed();
    }
    return record;
}

/// Every complete record in folder, oldest first.
inline QList<TLaunchRecord> ReadLaunchRecords(const QString& folder)
{
    QList<TLaunchRecord> records;
    const QStringList names = QDir(folder).entryList({"run.*"}, QDir::Files, QDir::Time | QDir::Reversed);
    for (const QString& name : names) {
        if (!name.endsWith(QStringLiteral(".part")))
            records << ReadLaunchRecord(QDir(folder).filePath(name));
    }
    return records;
}
