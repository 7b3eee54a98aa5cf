#include "forms/placing.h"

#include "platform/language.h"

#include <QApplication>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace forms {

// The nearest common faces: Liberation Sans matches Arial's metrics and, at
// 11 pixels, comes closest to the classic 8-point dialog face in width;
// Windows has Arial where Liberation Sans is not installed. Vertical hinting
// only, as Linux desktops hint: Windows's default full hinting rounds every
// advance to a whole pixel and drops the memo's narrowing, so lines that fit
// on Linux would wrap there.
QFont designFont(int pixels, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void applyDesignFonts() { QApplication::setFont(designFont(11, false)); }

controls::Label* label(QWidget* parent, const QString& text, const layout::Place& at)
{
    // The face first: a text shaped in a face without its script is complained of.
    auto* l = place(new controls::Label({}, parent), at);
    l->setFont(platform::fontForLanguage(designFont(11, true), {text}));
    l->model().setText(text.toStdString());
    return l;
}

controls::Bevel* bevel(QWidget* parent, controls::Bevel::Style style, const layout::Place& at)
{
    return place(new controls::Bevel(style, parent), at);
}

QFont narrowed(QFont font, const QString& text, qreal room)
{
    const qreal wide = QFontMetricsF(font).horizontalAdvance(text);
    if (wide <= room)
        return font;
    for (int stretch = static_cast<int>(100 * room / wide);
         stretch >= 85 &&
         (font.setStretch(stretch), QFontMetricsF(font).horizontalAdvance(text)) > room;
         --stretch) {
    }
    return font;
}

void narrowTo(QLabel* caption, int room)
{
    if (caption->width() <= room)
        return;
    const qreal text = QFontMetricsF(caption->font()).horizontalAdvance(caption->text());
    caption->setFont(narrowed(caption->font(), caption->text(), room - (caption->width() - text)));
    caption->adjustSize();
}

void clearOfSpinner(QLabel* caption, const layout::Place& spinner, const layout::Place& frame)
{
    const int first = frame.left + 3, last = spinner.left - 2;
    narrowTo(caption, last - first);
    const int room = last - caption->width();
    if (caption->x() > room)
        caption->move(std::max(room, first), caption->y());
}

void clearBetween(QLabel* caption, int above, int below)
{
    const qreal scale = caption->devicePixelRatioF();
    QFont font = caption->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    const QFontMetricsF metrics(font);
    const QRectF ink = metrics.tightBoundingRect(caption->text());
    const qreal baseline = caption->y() * scale + std::round(metrics.ascent());
    const qreal top = (baseline + ink.top()) / scale, bottom = (baseline + ink.bottom()) / scale;
    if (const auto down = static_cast<int>(std::ceil(above + 1 - top)); down > 0)
        caption->move(caption->x(),
                      caption->y() + std::min(down, std::max(0, int(std::floor(below - bottom)))));
    else if (const auto up = static_cast<int>(std::ceil(bottom - (below - 1))); up > 0)
        caption->move(caption->x(),
                      caption->y() - std::min(up, std::max(0, int(std::floor(top - above - 1)))));
}

}  // namespace forms
