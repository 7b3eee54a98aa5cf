// A push button whose click runs a handler. Neither default nor auto-default;
// its caption's mnemonic, where it is given one, is underlined only while
// Alt is held.
#pragma once

#include <QColor>
#include <QPalette>
#include <QPushButton>

#include <functional>

namespace controls {

class Button : public QPushButton {
    Q_OBJECT
public:
    explicit Button(const QString& caption, QWidget* parent = nullptr);

    // The caption as given: an '&' is shown, never taken as an accelerator.
    void setCaption(const QString& caption);
    // The caption with a mnemonic ('&' before its letter).
    void setMnemonicCaption(const QString& marked);

    // A caption colour of the layout's own, kept while it stands out from the
    // palette's button colour; otherwise the palette's button text.
    void setCaptionColour(const QColor& colour);
    QColor captionColour() const;

    std::function<void()> onClick;

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void decideCaptionPalette();

    QColor captionColour_;
    bool mnemonic_ = false;
    QPalette captionPalette_;  // the palette with the caption's colour, as painted
};

// The contrast ratio of two colours as the Web's accessibility guidelines
// define it: 1 (the same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

}  // namespace controls
