#pragma once
// What a template's dialog remembers between openings, and how remembered values meet the inputs
// of a new opening: a value comes back only to an input of the same kind whose initial value is
// unchanged.

#include <cstddef>
#include <string>
#include <vector>

/// One input's remembered value, with what identified it when it was remembered.
struct TRememberedInput {
    std::string KindField;            ///< the definition's field 0 as written ("@Is")
    std::string Initial;              ///< the value the template gave it, after expansion
    std::string Value;                ///< its value at the last OK
    std::vector<std::string> History; ///< the values used last, latest first, distinct
};

/// Everything remembered for one template file.
struct TRememberedTemplate {
    std::string Path;                     ///< the template's absolute path
    std::vector<TRememberedInput> Inputs; ///< the inputs that have a value, in definition order
};

/// An input as the remembered values see it; the dialog's input rows implement it.
class TRememberable {
public:
    virtual std::string KindField() const = 0;
    /// The caption as the definition writes it ("&" marks included).
    virtual std::string Caption() const = 0;
    /// Whether the input gives the command a value worth remembering (a caption gives none).
    virtual bool HasValue() const = 0;
    /// The value the command would get now.
    virtual std::string CurrentValue() = 0;
    /// Shows a remembered value. A choice among fixed entries changes only when one of them has it.
    virtual void ShowRememberedValue(const std::string& value) = 0;
    /// Whether the input offers the values used last; only then is OfferHistory called.
    virtual bool OffersHistory() const = 0;
    virtual void OfferHistory(const std::vector<std::string>& values) = 0;

protected:
    ~TRememberable() = default;
};

/// An input of the opened dialog with the value the template gave it.
struct TOpenedInput {
    TRememberable* Input;
    std::string Initial;
};

/// Whether a caption says its input holds a secret: "password", "passphrase" or the word "PIN",
/// in any case. Such a value is never remembered: the remembered values are plain text.
bool CaptionNamesASecret(const std::string& caption);

/// The inputs that have a value, with their values as loaded: call before anything is shown or
/// typed. An input whose value cannot be read (a menu entry without a value), or whose caption
/// names a secret, keeps its place but is left out.
std::vector<TOpenedInput> OpenInputs(const std::vector<TRememberable*>& inputs);

/// Shows each remembered value whose input has the same place, kind and initial value, and offers
/// the remembered lists (at most historyLength values) to inputs of the same place and kind: the
/// list belongs to the field, whatever its initial value.
void RecallValues(const std::vector<TOpenedInput>& inputs, const TRememberedTemplate& remembered, size_t historyLength);

/// Offers each input the list remembered for it (at most historyLength values), as CollectValues
/// made it: after an OK that keeps the dialog open, the values just used are in the lists at once.
void OfferHistories(const std::vector<TOpenedInput>& inputs, const TRememberedTemplate& remembered,
                    size_t historyLength);

/// What to remember after an OK: each input's current value, and its list with the current value in
/// front (empty values are no use in a list), cut to historyLength.
TRememberedTemplate CollectValues(const std::string& path, const std::vector<TOpenedInput>& inputs,
                                  const TRememberedTemplate* remembered, size_t historyLength);
