// "Print the year…": a small dialog that saves the year's page of the Moon as
// a PDF or a PNG (the year, the paper, the file), then offers to open it in
// the desktop's viewer.
#pragma once

#include "forms/yearfacts.h"
#include "yearpage/output.h"

#include <QDialog>
#include <QLocale>
#include <QUrl>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace forms {

class TForm1;

class PrintYearDialog : public QDialog {
    Q_OBJECT
public:
    // The page follows `choice` (the window's view, days and place; its year
    // the grid's, which the dialog starts from) and `locale`'s formats.
    PrintYearDialog(YearChoice choice, const QLocale& locale, QWidget* parent = nullptr);

    QSpinBox* yearBox = nullptr;
    QComboBox* paperBox = nullptr;  // A4, Letter, A3; the locale's first chosen
    QLineEdit* fileEdit = nullptr;
    QPushButton* browseButton = nullptr;
    QPushButton* saveButton = nullptr;
    QLabel* message = nullptr;  // why the page was not saved

    // Saves the page; on success the dialog is accepted, otherwise it stays
    // open with the reason shown.
    void accept() override;
    // The file saved, once accepted.
    QString savedFile() const { return saved_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString defaultFile(int year) const;
    void showMessage(const QString& text);
    YearChoice choice_;
    QLocale locale_;
    QString saved_;
};

// Asks whether to open `file` in the desktop's viewer, and opens it through
// `open` (QDesktopServices) if so; says so when nothing opens it.
void offerToOpen(QWidget* parent, const QString& file,
                 const std::function<bool(const QUrl&)>& open);

// What the window shows: the grid's year, the view of its picture, its phase
// boxes' days, its place.
YearChoice windowYearChoice(const TForm1& form);

// The dialog for the window's year and choices, modal over it; the offer
// to open what it saved.
void openPrintYear(TForm1& form);

// Why a page could not be written, as a clause in the user's language: the
// system's words ("No such file or directory"), or that the name is taken
// by a folder, a device or a pipe.
QString writeFailure(const yearpage::WriteError& error);

}  // namespace forms
