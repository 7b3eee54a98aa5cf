#include "forms/Unit1.h"

#include "forms/Calunit.h"
#include "platform/desktop.h"
#include "platform/errorreport.h"
#include "forms/aboutbox.h"
#include "images/selenarium_images.h"
#include "platform/language.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QWindow>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace forms {

// Translated a paragraph at a time: another language breaks its own lines,
// or leaves them to the memo's wrapping.
const char* const TAboutBox::memoParagraphs[4] = {
    QT_TR_NOOP("This calendar will show years from 0001 to 9999, although the \n"
               "dates will be notional prior to the introduction of the Gregorian \n"
               "Calendar in 1582."),
    QT_TR_NOOP("Use the spin buttons to change the month and year, years can also \n"
               "be entered directly.  Note that the year will change automatically \n"
               "when spinning the months between December and January."),
    QT_TR_NOOP("Phase percentages are calculated for 1200 hours UST, but if the\n"
               "true time of a Quarter/Full/New phase is very close to midnight, the\n"
               "date shown may on rare occasions be the next or previous day.  If\n"
               "there are two identical phases in a month, the later one will be \n"
               "displayed.  Be aware that dates are calculated for UST, and the \n"
               "moon icon indication is for the Northern hemisphere."),
    QT_TR_NOOP("Moon phase calculations use formulae from the book Practical \n"
               "Astronomy With Your Calculator by Zembrath.  "),
};

namespace {

// The designed font's size: a desktop's larger font grows the box.
constexpr int designPixels = 11;

// Keeps a label centred where its designed width centred it, whatever our
// font makes of the text.
void centreOn(controls::Label* label, int designLeft, int designWidth, int top)
{
    label->adjustSize();
    label->move(designLeft + (designWidth - label->width()) / 2, top);
}

}  // namespace

TAboutBox::TAboutBox(std::function<QPixmap(int)> pictures, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    //: Title of the About box
    setWindowTitle(tr("About"));
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    //: The About box's button that closes it; 75 x 25 px
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setDefault(true);
    OKButton->setFont(platform::fontForLanguage(OKButton->font(), {OKButton->text()}));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    QFont bold = font();
    bold.setBold(true);
    Panel1->setFont(
        platform::fontForLanguage(bold, {tr("Version %1"), tr("Free software, with no warranty")}));

    auto source = [pictures = std::move(pictures)](int n) {
        return n == designPicture ? selenarium::images::picture(
                                        QString::fromLatin1(selenarium::images::kAboutPicture))
                                  : pictures(n);
    };
    ProgramIcon = new controls::Picture(source, designPicture, Panel1);
    //: The program's name, in bold over the About box's text
    ProductName = new controls::Label(tr("Selenarium").toStdString(), Panel1);
    // Numbers in the digits of the main window's regional formats.
    const QLocale formats = parent ? parent->locale() : QLocale();
    //: %1 is the version number, 1.2.1
    Version = new controls::Label(
        platform::localDigits(tr("Version %1").arg(QStringLiteral(SELENARIUM_VERSION)), formats)
            .toStdString(),
        Panel1);
    //: The maker's notice, one line of at most 330 px in bold 11 px
    Notice = new controls::Label(tr("Free software, with no warranty").toStdString(), Panel1);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setReadOnly(true);
    // Its own regular face: set explicitly, or it would inherit the panel's bold.
    // Our face runs a few pixels wider than the designed one; narrowed by 4 %
    // every line fits the memo's width, as designed.
    QFont regular = font();
    regular.setBold(false);
    regular.setStretch(96);
    Memo1->setFont(regular);
    Memo1->document()->setDocumentMargin(2);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList paragraphs;
    for (const char* paragraph : memoParagraphs)
        paragraphs << platform::localDigits(tr(paragraph), formats);
    Memo1->setFont(platform::fontForLanguage(Memo1->font(), paragraphs));
    Memo1->setPlainText(paragraphs.join(QStringLiteral("\n\n")));
    QFont designMemo = designFont(designPixels, false);
    designMemo.setStretch(regular.stretch());
    designMemoFont_ = platform::fontForLanguage(designMemo, paragraphs);
    layOut();

    setTabOrder(OKButton, Memo1);

    // For assistive technology: what the box is, and what its parts are; the
    // memo's text is read through the memo itself.
    setAccessibleName(tr("About Selenarium"));
    //: The About box as a screen reader describes it: name, version, notice
    setAccessibleDescription(
        tr("%1, %2. %3").arg(ProductName->text(), Version->text(), Notice->text()));
    ProgramIcon->setAccessibleName(tr("Moon"));
    ProgramIcon->setAccessibleDescription(tr("The Moon running through its phases"));
    Memo1->setAccessibleName(tr("How the calendar works"));

    Timer1 = new QTimer(this);
    Timer1->setInterval(75);
    connect(Timer1, &QTimer::timeout, this,
            [this] { platform::guarded([this] { Timer1Timer(); }); });
}

void TAboutBox::layOut()
{
    // How much larger the desktop's font is than the design's, in height and
    // in the memo's widest line. At the design's font, the designed box,
    // unless its memo cannot hold the text (a language's face that stands
    // taller than the design's).
    const qreal tall =
        std::max<qreal>(1, QFontInfo(Panel1->font()).pixelSize() / qreal(designPixels));
    qreal wide = tall, longest = 0;
    const QFontMetricsF now(Memo1->font()), design(designMemoFont_);
    for (const QString& line : Memo1->toPlainText().split(u'\n'))
        if (const qreal d = design.horizontalAdvance(line); d > 0) {
            longest = std::max(longest, now.horizontalAdvance(line));
            wide = std::max(wide, now.horizontalAdvance(line) / d);
        }
    const int designFrame = 2 * Memo1->frameWidth();
    if (wide == 1 && memoTextHeight(329 - designFrame) <= 234 - designFrame) {
        setFixedSize(clientWidth, clientHeight);
        OKButton->setGeometry(140, 315, 75, 25);
        Panel1->setGeometry(6, 9, 347, 304);
        // In a language read from right to left the icon leads from the right.
        ProgramIcon->setGeometry(isRightToLeft() ? Panel1->width() - 9 - 40 : 9, 8, 40, 40);
        centreOn(ProductName, 94, 159, 4);
        centreOn(Version, 141, 76, 22);
        centreOn(Notice, 87, 172, 40);
        Memo1->setGeometry(8, 63, 329, 234);
        Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        return;
    }

    // The design's spacing grown with the font; the memo as wide as its
    // lines grew, no wider than its longest needs; the lines one under
    // another, never touching; the memo as tall as its wrapped text, within
    // the screen, where it scrolls if it must.
    const auto grown = [tall](int design) { return qRound(design * tall); };
    // The screen less the frame, where a window manager has drawn one.
    const QSize screen =
        this->screen()->availableGeometry().size() - (frameGeometry().size() - size());
    const int frame = 2 * Memo1->frameWidth();
    const qreal margin = 2 * Memo1->document()->documentMargin();
    const int memoWanted = std::max(
        grown(329), std::min(qRound(329 * wide), int(std::ceil(longest + margin)) + frame + 1));
    controls::Label* const lines[] = {ProductName, Version, Notice};
    int widest = 0;
    for (controls::Label* l : lines) {
        l->adjustSize();
        widest = std::max(widest, l->width());
    }
    const int iconRoom = grown(9) + ProgramIcon->width() + grown(6);
    int panelWidth = std::max(grown(8) + memoWanted + grown(10), widest + 2 * iconRoom);
    panelWidth = std::min(panelWidth, screen.width() - grown(6) - grown(5));
    const int memoWidth = panelWidth - grown(8) - grown(10);
    ProgramIcon->move(isRightToLeft() ? panelWidth - grown(9) - ProgramIcon->width() : grown(9),
                      grown(8));
    // Where the designed labels stood along the panel, centred there.
    const qreal centres[] = {94 + 159 / 2.0, 141 + 76 / 2.0, 87 + 172 / 2.0};
    int top = grown(4);
    for (int k = 0; k < 3; ++k) {
        controls::Label* l = lines[k];
        const int left = qRound(centres[k] / 347 * panelWidth - l->width() / 2.0);
        l->move(std::clamp(left, 0, std::max(0, panelWidth - l->width())), top);
        top += l->height() + grown(5);
    }
    const int memoTop = top + grown(5);
    const int text = qCeil(memoTextHeight(memoWidth - frame)) + frame;
    const QSize ok = QSize(grown(75), grown(25)).expandedTo(OKButton->sizeHint());
    const int below = grown(7) + grown(2) + ok.height() + grown(2);
    const int memoHeight =
        std::min(std::max(grown(234), text), screen.height() - grown(9) - memoTop - below);
    Memo1->setGeometry(grown(8), memoTop, memoWidth, memoHeight);
    Memo1->setVerticalScrollBarPolicy(memoHeight < text ? Qt::ScrollBarAsNeeded
                                                        : Qt::ScrollBarAlwaysOff);
    Panel1->setGeometry(grown(6), grown(9), panelWidth, memoTop + memoHeight + grown(7));
    const int width = Panel1->x() + panelWidth + grown(5);
    OKButton->setGeometry((width - ok.width()) / 2, Panel1->geometry().bottom() + 1 + grown(2),
                          ok.width(), ok.height());
    setFixedSize(width, OKButton->geometry().bottom() + 1 + grown(2));
}

qreal TAboutBox::memoTextHeight(int width) const
{
    // As the memo lays its text out: each line's height, its leading in.
    const QTextDocument* document = Memo1->document();
    const qreal margin = document->documentMargin();
    qreal height = 2 * margin;
    for (const QString& paragraph : Memo1->toPlainText().split(u'\n')) {
        QTextLayout layout(paragraph, Memo1->font());
        layout.setTextOption(document->defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(width - 2 * margin);
            height += line.height() + std::min<qreal>(0, std::ceil(line.leading()));
        }
        layout.endLayout();
    }
    return height;
}

void TAboutBox::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The desktop's font, given after start-up or changed since, reaches the
    // box through the application's.
    if (event->type() == QEvent::FontChange && Memo1)
        layOut();
}

void TAboutBox::showEvent(QShowEvent* event)
{
    // Centred on the screen at every opening, frame and all; Qt's own
    // placement guesses a frame where no window manager draws one.
    if (!event->spontaneous()) {
        layOut();
        platform::setFixedFrame(*this);
        platform::centreOnScreen(*this);
    }
    QDialog::showEvent(event);
    if (!event->spontaneous())
        platform::guarded([this] { FormActivate(); });
}

void TAboutBox::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    // Each activation links the window to the application's focus tracking,
    // to be undone by the next activation; a window hidden while active drops
    // out of the tracking without that, and each opening would leave a link
    // behind. A hidden window tracks no focus: the next showing links it anew.
    if (QWindow* window = windowHandle())
        QObject::disconnect(window, &QWindow::focusObjectChanged, qApp, nullptr);
}

void TAboutBox::FormActivate()
{
    ProgramIcon->model().setPicture(forms::firstMoonstep);
    Timer1->start();
    moonstep_ = forms::firstMoonstep;
}

void TAboutBox::Timer1Timer()
{
    moonstep_ = forms::nextMoonstep(moonstep_);
    ProgramIcon->model().setPicture(moonstep_);
}

void TAboutBox::FormClose() { Timer1->stop(); }

void TAboutBox::done(int result)
{
    FormClose();
    QDialog::done(result);
}

}  // namespace forms
