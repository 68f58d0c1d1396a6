#pragma once
// The messages of the core that the user reads, translated through a function that the
// application installs (the core has no catalogue of its own); without one they stay as written.

#include <initializer_list>
#include <string>
#include <string_view>

/// Translates text of the given context; the catalogues' tools find each call by this name.
using TTranslateFunction = std::string (*)(const char* context, const char* text);

/// Installs the function that TranslatedText calls; nullptr leaves every text as written.
void SetTranslateFunction(TTranslateFunction translate);

/// text in the user's language, or as written when no function is installed.
std::string TranslatedText(const char* context, const char* text);

/// text with "%1" to "%9" replaced by the arguments, in one pass: a "%2" inside an argument stays
/// as it is, and a number without its argument too.
std::string WithArguments(std::string_view text, std::initializer_list<std::string_view> arguments);
