#include "forms/forms.h"

#include "platform/modal.h"

namespace forms {

Forms::Forms(platform::Locale& locale, TForm1::Clock clock, std::function<void()> beep)
    : Form1(locale, std::move(clock), std::move(beep)), locale(locale)
{
    Form1.onAbout = [this] { platform::execModal(AboutBox()); };
}

TAboutBox& Forms::AboutBox()
{
    if (!aboutBox_)
        aboutBox_ = std::make_unique<TAboutBox>([this](int n) { return Form1.picture(n); }, &Form1);
    return *aboutBox_;
}

}  // namespace forms
