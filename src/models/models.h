// The state and event rules of the window's controls, without any toolkit.
// A widget owns one of these, draws it, and turns input into calls on it;
// the month-view logic drives the same objects, so it runs and is tested
// without a display. Every event runs synchronously, nested inside the call
// that raised it.
#pragma once

#include "runtime/runtime.h"

#include <cstdint>
#include <functional>
#include <string>

namespace models {

// The month grid's date. Setters follow the grid's rules: a value below 1, a
// month above 12, a day beyond the month held, or the current value is ignored;
// otherwise the date is encoded anew (runtime::DateEncodeError on an impossible date,
// the date kept) and onChange runs before the setter returns.
class CalendarModel {
public:
    explicit CalendarModel(runtime::Date date);

    std::uint16_t Year() const { return date_.year; }
    std::uint16_t Month() const { return date_.month; }
    std::uint16_t Day() const { return date_.day; }
    const runtime::Date& date() const { return date_; }
    int daysInMonth() const { return runtime::daysInMonth(date_.year, date_.month); }

    void setYear(std::int32_t value);  // keeps the low 16 bits
    void setMonth(std::int32_t value);
    void setDay(std::int32_t value);
    // Always raises onChange, even for the same date.
    void setDate(runtime::Date date);

    std::function<void()> onChange;  // the program's handler
    std::function<void()> onRedraw;  // the widget's view

private:
    void take(runtime::Date date);
    runtime::Date date_;
};

// A spinner's signed 16-bit position within [min, max], no wrap-around.
class UpDownModel {
public:
    UpDownModel(std::int16_t min, std::int16_t max, std::int16_t position);

    std::int16_t Position() const { return position_; }
    std::int16_t Min() const { return min_; }
    std::int16_t Max() const { return max_; }

    // A write by the program: low 16 bits, then clamped into the range. No event.
    void setPosition(std::int32_t value);
    // A step by the user, +1 or -1. Raises onClick after the move, only if it moved.
    bool step(int direction);

    std::function<void(int direction)> onClick;

private:
    std::int16_t min_;
    std::int16_t max_;
    std::int16_t position_;
};

// A text box. Any change of the text, by the user or by the program, runs
// onChange nested inside it; writing the same text runs nothing. Texts are
// UTF-8; positions count characters (code points).
class EditModel {
public:
    explicit EditModel(std::string text = {});

    const std::string& Text() const { return text_; }
    // A write by the program; the caret goes to the end of the new text.
    void setText(std::string text);
    // A change by the user: the new text and where the caret now stands.
    void userEdit(std::string text, int caret);

    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void setSelection(int start, int length);
    int length() const;  // in characters

    std::function<void()> onChange;
    std::function<void()> onRedraw;

private:
    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
};

// A caption, a label's text or a window title: redrawn only when it changes.
class CaptionModel {
public:
    explicit CaptionModel(std::string text = {}) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }
    void setText(std::string text);
    std::function<void()> onRedraw;

private:
    std::string text_;
};

// A picture control holding a copy of one picture, named by its number.
class PictureModel {
public:
    static constexpr int empty = 0;
    explicit PictureModel(int picture = empty) : picture_(picture) {}
    int picture() const { return picture_; }
    void setPicture(int picture);
    std::function<void()> onRedraw;

private:
    int picture_;
};

// Drops the last character of a UTF-8 text.
std::string withoutLastCharacter(const std::string& text);
int characterCount(const std::string& text);

}  // namespace models
