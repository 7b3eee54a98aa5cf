#include "controls/keyboard.h"

#include "controls/menu_accessible.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QProxyStyle>
#include <QWidget>

namespace controls {

KeyboardAccess& KeyboardAccess::instance()
{
    static KeyboardAccess* access = [] {
        auto* a = new KeyboardAccess;
        a->setParent(qApp);
        qApp->installEventFilter(a);
        return a;
    }();
    return *access;
}

KeyboardAccess::KeyboardAccess() = default;

namespace {

// Where the keyboard's focus stands in `widget`: its cursor, its selected
// cell, else its middle.
QPoint focusPoint(QWidget* widget)
{
    const QRect r = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (r.isValid() && widget->rect().intersects(r))
        return r.center();
    return widget->rect().center();
}

}  // namespace

void KeyboardAccess::openContextMenu(QWidget* widget)
{
    if (!widget || !widget->isEnabled())
        return;
    const QPoint pos = focusPoint(widget);
    QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, widget->mapToGlobal(pos));
    // Sent through the application, which offers it to each parent in turn
    // until one has a menu, as it does the Menu key's.
    QApplication::sendEvent(widget, &event);
}

void KeyboardAccess::showToolTip(QWidget* widget)
{
    if (!widget)
        return;
    const QPoint pos = focusPoint(widget);
    QHelpEvent event(QEvent::ToolTip, pos, widget->mapToGlobal(pos));
    QApplication::sendEvent(widget, &event);
}

void KeyboardAccess::setAltHeld(bool held)
{
    if (held == altHeld_)
        return;
    altHeld_ = held;
    emit altHeldChanged(held);
}

bool KeyboardAccess::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!watched->isWidgetType())
            break;
        if (key->key() == Qt::Key_Alt) {
            setAltHeld(true);
            break;
        }
        const auto modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::ShiftModifier && key->key() == Qt::Key_F1) {
            showToolTip(QApplication::focusWidget());
            return true;
        }
#ifndef Q_OS_WIN
        // Windows makes Shift+F10 a context menu itself.
        if (modifiers == Qt::ShiftModifier && key->key() == Qt::Key_F10) {
            openContextMenu(QApplication::focusWidget());
            return true;
        }
#endif
        break;
    }
    case QEvent::KeyRelease:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Alt)
            setAltHeld(false);
        break;
    case QEvent::ApplicationDeactivate:
    case QEvent::WindowDeactivate:
        // Alt released in another window is never told to this one.
        setAltHeld(false);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

namespace {

class ReachDisabled : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace

void reachDisabledEntries(QMenu* menu)
{
    installMenuEntryAccessible();
    auto* style = new ReachDisabled;
    style->setParent(menu);
    menu->setStyle(style);
}

namespace {

// A letter a keyboard types without an input method.
bool usable(QChar c)
{
    return c.isLetterOrNumber() && c.script() != QChar::Script_Han &&
           c.script() != QChar::Script_Hiragana && c.script() != QChar::Script_Katakana &&
           c.script() != QChar::Script_Hangul;
}

}  // namespace

void giveMenuMnemonics(QMenu* menu)
{
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu] {
        static const char* const plainKey = "selenariumPlainText";
        static const char* const markedKey = "selenariumMarkedText";
        QList<QAction*> entries;
        QStringList plain;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible() || a->text().isEmpty())
                continue;
            // A text other than the one marked here was set since: it is the plain one.
            if (a->text() != a->property(markedKey).toString())
                a->setProperty(plainKey, a->text());
            entries += a;
            // As shown: a text may come with its '&' doubled, or a mnemonic of its own.
            plain += withoutMnemonic(a->property(plainKey).toString());
        }
        const QStringList marked = withMnemonics(plain);
        for (qsizetype k = 0; k < entries.size(); ++k) {
            entries[k]->setProperty(markedKey, marked[k]);
            entries[k]->setText(marked[k]);
        }
    });
}

QChar mnemonicOf(const QString& text)
{
    for (qsizetype k = 0; k + 1 < text.size(); ++k) {
        if (text[k] != u'&')
            continue;
        if (text[k + 1] == u'&') {
            ++k;
            continue;
        }
        if (text[k + 1].isLetterOrNumber())
            return text[k + 1].toLower();
    }
    return {};
}

QString withoutMnemonic(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype k = 0; k < text.size(); ++k) {
        if (text[k] == u'&' && k + 1 < text.size())
            ++k;
        out += text[k];
    }
    return out;
}

QStringList withMnemonics(const QStringList& texts, const QStringList& taken)
{
    QString used;
    for (const QString& t : taken)
        if (const QChar c = mnemonicOf(t); !c.isNull())
            used += c;
    QStringList out;
    for (const QString& text : texts) {
        // Word starts first, then any letter.
        qsizetype chosen = -1;
        for (int pass = 0; pass < 2 && chosen < 0; ++pass)
            for (qsizetype k = 0; k < text.size(); ++k) {
                const QChar c = text[k];
                const bool wordStart = k == 0 || !text[k - 1].isLetterOrNumber();
                if (usable(c) && (pass == 1 || wordStart) && !used.contains(c.toLower())) {
                    chosen = k;
                    break;
                }
            }
        QString marked = text;
        marked.replace(u'&', QStringLiteral("&&"));
        if (chosen >= 0) {
            used += text[chosen].toLower();
            // Each '&' before the chosen letter was doubled.
            marked.insert(chosen + text.left(chosen).count(u'&'), u'&');
        }
        out += marked;
    }
    return out;
}

}  // namespace controls
