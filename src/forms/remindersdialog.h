// The Reminders… dialog: which phases and events the panel tells of, and
// when, the window's place named for the eclipses seen there. Deletes
// itself once closed.
#pragma once

#include "platform/skyplace.h"
#include "reminders/reminders.h"

#include <QDialog>
#include <QLocale>

#include <array>
#include <optional>

class QCheckBox;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

namespace forms {

class RemindersDialog : public QDialog {
    Q_OBJECT
public:
    // `chosen` sets the choices; `formats` the evening time's.
    RemindersDialog(const reminders::Rule& chosen, const std::optional<platform::SkyPlace>& place,
                    const QLocale& formats, QWidget* parent = nullptr);

    // The rule as the choices now stand (the place is the caller's).
    reminders::Rule rule() const;

private:
    std::array<QCheckBox*, 4> phase_{};
    QCheckBox* eclipses_ = nullptr;
    QCheckBox* supermoons_ = nullptr;
    QCheckBox* blueMoons_ = nullptr;
    QRadioButton* atInstant_ = nullptr;
    QRadioButton* hoursBefore_ = nullptr;
    QSpinBox* hours_ = nullptr;
    QTimeEdit* evening_ = nullptr;
};

}  // namespace forms
