#include "controls/tooltips.h"

#include "controls/button.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>
#include <qdrawutil.h>

namespace controls {

namespace {

// WCAG's least contrast for text of ordinary size.
constexpr double readable = 4.5;

// The application's style for a tooltip, its panel in the palette's colours.
class TipStyle : public QProxyStyle {
public:
    explicit TipStyle(QStyle* base) : QProxyStyle(base) {}

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        // After the base style's own choice, which may be the theme's.
        widget->setPalette(readableToolTipPalette(QToolTip::palette()));
    }
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element != PE_PanelTipLabel) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QBrush base = option->palette.brush(QPalette::ToolTipBase);
        qDrawPlainRect(painter, option->rect, option->palette.color(QPalette::ToolTipText), 1,
                       &base);
    }
};

class TipWatch : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Sent while Qt's tooltip label is made, before its style polishes it.
        if (event->type() == QEvent::Polish && watched->inherits("QTipLabel"))
            if (QStyle* style = tipStyle())
                static_cast<QWidget*>(watched)->setStyle(style);
        return false;
    }

private:
    // One for each style the application has had: a label already shown
    // keeps the one it was made with.
    QStyle* tipStyle()
    {
        const QString name = QApplication::style()->name();
        QPointer<QStyle>& style = styles_[name];
        if (!style) {
            // The tooltips' own instance of the application's style.
            QStyle* base = QStyleFactory::create(name);
            if (!base)
                return nullptr;
            style = new TipStyle(base);
            style->setParent(this);
        }
        return style;
    }

    QHash<QString, QPointer<QStyle>> styles_;
};

}  // namespace

void keepToolTipsReadable()
{
    static QPointer<TipWatch> watch;
    if (watch || !qApp)
        return;
    watch = new TipWatch(qApp);
    qApp->installEventFilter(watch);
}

QPalette readableToolTipPalette(const QPalette& palette)
{
    QPalette out = palette;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor base = palette.color(group, QPalette::ToolTipBase);
        QColor text = palette.color(group, QPalette::ToolTipText);
        if (contrastRatio(text, base) < readable)
            text = contrastRatio(Qt::black, base) >= contrastRatio(Qt::white, base) ? Qt::black
                                                                                    : Qt::white;
        out.setColor(group, QPalette::ToolTipBase, base);
        out.setColor(group, QPalette::ToolTipText, text);
    }
    return out;
}

}  // namespace controls
