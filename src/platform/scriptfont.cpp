#include "platform/scriptfont.h"

#include <QFontDatabase>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

using WS = QFontDatabase::WritingSystem;

WS hanWritingSystem(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Japanese:
        return QFontDatabase::Japanese;
    case QLocale::Korean:
        return QFontDatabase::Korean;
    default:
        return locale.script() == QLocale::TraditionalHanScript ? QFontDatabase::TraditionalChinese
                                                                : QFontDatabase::SimplifiedChinese;
    }
}

// The writing system a character needs from its face; Any for characters
// every face has or shares (digits, punctuation, marks) and for Latin.
WS writingSystemOf(char32_t c, const QLocale& locale)
{
    switch (QChar::script(c)) {
    case QChar::Script_Greek:
        return QFontDatabase::Greek;
    case QChar::Script_Cyrillic:
        return QFontDatabase::Cyrillic;
    case QChar::Script_Armenian:
        return QFontDatabase::Armenian;
    case QChar::Script_Hebrew:
        return QFontDatabase::Hebrew;
    case QChar::Script_Arabic:
        return QFontDatabase::Arabic;
    case QChar::Script_Syriac:
        return QFontDatabase::Syriac;
    case QChar::Script_Thaana:
        return QFontDatabase::Thaana;
    case QChar::Script_Devanagari:
        return QFontDatabase::Devanagari;
    case QChar::Script_Bengali:
        return QFontDatabase::Bengali;
    case QChar::Script_Gurmukhi:
        return QFontDatabase::Gurmukhi;
    case QChar::Script_Gujarati:
        return QFontDatabase::Gujarati;
    case QChar::Script_Oriya:
        return QFontDatabase::Oriya;
    case QChar::Script_Tamil:
        return QFontDatabase::Tamil;
    case QChar::Script_Telugu:
        return QFontDatabase::Telugu;
    case QChar::Script_Kannada:
        return QFontDatabase::Kannada;
    case QChar::Script_Malayalam:
        return QFontDatabase::Malayalam;
    case QChar::Script_Sinhala:
        return QFontDatabase::Sinhala;
    case QChar::Script_Thai:
        return QFontDatabase::Thai;
    case QChar::Script_Lao:
        return QFontDatabase::Lao;
    case QChar::Script_Tibetan:
        return QFontDatabase::Tibetan;
    case QChar::Script_Myanmar:
        return QFontDatabase::Myanmar;
    case QChar::Script_Georgian:
        return QFontDatabase::Georgian;
    case QChar::Script_Khmer:
        return QFontDatabase::Khmer;
    case QChar::Script_Nko:
        return QFontDatabase::Nko;
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return QFontDatabase::Japanese;
    case QChar::Script_Hangul:
        return QFontDatabase::Korean;
    case QChar::Script_Han:
        return hanWritingSystem(locale);
    default:
        return QFontDatabase::Any;
    }
}

// A sans-serif face for the writing system: the Noto face made for it where
// one is installed, else the first installed face that has it, preferring a
// sans-serif one.
QString faceFor(WS ws)
{
    QString preferred;
    switch (ws) {
    case QFontDatabase::Japanese:
        preferred = QStringLiteral("Noto Sans CJK JP");
        break;
    case QFontDatabase::Korean:
        preferred = QStringLiteral("Noto Sans CJK KR");
        break;
    case QFontDatabase::SimplifiedChinese:
        preferred = QStringLiteral("Noto Sans CJK SC");
        break;
    case QFontDatabase::TraditionalChinese:
        preferred = QStringLiteral("Noto Sans CJK TC");
        break;
    default:
        preferred = QStringLiteral("Noto Sans ") + QFontDatabase::writingSystemName(ws);
    }
    const QStringList families = QFontDatabase::families(ws);
    if (families.contains(preferred))
        return preferred;
    const auto sans = std::find_if(families.begin(), families.end(), [](const QString& f) {
        return f.contains(QLatin1String("Sans")) && !f.contains(QLatin1String("Mono"));
    });
    if (sans != families.end())
        return *sans;
    return families.isEmpty() ? QString() : families.front();
}

}  // namespace

QFont fontForTexts(const QFont& design, const QStringList& texts, const QLocale& locale)
{
    const QStringList designFaces = design.families();
    const auto covered = [&](WS ws) {
        return std::any_of(designFaces.begin(), designFaces.end(), [&](const QString& f) {
            return QFontDatabase::writingSystems(f).contains(ws);
        });
    };
    std::vector<WS> seen, missing;
    for (const QString& text : texts)
        for (const char32_t c : text.toUcs4()) {
            const WS ws = writingSystemOf(c, locale);
            if (ws == QFontDatabase::Any || std::find(seen.begin(), seen.end(), ws) != seen.end())
                continue;
            seen.push_back(ws);
            if (!covered(ws))
                missing.push_back(ws);
        }
    if (missing.empty())
        return design;
    QStringList faces;
    for (const WS ws : missing)
        if (const QString face = faceFor(ws); !face.isEmpty() && !faces.contains(face))
            faces << face;
    if (faces.isEmpty())
        return design;
    QFont font = design;
    font.setFamilies(faces + designFaces);
    return font;
}

}  // namespace platform
