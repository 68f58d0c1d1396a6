/*
 * Loads each template the way a normal start would, but never shows the dialog, and reports
 * through three callbacks: errors, warnings and the command lines OK would build. CheckTemplates
 * makes one TTemplateCheck per file. Its Run builds the form and gathers parameter notes while the
 * dialog looks names up. It then checks in a fixed order: the template line's first error, which
 * ends the file's check; the gathered notes; literal-text warnings; definitions and their
 * Alt+letters; unquoted parameters; and last, what OK would build. With each set, the dialog is
 * built from the first run's arguments and one line is output per parameter.
 */
#include "app/TemplateCheck.h"

#include "app/BuildDialog.h"
#include "app/ExceptionText.h"
#include "app/FormServices.h"
#include "app/MainForm.h"
#include "app/Mnemonics.h"
#include "app/WaitingNotice.h"
#include "core/CommandLauncher.h"
#include "core/EachRuns.h"
#include "core/Environment.h"
#include "core/LiteralTextChecks.h"
#include "core/TemplateError.h"
#include "core/TemplateWarnings.h"
#include "core/UnquotedParameters.h"
#include "inputs/StringFactory.h"
#include "inputs/StringizableInput.h"
#include "platform/DesktopLauncher.h"
#include "platform/Locale.h"
#include "platform/ProcessEnvironment.h"

#include <QKeySequence>
#include <QLayout>

#include <map>
#include <set>

namespace {

// Who an Alt+letter belongs to: a definition (by number) or a button of the form (0), which
// gives it up to a definition and names what still does the button's work.
struct TMnemonicOwner {
    // TakeMnemonic treats 0 as a form button; any other value is the number of the definition
    // holding the letter.
    int Definition = 0;
    // Name and Instead are read only when a button's letter is taken over, to say what lost it and
    // what still does its work.
    std::string Name;
    std::string Instead;
};

// Holds the report callbacks and the parameter list by reference, so it must not outlive the
// CheckTemplates call that made it.
class TTemplateCheck {
public:
    TTemplateCheck(const std::string& file, const std::vector<std::string>& parameters, const TCheckReport& errors,
                   const TCheckReport& warnings, const TCommandLineOutput& commandLines, bool each)
        : FFile(file), FParameters(parameters), FEach(each), FErrors(errors), FWarnings(warnings),
          FCommandLines(commandLines)
    {
        // FArgs is the file followed by the parameters, as a command line would give them.
        FArgs.push_back(file);
        FArgs.insert(FArgs.end(), parameters.begin(), parameters.end());
        // With each set, the list is replaced by what FirstRunArguments returns for it, and the
        // dialog is built from that.
        if (FEach)
            FArgs = FirstRunArguments(FArgs);
    }

    bool Run()
    {
        try {
            // The services are filled from the process environment with the arguments published,
            // and their file reader is replaced before the form takes them over.
            TFormServices services = DesktopServices(PublishParameters(FArgs, TLinuxProcessEnvironment()));
            // Nobody sees a box: a template that keeps the check waiting is said on standard error.
            services.FileReader =
                std::make_unique<TLinuxFileReader>(TemplateLineLimit(), std::make_unique<TWaitingNotice>(nullptr));
            // Taken before the services are moved into the form; RunsOnOK and RunsForEach read it
            // later.
            const TEnvironment& environment = *services.Environment;
            TMainForm form(std::move(services));
            // A lone ">" is read from the line as written, with its column.
            BuildDialog(&form, FArgs, [](char) {}, [&](const std::string& name) { LookedUp(name); });
            const std::string& line = form.Factory()->TemplateLine();
            // A line error fails this file at once: the notes gathered during the build, the other
            // warnings and the command line are all skipped.
            if (const std::optional<TColumnNote> error = FirstLineError(line)) {
                FErrors(TErrorText(LineMessage(FFile, error->Column, error->Text)));
                return false;
            }
            // Notes carry no place, unlike the column-placed literal-text warnings that follow.
            for (const std::string& note : FNotes)
                FWarnings(TemplateMessage(FFile, std::nullopt, "warning: " + note));
            for (const TColumnNote& warning : LiteralTextWarnings(line))
                FWarnings(TErrorText(LineMessage(FFile, warning.Column, "warning: " + warning.Text)));
            WarnAboutDefinitions(form);
            WarnAboutUnquotedParameters(form);
            // Warnings never change the verdict; only errors in building or in what OK makes
            // return false.
            return RunsOnOK(form, environment);
        } catch (const std::exception& e) {
            // Any std::exception while building fails only this file; CheckTemplates goes on with
            // the next one.
            FErrors(DescribeError(e));
            return false;
        }
    }

private:
    // What the dialog's OK would build from the initial values, and whether its program is
    // there; nothing is started. The command line goes to the output.
    bool RunsOnOK(TMainForm& form, const TEnvironment& environment)
    {
        std::string command;
        try {
            // An EInputError is reported with its place, prefixed "on OK:". Other exceptions reach
            // Run's handler.
            command = form.Factory()->MakeString();
        } catch (const EInputError& e) {
            FErrors(TErrorText(TemplateMessage(FFile, e.Place(), "on OK: " + e.Cause())));
            return false;
        }
        // A missing program is only a warning at column 0. A command that does not split skips
        // this test.
        if (const std::optional<TSplitCommand> split = SplitCommand(command)) {
            if (const std::optional<std::string> missing = MissingProgram(split->Program, environment))
                FWarnings(TErrorText(LineMessage(FFile, 0, "warning: " + *missing)));
        }
        // Without each, exactly one line is output. With each, this single-run line is dropped and
        // RunsForEach outputs the lines instead.
        if (!FEach) {
            FCommandLines(command);
            return true;
        }
        return RunsForEach(form, environment);
    }

    // --each: the line of every run, each built from the template for its own parameter.
    bool RunsForEach(TMainForm& form, const TEnvironment& environment)
    {
        const TStringFactory& factory = *form.Factory();
        std::vector<std::string> commands;
        try {
            // Built from the original parameters, not FArgs. Every line is built before any is
            // output, so a failure outputs none.
            commands = TEachRuns(FParameters, environment)
                           .Commands(factory.TemplateLine(), factory.ScanRule(), factory.RunValues());
        } catch (const std::exception& e) {
            FErrors(DescribeError(e));
            return false;
        }
        for (const std::string& command : commands)
            FCommandLines(command);
        return true;
    }

    void LookedUp(const std::string& name)
    {
        // With each, only EachParameterWarning decides, and the numbered-parameter test below is
        // skipped.
        if (FEach) {
            if (std::optional<std::string> warning = EachParameterWarning(name))
                Note(*warning);
            return;
        }
        const std::optional<int> number = ParameterNumber(name);
        const int given = static_cast<int>(FParameters.size());
        // For example, with two parameters given, a name numbered 3 is noted but one numbered 2 is
        // not; a name with no number is never noted.
        if (number && *number > given)
            Note(ParameterWarning(name, *number, given));
    }

    void Note(const std::string& note)
    {
        // FNoted drops repeats while FNotes keeps the order of first sighting, so a name looked up
        // several times warns once.
        if (FNoted.insert(note).second)
            FNotes.push_back(note);
    }

    // Each new input has a row, in the order the inputs were created; back-references repeat
    // an input and add no row.
    void WarnAboutDefinitions(const TMainForm& form)
    {
        // The OK and Cancel buttons claim their letters first, so a definition that takes one of
        // them gets the warning.
        std::map<int, TMnemonicOwner> owners;
        TakeMnemonic(owners, TMainForm::OKCaption(), {0, "the OK button", "Alt+Enter still shows the command line"});
        TakeMnemonic(owners, TMainForm::CancelCaption(), {0, "the Cancel button", "Escape still cancels"});
        std::set<const TStringizableInput*> seen;
        // row counts only first sightings, matching the layout's rows.
        int row = 0;
        for (const TStringizableInput* input : form.Factory()->Inputs()) {
            // A repeated input is skipped before row advances, so back-references use no row.
            if (!seen.insert(input).second)
                continue;
            const TDefinitionPlace* place = form.Factory()->PlaceOf(input);
            // row advances before the test below, so an input skipped for lacking a place or
            // widget still uses up its row.
            const QLayoutItem* item = form.RowArea()->layout()->itemAt(row++);
            if (!place || !item || !item->widget())
                continue;
            std::vector<std::string> warnings = DefinitionWarnings(*place);
            for (const QString& text : MnemonicTexts(item->widget())) {
                // Name and Instead stay empty, since only a button owner's are read.
                if (std::string clash = TakeMnemonic(owners, text, {place->Number, "", ""}); !clash.empty())
                    warnings.push_back(clash);
            }
            for (const std::string& warning : warnings)
                FWarnings(TErrorText(TemplateMessage(FFile, *place, "warning: " + warning)));
        }
    }

    void WarnAboutUnquotedParameters(TMainForm& form)
    {
        // The rule follows the locale: DoubleByteCharset when its trail bytes can be ASCII,
        // SingleBytes otherwise.
        const TLeadByteRule rule = form.TemplateSources().Locale.HasAsciiTrailBytes() ? TLeadByteRule::DoubleByteCharset
                                                                                      : TLeadByteRule::SingleBytes;
        for (const TPlacedWarning& warning : UnquotedParameterWarnings(form.Factory()->TemplateLine(), rule))
            FWarnings(TErrorText(TemplateMessage(FFile, warning.Place, "warning: " + warning.Text)));
    }

    // Records who text's Alt+letter belongs to; when it belongs to someone already, says whom,
    // or what happens now that a button gave it up.
    static std::string TakeMnemonic(std::map<int, TMnemonicOwner>& owners, const QString& text,
                                    const TMnemonicOwner& owner)
    {
        // Empty when text marks no Alt+letter; such text claims nothing.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            return std::string();
        // emplace keeps the first owner, so added is false exactly when the key was already taken.
        const auto [found, added] = owners.emplace(key[0].toCombined(), owner);
        if (added)
            return std::string();
        const std::string shown = key.toString(QKeySequence::NativeText).toStdString();
        // A button yields its letter: the definition replaces it in the map, so a later definition
        // taking the same letter is told this definition's number.
        if (found->second.Definition == 0) {
            const std::string warning =
                shown + " goes to this input, not to " + found->second.Name + "; " + found->second.Instead;
            found->second = owner;
            return warning;
        }
        // Two widgets of the same definition marking the same letter.
        if (found->second.Definition == owner.Definition)
            return shown + " is taken twice in this definition";
        return shown + " is already taken by definition " + std::to_string(found->second.Definition);
    }

    const std::string FFile;
    // A reference to the caller's list; it is not copied.
    const std::vector<std::string>& FParameters;
    const bool FEach;
    const TCheckReport& FErrors;
    const TCheckReport& FWarnings;
    const TCommandLineOutput& FCommandLines;
    // The arguments the dialog is built from; with each set, only the first run's.
    std::vector<std::string> FArgs;
    std::vector<std::string> FNotes;
    std::set<std::string> FNoted;
};

} // namespace

// With no files, one check runs on the empty name, so its failure is reported and the result is 1.
int CheckTemplates(const std::vector<std::string>& files, const std::vector<std::string>& parameters,
                   const TCheckReport& errors, const TCheckReport& warnings, const TCommandLineOutput& commandLines,
                   bool each)
{
    bool allGood = true;
    for (const std::string& file : files.empty() ? std::vector<std::string>{std::string()} : files)
        allGood = TTemplateCheck(file, parameters, errors, warnings, commandLines, each).Run() && allGood;
    return allGood ? 0 : 1;
}
