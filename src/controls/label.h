// A caption over a models::CaptionModel: plain text on one line, sized to its text,
// drawn on whatever lies beneath it.
#pragma once

#include "models/models.h"
#include "controls/modelslot.h"

#include <QLabel>

#include <functional>

namespace controls {

class Label : public QLabel {
    Q_OBJECT
public:
    // A label with a model of its own, holding `text`.
    explicit Label(std::string text = {}, QWidget* parent = nullptr);
    // A label over `model`, which must outlive it.
    explicit Label(models::CaptionModel& model, QWidget* parent = nullptr);
    ~Label() override;

    models::CaptionModel& model() { return *model_; }
    const models::CaptionModel& model() const { return *model_; }

    // How the label words its model's text for the user (a line the logic
    // writes in English, in the user's language); by default as it is.
    void setWording(std::function<QString(const std::string&)> wording);

    // Shows `marked`, the text with a mnemonic ('&' before its letter),
    // underlined only while Alt is held; the label takes its buddy's
    // shortcut. The model's text stays as it is.
    void setMnemonicText(const QString& marked);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showModel();

    Label(ModelSlot<models::CaptionModel> model, QWidget* parent);

    ModelSlot<models::CaptionModel> model_;
    std::function<QString(const std::string&)> wording_;
    bool mnemonic_ = false;
};

// Shows a models::CaptionModel as the title of a window.
void bindWindowTitle(QWidget& window, models::CaptionModel& model);

}  // namespace controls
