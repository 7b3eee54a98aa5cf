#include "location.h"

#include "places/coordinates.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// The name, latitude and longitude as the fields show `place`.
QStringList fieldTexts(const SkyPlace& place)
{
    return {place.name,
            QString::fromStdString(places::latitudeText(
                static_cast<double>(ephemeris::degreesFromRadians(place.place.latitude)))),
            QString::fromStdString(places::longitudeText(
                static_cast<double>(ephemeris::degreesFromRadians(place.place.longitude))))};
}

}  // namespace

LocationDialog::LocationDialog(const std::optional<SkyPlace>& current,
                               std::optional<SkyPlace> zonePlace, QWidget* parent)
    : QDialog(parent), zonePlace_(std::move(zonePlace))
{
    setWindowTitle(QStringLiteral("Location"));
    auto* form = new QFormLayout;
    nameEdit = new QLineEdit(this);
    latitudeEdit = new QLineEdit(this);
    longitudeEdit = new QLineEdit(this);
    latitudeEdit->setPlaceholderText(QStringLiteral("52.5 or 52\u00b030\u2032N"));
    longitudeEdit->setPlaceholderText(QStringLiteral("13.37 or 13\u00b022\u2032E"));
    form->addRow(QStringLiteral("&Place:"), nameEdit);
    form->addRow(QStringLiteral("L&atitude:"), latitudeEdit);
    form->addRow(QStringLiteral("L&ongitude:"), longitudeEdit);
    message = new QLabel(this);
    message->setWordWrap(true);
    message->setStyleSheet(QStringLiteral("color: #b00000"));
    message->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton* zone = buttons->addButton(QStringLiteral("&Use my time zone's place"),
                                           QDialogButtonBox::ResetRole);
    zone->setEnabled(zonePlace_.has_value());
    connect(zone, &QPushButton::clicked, this, [this] {
        fill(zonePlace_);
        message->hide();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &LocationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &LocationDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(message);
    layout->addWidget(buttons);
    fill(current);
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
        message->setText(text);
        message->show();
        field->setFocus();
        field->selectAll();
        return false;
    };
    const QString name = nameEdit->text().trimmed();
    if (name.isEmpty())
        return show(QStringLiteral("Give the place a name."), nameEdit);
    const auto latitude = places::parseLatitude(latitudeEdit->text().toStdString());
    if (!latitude.degrees)
        return show(QString::fromStdString(latitude.error), latitudeEdit);
    const auto longitude = places::parseLongitude(longitudeEdit->text().toStdString());
    if (!longitude.degrees)
        return show(QString::fromStdString(longitude.error), longitudeEdit);
    latitudeDegrees_ = *latitude.degrees;
    longitudeDegrees_ = *longitude.degrees;
    // Left as the button filled it in, the place follows the time zone.
    const QStringList typed{nameEdit->text(), latitudeEdit->text(), longitudeEdit->text()};
    isZonePlace_ = zonePlace_ && typed == fieldTexts(*zonePlace_);
    place_ = SkyPlace{name,
                      {ephemeris::radiansFromDegrees(*latitude.degrees),
                       ephemeris::radiansFromDegrees(*longitude.degrees), 0}};
    message->hide();
    return true;
}

void LocationDialog::accept()
{
    if (check())
        QDialog::accept();
}
