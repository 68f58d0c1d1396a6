#pragma once
// TStringFactory: loads a template into the dialog and builds the command line from it.

#include "core/AbstractStringFactory.h"
#include "core/EachRun.h"
#include "core/ExpandEnvironment.h"
#include "core/TokenLoop.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class TFileChooser;
class TFileReader;
class TLocale;
class TStringList;
class TStringString;
class TRememberable;
class TStringizableInput;
struct TInputKind;

/// What LoadTemplate reads through. The factory keeps them: they must outlive it.
struct TTemplateSources {
    const TFileReader& FileReader;
    /// The character set of the template's bytes, for the scanner and for the texts shown.
    const TLocale& Locale;
    /// Where the template's %NAME% references are looked up, and which values are data.
    TMarkedLookup Variables;
};

class TStringFactory : public TAbstractStringFactory, private TTemplateSink {
public:
    /// owner: the form that owns every control and whose height, caption and focus are set;
    /// container: where the first input row goes.
    TStringFactory(QWidget* owner, QWidget* container, TTemplateSources sources);
    ~TStringFactory() override;

    /// Reads the template's first line, expands it, creates its pieces and inputs, then fits the
    /// form's height, captions it with the file name and focuses the marked input. A failure of
    /// the template itself comes out as an ETemplateError that names path (as given).
    void LoadTemplate(const std::string& path);
    /// Creates the input a definition names and places its row, or returns the earlier input a
    /// back-reference names.
    TStringizableInput* CreateInput(const TStringList& fields);
    /// The same, where data marks the bytes of each field that came from a parameter: an "&"
    /// among them shows in a caption as itself, never as a mnemonic.
    TStringizableInput* CreateInput(const TStringList& fields, const std::vector<TDataMask>& data);

    /// Where the bytes go that no scanner rule accepts (a stray ">"); standard output by default.
    void SetEcho(std::function<void(char)> echo) { FEcho = std::move(echo); }
    /// The file chooser that path rows open; none by default, which leaves their buttons idle.
    void SetFileChooser(TFileChooser* chooser) { FFileChooser = chooser; }

    QWidget* FocusControl() const { return FFocusControl; }
    /// The template's line as the file holds it, before expansion; empty until one is loaded.
    const std::string& TemplateLine() const { return FTemplateLine; }
    const std::vector<TStringizableInput*>& Inputs() const { return FInputs; }
    /// The inputs in definition order, each once: back-references are the same inputs again.
    std::vector<TRememberable*> NewInputs() const;
    /// What each of NewInputs gives the runs of --each, as the inputs stand now.
    std::vector<TRunValue> RunValues() const;
    /// How the template's line is scanned: by the locale's character set.
    TLeadByteRule ScanRule() const;

private:
    void AddText(const std::string& text, const TDataMask& data) override;
    void AddDefinition(const TStringList& fields, const std::vector<TDataMask>& data,
                       const TDefinitionPlace& place) override;
    TStringizableInput* CreateNewInput(const TInputKind& kind, bool marked, const TStringList& fields);
    std::string HomeFolder() const;
    TStringizableInput* ReferencedInput(const std::string& kind, int n) const;
    void FitOwnerHeight();

    QWidget* const FOwner;
    QWidget* FContainer;
    QWidget* FFocusControl = nullptr;
    std::string FTemplateLine;
    std::vector<TStringizableInput*> FInputs;
    std::function<void(char)> FEcho;
    const TTemplateSources FSources;
    TFileChooser* FFileChooser = nullptr;

    // The lists above and in the base only point at pieces; these own them.
    std::vector<std::unique_ptr<TStringString>> FOwnedTexts;
    std::vector<std::unique_ptr<TStringizableInput>> FOwnedInputs;
};
