// The floor for the main window's start-up: a Qt Widgets window of the same
// size with the same kinds of controls, in stock Qt and with nothing else.
// A grid of days painted in one widget, two spinners, six line edits, seven
// labels, two buttons and two pictures drawn in memory; no resources, no
// fonts of its own, no locale work, no timer.
#include "forms/layout.h"  // the main window's layout, constants only

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>

namespace {

using namespace forms;

class Grid : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const int w = width() / 7, h = height() / 7;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 7; ++col) {
                const int n = row * 7 + col - 6;
                const QString text = row == 0            ? QStringLiteral("SMTWTFS").mid(col, 1)
                                     : n >= 1 && n <= 30 ? QString::number(n)
                                                         : QString();
                p.drawText(QRect(col * w, row * h, w, h), Qt::AlignCenter, text);
            }
    }
};

QPixmap disc()
{
    QPixmap pixmap(30, 30);
    pixmap.fill(Qt::black);
    QPainter p(&pixmap);
    p.setBrush(Qt::white);
    p.drawEllipse(2, 2, 26, 26);
    return pixmap;
}

}  // namespace

int main(int argc, char** argv)
{
    namespace layout = forms::layout;
    const auto rect = [](const layout::Place& p) {
        return QRect(p.left, p.top, p.width, p.height);
    };
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(layout::clientWidth, layout::clientHeight);

    (new Grid(&window))->setGeometry(rect(layout::Calendar1));
    for (int k = 0; k < 2; ++k) {
        auto* spinner = new QSpinBox(&window);
        spinner->setRange(k == 0 ? 0 : 1, k == 0 ? 13 : 9999);
        spinner->setGeometry(53 + k * 132, 13, 40, 24);
    }
    // Stock spin boxes are wider than the design's arrows: the month and
    // year boxes move right to make room.
    const QRect edits[] = {{100, 15, 40, 21},      {235, 15, 40, 21},
                           rect(layout::Newedit),  rect(layout::Firstquarteredit),
                           rect(layout::Fulledit), rect(layout::Lastquarteredit)};
    for (const QRect& r : edits)
        (new QLineEdit(QStringLiteral("12"), &window))->setGeometry(r);
    const char* const labels[] = {"Month",
                                  "Year",
                                  "New",
                                  "First Qtr",
                                  "Full",
                                  "Last Qtr",
                                  "Moon Phase = 50%  Full.  Julian date = 2451565"};
    for (int k = 0; k < 7; ++k) {
        auto* label = new QLabel(QString::fromLatin1(labels[k]), &window);
        label->move(k < 2   ? 12 + k * 142
                    : k < 6 ? 322
                            : 8,
                    k < 2   ? 17
                    : k < 6 ? 50 + (k - 2) * 38
                            : 208);
    }
    (new QPushButton(QStringLiteral("Now"), &window))->setGeometry(rect(layout::Nowbutton));
    (new QPushButton(QStringLiteral("About"), &window))->setGeometry(rect(layout::About));
    const QPixmap picture = disc();
    for (int k = 0; k < 2; ++k) {
        auto* image = new QLabel(&window);
        image->setPixmap(picture);
        image->setGeometry(k == 0 ? 327 : 5, k == 0 ? 16 : 309, 36, 33);
    }
    window.show();
    return app.exec();
}
