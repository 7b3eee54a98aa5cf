#include "forms/printyear.h"

#include "forms/Calunit.h"
#include "forms/location.h"

#include "controls/keyboard.h"
#include "platform/desktop.h"
#include "platform/modal.h"
#include "platform/usertext.h"
#include "yearpage/output.h"
#include "yearpage/paper.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimeZone>
#include <QVBoxLayout>

namespace forms {

QString writeFailure(const yearpage::WriteError& error)
{
    if (error.kind == yearpage::WriteError::Kind::NotAFile)
        //: Why a page was not written: the file's name is that of something else
        return QCoreApplication::translate(
            "YearPage", "a folder, a device or a pipe has that name, and it is left as it is");
    return error.detail;
}

PrintYearDialog::PrintYearDialog(YearChoice choice, const QLocale& locale, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      choice_(std::move(choice)), locale_(locale)
{
    setObjectName(QStringLiteral("printYear"));
    //: The title of the dialog that saves a year's page of the Moon to print
    setWindowTitle(tr("Print the Year"));
    yearBox = new QSpinBox(this);
    yearBox->setRange(1, 9999);
    yearBox->setLocale(locale_);
    yearBox->setValue(choice_.year);
    paperBox = new QComboBox(this);
    for (const yearpage::Paper paper : yearpage::papers)
        //: The North American paper size, 8.5 by 11 inches, as the user's printers call it
        paperBox->addItem(paper == yearpage::Paper::Letter ? tr("Letter")
                                                           : yearpage::paperName(paper),
                          static_cast<int>(paper));
    paperBox->setCurrentIndex(paperBox->findData(static_cast<int>(yearpage::localePaper())));
    fileEdit = new QLineEdit(defaultFile(choice_.year), this);
    // Room for a folder's path and a name, the dialog still narrower than
    // the window it is centred over.
    fileEdit->setMinimumWidth(fileEdit->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 30);
    //: A button beside the file's name that opens the dialog choosing where to save it
    browseButton = new QPushButton(tr("Browse\u2026"), this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    //: The button that writes the year's page to the file
    saveButton = buttons->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    saveButton->setDefault(true);

    //: Labels of the dialog's fields
    const QString captions[] = {tr("Year:"), tr("Paper:"), tr("File:")};
    const QStringList marked = controls::withMnemonics(
        {captions[0], captions[1], captions[2], browseButton->text(), saveButton->text()},
        {buttons->button(QDialogButtonBox::Cancel)->text()});
    auto* form = new QFormLayout;
    QWidget* const fields[] = {yearBox, paperBox, fileEdit};
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileEdit, 1);
    fileRow->addWidget(browseButton);
    for (int k = 0; k < 3; ++k) {
        auto* caption = new QLabel(marked[k], this);
        caption->setBuddy(fields[k]);
        if (k < 2)
            form->addRow(caption, fields[k]);
        else
            form->addRow(caption, fileRow);
    }
    browseButton->setText(marked[3]);
    saveButton->setText(marked[4]);

    message = new QLabel(this);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    // It names a file the user typed: as text, never as markup.
    message->setTextFormat(Qt::PlainText);
    message->setContentsMargins(4, 0, 4, 0);
    QPalette pal = message->palette();
    const QColor colour = LocationDialog::messageColour(palette().color(QPalette::Window));
    for (auto group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::WindowText, colour);
    message->setPalette(pal);
    message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    message->hide();

    auto* layout = new QVBoxLayout(this);
    // The size of its contents, nothing to resize; a message makes it taller.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(form);
    layout->addWidget(message);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &PrintYearDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PrintYearDialog::reject);
    // The name follows the year while it is the one the dialog gave.
    connect(yearBox, &QSpinBox::valueChanged, this, [this](int year) {
        if (fileEdit->text() == defaultFile(choice_.year))
            fileEdit->setText(defaultFile(year));
        choice_.year = year;
    });
    connect(browseButton, &QPushButton::clicked, this, [this] {
        //: The title of the dialog choosing where the year's page is saved
        QFileDialog chooser(this, tr("Save the Year's Page"), fileEdit->text());
        chooser.setAcceptMode(QFileDialog::AcceptSave);
        //: File types offered when saving the page
        chooser.setNameFilters({tr("PDF document (*.pdf)"), tr("PNG picture (*.png)")});
        if (yearpage::formatOf(fileEdit->text()) == yearpage::Format::Png)
            chooser.selectNameFilter(chooser.nameFilters().at(1));
        chooser.setDefaultSuffix(QStringLiteral("pdf"));
        if (platform::execModal(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
            fileEdit->setText(QDir::toNativeSeparators(chooser.selectedFiles().constFirst()));
    });
}

QString PrintYearDialog::defaultFile(int year) const
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    //: The file name the page is first offered under, without its ".pdf": %1 the year
    return QDir::toNativeSeparators(folder + u'/' + tr("Moon %1").arg(year) +
                                    QStringLiteral(".pdf"));
}

void PrintYearDialog::showMessage(const QString& text)
{
    message->setText(text);
    message->show();
    fileEdit->setFocus();
    fileEdit->setAccessibleDescription(text);
}

void PrintYearDialog::accept()
{
    const QString file = QDir::fromNativeSeparators(fileEdit->text().trimmed());
    if (file.isEmpty() || !yearpage::formatOf(file))
        return showMessage(tr("Give the file a name that ends in .pdf or .png."));
    const auto paper = static_cast<yearpage::Paper>(paperBox->currentData().toInt());
    const yearpage::WriteError error =
        yearpage::writePage(yearPage(choice_, locale_, QTimeZone::systemTimeZone()), paper, file);
    if (error)
        //: %1 why (the system's words: "No such file or directory")
        return showMessage(tr("The page was not saved: %1.").arg(writeFailure(error)));
    saved_ = file;
    message->hide();
    fileEdit->setAccessibleDescription(QString());
    QDialog::accept();
}

void PrintYearDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        platform::placeDialog(*this);
    QDialog::showEvent(event);
}

void offerToOpen(QWidget* parent, const QString& file, const std::function<bool(const QUrl&)>& open)
{
    const QString name = platform::isolated(QDir::toNativeSeparators(file));
    QMessageBox box(QMessageBox::Information, PrintYearDialog::tr("Print the Year"),
                    //: After the page is saved: %1 the file
                    PrintYearDialog::tr("The page is saved in %1.").arg(name),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("printYearSaved"));
    box.setTextFormat(Qt::PlainText);
    //: Asked once the page is saved
    box.setInformativeText(PrintYearDialog::tr("Open it to look at it or print it?"));
    //: Buttons of the question after saving: open the file in the desktop's viewer, or not
    const QStringList marked =
        controls::withMnemonics({PrintYearDialog::tr("Open"), PrintYearDialog::tr("Close")});
    QPushButton* openButton = box.addButton(marked[0], QMessageBox::AcceptRole);
    box.addButton(marked[1], QMessageBox::RejectRole);
    box.setDefaultButton(openButton);
    platform::execModal(box);
    if (box.clickedButton() != openButton)
        return;
    if (!open(QUrl::fromLocalFile(file))) {
        QMessageBox failed(QMessageBox::Warning, PrintYearDialog::tr("Print the Year"),
                           //: When the desktop has no program to open the page with: %1 the file
                           PrintYearDialog::tr("No program opened %1.").arg(name), QMessageBox::Ok,
                           parent);
        failed.setTextFormat(Qt::PlainText);
        platform::execModal(failed);
    }
}

YearChoice windowYearChoice(const TForm1& form)
{
    YearChoice choice;
    choice.year = static_cast<const controls::MonthGrid*>(form.Calendar1)->model().Year();
    choice.place = form.skyPlace();
    choice.localDays = form.localDays();
    if (form.southernView())
        choice.view = YearChoice::View::Southern;
    else if (form.seenFromPlace() && choice.place)
        choice.view = YearChoice::View::FromPlace;
    return choice;
}

void openPrintYear(TForm1& form)
{
    PrintYearDialog dialog(windowYearChoice(form), form.locale(), &form);
    if (platform::execModal(dialog) == QDialog::Accepted)
        offerToOpen(&form, dialog.savedFile(),
                    [](const QUrl& url) { return QDesktopServices::openUrl(url); });
}

}  // namespace forms
