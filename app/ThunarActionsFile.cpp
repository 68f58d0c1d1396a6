#include "app/ThunarActionsFile.h"

#include "core/Exceptions.h"

#include <QCoreApplication>
#include <QString>
#include <QXmlStreamReader>

#include <optional>
#include <vector>

namespace {

// Where an <action> element lies in the file's text, and its unique id.
struct TActionSpan {
    qsizetype Begin = 0;
    qsizetype End = 0;
    QString Id;
};

// The parts of uca.xml that cmdform needs: the offset of </actions> and every action's span, in
// characters of the decoded text.
struct TActionsLayout {
    qsizetype ActionsEnd = -1;
    std::vector<TActionSpan> Actions;
};

[[noreturn]] void Refuse(const QString& why)
{
    throw Exception(QCoreApplication::translate("ThunarActionsFile", "Thunar's uca.xml is left as it is: %1")
                        .arg(why)
                        .toStdString());
}

QString DecodedText(const QByteArray& file)
{
    const QString text = QString::fromUtf8(file);
    if (text.toUtf8() != file)
        Refuse(QCoreApplication::translate("ThunarActionsFile", "it is not UTF-8 text"));
    return text;
}

// Where the tag that ends at offset (the reader's offset once it has read the tag) begins: a tag
// holds no other "<". The offset before a tag is no help, since text before it is read up to its "<".
qsizetype TagStart(const QString& text, qsizetype offset)
{
    return text.lastIndexOf(QLatin1Char('<'), offset - 1);
}

// Actions are the <action> children of the root, which must be <actions>.
TActionsLayout ReadLayout(const QString& text)
{
    TActionsLayout layout;
    QXmlStreamReader reader(text);
    std::optional<TActionSpan> action;
    bool inId = false;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            ++depth;
            if (depth == 1 && reader.name() != QLatin1String("actions"))
                Refuse(QCoreApplication::translate("ThunarActionsFile", "its root element is not <actions>"));
            if (depth == 2 && reader.name() == QLatin1String("action"))
                action = TActionSpan{TagStart(text, reader.characterOffset()), 0, {}};
            inId = depth == 3 && action && reader.name() == QLatin1String("unique-id");
            break;
        case QXmlStreamReader::Characters:
            if (inId)
                action->Id += reader.text();
            break;
        case QXmlStreamReader::EndElement:
            inId = false;
            if (depth == 2 && action) {
                action->End = reader.characterOffset();
                layout.Actions.push_back(*action);
                action.reset();
            } else if (depth == 1)
                layout.ActionsEnd = TagStart(text, reader.characterOffset());
            --depth;
            break;
        default:
            break;
        }
    }
    if (reader.hasError())
        Refuse(QCoreApplication::translate("ThunarActionsFile", "line %1: %2")
                   .arg(reader.lineNumber())
                   .arg(reader.errorString()));
    if (layout.ActionsEnd < 0)
        Refuse(QCoreApplication::translate("ThunarActionsFile", "it has no <actions> element"));
    return layout;
}

} // namespace

QByteArray EmptyThunarActions()
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<actions>\n</actions>\n";
}

QByteArray AddThunarAction(const QByteArray& file, const std::string& action)
{
    QString text = DecodedText(file);
    const TActionsLayout layout = ReadLayout(text);
    text.insert(layout.ActionsEnd, QString::fromStdString(action));
    return text.toUtf8();
}

QByteArray RemoveThunarAction(const QByteArray& file, const std::string& id)
{
    QString text = DecodedText(file);
    const TActionsLayout layout = ReadLayout(text);
    const QString wanted = QString::fromStdString(id);
    for (auto span = layout.Actions.rbegin(); span != layout.Actions.rend(); ++span) {
        if (span->Id.trimmed() != wanted)
            continue;
        const qsizetype end =
            span->End < text.size() && text[span->End] == QLatin1Char('\n') ? span->End + 1 : span->End;
        text.remove(span->Begin, end - span->Begin);
    }
    return text.toUtf8();
}
