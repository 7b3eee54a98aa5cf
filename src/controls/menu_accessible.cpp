#include "controls/menu_accessible.h"

#include "controls/keyboard.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QWindow>

namespace controls {

namespace {

// A menu's entry as the menu that shows it tells it. One action can stand in
// several menus at once (the window's, the panel's, a box's); Qt's own entry
// belongs to the first menu that asked for it, and in any other it would be
// told as hidden, unfocused and elsewhere on the screen.
class MenuEntryAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit MenuEntryAccessible(QAction* action) : action_(action) {}

    bool isValid() const override { return action_ && menu(); }
    QObject* object() const override { return action_; }
    QWindow* window() const override
    {
        QMenu* m = menu();
        return m ? m->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(menu());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name:
            return withoutMnemonic(action_->text());
        case QAccessible::Description:
            // Why an entry is off, where it says.
            return action_->statusTip();
        case QAccessible::Accelerator:
            if (!action_->shortcut().isEmpty())
                return action_->shortcut().toString(QKeySequence::NativeText);
            if (const QChar letter = mnemonicOf(action_->text()); !letter.isNull())
                return letter.toUpper();
            return {};
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QMenu* m = menu();
        if (!m)
            return {};
        return m->actionGeometry(action_).translated(m->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        return action_->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QMenu* m = menu();
        s.invisible = !m || !m->isVisible() || !action_->isVisible();
        s.focused = m && m->activeAction() == action_;
        s.disabled = action_->isSeparator() || !action_->isEnabled();
        s.checkable = action_->isCheckable();
        s.checked = action_->isChecked();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override
    {
        if (action_->isSeparator())
            return {};
        return {pressAction()};
    }
    void doAction(const QString& name) override
    {
        if (name == pressAction() && action_->isEnabled())
            action_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The menu showing the entry now, else the first that holds it.
    QMenu* menu() const
    {
        if (!action_)
            return nullptr;
        QMenu* first = nullptr;
        for (QObject* o : action_->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(o)) {
                if (m->isVisible())
                    return m;
                if (!first)
                    first = m;
            }
        return first;
    }

    QPointer<QAction> action_;
};

}  // namespace

void installMenuEntryAccessible()
{
    static const bool installed =
        (QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
             // Entries that open a menu of their own are left to Qt.
             auto* action = qobject_cast<QAction*>(object);
             if (!action || action->menu())
                 return nullptr;
             for (QObject* o : action->associatedObjects())
                 if (qobject_cast<QMenu*>(o))
                     return new MenuEntryAccessible(action);
             return nullptr;
         }),
         true);
    (void)installed;
}

}  // namespace controls
