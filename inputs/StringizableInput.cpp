#include "inputs/StringizableInput.h"

#include "core/CommandJoin.h"
#include "core/TemplateError.h"
#include "platform/Locale.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QWidget>

TStringizableInput::TStringizableInput(QWidget* owner, const TStringList& fields)
    : FPanel(CreateControl<QWidget>(owner)), FLocale(&Utf8Locale()),
      FKindField(fields.Count() > 0 ? fields[0] : std::string()),
      FCaption(fields.Count() > 1 ? fields[1] : std::string())
{
    // Controls start 5 pixels from the row's top, left and right edges, 5 pixels apart.
    auto* row = new QHBoxLayout(FPanel);
    row->setContentsMargins(5, 5, 5, 0);
    row->setSpacing(5);
    FArgs.AddStrings(fields);
}

TStringizableInput::~TStringizableInput() = default;

const TLocale& TStringizableInput::Utf8Locale()
{
    static const TCharsetLocale utf8("UTF-8");
    return utf8;
}

QWidget* TStringizableInput::Attach(QWidget* container)
{
    const int least = MinArgCount();
    if (FArgs.Count() - 1 < least) {
        throw ETemplateError(FArgs[0] + ": needs at least " + std::to_string(least) + " field" + (least == 1 ? "" : "s")
                             + " after the kind field");
    }
    FPanel->setParent(container);
    container->layout()->addWidget(FPanel);
    SetupControls();
    // No margin below the lowest control: the row ends at its bottom edge.
    FPanel->setFixedHeight(FPanel->layout()->sizeHint().height());
    FPanel->show();
    DropPolishAndLayoutRequests(FPanel);
    return container;
}

// Each widget of a row posts a polish request and the row a layout request, for the event loop.
// Showing the dialog polishes and lays out every row anyway, and Qt looks through the whole list
// of posted events whenever a widget with one waiting posts another or is destroyed: with the
// requests of thousands of rows waiting, loading and tearing down grew with the square of the
// rows. So a row's requests are taken back once it is placed.
void TStringizableInput::DropPolishAndLayoutRequests(QWidget* panel)
{
    QList<QWidget*> widgets = panel->findChildren<QWidget*>();
    widgets << panel;
    for (QWidget* widget : widgets) {
        QCoreApplication::removePostedEvents(widget, QEvent::PolishRequest);
        QCoreApplication::removePostedEvents(widget, QEvent::LayoutRequest);
    }
}

QBoxLayout* TStringizableInput::Row() const
{
    return static_cast<QBoxLayout*>(FPanel->layout());
}

void TStringizableInput::JoinField(TCommandJoin& command, const std::string& value, int field) const
{
    const auto index = static_cast<size_t>(field);
    command.AppendLiteral(value, index < FFieldData.size() ? FFieldData[index] : TDataMask());
}
