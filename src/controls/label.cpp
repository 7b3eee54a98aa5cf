#include "controls/label.h"

#include "controls/keyboard.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QGuiApplication>

namespace controls {

Label::Label(std::string text, QWidget* parent)
    : Label(ModelSlot<models::CaptionModel>(std::in_place, std::move(text)), parent)
{}

Label::Label(models::CaptionModel& model, QWidget* parent)
    : Label(ModelSlot<models::CaptionModel>(model), parent)
{}

Label::~Label() { model_->onRedraw = nullptr; }

Label::Label(ModelSlot<models::CaptionModel> model, QWidget* parent)
    : QLabel(parent), model_(std::move(model))
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAutoFillBackground(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    model_->onRedraw = [this] { showModel(); };
    showModel();
}

void Label::setWording(std::function<QString(const std::string&)> wording)
{
    wording_ = std::move(wording);
    showModel();
}

void Label::showModel()
{
    setText(wording_ ? wording_(model_->Text()) : QString::fromStdString(model_->Text()));
    adjustSize();
}

void Label::setMnemonicText(const QString& marked)
{
    if (!mnemonic_) {
        mnemonic_ = true;
        connect(&KeyboardAccess::instance(), &KeyboardAccess::altHeldChanged, this,
                qOverload<>(&QWidget::update));
    }
    setText(marked);
    adjustSize();
}

void Label::paintEvent(QPaintEvent* event)
{
    if (!mnemonic_) {
        QLabel::paintEvent(event);
        return;
    }
    // As QLabel draws a plain line, the underline shown only while Alt is held.
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    int flags = QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextShowMnemonic;
    if (!KeyboardAccess::instance().altHeld())
        flags |= Qt::TextHideMnemonic;
    style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(), text(),
                          foregroundRole());
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The window sets the font after creating the label; the size follows it.
    if (event->type() == QEvent::FontChange)
        adjustSize();
}

void bindWindowTitle(QWidget& window, models::CaptionModel& model)
{
    window.setWindowTitle(QString::fromStdString(model.Text()));
    model.onRedraw = [&window, &model] {
        window.setWindowTitle(QString::fromStdString(model.Text()));
        // Qt's own title bar on Wayland is redrawn only with the window's
        // content: a single pixel of it, the cheapest repaint, carries the
        // new title along (where the compositor draws the title bar, the
        // pixel is all it costs).
        static const bool ownTitleBar = QGuiApplication::platformName().startsWith(u"wayland");
        if (ownTitleBar)
            window.update(QRect(0, 0, 1, 1));
    };
}

}  // namespace controls
