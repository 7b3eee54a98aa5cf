// The Location… dialog: the place the Moon is seen from, by name, latitude
// and longitude as the user types them; "Use my time zone's place" goes back
// to the default. A bad value is told in the dialog and nothing is taken.
#pragma once

#include "forms/moontips.h"
#include "places/coordinates.h"

#include <QDialog>

#include <optional>

class QLabel;
class QLineEdit;

namespace forms {

// Why `typed` is no latitude (or longitude), in the user's language; in
// English the parser's own sentence.
QString angleProblemText(const places::ParsedAngle& parsed, bool latitude, const QString& typed);

class LocationDialog : public QDialog {
    Q_OBJECT
public:
    // `current` fills the fields; `zonePlace` is what the button puts back.
    LocationDialog(const std::optional<SkyPlace>& current, std::optional<SkyPlace> zonePlace,
                   QWidget* parent = nullptr);

    // The place as accepted (after OK), and whether it is the time zone's
    // place as the button put it.
    const std::optional<SkyPlace>& place() const { return place_; }
    bool isZonePlace() const { return isZonePlace_; }

    QLineEdit* nameEdit = nullptr;
    QLineEdit* latitudeEdit = nullptr;
    QLineEdit* longitudeEdit = nullptr;
    QLabel* message = nullptr;

    // Checks the fields; on success keeps the place and returns true, else
    // shows why and returns false.
    bool check();

    void accept() override;

    // The message's colour on `ground`: readable as text in light and dark palettes.
    static QColor messageColour(const QColor& ground);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void clearMessage();
    void fitPlaceholders();
    void colourMessage();
    void fill(const std::optional<SkyPlace>& place);
    std::optional<SkyPlace> zonePlace_;
    std::optional<SkyPlace> place_;
    bool isZonePlace_ = false;
};

}  // namespace forms
