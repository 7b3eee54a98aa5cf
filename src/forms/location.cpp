#include "forms/location.h"

#include "controls/button.h"
#include "places/coordinates.h"
#include "platform/desktop.h"
#include "platform/settings.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QEvent>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>
#include <QStyle>
#include <QVBoxLayout>

#include <cmath>

namespace forms {

namespace {

// The name, latitude and longitude as the fields show `place`.
QStringList fieldTexts(const SkyPlace& place)
{
    return {place.name,
            QString::fromStdString(
                places::latitudeText(static_cast<double>(place.place.latitudeDegrees))),
            QString::fromStdString(
                places::longitudeText(static_cast<double>(place.place.longitudeDegrees)))};
}

}  // namespace

// A \u escape before a hexadecimal digit ends its literal: lupdate would read
// the digit into the escape, and the texts would not be found.
QString angleProblemText(const places::ParsedAngle& parsed, bool latitude, const QString& typed)
{
    using places::AngleProblem;
    const auto text = [](const char* source) {
        return QCoreApplication::translate("forms::LocationDialog", source);
    };
    switch (parsed.problem) {
    case AngleProblem::None:
        return {};
    case AngleProblem::Empty:
        return latitude
                   ? text(QT_TRANSLATE_NOOP("forms::LocationDialog", "The latitude is empty."))
                   : text(QT_TRANSLATE_NOOP("forms::LocationDialog", "The longitude is empty."));
    case AngleProblem::OtherAxis:
        //: N, S, E and W are the letters the fields take, whatever the language
        return latitude ? text(QT_TRANSLATE_NOOP(
                              "forms::LocationDialog",
                              "E and W are for the longitude; the latitude takes N or S."))
                        : text(QT_TRANSLATE_NOOP(
                              "forms::LocationDialog",
                              "N and S are for the latitude; the longitude takes E or W."));
    case AngleProblem::NotAnAngle:
        //: %1 is what was typed; the examples are as the field reads them (a point, N, S)
        return (latitude ? text(QT_TRANSLATE_NOOP("forms::LocationDialog",
                                                  "\"%1\" is not a latitude: write degrees such "
                                                  "as 52.5, -33.87, 33.87 S or 52\u00b0"
                                                  "30\u2032N."))
                         : text(QT_TRANSLATE_NOOP("forms::LocationDialog",
                                                  "\"%1\" is not a longitude: write degrees such "
                                                  "as 52.5, -33.87, 33.87 W or 52\u00b0"
                                                  "30\u2032"
                                                  "E.")))
            .arg(typed);
    case AngleProblem::SignAndLetter:
        return latitude ? text(QT_TRANSLATE_NOOP("forms::LocationDialog",
                                                 "Give the latitude a sign or N or S, not both."))
                        : text(QT_TRANSLATE_NOOP("forms::LocationDialog",
                                                 "Give the longitude a sign or E or W, not both."));
    case AngleProblem::DecimalNotLast:
        return text(QT_TRANSLATE_NOOP(
            "forms::LocationDialog",
            "Only the last of degrees, minutes and seconds may have a decimal point."));
    case AngleProblem::Minutes:
        return latitude ? text(QT_TRANSLATE_NOOP("forms::LocationDialog",
                                                 "The minutes of the latitude must be below 60."))
                        : text(QT_TRANSLATE_NOOP("forms::LocationDialog",
                                                 "The minutes of the longitude must be below 60."));
    case AngleProblem::Seconds:
        return latitude ? text(QT_TRANSLATE_NOOP("forms::LocationDialog",
                                                 "The seconds of the latitude must be below 60."))
                        : text(QT_TRANSLATE_NOOP("forms::LocationDialog",
                                                 "The seconds of the longitude must be below 60."));
    case AngleProblem::OutOfRange:
        return latitude ? text(QT_TRANSLATE_NOOP("forms::LocationDialog",
                                                 "The latitude must lie between 90\u00b0S and "
                                                 "90\u00b0N."))
                        : text(QT_TRANSLATE_NOOP("forms::LocationDialog",
                                                 "The longitude must lie between 180\u00b0W and "
                                                 "180\u00b0"
                                                 "E."));
    }
    return QString::fromStdString(parsed.error);
}

LocationDialog::LocationDialog(const std::optional<SkyPlace>& current,
                               std::optional<SkyPlace> zonePlace, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      zonePlace_(std::move(zonePlace))
{
    //: The title of the dialog that sets the place the Moon is seen from
    setWindowTitle(tr("Location"));
    auto* form = new QFormLayout;
    nameEdit = new QLineEdit(this);
    latitudeEdit = new QLineEdit(this);
    longitudeEdit = new QLineEdit(this);
    // What the fields take, shown in them while empty and in their tips.
    //: Examples in the empty latitude field: keep the minus, the letters S and N and the point (a
    //: comma is taken too)
    latitudeEdit->setPlaceholderText(tr("52.5, -33.87, 33.87 S or 52\u00b0"
                                        "30\u2032N"));
    //: The latitude field's tooltip, two lines: keep the minus, the letters S and N and the point
    //: (a comma is taken too)
    latitudeEdit->setToolTip(tr("Degrees north, or south with a minus sign or S,\n"
                                "as a decimal or with minutes and seconds: 52.5, -33.87, 33.87 S "
                                "or 52\u00b0"
                                "30\u2032N"));
    //: Examples in the empty longitude field: keep the minus, the letters W and E and the point (a
    //: comma is taken too)
    longitudeEdit->setPlaceholderText(tr("13.37, -70.65, 70.65 W or 13\u00b0"
                                         "22\u2032"
                                         "E"));
    //: The longitude field's tooltip, two lines: keep the minus, the letters W and E and the point
    //: (a comma is taken too)
    longitudeEdit->setToolTip(tr("Degrees east, or west with a minus sign or W,\n"
                                 "as a decimal or with minutes and seconds: 13.37, -70.65, 70.65 W "
                                 "or 13\u00b0"
                                 "22\u2032"
                                 "E"));
    fitPlaceholders();
    //: The place's name, which the tooltips give (Berlin)
    form->addRow(tr("&Place:"), nameEdit);
    form->addRow(tr("L&atitude:"), latitudeEdit);
    form->addRow(tr("L&ongitude:"), longitudeEdit);
    message = new QLabel(this);
    message->setWordWrap(true);
    // It quotes what was typed: as text, never as markup.
    message->setTextFormat(Qt::PlainText);
    // Room at the sides for letters whose ink reaches past their advance
    // (Arabic's tails, some of Devanagari's signs), at a wrapped line's end.
    message->setContentsMargins(4, 0, 4, 0);
    message->setObjectName(QStringLiteral("message"));
    colourMessage();
    message->hide();
    // As wide as the fields make the dialog, whatever the message's length.
    message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    //: Button that fills in the principal place of the system's time zone again
    QPushButton* zone =
        buttons->addButton(tr("&Use my time zone's place"), QDialogButtonBox::ResetRole);
    zone->setEnabled(zonePlace_.has_value());
    connect(zone, &QPushButton::clicked, this, [this] {
        fill(zonePlace_);
        clearMessage();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &LocationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LocationDialog::reject);
    auto* layout = new QVBoxLayout(this);
    // Its size is its layout's at every moment, nothing to resize or maximise;
    // a message makes it taller, never wider (the fields and buttons give the
    // width), and the fields keep their height.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addLayout(form);
    layout->addWidget(message);
    layout->addWidget(buttons);
    fill(current);
}

void LocationDialog::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        platform::placeDialog(*this);
    QDialog::showEvent(event);
}

void LocationDialog::fill(const std::optional<SkyPlace>& place)
{
    if (!place) {
        nameEdit->clear();
        latitudeEdit->clear();
        longitudeEdit->clear();
        return;
    }
    const QStringList texts = fieldTexts(*place);
    nameEdit->setText(texts[0]);
    latitudeEdit->setText(texts[1]);
    longitudeEdit->setText(texts[2]);
}

bool LocationDialog::check()
{
    const auto show = [this](const QString& text, QLineEdit* field) {
        clearMessage();
        message->setText(text);
        message->show();
        field->setFocus();
        field->selectAll();
        // The field in error, which keeps the focus, is described by the
        // message: a screen reader tells the change of its description.
        field->setAccessibleDescription(text);
        return false;
    };
    const QString name = nameEdit->text().trimmed();
    switch (platform::placeNameProblem(name)) {
    case platform::NameProblem::None:
        break;
    case platform::NameProblem::Empty:
        return show(tr("Give the place a name."), nameEdit);
    case platform::NameProblem::Controls:
        return show(tr("The name may not hold control characters, such as a line break or a "
                       "change of the text's direction."),
                    nameEdit);
    case platform::NameProblem::TooLong:
        //: %1 is the most characters a place's name may have (256)
        return show(tr("The name is too long: a place's name has at most %1 characters.")
                        .arg(platform::maxPlaceNameLength),
                    nameEdit);
    }
    const auto latitude = places::parseLatitude(latitudeEdit->text().toStdString());
    if (!latitude.degrees)
        return show(angleProblemText(latitude, true, latitudeEdit->text()), latitudeEdit);
    const auto longitude = places::parseLongitude(longitudeEdit->text().toStdString());
    if (!longitude.degrees)
        return show(angleProblemText(longitude, false, longitudeEdit->text()), longitudeEdit);
    // Left as the button filled it in, the place follows the time zone.
    const QStringList typed{nameEdit->text(), latitudeEdit->text(), longitudeEdit->text()};
    isZonePlace_ = zonePlace_ && typed == fieldTexts(*zonePlace_);
    place_ = SkyPlace{name, {*latitude.degrees, *longitude.degrees, 0}};
    clearMessage();
    return true;
}

void LocationDialog::clearMessage()
{
    message->hide();
    for (QLineEdit* field : {nameEdit, latitudeEdit, longitudeEdit})
        if (!field->accessibleDescription().isEmpty())
            field->setAccessibleDescription(QString());
}

QColor LocationDialog::messageColour(const QColor& ground)
{
    // The designed dark red where it reads (4.5:1, as for text), else
    // lightened or darkened by steps until it does.
    QColor colour(0xb0, 0x00, 0x00);
    const QColor toward =
        controls::contrastRatio(ground, Qt::black) > controls::contrastRatio(ground, Qt::white)
            ? QColor(Qt::black)
            : QColor(Qt::white);
    for (int step = 0; step < 20 && controls::contrastRatio(colour, ground) < 4.5; ++step)
        colour = QColor::fromRgbF(colour.redF() + (toward.redF() - colour.redF()) * 0.1f,
                                  colour.greenF() + (toward.greenF() - colour.greenF()) * 0.1f,
                                  colour.blueF() + (toward.blueF() - colour.blueF()) * 0.1f);
    return colour;
}

void LocationDialog::colourMessage()
{
    QPalette pal = message->palette();
    const QColor colour = messageColour(palette().color(QPalette::Window));
    for (auto group : {QPalette::Active, QPalette::Inactive})
        pal.setColor(group, QPalette::WindowText, colour);
    message->setPalette(pal);
}

void LocationDialog::fitPlaceholders()
{
    // A field is as wide as its examples need, in a language or a font whose
    // examples are wider than the room a field gives by itself.
    for (QLineEdit* field : {latitudeEdit, longitudeEdit}) {
        // Round the text as the field paints it: its frame, its margins and
        // the two pixels Qt keeps on either side, and a pixel more on each
        // side so that the last letter does not touch the frame.
        const QMargins text = field->textMargins() + field->contentsMargins();
        const int frame =
            2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field) +
            text.left() + text.right() + 4 + 2;
        const qreal examples =
            QFontMetricsF(field->font()).horizontalAdvance(field->placeholderText());
        field->setMinimumWidth(static_cast<int>(std::ceil(examples)) + frame);
    }
}

void LocationDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && message)
        colourMessage();
    if (event->type() == QEvent::FontChange && latitudeEdit)
        fitPlaceholders();
}

void LocationDialog::accept()
{
    if (check())
        QDialog::accept();
}

}  // namespace forms
