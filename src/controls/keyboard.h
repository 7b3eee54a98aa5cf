// The keyboard's ways into what a mouse reaches: context menus on Shift+F10
// (as on the Menu key), the focused control's tooltip on Shift+F1, and
// mnemonics whose underline shows while Alt is held.
#pragma once

#include <QObject>
#include <QStringList>

class QMenu;
class QWidget;

namespace controls {

// One for the application, installed when first asked for.
class KeyboardAccess : public QObject {
    Q_OBJECT
public:
    static KeyboardAccess& instance();

    // Whether Alt is held now in one of the program's windows: mnemonics are
    // underlined only then, so that a window at rest looks as designed.
    bool altHeld() const { return altHeld_; }

    // Opens `widget`'s context menu as the Menu key does.
    static void openContextMenu(QWidget* widget);
    // Shows `widget`'s tooltip, as hovering would, where its focus is.
    static void showToolTip(QWidget* widget);

signals:
    void altHeldChanged(bool held);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KeyboardAccess();
    void setAltHeld(bool held);
    bool altHeld_ = false;
};

// Lets the arrows stop on `menu`'s disabled entries, so that a screen reader
// is told them, and why they are off (their status tips), as it is told the
// enabled ones.
void reachDisabledEntries(QMenu* menu);

// Gives `menu`'s entries mnemonics each time it opens, from their texts as
// they are then (a place's name may have changed one).
void giveMenuMnemonics(QMenu* menu);

// `texts`, plain as shown, each with a mnemonic ('&' before its letter) and
// a literal '&' doubled: the first free letter that starts a word, else any
// free letter, none taken twice nor any of `taken`'s (texts that have their
// mnemonics). A text with no free letter (a script typed through an input
// method) gets none.
QStringList withMnemonics(const QStringList& texts, const QStringList& taken = {});

// The letter a text's mnemonic stands for, lower case, or a null QChar.
QChar mnemonicOf(const QString& text);

// The text as shown with its mnemonic hidden: the marking '&' removed, "&&"
// read as one '&'.
QString withoutMnemonic(const QString& text);

}  // namespace controls
