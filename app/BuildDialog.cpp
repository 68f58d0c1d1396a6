/*
 * Prepares and builds a template's dialog. PublishParameters passes the arguments after args[0] on
 * as parameters, along with the template's absolute path resolved against the current folder.
 * BuildDialog gives the form its factory, then loads the template, and only after that recalls
 * stored values and sets the tab order and the button letters.
 */
#include "app/BuildDialog.h"

#include "app/MainForm.h"
#include "core/Environment.h"
#include "core/TemplatePath.h"
#include "inputs/StringFactory.h"
#include "platform/CurrentFolder.h"
#include "platform/ProcessEnvironment.h"

std::unique_ptr<TEnvironment> PublishParameters(const std::vector<std::string>& args,
                                                const TProcessEnvironment& process)
{
    std::vector<std::string> parameters;
    if (args.size() > 1)
        parameters.assign(args.begin() + 1, args.end());
    const std::string folder = CurrentFolder();
    return ProcessEnvironment(process, std::move(parameters),
                              args.empty() ? std::string() : AbsoluteTemplatePath(args[0], folder), folder);
}

void BuildDialog(TMainForm* form, const std::vector<std::string>& args, std::function<void(char)> echo,
                 std::function<void(const std::string& name)> lookedUp)
{
    TTemplateSources sources = form->TemplateSources();
    // The wrapper reports each name before looking it up, and takes the original lookup into
    // itself by move.
    if (lookedUp) {
        sources.Variables = [variables = std::move(sources.Variables),
                             lookedUp = std::move(lookedUp)](const std::string& name) {
            lookedUp(name);
            return variables(name);
        };
    }
    auto factory = std::make_unique<TStringFactory>(form, form->RowArea(), std::move(sources));
    if (echo)
        factory->SetEcho(std::move(echo));
    factory->SetFileChooser(form->FileChooser());
    // The raw pointer is taken before ownership moves to the form, which then keeps the factory
    // alive for LoadTemplate.
    TStringFactory* loading = factory.get();
    form->SetFactory(std::move(factory));
    loading->LoadTemplate(args.empty() ? std::string() : args[0]);
    // Recalling values, chaining the tab order and giving out letters all work on the rows the
    // load created.
    form->RecallValues();
    form->ChainTabOrder();
    form->GiveButtonLettersToRows();
}
