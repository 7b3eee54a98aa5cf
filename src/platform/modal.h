// Modal dialogs that the desktop cannot leave behind the windows they block.
#pragma once

class QDialog;

namespace platform {

// Shows `dialog` modally and returns its result, as QDialog::exec() does, for
// every modal dialog of the program. While it runs, a window it blocks that
// becomes active (clicked, or given the focus when the desktop minimised the
// dialog alone) hands the activation on to the dialog. Qt does that itself
// on X11 alone; elsewhere the compositor is asked to activate the dialog, and
// where it only marks the dialog as wanting attention (sway), the dialog is
// shown anew, which puts it in front with the focus.
int execModal(QDialog& dialog);

}  // namespace platform
