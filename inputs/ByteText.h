#pragma once
// Bytes of the template in and out of Qt strings, through the locale's character set, and
// TByteText: a text shown in a widget that gives back the template's exact bytes while unchanged.

#include <QString>

#include <string>

class TLocale;

/// The bytes as a caption or title shows them: a byte that is no character as "�".
QString ShownText(const std::string& bytes, const TLocale& locale);
/// The bytes as a field holds them: a byte that is no character as its escape (kByteEscape),
/// which LocaleBytes turns back into the byte, however the text around it was edited.
QString FieldText(const std::string& bytes, const TLocale& locale);
/// A widget's text as bytes of the locale's character set.
std::string LocaleBytes(const QString& text, const TLocale& locale);

/// Widgets hold QString, but a value taken from the template may be bytes that do not decode
/// cleanly (invalid UTF-8, another encoding). As long as the user has not changed the shown text,
/// the original bytes are the value; once changed, the widget's text in the locale's encoding is,
/// with the bytes it could not show kept.
class TByteText {
public:
    TByteText() = default;
    /// locale must outlive the text.
    TByteText(std::string bytes, const TLocale& locale);

    const QString& Shown() const { return FShown; }
    std::string ValueOf(const QString& current) const;

private:
    std::string FBytes;
    QString FShown;
    const TLocale* FLocale = nullptr;
};
