#pragma once
// Reading back what an action file says, as the file managers read it: a key file's values
// unescaped, and an Exec line split by the Desktop Entry rules. Written from the format's rules,
// not from the writer's code, so that a test compares the two.

#include <QByteArray>
#include <QByteArrayList>
#include <QMap>
#include <QString>

using TKeyFile = QMap<QString, QMap<QString, QByteArray>>;

/// A string value with its escapes (\s \n \t \r \\) undone.
inline QByteArray UnescapedValue(const QByteArray& value)
{
    QByteArray text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const char next = value[++i];
        text += next == 's' ? ' ' : next == 'n' ? '\n' : next == 't' ? '\t' : next == 'r' ? '\r' : next;
    }
    return text;
}

/// Each group's keys and their values as written (lists and escapes left to the caller).
inline TKeyFile ReadKeyFile(const QByteArray& text)
{
    TKeyFile file;
    QString group;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith('[') && line.endsWith(']'))
            group = QString::fromUtf8(line.mid(1, line.size() - 2));
        else if (const qsizetype equals = line.indexOf('='); equals > 0 && !line.startsWith('#'))
            file[group][QString::fromUtf8(line.left(equals))] = line.mid(equals + 1);
    }
    return file;
}

/// An Exec value (already unescaped) split into its arguments: double quotes group, and inside
/// them a backslash takes the next character; "%%" is a "%", other field codes are dropped.
inline QByteArrayList DesktopExecWords(const QByteArray& exec)
{
    QByteArrayList words;
    QByteArray word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted && c == '\\' && i + 1 < exec.size())
            word += exec[++i];
        else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == ' ' && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else if (c == '%' && i + 1 < exec.size()) {
            if (exec[++i] == '%')
                word += '%';
            inWord = inWord || exec[i] == '%';
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}
