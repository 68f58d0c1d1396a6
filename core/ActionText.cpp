/*
 * Builds each file manager's own file for an action: a Nautilus script, a Nemo action, a
 * FileManager-Actions entry, a Thunar uca.xml element and a Dolphin service menu. All of them run
 * the words of ActionCommandWords, quoted as that reader splits them, followed by the manager's
 * code for the selected files. Helpers turn the entry's patterns and MIME types into each
 * manager's filters, and the refusal functions reject names and template paths these files cannot
 * carry.
 */
#include "core/ActionText.h"

#include "core/DesktopEntryText.h"
#include "core/Exceptions.h"
#include "core/ShellQuote.h"
#include "core/Translation.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace {

// Bytes below 0x20 and DEL count; bytes from 0x80 up, as in UTF-8 names, do not.
bool IsControl(char c)
{
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

bool HasControl(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), IsControl);
}

// Escapes &, <, > and the double quote; the apostrophe is left as it is, which is enough for the
// element content ThunarAction puts each value in.
std::string XmlEscaped(const std::string& text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The separator goes between items only: {"*.jpg", "*.png"} with ';' gives "*.jpg;*.png", and an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& items, char separator)
{
    std::string joined;
    for (const std::string& item : items)
        joined += (joined.empty() ? "" : std::string(1, separator)) + item;
    return joined;
}

// The command as GLib's shell-like parser splits it (Thunar, Nemo, the FileManager-Actions
// readers), the selected paths where fileCode stands.
std::string ShellExec(const TActionEntry& entry, const std::string& fileCode)
{
    // fileCode is added after the quoted words, outside the quoting, so the manager sees its field
    // code and puts the selected paths in its place.
    return ShellWords(ActionCommandWords(entry)) + " " + fileCode;
}

// The types an entry of a desktop file is offered on: the given ones (and folders), or every file.
std::vector<std::string> OfferedTypes(const TActionEntry& entry, const char* everyFile, const char* everything)
{
    if (entry.Types.empty())
        return {entry.Folders ? everything : everyFile};
    std::vector<std::string> types = entry.Types;
    if (entry.Folders)
        types.emplace_back("inode/directory");
    return types;
}

// Nemo's Extensions= for the patterns: "*.jpg" is "jpg", "*" every file.
std::vector<std::string> NemoExtensions(const TActionEntry& entry)
{
    std::vector<std::string> extensions;
    for (const std::string& pattern : entry.Patterns) {
        // A lone "*" ends the loop whatever came before it: the list is just any (folders too) or
        // nodirs.
        if (pattern == "*")
            return {entry.Folders ? "any" : "nodirs"};
        const std::string extension = pattern.starts_with("*.") ? pattern.substr(2) : std::string();
        // Only "*.EXT" with no wildcard or slash in EXT passes: "*.jpg" gives "jpg", while
        // "*.tar.*", "photo*" and "*." all throw.
        if (extension.empty() || extension.find_first_of("*?[/") != std::string::npos)
            throw Exception(WithArguments(
                TranslatedText("ActionText", "Nemo offers an action by a file's extension only, not for '%1': "
                                             "give patterns such as *.jpg, or leave Nemo out with --for"),
                {pattern}));
        extensions.push_back(extension);
    }
    if (entry.Folders)
        extensions.emplace_back("dir");
    return extensions;
}

// Thunar's kinds of file for the MIME types: its own five, chosen by the type's first part.
std::vector<std::string> ThunarKinds(const TActionEntry& entry)
{
    static const char* const kinds[][2] = {
        {"audio/", "audio-files"}, {"image/", "image-files"}, {"text/", "text-files"}, {"video/", "video-files"}};
    if (entry.Types.empty())
        return {"audio-files", "image-files", "other-files", "text-files", "video-files"};
    std::vector<std::string> chosen;
    for (const std::string& type : entry.Types) {
        const auto kind = std::find_if(std::begin(kinds), std::end(kinds),
                                       [&type](const auto& pair) { return type.starts_with(pair[0]); });
        const std::string name = kind == std::end(kinds) ? "other-files" : (*kind)[1];
        if (std::find(chosen.begin(), chosen.end(), name) == chosen.end())
            chosen.push_back(name);
    }
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

} // namespace

std::string ActionNameRefusal(const std::string& name)
{
    if (name.empty() || name == "." || name == "..")
        return WithArguments(TranslatedText("ActionText", "'%1' cannot name an action"), {name});
    if (name.find('/') != std::string::npos || HasControl(name))
        return WithArguments(
            TranslatedText("ActionText", "an action's name holds no '/' and no control character: '%1'"), {name});
    return {};
}

std::string ActionTemplateRefusal(const std::string& path)
{
    if (path.find('%') != std::string::npos || HasControl(path))
        return WithArguments(TranslatedText("ActionText", "a template whose path holds '%' or a control character "
                                                          "cannot go into an action (file managers expand "
                                                          "them): '%1'; rename it or let it be copied"),
                             {path});
    return {};
}

std::string ActionFileStem(const std::string& name)
{
    // Each byte outside ASCII letters, digits, "." and "-" becomes "_" and two upper-case hex
    // digits, the underscore itself included, so "My Photos" gives cmdform-My_20Photos and "a_b"
    // gives cmdform-a_5Fb.
    std::string stem = "cmdform-";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if ((std::isalnum(byte) && byte < 0x80) || c == '.' || c == '-')
            stem += c;
        else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "_%02X", byte);
            stem += hex;
        }
    }
    return stem;
}

std::vector<std::string> ActionCommandWords(const TActionEntry& entry)
{
    // The order is fixed (cmdform, options, "--", template), so the files each manager adds land
    // after the template.
    std::vector<std::string> words{"cmdform"};
    words.insert(words.end(), entry.Options.begin(), entry.Options.end());
    words.emplace_back("--");
    words.push_back(entry.Template);
    return words;
}

std::string NautilusScript(const TActionEntry& entry)
{
    // Nautilus starts the script in the folder shown, with the selected names as its arguments.
    static const char* const absoluteNames = "for file do\n"
                                             "  case $file in /*) ;; *) file=$PWD/$file ;; esac\n"
                                             "  set -- \"$@\" \"$file\"\n"
                                             "  shift\n"
                                             "done\n";
    std::string text = "#!/bin/sh\n";
    text += "# " + entry.Name + ": the dialog of " + entry.Template + " for the selected files.\n";
    text += "# Written by cmdform --install-action; cmdform --uninstall-action removes it.\n";
    text += "# Each name is made absolute, so that none can pass for an option.\n";
    // The loop rebuilds "$@" in place: each pass appends the name, made absolute unless it starts
    // with "/", and shifts the oldest off. Once every name is seen, the list holds them all,
    // converted, in their first order.
    text += absoluteNames;
    // exec replaces the shell with cmdform; its words are quoted by ShellWords while "$@" stays in
    // double quotes, so each name stays one argument.
    text += "exec " + ShellWords(ActionCommandWords(entry)) + " \"$@\"\n";
    return text;
}

std::string NemoAction(const TActionEntry& entry)
{
    std::string text = "[Nemo Action]\n";
    text += "Name=" + DesktopStringValue(entry.Name) + "\n";
    text += "Comment=" + DesktopStringValue(entry.Name) + "\n";
    text += "Icon-Name=cmdform\n";
    // Nemo escapes quotes (newer versions also tabs, backslashes and line breaks) in each path with a
    // backslash, for a path outside quotes, and the blanks too when asked; then it splits the line
    // by GLib's shell rules. Quotes around the path would keep a backslash before a "'".
    text += "EscapeSpaces=true\n";
    text += "Exec=" + DesktopStringValue(ShellExec(entry, "%F")) + "\n";
    text += "Selection=notnone\n";
    // With neither patterns nor types only Extensions offers the action, any or nodirs by Folders.
    // Patterns give their extensions, and types add a Mimetypes line, which stands alone when no
    // pattern is given.
    if (entry.Patterns.empty() && entry.Types.empty())
        text += std::string("Extensions=") + (entry.Folders ? "any;" : "nodirs;") + "\n";
    else if (!entry.Patterns.empty())
        text += "Extensions=" + DesktopListValue(NemoExtensions(entry)) + "\n";
    if (!entry.Types.empty())
        text += "Mimetypes=" + DesktopListValue(OfferedTypes(entry, "", "")) + "\n";
    return text;
}

std::string FileManagerAction(const TActionEntry& entry)
{
    std::string text = "[Desktop Entry]\n";
    text += "Type=Action\n";
    text += "Name=" + DesktopStringValue(entry.Name) + "\n";
    text += "Tooltip=" + DesktopStringValue(entry.Name) + "\n";
    text += "Icon=cmdform\n";
    text += "Profiles=cmdform;\n";
    text += "\n[X-Action-Profile cmdform]\n";
    text += "Name=" + DesktopStringValue(entry.Name) + "\n";
    text += "Exec=" + DesktopStringValue(ShellExec(entry, "%F")) + "\n";
    // With no types the catch-all is all/all when folders are offered and all/allfiles otherwise.
    text += "MimeTypes=" + DesktopListValue(OfferedTypes(entry, "all/allfiles", "all/all")) + "\n";
    if (!entry.Patterns.empty())
        text += "Basenames=" + DesktopListValue(entry.Patterns) + "\n";
    text += "SelectionCount=>0\n";
    return text;
}

std::string ThunarAction(const TActionEntry& entry, const std::string& uniqueId)
{
    // With no patterns Thunar gets "*", matching every name; several are joined with ";".
    const std::string patterns = entry.Patterns.empty() ? "*" : Joined(entry.Patterns, ';');
    std::string text = "<action>\n";
    text += "\t<icon>cmdform</icon>\n";
    text += "\t<name>" + XmlEscaped(entry.Name) + "</name>\n";
    text += "\t<submenu></submenu>\n";
    text += "\t<unique-id>" + XmlEscaped(uniqueId) + "</unique-id>\n";
    text += "\t<command>" + XmlEscaped(ShellExec(entry, "%F")) + "</command>\n";
    text += "\t<description>" + XmlEscaped(entry.Name) + "</description>\n";
    text += "\t<range></range>\n";
    text += "\t<patterns>" + XmlEscaped(patterns) + "</patterns>\n";
    // Folders adds <directories/>; the kinds follow from ThunarKinds, all five when no types are
    // given.
    if (entry.Folders)
        text += "\t<directories/>\n";
    for (const std::string& kind : ThunarKinds(entry))
        text += "\t<" + kind + "/>\n";
    text += "</action>\n";
    return text;
}

std::string DolphinServiceMenu(const TActionEntry& entry)
{
    // Unlike the others, each word gets DesktopExecArgument's quoting rather than one shell line,
    // plus a trailing space, so %F follows the template after one space.
    std::string exec;
    for (const std::string& word : ActionCommandWords(entry))
        exec += DesktopExecArgument(word) + " ";
    std::string text = "[Desktop Entry]\n";
    text += "Type=Service\n";
    text += "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n";
    text += "MimeType=" + DesktopListValue(OfferedTypes(entry, "all/allfiles", "all/all")) + "\n";
    text += "Actions=cmdform;\n";
    text += "\n[Desktop Action cmdform]\n";
    text += "Name=" + DesktopStringValue(entry.Name) + "\n";
    text += "Icon=cmdform\n";
    text += "Exec=" + DesktopStringValue(exec + "%F") + "\n";
    return text;
}
