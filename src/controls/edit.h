// A text box over an models::EditModel. The user's changes go to the model, whose
// change handler runs nested inside each one; the box then shows the model's
// text and selection. Writes by the program reach the box through the model
// and raise nothing on the Qt side.
#pragma once

#include "models/models.h"
#include "controls/modelslot.h"

#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <functional>

namespace controls {

class Edit : public QLineEdit {
    Q_OBJECT
public:
    // A box with a model of its own, holding `text`.
    explicit Edit(std::string text = {}, QWidget* parent = nullptr);
    // A box over `model`, which must outlive it.
    explicit Edit(models::EditModel& model, QWidget* parent = nullptr);
    ~Edit() override;

    models::EditModel& model() { return *model_; }
    const models::EditModel& model() const { return *model_; }

    // How a read-only box words its model's text for the user (a word the
    // logic writes in English, in the user's language); by default as it is.
    // A box the user types into takes `reading` too, which gives the model's
    // text back for what is shown or typed, character for character (the
    // user's digits as ASCII ones).
    void setWording(std::function<QString(const std::string&)> wording,
                    std::function<std::string(const QString&)> reading = {});

    // The entries of `menu` after the box's own in its context menu.
    void addToContextMenu(QMenu* menu) { moreMenu_ = menu; }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void userEdited(const QString& text);
    void showModel();
    void takeSelection();

    Edit(ModelSlot<models::EditModel> model, QWidget* parent);

    QString worded() const;
    std::string read(const QString& shown) const;

    ModelSlot<models::EditModel> model_;
    std::function<QString(const std::string&)> wording_;
    std::function<std::string(const QString&)> reading_;
    bool inUserEdit_ = false;
    QPointer<QMenu> moreMenu_;
};

// A read-only box with a detail: a text computed only when first asked for,
// shown as the box's tooltip and given to assistive technology as its
// description (the widget's own description stands in while it is empty).
class DetailedEdit : public Edit {
    Q_OBJECT
public:
    explicit DetailedEdit(std::string text = {}, QWidget* parent = nullptr);
    // A box over `model`, which must outlive it.
    explicit DetailedEdit(models::EditModel& model, QWidget* parent = nullptr);

    void setDetail(std::function<QString()> detail) { detail_ = std::move(detail); }
    QString detail() const { return detail_ ? detail_() : QString(); }
    // Where character `offset` is drawn, in the box's coordinates.
    QRect characterRect(int offset) const;

protected:
    bool event(QEvent* event) override;

private:
    void announceChanges();

    std::function<QString()> detail_;
};

// Positions in a UTF-16 string counted in characters (code points) and back.
int characterIndex(const QString& text, qsizetype utf16Index);
qsizetype utf16Index(const QString& text, int characterIndex);

}  // namespace controls
