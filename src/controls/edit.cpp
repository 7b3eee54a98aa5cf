#include "controls/edit.h"

#include "controls/accessibility.h"
#include "controls/keyboard.h"
#include "platform/errorreport.h"
#include "platform/usertext.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include <memory>
#include <utility>

namespace controls {

int characterIndex(const QString& text, qsizetype utf16Index)
{
    const qsizetype end = std::min(utf16Index, text.size());
    int count = 0;
    for (qsizetype i = 0; i < end; ++i) {
        if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate())
            ++count;
    }
    return count;
}

qsizetype utf16Index(const QString& text, int characterIndex)
{
    qsizetype i = 0;
    for (int n = 0; n < characterIndex && i < text.size(); ++n) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            i += 2;
        else
            ++i;
    }
    return i;
}

void Edit::contextMenuEvent(QContextMenuEvent* event)
{
    if (!moreMenu_) {
        QLineEdit::contextMenuEvent(event);
        return;
    }
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->addSeparator();
    menu->addActions(moreMenu_->actions());
    reachDisabledEntries(menu.get());
    menu->exec(event->globalPos());
}

Edit::Edit(std::string text, QWidget* parent)
    : Edit(ModelSlot<models::EditModel>(std::in_place, std::move(text)), parent)
{}

Edit::Edit(models::EditModel& model, QWidget* parent)
    : Edit(ModelSlot<models::EditModel>(model), parent)
{}

Edit::~Edit() { model_->onRedraw = nullptr; }

Edit::Edit(ModelSlot<models::EditModel> model, QWidget* parent)
    : QLineEdit(parent), model_(std::move(model))
{
    QLineEdit::setText(QString::fromStdString(model_->Text()));
    model_->onRedraw = [this] {
        // During the user's own change the box is brought up to date once,
        // when the change handler has returned.
        if (!inUserEdit_)
            showModel();
    };
    // textEdited comes from the user only: typing, deleting, pasting, cutting,
    // undo and redo, drops. Program writes go through showModel(), which
    // blocks our signals.
    connect(this, &QLineEdit::textEdited, this, &Edit::userEdited);
    connect(this, &QLineEdit::selectionChanged, this, &Edit::takeSelection);
    connect(this, &QLineEdit::cursorPositionChanged, this, &Edit::takeSelection);
}

void Edit::userEdited(const QString& text)
{
    const int caret = characterIndex(text, cursorPosition());
    const bool outer = std::exchange(inUserEdit_, true);
    platform::guarded([&] { model_->userEdit(read(text), caret); });
    inUserEdit_ = outer;
    if (!inUserEdit_)
        showModel();
}

void Edit::setWording(std::function<QString(const std::string&)> wording,
                      std::function<std::string(const QString&)> reading)
{
    wording_ = std::move(wording);
    reading_ = std::move(reading);
    showModel();
}

std::string Edit::read(const QString& shown) const
{
    return reading_ ? reading_(shown) : shown.toStdString();
}

QString Edit::worded() const
{
    return wording_ ? wording_(model_->Text()) : QString::fromStdString(model_->Text());
}

void Edit::showModel()
{
    const QSignalBlocker block(this);
    const QString text = worded();
    // setText() would also clear the undo history, so only when it differs.
    if (text != QLineEdit::text())
        QLineEdit::setText(text);
    const QString shown = QLineEdit::text();
    // A whole text selected stays whole in another wording of it.
    const bool whole = model_->SelStart() == 0 &&
                       model_->SelLength() == models::characterCount(model_->Text()) &&
                       model_->SelLength() > 0;
    const qsizetype start = utf16Index(shown, model_->SelStart());
    const qsizetype end =
        whole ? shown.size() : utf16Index(shown, model_->SelStart() + model_->SelLength());
    if (end > start) {
        if (selectionStart() != start || selectionLength() != end - start)
            setSelection(int(start), int(end - start));
    } else if (hasSelectedText() || cursorPosition() != start) {
        setCursorPosition(int(start));
    }
}

void Edit::takeSelection()
{
    // The user moved the caret or the selection; keep the model's SelStart and
    // SelLength truthful. Not while a change is on its way to the model.
    if (inUserEdit_)
        return;
    const QString shown = QLineEdit::text();
    if (read(shown) != model_->Text())
        return;
    const int anchor = hasSelectedText() ? selectionStart() : cursorPosition();
    const int start = characterIndex(shown, anchor);
    const int length =
        hasSelectedText() ? characterIndex(shown, anchor + selectionLength()) - start : 0;
    if (start != model_->SelStart() || length != model_->SelLength())
        model_->setSelection(start, length);
}

namespace {

// A read-only text box to assistive technology, its description the box's
// detail, asked for only when a reader wants it.
class DetailedEditAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit DetailedEditAccessible(DetailedEdit* e)
        : QAccessibleWidget(e, QAccessible::EditableText)
    {}
    DetailedEdit* box() const { return static_cast<DetailedEdit*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return box()->text();
        if (t == QAccessible::Description) {
            const QString detail = box()->detail();
            if (!detail.isEmpty())
                return detail;
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.readOnly = true;
        st.selectableText = true;
        return st;
    }

    // The text, its caret and its one selection.
    QString text(int start, int end) const override
    {
        return box()->text().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->text().size()); }
    int cursorPosition() const override { return box()->cursorPosition(); }
    void setCursorPosition(int position) override { box()->setCursorPosition(position); }
    int selectionCount() const override { return box()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override
    {
        *start = *end = 0;
        if (index == 0 && box()->hasSelectedText()) {
            *start = box()->selectionStart();
            *end = *start + box()->selectionLength();
        }
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0)
            box()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        if (index == 0)
            box()->setSelection(start, end - start);
    }
    QRect characterRect(int offset) const override
    {
        const QRect r = box()->characterRect(offset);
        return r.isNull() ? r : QRect(box()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        for (int k = 0; k < characterCount(); ++k)
            if (characterRect(k).contains(point))
                return k;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }
};

}  // namespace

DetailedEdit::DetailedEdit(std::string text, QWidget* parent) : Edit(std::move(text), parent)
{
    announceChanges();
}

DetailedEdit::DetailedEdit(models::EditModel& model, QWidget* parent) : Edit(model, parent)
{
    announceChanges();
}

void DetailedEdit::announceChanges()
{
    installAccessible<DetailedEdit, DetailedEditAccessible>();
    setReadOnly(true);
    // A new text is a new detail; a reader that listens hears that it changed.
    auto redraw = std::move(model().onRedraw);
    model().onRedraw = [this, redraw = std::move(redraw)] {
        redraw();
        if (QAccessible::isActive()) {
            QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    };
}

QRect DetailedEdit::characterRect(int offset) const
{
    const QString t = text();
    if (offset < 0 || offset >= t.size())
        return {};
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect inside = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QFontMetrics fm = fontMetrics();
    // Our boxes are narrow and left-aligned: the text starts at the contents' edge.
    return QRect(inside.left() + 2 + fm.horizontalAdvance(t.left(offset)),
                 inside.center().y() - fm.height() / 2, fm.horizontalAdvance(t.at(offset)),
                 fm.height());
}

bool DetailedEdit::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QString text = detail();
        if (text.isEmpty()) {
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(),
                               platform::plainTip(text), this);
        }
        return true;
    }
    return Edit::event(event);
}

void Edit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        selectAll();
}

}  // namespace controls
