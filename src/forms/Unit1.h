// The About box: the product name, version and notice, how the calendar is
// used and computed, and a moon icon that runs through the phases while open.
#pragma once

#include "controls/label.h"
#include "controls/picture.h"

#include <QDialog>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

namespace forms {

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    // The designed size, which a larger desktop font grows.
    static constexpr int clientWidth = 358;
    static constexpr int clientHeight = 342;
    // The icon's picture before the first opening.
    static constexpr int designPicture = -1;

    // `pictures` gives picture n (1 to 28) of the main window's store.
    explicit TAboutBox(std::function<QPixmap(int)> pictures, QWidget* parent = nullptr);

    // The memo's text, a paragraph an entry, its lines broken as written.
    static const char* const memoParagraphs[4];

    int moonstep() const { return moonstep_; }

    void FormActivate();
    void Timer1Timer();
    void FormClose();

    QFrame* Panel1;                   // the sunken panel round everything but OK
    controls::Picture* ProgramIcon;   // the moon running through its phases
    controls::Label* ProductName;     // "Selenarium"
    controls::Label* Version;         // "Version" and the build's version
    controls::Label* Notice;          // the licence line
    QPlainTextEdit* Memo1 = nullptr;  // how the calendar is used and computed
    QPushButton* OKButton;            // closes the box
    QTimer* Timer1;                   // the animation's frames

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The designed layout at the design's font; grown where the desktop's
    // font is larger, so that its texts fit.
    void layOut();
    // The height the memo's text takes at `width`, margins in.
    qreal memoTextHeight(int width) const;

    int moonstep_ = 0;
    QFont designMemoFont_;
};

}  // namespace forms
