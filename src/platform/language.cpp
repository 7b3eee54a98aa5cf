#include "platform/language.h"

#include "platform/scriptfont.h"

namespace platform {

namespace {

QLocale& installedLanguage()
{
    static QLocale language = QLocale::c();
    return language;
}

}  // namespace

QLocale currentLanguage() { return installedLanguage(); }

void setCurrentLanguage(const QLocale& language) { installedLanguage() = language; }

QFont fontForLanguage(const QFont& design, const QStringList& texts)
{
    return fontForTexts(design, texts, installedLanguage());
}

QString localDigits(const QString& text, const QLocale& formats)
{
    const QString zero = formats.zeroDigit();
    if (installedLanguage().language() == QLocale::C || zero.size() != 1 || zero[0] == u'0')
        return text;
    QString written = text;
    int isolated = 0;  // a name or coordinate set apart, written as it was given
    for (QChar& c : written) {
        if (c >= u'\u2066' && c <= u'\u2068')
            ++isolated;
        else if (c == u'\u2069' && isolated > 0)
            --isolated;
        else if (!isolated && c >= u'0' && c <= u'9')
            c = QChar(zero[0].unicode() + (c.unicode() - u'0'));
    }
    return written;
}

QString asciiDigits(const QString& text)
{
    if (installedLanguage().language() == QLocale::C)
        return text;
    QString read = text;
    for (QChar& c : read)
        if (c.unicode() > 0x7f && c.category() == QChar::Number_DecimalDigit)
            c = QChar(u'0' + c.digitValue());
    return read;
}

}  // namespace platform
