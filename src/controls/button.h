// A push button whose click runs a handler. Neither default nor auto-default,
// and its caption has no accelerator.
#pragma once

#include <QPushButton>

#include <functional>

namespace controls {

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const QString& caption, QWidget* parent = nullptr);

    // The caption as given: an '&' is shown, never taken as an accelerator.
    void setCaption(const QString& caption);

    std::function<void()> onClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace controls
