// Where the main window takes the user to be: the place kept from the
// Location… dialog, else the principal place of the system's time zone.
#include "forms/Calunit.h"

#include "forms/location.h"
#include "platform/modal.h"
#include "platform/settings.h"

namespace forms {

const std::optional<SkyPlace>& TForm1::skyPlace() const
{
    if (!skyPlace_)
        skyPlace_ = chosenSkyPlace();
    return *skyPlace_;
}

void TForm1::setSkyPlace(std::optional<SkyPlace> place)
{
    skyPlace_ = std::move(place);
    turnKey_.reset();
    nameViewFromPlace();
    if (!*skyPlace_ && seenFromPlace_)
        setSeenFromPlace(false);
    describePicture();
    Image29->sourceChanged();
}

void TForm1::openLocation()
{
    LocationDialog dialog(skyPlace(), platform::defaultSkyPlace(), this);
    if (platform::execModal(dialog) != QDialog::Accepted)
        return;
    platform::Settings& store = platform::settings();
    if (dialog.isZonePlace()) {
        store.setPlace(std::nullopt);
        setSkyPlace(platform::defaultSkyPlace());
        return;
    }
    store.setPlace(dialog.place());
    setSkyPlace(dialog.place());
}

}  // namespace forms
