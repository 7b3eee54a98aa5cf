#include "platform/usertext.h"

#include <QTextDocument>

namespace platform {

bool hasLayoutControls(QStringView text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 || (u >= 0x7f && u <= 0x9f) || u == 0x2028 || u == 0x2029 ||
            (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069))
            return true;
    }
    return false;
}

QString isolated(const QString& text, Within within)
{
    QString shown = text;
    if (within == Within::Label)
        shown.replace(u'&', QStringLiteral("&&"));
    return QChar(0x2068) + shown + QChar(0x2069);
}

QString plainTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Its lines kept as they are, unwrapped, as a plain tooltip shows them.
    return QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

}  // namespace platform
