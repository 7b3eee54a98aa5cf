#include "forms/words.h"

#include <QCoreApplication>

namespace forms {

namespace {

QString tipWord(const char* text) { return QCoreApplication::translate("PhaseTips", text); }

}  // namespace

QString phaseName(ephemeris::PhaseKind kind)
{
    switch (kind) {
    case ephemeris::NewMoon:
        return tipWord(QT_TRANSLATE_NOOP("PhaseTips", "New Moon"));
    case ephemeris::FirstQuarter:
        return tipWord(QT_TRANSLATE_NOOP("PhaseTips", "First Quarter"));
    case ephemeris::FullMoon:
        return tipWord(QT_TRANSLATE_NOOP("PhaseTips", "Full Moon"));
    case ephemeris::LastQuarter:
        return tipWord(QT_TRANSLATE_NOOP("PhaseTips", "Last Quarter"));
    }
    return {};
}

QString eclipseName(ephemeris::EclipseKind kind)
{
    switch (kind) {
    case ephemeris::EclipseKind::LunarPenumbral:
        return tipWord(QT_TRANSLATE_NOOP("PhaseTips", "Penumbral lunar eclipse"));
    case ephemeris::EclipseKind::LunarPartial:
        return tipWord(QT_TRANSLATE_NOOP("PhaseTips", "Partial lunar eclipse"));
    case ephemeris::EclipseKind::LunarTotal:
        return tipWord(QT_TRANSLATE_NOOP("PhaseTips", "Total lunar eclipse"));
    case ephemeris::EclipseKind::SolarPartial:
        return tipWord(QT_TRANSLATE_NOOP("PhaseTips", "Partial solar eclipse"));
    case ephemeris::EclipseKind::SolarAnnular:
        return tipWord(QT_TRANSLATE_NOOP("PhaseTips", "Annular solar eclipse"));
    case ephemeris::EclipseKind::SolarTotal:
        return tipWord(QT_TRANSLATE_NOOP("PhaseTips", "Total solar eclipse"));
    case ephemeris::EclipseKind::SolarHybrid:
        return tipWord(QT_TRANSLATE_NOOP("PhaseTips", "Hybrid solar eclipse"));
    }
    return {};
}

QString readoutPhase(const calendar::PhaseNaming& naming)
{
    // The phase in words; in English exactly the logic's own line.
    static const char* const words[] = {
        nullptr, QT_TRANSLATE_NOOP("Readout", "Waxing"), QT_TRANSLATE_NOOP("Readout", "Waning"),
        QT_TRANSLATE_NOOP("Readout", "Full"), QT_TRANSLATE_NOOP("Readout", "New")};
    static const char* const gibbous[] = {nullptr, QT_TRANSLATE_NOOP("Readout", "Waxing Gibbous"),
                                          QT_TRANSLATE_NOOP("Readout", "Waning Gibbous"), nullptr,
                                          nullptr};
    const auto word = static_cast<std::size_t>(naming.word);
    const char* phase =
        word < std::size(words) ? (naming.gibbous ? gibbous : words)[word] : nullptr;
    // A name no day is given (none, or a gibbous New) stays as the logic writes it.
    return phase ? QCoreApplication::translate("Readout", phase)
                 : QString::fromStdString(calendar::phaseText(naming));
}

}  // namespace forms
