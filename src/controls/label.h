// A caption over a CaptionModel: plain text on one line, sized to its text,
// drawn on whatever lies beneath it.
#pragma once

#include "controls/model/models.h"

#include <QLabel>

namespace controls {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(std::string text = {}, QWidget* parent = nullptr);

    CaptionModel& model() { return model_; }
    const CaptionModel& model() const { return model_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void showModel();

    CaptionModel model_;
};

// Shows a CaptionModel as the title of a window.
void bindWindowTitle(QWidget& window, CaptionModel& model);

}  // namespace controls
