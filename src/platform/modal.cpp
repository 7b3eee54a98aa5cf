#include "platform/modal.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace platform {

namespace {

// How long a compositor may take to activate the dialog before it is taken
// to have refused: the answer is a round trip or two away.
constexpr int activationGraceMs = 250;

// `window` is `dialog` or one of its own (a menu, a box it opened).
bool belongsTo(QWindow* window, QWindow* dialog)
{
    for (; window; window = window->transientParent())
        if (window == dialog)
            return true;
    return false;
}

// One modal run of a dialog: ends where exec() would end, and keeps the
// dialog in front of what it blocks.
class ModalRun : public QObject {
public:
    ModalRun(QDialog& dialog, QEventLoop& loop) : dialog_(&dialog), loop_(loop)
    {
        dialog.installEventFilter(this);
        connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
        connect(&dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ModalRun::focusChanged);
        grace_.setSingleShot(true);
        grace_.setInterval(activationGraceMs);
        connect(&grace_, &QTimer::timeout, this, &ModalRun::showAgainIfBehind);
    }
    ~ModalRun() override
    {
        if (dialog_)
            dialog_->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != dialog_)
            return false;
        // Shown anew, the dialog is still the one open: its own handlers
        // (the About box's animation, a placement) see no second showing.
        if (event->type() == QEvent::Show && showingAgain_)
            return true;
        // Hidden by the program (not minimised), the run ends, as exec()'s.
        if (event->type() == QEvent::Hide && !event->spontaneous() && !showingAgain_)
            loop_.quit();
        return false;
    }

private:
    // The focus is on a window that the dialog blocks.
    bool behind() const
    {
        QWindow* own = dialog_ ? dialog_->windowHandle() : nullptr;
        QWindow* focused = QGuiApplication::focusWindow();
        return own && focused && QGuiApplication::modalWindow() == own && !belongsTo(focused, own);
    }

    void focusChanged()
    {
        if (showingAgain_)
            return;
        if (!behind()) {
            if (dialog_ && QGuiApplication::focusWindow() == dialog_->windowHandle())
                shownAgain_ = false;
            grace_.stop();
            return;
        }
        // An activation raises the window too, where the desktop grants it.
        dialog_->windowHandle()->requestActivate();
        grace_.start();
    }

    // A new window of the program's gets the focus where an activation is
    // only marked as a request for attention; once, until the dialog has had
    // the focus again, so that a desktop that gives the focus straight back
    // to the blocked window is not asked again and again.
    void showAgainIfBehind()
    {
        if (!behind() || shownAgain_)
            return;
        shownAgain_ = true;
        showingAgain_ = true;
        dialog_->hide();
        dialog_->show();
        showingAgain_ = false;
    }

    QPointer<QDialog> dialog_;
    QEventLoop& loop_;
    QTimer grace_;
    bool showingAgain_ = false;
    bool shownAgain_ = false;
};

}  // namespace

int execModal(QDialog& dialog)
{
    // As exec() does: modal while it runs, rejected unless something else is
    // said, and deleted after the run where it would be deleted on close.
    const bool deleteOnClose = dialog.testAttribute(Qt::WA_DeleteOnClose);
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);
    const bool wasShowModal = dialog.testAttribute(Qt::WA_ShowModal);
    dialog.setAttribute(Qt::WA_ShowModal, true);
    dialog.setResult(QDialog::Rejected);

    QPointer<QDialog> guard(&dialog);
    {
        QEventLoop loop;
        ModalRun run(dialog, loop);
        dialog.show();
        if (guard && dialog.isVisible())
            loop.exec(QEventLoop::DialogExec);
    }
    if (!guard)
        return QDialog::Rejected;
    dialog.setAttribute(Qt::WA_ShowModal, wasShowModal);
    const int result = dialog.result();
    if (deleteOnClose)
        delete &dialog;
    return result;
}

}  // namespace platform
