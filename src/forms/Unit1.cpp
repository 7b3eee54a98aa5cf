#include "Unit1.h"

#include "platform/desktop.h"
#include "platform/errorreport.h"
#include "monthview/aboutbox.h"
#include "selenarium_images.h"
#include "translations.h"

#include <QGuiApplication>
#include <QShowEvent>
#include <QWindow>
#include <QTextOption>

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
    setFixedSize(clientWidth, clientHeight);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    //: The About box's button that closes it; 75 x 25 px
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setGeometry(140, 315, 75, 25);
    OKButton->setDefault(true);
    OKButton->setFont(i18n::fontForLanguage(OKButton->font(), {OKButton->text()}));
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(6, 9, 347, 304);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    QFont bold = font();
    bold.setBold(true);
    Panel1->setFont(
        i18n::fontForLanguage(bold, {tr("Version %1"), tr("Free software, with no warranty")}));

    auto source = [pictures = std::move(pictures)](int n) {
        return n == designPicture ? selenarium::images::picture(
                                        QString::fromLatin1(selenarium::images::kAboutPicture))
                                  : pictures(n);
    };
    ProgramIcon = new controls::Picture(source, designPicture, Panel1);
    // In a language read from right to left the icon leads from the right.
    ProgramIcon->setGeometry(isRightToLeft() ? Panel1->width() - 9 - 40 : 9, 8, 40, 40);
    //: The program's name, in bold over the About box's text
    ProductName = new controls::Label(tr("Selenarium").toStdString(), Panel1);
    centreOn(ProductName, 94, 159, 4);
    // Numbers in the digits of the main window's regional formats.
    const QLocale formats = parent ? parent->locale() : QLocale();
    //: %1 is the version number, 1.2.1
    Version = new controls::Label(
        i18n::localDigits(tr("Version %1").arg(QStringLiteral(SELENARIUM_VERSION)), formats)
            .toStdString(),
        Panel1);
    centreOn(Version, 141, 76, 22);
    //: The maker's notice, one line of at most 330 px in bold 11 px
    Notice = new controls::Label(tr("Free software, with no warranty").toStdString(), Panel1);
    centreOn(Notice, 87, 172, 40);

    Memo1 = new QPlainTextEdit(Panel1);
    Memo1->setGeometry(8, 63, 329, 234);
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
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList paragraphs;
    for (const char* paragraph : memoParagraphs)
        paragraphs << i18n::localDigits(tr(paragraph), formats);
    Memo1->setFont(i18n::fontForLanguage(Memo1->font(), paragraphs));
    Memo1->setPlainText(paragraphs.join(QStringLiteral("\n\n")));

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

void TAboutBox::showEvent(QShowEvent* event)
{
    // Centred on the screen at every opening, frame and all; Qt's own
    // placement guesses a frame where no window manager draws one.
    if (!event->spontaneous()) {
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
    ProgramIcon->model().setPicture(monthview::firstMoonstep);
    Timer1->start();
    moonstep_ = monthview::firstMoonstep;
}

void TAboutBox::Timer1Timer()
{
    moonstep_ = monthview::nextMoonstep(moonstep_);
    ProgramIcon->model().setPicture(moonstep_);
}

void TAboutBox::FormClose() { Timer1->stop(); }

void TAboutBox::done(int result)
{
    FormClose();
    QDialog::done(result);
}
