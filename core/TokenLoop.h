#pragma once
// ConsumeTokens: groups the scanner's tokens into literal texts and complete definitions.

#include <string>

class TScanner;
class TStringList;
struct TDefinitionPlace;

/// Receives the parts of a template line in order.
class TTemplateSink {
public:
    virtual void AddText(const std::string& text) = 0;
    /// place: which definition of the line the fields are, and its text as written.
    virtual void AddDefinition(const TStringList& fields, const TDefinitionPlace& place) = 0;

protected:
    ~TTemplateSink() = default;
};

/// Reads tokens until TOKEN_END. Line breaks are dropped; a definition that the line ends in
/// after at least one "|" throws ETemplateError "not exists: >". An Exception that AddDefinition
/// throws comes out as an ETemplateError with its message as the cause and the definition's place.
void ConsumeTokens(TScanner& scanner, TTemplateSink& sink);
