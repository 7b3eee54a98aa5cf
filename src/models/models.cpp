#include "models/models.h"

#include <algorithm>
#include <utility>

namespace models {

namespace {
void notify(const std::function<void()>& f)
{
    if (f)
        f();
}
}  // namespace

CalendarModel::CalendarModel(runtime::Date date)
    : date_(runtime::encodeDate(date.year, date.month, date.day))
{}

void CalendarModel::take(runtime::Date date)
{
    date_ = runtime::encodeDate(date.year, date.month, date.day);
    notify(onRedraw);
    notify(onChange);
}

void CalendarModel::setYear(std::int32_t value)
{
    if (value < 1)
        return;
    const auto year = static_cast<std::uint16_t>(static_cast<std::uint32_t>(value));
    if (year == date_.year)
        return;
    take({year, date_.month, date_.day});
}

void CalendarModel::setMonth(std::int32_t value)
{
    if (value < 1 || value > 12 || value == date_.month)
        return;
    take({date_.year, static_cast<std::uint16_t>(value), date_.day});
}

void CalendarModel::setDay(std::int32_t value)
{
    if (value < 1 || value > daysInMonth() || value == date_.day)
        return;
    take({date_.year, date_.month, static_cast<std::uint16_t>(value)});
}

void CalendarModel::setDate(runtime::Date date) { take(date); }

UpDownModel::UpDownModel(std::int16_t min, std::int16_t max, std::int16_t position)
    : min_(min), max_(max), position_(std::clamp(position, min, max))
{}

void UpDownModel::setPosition(std::int32_t value)
{
    position_ = std::clamp(runtime::low16(value), min_, max_);
}

bool UpDownModel::step(int direction)
{
    const int target = position_ + (direction > 0 ? 1 : -1);
    if (target < min_ || target > max_)
        return false;
    position_ = static_cast<std::int16_t>(target);
    if (onClick)
        onClick(direction);
    return true;
}

EditModel::EditModel(std::string text) : text_(std::move(text)) {}

void EditModel::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    selStart_ = length();
    selLength_ = 0;
    notify(onRedraw);
    notify(onChange);
}

void EditModel::userEdit(std::string text, int caret)
{
    if (text == text_) {
        setSelection(caret, 0);
        return;
    }
    text_ = std::move(text);
    selStart_ = std::clamp(caret, 0, length());
    selLength_ = 0;
    notify(onChange);
}

void EditModel::setSelection(int start, int length)
{
    const int n = this->length();
    selStart_ = std::clamp(start, 0, n);
    selLength_ = std::clamp(length, 0, n - selStart_);
    notify(onRedraw);
}

int EditModel::length() const { return characterCount(text_); }

void CaptionModel::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    notify(onRedraw);
}

void PictureModel::setPicture(int picture)
{
    if (picture == picture_)
        return;
    picture_ = picture;
    notify(onRedraw);
}

namespace {
bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0u) == 0x80u; }
}  // namespace

std::string withoutLastCharacter(const std::string& text)
{
    std::size_t end = text.size();
    while (end > 0 && isContinuation(text[end - 1]))
        --end;
    if (end > 0)
        --end;
    return text.substr(0, end);
}

int characterCount(const std::string& text)
{
    return static_cast<int>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuation(c); }));
}

}  // namespace models
