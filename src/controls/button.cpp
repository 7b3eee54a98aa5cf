#include "controls/button.h"

#include "controls/keyboard.h"
#include "platform/errorreport.h"

#include <QKeyEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace controls {

namespace {

double relativeLuminance(const QColor& c)
{
    const auto channel = [](float v) {
        return v <= 0.04045f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

// Text this far from its background is readable at the caption's size.
constexpr double readableContrast = 4.5;

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Button::Button(const QString& caption, QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    setCaption(caption);
    decideCaptionPalette();
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            platform::guarded(std::function<void()>(onClick));
    });
}

void Button::setCaption(const QString& caption)
{
    QString text = caption;
    text.replace(u'&', QStringLiteral("&&"));
    setText(text);
}

void Button::setMnemonicCaption(const QString& marked)
{
    mnemonic_ = true;
    connect(&KeyboardAccess::instance(), &KeyboardAccess::altHeldChanged, this,
            qOverload<>(&QWidget::update), Qt::UniqueConnection);
    setText(marked);
}

void Button::setCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    decideCaptionPalette();
}

QColor Button::captionColour() const
{
    const QPalette& pal = palette();
    if (captionColour_.isValid() && isEnabled() &&
        contrastRatio(captionColour_, pal.color(QPalette::Button)) >= readableContrast)
        return captionColour_;
    return pal.color(QPalette::ButtonText);
}

void Button::decideCaptionPalette()
{
    // Kept, not made in each paint: the style caches the pictures of a button
    // by its palette's key, and every altered copy has a key of its own. An
    // equal palette keeps the key its pictures were cached under.
    QPalette pal = palette();
    const QColor caption = captionColour();
    if (caption != pal.color(QPalette::ButtonText)) {
        // A disabled button keeps the palette's disabled caption.
        pal.setColor(QPalette::Active, QPalette::ButtonText, caption);
        pal.setColor(QPalette::Inactive, QPalette::ButtonText, caption);
    }
    if (pal != captionPalette_ || pal.resolveMask() != captionPalette_.resolveMask())
        captionPalette_ = pal;
    update();
}

void Button::changeEvent(QEvent* event)
{
    // The widget's own palette stays as inherited, so that a change of the
    // desktop's or the parent's palette reaches it, and the caption follows.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        decideCaptionPalette();
    QPushButton::changeEvent(event);
}

void Button::paintEvent(QPaintEvent*)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.palette = captionPalette_;
    // At rest the caption is drawn as designed, without its underline.
    if (mnemonic_ && !KeyboardAccess::instance().altHeld())
        option.text = withoutMnemonic(option.text).replace(u'&', QStringLiteral("&&"));
    p.drawControl(QStyle::CE_PushButton, option);
}

void Button::keyPressEvent(QKeyEvent* event)
{
    // A focused push button answers Enter as the desktop's buttons do, without
    // being the window's default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

}  // namespace controls
