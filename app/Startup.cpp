#include "app/Startup.h"

#include "app/ExceptionText.h"
#include "app/FormServices.h"
#include "app/MainForm.h"
#include "core/Environment.h"
#include "inputs/StringFactory.h"

#include <cstdio>
#include <memory>

namespace {

// Standard output carries the command line alone in print mode and nothing in a check, so the
// bytes the scanner rejects go to standard error, or nowhere.
std::function<void(char)> RejectedBytes(const TCommandLine& line)
{
    if (line.Check)
        return [](char) {};
    if (line.Print)
        return [](char byte) { std::fputc(static_cast<unsigned char>(byte), stderr); };
    return {};
}

} // namespace

std::unique_ptr<TEnvironment> PublishParameters(const std::vector<std::string>& args)
{
    std::vector<std::string> parameters;
    if (args.size() > 1)
        parameters.assign(args.begin() + 1, args.end());
    return TEnvironment::OfProcess(std::move(parameters));
}

void BuildDialog(TMainForm* form, const std::vector<std::string>& args, std::function<void(char)> echo)
{
    auto factory = std::make_unique<TStringFactory>(form, form->RowArea());
    if (echo)
        factory->SetEcho(std::move(echo));
    const TEnvironment* environment = &form->Environment();
    factory->SetVariables([environment](const std::string& name) { return environment->Lookup(name); });
    TStringFactory* loading = factory.get();
    form->SetFactory(std::move(factory));
    loading->LoadTemplate(args.empty() ? std::string() : args[0]);
    form->ChainTabOrder();
}

int RunStartup(const TCommandLine& line, const TErrorReport& report)
{
    std::string failure;
    try {
        TMainForm form(DesktopServices(PublishParameters(line.Args)),
                       line.Print ? TMainForm::TOKAction::Print : TMainForm::TOKAction::Launch);
        BuildDialog(&form, line.Args, RejectedBytes(line));
        if (line.Check)
            return 0;
        const int result = form.exec();
        return line.Print && result != QDialog::Accepted ? 1 : 0;
    } catch (const std::exception& e) {
        failure = DescribeException(e);
    }
    report(failure);
    return 1;
}

int RunStartup(const std::vector<std::string>& args, const TErrorReport& report)
{
    TCommandLine line;
    line.Args = args;
    return RunStartup(line, report);
}

void ReportToStandardError(const std::string& message)
{
    std::fprintf(stderr, "cmdform: %s\n", message.c_str());
}

void ReportStartupError(const std::string& message, TMessageBoxes& boxes)
{
    ReportToStandardError(message);
    boxes.ShowError(message, nullptr);
}
