#pragma once
// ConsumeTokens: groups the scanner's tokens into literal texts and complete definitions.

#include "core/MarkedText.h"

#include <string>
#include <vector>

class TScanner;
class TStringList;
struct TDefinitionPlace;

/// Receives the parts of a template line in order, each with the mask of its data bytes.
class TTemplateSink {
public:
    virtual void AddText(const std::string& text, const TDataMask& data) = 0;
    /// data holds one mask for each field; place: which definition of the line the fields are,
    /// and its text as written.
    virtual void AddDefinition(const TStringList& fields, const std::vector<TDataMask>& data,
                               const TDefinitionPlace& place) = 0;

protected:
    ~TTemplateSink() = default;
};

/// Reads tokens until TOKEN_END. Line breaks are dropped; a definition that the line ends in
/// after at least one "|" throws ETemplateError "not exists: >". An Exception that AddDefinition
/// throws comes out as an ETemplateError with its message as the cause and the definition's place.
void ConsumeTokens(TScanner& scanner, TTemplateSink& sink);
