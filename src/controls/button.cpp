#include "controls/button.h"

#include "controls/errorreport.h"

#include <QKeyEvent>

namespace controls {

Button::Button(const QString& caption, QWidget* parent) : QPushButton(parent)
{
    setAutoDefault(false);
    setDefault(false);
    setCaption(caption);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick)
            guarded(std::function<void()>(onClick));
    });
}

void Button::setCaption(const QString& caption)
{
    QString text = caption;
    text.replace(u'&', QStringLiteral("&&"));
    setText(text);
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
