/*
 * Converts template bytes to and from Qt strings through the locale. TByteText keeps the original
 * bytes, so a field left unchanged gives them back exactly.
 */
#include "inputs/ByteText.h"

#include "platform/Locale.h"

QString ShownText(const std::string& bytes, const TLocale& locale)
{
    QString text = FieldText(bytes, locale);
    for (QChar& character : text) {
        // A caption cannot turn an escape back into its byte, so each code in the 256-code escape
        // range shows as the replacement mark.
        if (character.unicode() >= kByteEscape && character.unicode() <= kByteEscape + 0xFF)
            character = QChar::ReplacementCharacter;
    }
    return text;
}

QString FieldText(const std::string& bytes, const TLocale& locale)
{
    return QString::fromStdString(locale.ToUtf8(bytes));
}

std::string LocaleBytes(const QString& text, const TLocale& locale)
{
    return locale.FromUtf8(text.toStdString());
}

TByteText::TByteText(std::string bytes, const TLocale& locale)
    : FBytes(std::move(bytes)), FShown(FieldText(FBytes, locale)), FLocale(&locale)
{
}

std::string TByteText::ValueOf(const QString& current) const
{
    if (current == FShown)
        return FBytes;
    // A default-built text has no locale and encodes the text as UTF-8.
    return FLocale ? LocaleBytes(current, *FLocale) : current.toStdString();
}
