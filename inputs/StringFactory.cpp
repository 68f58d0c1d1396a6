/*
 * Loads a template's first line and turns it into the dialog's rows and command pieces. The line
 * is read without its byte order mark and expanded. It is then scanned with a rule chosen by the
 * locale, and ConsumeTokens calls back into this factory: AddText for literal text and
 * AddDefinition for each input definition. CreateInput either returns an earlier input named by a
 * back-reference, or creates, owns and attaches a new row through CreateNewInput. Only after the
 * whole line is consumed are the form's height, caption and focus set.
 */
#include "inputs/StringFactory.h"

#include "core/ByteOrderMark.h"
#include "core/Exceptions.h"
#include "core/ExpandEnvironment.h"
#include "core/FileCaption.h"
#include "core/KindField.h"
#include "core/KindTable.h"
#include "core/Scanner.h"
#include "core/StringList.h"
#include "core/StringString.h"
#include "core/TemplateError.h"
#include "core/TemplatePath.h"
#include "inputs/ByteText.h"
#include "inputs/InputKinds.h"
#include "inputs/StringizableInput.h"
#include "inputs/WindowTitle.h"
#include "platform/CurrentFolder.h"
#include "platform/FileReader.h"
#include "platform/Locale.h"

#include <QLayout>
#include <QWidget>

TStringFactory::TStringFactory(QWidget* owner, QWidget* container, TTemplateSources sources)
    : FOwner(owner), FContainer(container), FSources(std::move(sources))
{
}

TStringFactory::~TStringFactory() = default;

void TStringFactory::LoadTemplate(const std::string& path)
{
    // Only the first line is used, so only the first line is read: what follows may be endless,
    // a pipe that stays open or a device, or just more than is worth splitting into lines.
    std::string bytes = WithoutByteOrderMark(FSources.FileReader.ReadFirstLine(path), path);
    // An empty read fails here, before any scanning, with the path in the message.
    if (bytes.empty())
        throw ETemplateError(path + " is empty");
    try {
        FTemplateLine = FirstLine(std::move(bytes));
        TScanner scanner(ScanRule(), FEcho);
        scanner.SetScanInput(ExpandMarked(FTemplateLine, FSources.Variables));
        ConsumeTokens(scanner, *this);
    } catch (ETemplateError& e) {
        e.SetFile(path);
        throw;
    } catch (const EStringListError& e) {
        // The file has no line: its first byte is NUL.
        ETemplateError located(e.Message());
        located.SetFile(path);
        throw located;
    }

    // Fitting waits until every row is attached, since each row adds its fixed height to the
    // layout.
    FitOwnerHeight();
    const std::string caption = FileNameCaption(AbsoluteTemplatePath(path, CurrentFolder()));
    // LiteralTitle keeps a "[*]" in a file name from being taken by Qt as the modified mark.
    FOwner->setWindowTitle(LiteralTitle(ShownText(caption, FSources.Locale)));
    if (FFocusControl)
        FFocusControl->setFocus();
}

std::vector<TRememberable*> TStringFactory::NewInputs() const
{
    std::vector<TRememberable*> inputs;
    // Only newly created inputs are in FOwnedInputs, so a back-reference never adds a second
    // entry.
    for (const std::unique_ptr<TStringizableInput>& input : FOwnedInputs)
        inputs.push_back(input.get());
    return inputs;
}

std::vector<TRunValue> TStringFactory::RunValues() const
{
    std::vector<TRunValue> values;
    values.reserve(FOwnedInputs.size());
    for (const std::unique_ptr<TStringizableInput>& input : FOwnedInputs)
        values.push_back(input->RunValue());
    return values;
}

TLeadByteRule TStringFactory::ScanRule() const
{
    return FSources.Locale.HasAsciiTrailBytes() ? TLeadByteRule::DoubleByteCharset : TLeadByteRule::SingleBytes;
}

void TStringFactory::AddText(const std::string& text, const TDataMask& data)
{
    // The text is owned here, while FStringizables keeps texts and inputs in the order the line
    // gave them.
    FOwnedTexts.push_back(std::make_unique<TStringString>(text, data));
    FStringizables.push_back(FOwnedTexts.back().get());
}

void TStringFactory::AddDefinition(const TStringList& fields, const std::vector<TDataMask>& data,
                                   const TDefinitionPlace& place)
{
    TStringizableInput* input = CreateInput(fields, data);
    SetPlace(input, place);
    FStringizables.push_back(input);
    // FInputs also receives the input a back-reference returns, so reference numbers count every
    // earlier definition. For example, with definitions A, a reference to 1, then B, reference 3
    // names B.
    FInputs.push_back(input);
}

TStringizableInput* TStringFactory::CreateInput(const TStringList& fields)
{
    return CreateInput(fields, {});
}

TStringizableInput* TStringFactory::CreateInput(const TStringList& fields, const std::vector<TDataMask>& data)
{
    // fields[0] is the kind field, so fields must hold at least one entry.
    const TKindField field = ReadKindField(fields[0]);
    if (field.IsReference)
        return ReferencedInput(fields[0], field.Reference);
    const TInputKind* kind = FindInputKind(field.Letter);
    if (!kind)
        throw ETemplateError(fields[0] + "Unknown Command");
    TStringList shown;
    for (int i = 0; i < fields.Count(); ++i) {
        // Only caption fields that have a data mask are escaped, so that an "&" among parameter
        // bytes is doubled and not taken as a mnemonic.
        const bool escape = IsCaptionField(*kind, i) && static_cast<size_t>(i) < data.size();
        shown.Add(escape ? DoubleDataBytes(fields[i], data[static_cast<size_t>(i)], '&') : fields[i]);
    }
    TStringizableInput* input = CreateNewInput(*kind, field.Marked, shown);
    // The input keeps the unescaped masks, which JoinField uses for the command line.
    input->SetFieldData(data);
    return input;
}

TStringizableInput* TStringFactory::CreateNewInput(const TInputKind& kind, bool marked, const TStringList& fields)
{
    const TInputContext context{FFileChooser, HomeFolder()};
    std::unique_ptr<TStringizableInput> created = CreateInputOfKind(kind.Letter, FOwner, fields, context);
    TStringizableInput* input = created.get();
    input->SetLocale(FSources.Locale);
    FOwnedInputs.push_back(std::move(created));
    // When several definitions are marked, each later one replaces the focus control, so the last
    // marked one wins.
    if (marked)
        FFocusControl = input->GetFocusControl();
    // The input is owned before Attach runs, so if Attach throws for too few fields the input is
    // still released.
    FContainer = input->Attach(FContainer);
    return input;
}

// What "~" in a path field stands for: HOME as the template sees it.
std::string TStringFactory::HomeFolder() const
{
    // Without a lookup, or when HOME is unset, "~" stands for an empty string.
    if (!FSources.Variables)
        return {};
    const std::optional<TVariableValue> home = FSources.Variables("HOME");
    return home ? home->Text : std::string();
}

TStringizableInput* TStringFactory::ReferencedInput(const std::string& kind, int n) const
{
    // Any n outside 1 to FInputs.size() throws; for example, 0 or a reference to a later
    // definition.
    if (n < 1 || static_cast<size_t>(n) > FInputs.size())
        throw ETemplateError("no input " + kind);
    return FInputs[static_cast<size_t>(n) - 1];
}

void TStringFactory::FitOwnerHeight()
{
    // Rows have fixed heights, so the layout's preferred height is exactly the rows plus the
    // button row: the form keeps its width and sheds the space no row takes.
    FOwner->resize(FOwner->width(), FOwner->layout() ? FOwner->layout()->sizeHint().height() : 0);
}
