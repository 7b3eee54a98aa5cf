<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Autostart</name>
    <message>
        <source>Tonight&apos;s Moon in the panel</source>
        <extracomment>The login entry&apos;s comment, which desktops list in their start-up settings</extracomment>
        <translation>De maan van vannacht in het paneel</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <extracomment>Why the login start failed, on standard error: %1 the registry key</extracomment>
        <translation>de registersleutel %1 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <extracomment>Why the login start could not be turned off: %1 the entry&apos;s file</extracomment>
        <translation>%1 kon niet worden verwijderd</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>Why the login start failed: %1 the folder of the desktop&apos;s login entries</extracomment>
        <translation>de map %1 kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>Why the login start failed: %1 the entry&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>selenarium: %1 Try selenarium --help.</source>
        <extracomment>A line on standard error: %1 what is wrong with the command line</extracomment>
        <translation>selenarium: %1 Probeer selenarium --help.</translation>
    </message>
    <message>
        <source>A desktop calendar with the phases of the Moon.
Qt&apos;s own options, such as -platform and -style, apply too.</source>
        <translation>Een bureaukalender met de fasen van de maan.
Ook Qt&apos;s eigen opties, zoals -platform en -style, gelden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Start with the icon in the panel only, without the window.</source>
        <translation>Start alleen met het pictogram in het paneel, zonder het venster.</translation>
    </message>
    <message>
        <source>selenarium: write error: %1</source>
        <extracomment>A line on standard error when the help or version could not be written: %1 the system&apos;s reason (No space left on device)</extracomment>
        <translation>selenarium: schrijffout: %1</translation>
    </message>
    <message>
        <source>--paper goes with --print-year.</source>
        <translation>--paper hoort bij --print-year.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year from 1 to 9999.</source>
        <extracomment>%1 what was given as the year</extracomment>
        <translation>‘%1’ is geen jaar van 1 tot en met 9999.</translation>
    </message>
    <message>
        <source>--print-year needs the file to write: --print-year YEAR FILE.</source>
        <translation>--print-year heeft het te schrijven bestand nodig: --print-year JAAR BESTAND.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a .pdf nor a .png file.</source>
        <extracomment>%1 the file named on the command line</extracomment>
        <translation>‘%1’ is geen .pdf- en geen .png-bestand.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a paper: give A4, Letter or A3.</source>
        <extracomment>%1 what was given as the paper; A4, Letter and A3 are the names the option takes</extracomment>
        <translation>‘%1’ is geen papierformaat: geef A4, Letter of A3.</translation>
    </message>
    <message>
        <source>Write the Moon&apos;s year on one page to the file given after it (.pdf or .png), then end.</source>
        <translation>Schrijft het maanjaar op één pagina naar het bestand dat erna volgt (.pdf of .png) en stopt.</translation>
    </message>
    <message>
        <source>year</source>
        <extracomment>The value&apos;s name in the help: --print-year &lt;year&gt;</extracomment>
        <translation>jaar</translation>
    </message>
    <message>
        <source>The paper of --print-year: A4, Letter or A3 (by default the locale&apos;s).</source>
        <translation>Het papier van --print-year: A4, Letter of A3 (standaard dat van de landinstelling).</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value&apos;s name in the help: --paper &lt;paper&gt;</extracomment>
        <translation>papier</translation>
    </message>
    <message>
        <source>selenarium: %1 was not written: %2</source>
        <extracomment>A line on standard error: %1 the file named on the command line, %2 why</extracomment>
        <translation>selenarium: %1 is niet geschreven: %2</translation>
    </message>
</context>
<context>
    <name>Compass</name>
    <message>
        <source>north</source>
        <extracomment>A point of the compass where the Sun or the Moon stands, after &quot;in the&quot; in English</extracomment>
        <translation>noorden</translation>
    </message>
    <message>
        <source>north-northeast</source>
        <translation>noordnoordoosten</translation>
    </message>
    <message>
        <source>northeast</source>
        <translation>noordoosten</translation>
    </message>
    <message>
        <source>east-northeast</source>
        <translation>oostnoordoosten</translation>
    </message>
    <message>
        <source>east</source>
        <translation>oosten</translation>
    </message>
    <message>
        <source>east-southeast</source>
        <translation>oostzuidoosten</translation>
    </message>
    <message>
        <source>southeast</source>
        <translation>zuidoosten</translation>
    </message>
    <message>
        <source>south-southeast</source>
        <translation>zuidzuidoosten</translation>
    </message>
    <message>
        <source>south</source>
        <translation>zuiden</translation>
    </message>
    <message>
        <source>south-southwest</source>
        <translation>zuidzuidwesten</translation>
    </message>
    <message>
        <source>southwest</source>
        <translation>zuidwesten</translation>
    </message>
    <message>
        <source>west-southwest</source>
        <translation>westzuidwesten</translation>
    </message>
    <message>
        <source>west</source>
        <translation>westen</translation>
    </message>
    <message>
        <source>west-northwest</source>
        <translation>westnoordwesten</translation>
    </message>
    <message>
        <source>northwest</source>
        <translation>noordwesten</translation>
    </message>
    <message>
        <source>north-northwest</source>
        <translation>noordnoordwesten</translation>
    </message>
</context>
<context>
    <name>EclipseMap</name>
    <message>
        <source>Path of totality</source>
        <translation>Zone van totaliteit</translation>
    </message>
    <message>
        <source>Path of annularity</source>
        <translation>Zone van de ringvormige verduistering</translation>
    </message>
    <message>
        <source>Path of totality and annularity</source>
        <extracomment>A hybrid solar eclipse&apos;s path: total along part of it, annular along the rest</extracomment>
        <translation>Zone van totale en ringvormige verduistering</translation>
    </message>
    <message>
        <source>Northern and southern limits of the partial eclipse</source>
        <translation>Noord- en zuidgrens van de gedeeltelijke verduistering</translation>
    </message>
    <message>
        <source>The eclipse begins at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse begins as the Sun rises</extracomment>
        <translation>De verduistering begint bij zonsopkomst</translation>
    </message>
    <message>
        <source>The eclipse ends at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse ends as the Sun rises</extracomment>
        <translation>De verduistering eindigt bij zonsopkomst</translation>
    </message>
    <message>
        <source>The eclipse begins at sunset</source>
        <translation>De verduistering begint bij zonsondergang</translation>
    </message>
    <message>
        <source>The eclipse ends at sunset</source>
        <translation>De verduistering eindigt bij zonsondergang</translation>
    </message>
    <message>
        <source>Greatest eclipse</source>
        <extracomment>The point where the solar eclipse is greatest</extracomment>
        <translation>Maximum van de verduistering</translation>
    </message>
    <message>
        <source>The Moon is up at greatest eclipse</source>
        <extracomment>The shaded part of the map: where the Moon is above the horizon at greatest eclipse</extracomment>
        <translation>De maan staat boven de horizon bij het maximum</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the penumbral eclipse begins (P1) or ends (P4)</source>
        <extracomment>P1 and P4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>De maan aan de horizon bij het begin (P1) of einde (P4) van de bijschaduwverduistering</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the partial eclipse begins (U1) or ends (U4)</source>
        <extracomment>U1 and U4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>De maan aan de horizon bij het begin (U1) of einde (U4) van de gedeeltelijke verduistering</translation>
    </message>
    <message>
        <source>The Moon on the horizon as totality begins (U2) or ends (U3)</source>
        <extracomment>U2 and U3 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>De maan aan de horizon bij het begin (U2) of einde (U3) van de totaliteit</translation>
    </message>
    <message>
        <source>Between the curves west of the shaded part the Moon rises during the eclipse; between those east of it, it sets.</source>
        <extracomment>Under a lunar eclipse&apos;s map: west of the shaded part the Moon rises while the eclipse goes on, east of it the Moon sets</extracomment>
        <translation>Tussen de lijnen ten westen van het gekleurde gebied komt de maan op tijdens de verduistering; tussen die ten oosten ervan gaat hij onder.</translation>
    </message>
    <message>
        <source>The Moon overhead at greatest eclipse</source>
        <extracomment>The point of the map where the Moon stands overhead</extracomment>
        <translation>De maan in het zenit bij het maximum van de verduistering</translation>
    </message>
    <message>
        <source>Coastlines and borders: Natural Earth (public domain)</source>
        <extracomment>The map&apos;s source, in small print under it; Natural Earth is the dataset&apos;s name</extracomment>
        <translation>Kustlijnen en grenzen: Natural Earth (publiek domein)</translation>
    </message>
    <message>
        <source>%1, your place</source>
        <extracomment>The legend&apos;s entry for the user&apos;s place on the map: %1 its name (Berlin)</extracomment>
        <translation>%1, uw plaats</translation>
    </message>
</context>
<context>
    <name>EclipseSeen</name>
    <message>
        <source>Partial</source>
        <extracomment>A solar eclipse as seen from one place: partial, annular, total</extracomment>
        <translation>Gedeeltelijk</translation>
    </message>
    <message>
        <source>Annular</source>
        <translation>Ringvormig</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Hybride</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid argument to date encode.</source>
        <extracomment>The error box at the end of the calendar, year 9999</extracomment>
        <translation>Ongeldig argument bij het coderen van de datum.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Onbekende fout.</translation>
    </message>
</context>
<context>
    <name>MoonTips</name>
    <message>
        <source>moonrise %1</source>
        <extracomment>In a day&apos;s tooltip, %1 the local time; the tip&apos;s first item begins with a capital</extracomment>
        <translation>maanopkomst %1</translation>
    </message>
    <message>
        <source>moonset %1</source>
        <translation>maanondergang %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <extracomment>In a day&apos;s tooltip, a day on which the Moon does not rise (or set)</extracomment>
        <translation>geen maanopkomst</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>geen maanondergang</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a day&apos;s tooltip: %1 those before, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A day&apos;s tooltip: %1 its moonrise and moonset, %2 the place they are seen from (Berlin)</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>The Moon from %1 now: %2° up in the %3 (azimuth %4°)</source>
        <extracomment>The picture&apos;s tooltip: %1 the place, %2 the Moon&apos;s altitude in degrees, %3 a point of the compass (east-southeast), %4 the azimuth in degrees</extracomment>
        <translation>De maan vanuit %1 nu: %2° boven de horizon in het %3 (azimut %4°)</translation>
    </message>
    <message>
        <source>The Moon from %1 now: below the horizon, %2° down in the %3 (azimuth %4°)</source>
        <translation>De maan vanuit %1 nu: %2° onder de horizon in het %3 (azimut %4°)</translation>
    </message>
    <message>
        <source>%1, rising at %2</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise today, %2 the local time</extracomment>
        <translation>%1, komt om %2 op</translation>
    </message>
    <message>
        <source>%1, setting at %2</source>
        <translation>%1, gaat om %2 onder</translation>
    </message>
    <message>
        <source>%1, rising on %2 at %3</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise, %2 the weekday, %3 the local time</extracomment>
        <translation>%1, komt %2 om %3 op</translation>
    </message>
    <message>
        <source>%1, setting on %2 at %3</source>
        <translation>%1, gaat %2 om %3 onder</translation>
    </message>
</context>
<context>
    <name>PhaseTips</name>
    <message>
        <source>New Moon</source>
        <translation>Nieuwe maan</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Eerste kwartier</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Volle maan</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Laatste kwartier</translation>
    </message>
    <message>
        <source>%1, %2 %3 (%4 UT)</source>
        <extracomment>An instant: %1 the long date, %2 the local time, %3 the time zone&apos;s abbreviation, %4 the time in UT</extracomment>
        <translation>%1, %2 %3 (%4 UT)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a phase box&apos;s tooltip: %1 the phase (Full Moon), %2 its instant</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 before this month: %2</source>
        <extracomment>Where the month has no such phase: the one before it; %1 the phase, %2 its instant</extracomment>
        <translation>%1 vóór deze maand: %2</translation>
    </message>
    <message>
        <source>%1 after this month: %2</source>
        <extracomment>Where the month has no such phase: the one after it; %1 the phase, %2 its instant</extracomment>
        <translation>%1 na deze maand: %2</translation>
    </message>
    <message>
        <source>Penumbral lunar eclipse</source>
        <translation>Halfschaduwmaansverduistering</translation>
    </message>
    <message>
        <source>Partial lunar eclipse</source>
        <translation>Gedeeltelijke maansverduistering</translation>
    </message>
    <message>
        <source>Total lunar eclipse</source>
        <translation>Totale maansverduistering</translation>
    </message>
    <message>
        <source>Partial solar eclipse</source>
        <translation>Gedeeltelijke zonsverduistering</translation>
    </message>
    <message>
        <source>Annular solar eclipse</source>
        <translation>Ringvormige zonsverduistering</translation>
    </message>
    <message>
        <source>Total solar eclipse</source>
        <translation>Totale zonsverduistering</translation>
    </message>
    <message>
        <source>Hybrid solar eclipse</source>
        <translation>Hybride zonsverduistering</translation>
    </message>
    <message>
        <source>%1, greatest %2</source>
        <extracomment>An eclipse and the local time of its greatest phase</extracomment>
        <translation>%1, maximum om %2</translation>
    </message>
    <message>
        <source>Not visible from %1 (the Moon is below the horizon)</source>
        <extracomment>%1 the user&apos;s place (Berlin)</extracomment>
        <translation>Niet zichtbaar vanuit %1 (de maan staat onder de horizon)</translation>
    </message>
    <message>
        <source>Visible from %1</source>
        <translation>Zichtbaar vanuit %1</translation>
    </message>
    <message>
        <source>Partly visible from %1</source>
        <translation>Deels zichtbaar vanuit %1</translation>
    </message>
    <message>
        <source>the Moon rises at %1</source>
        <translation>de maan komt op om %1</translation>
    </message>
    <message>
        <source>the Moon sets at %1</source>
        <translation>de maan gaat onder om %1</translation>
    </message>
    <message>
        <source>Not visible from %1</source>
        <translation>Niet zichtbaar vanuit %1</translation>
    </message>
    <message>
        <source>The Sun rises at %1, after the eclipse begins</source>
        <translation>De zon komt op om %1, na het begin van de verduistering</translation>
    </message>
    <message>
        <source>The Sun sets at %1, before the eclipse ends</source>
        <translation>De zon gaat onder om %1, voor het einde van de verduistering</translation>
    </message>
    <message>
        <source>A supermoon, %1 km from the Earth</source>
        <extracomment>%1 the Moon&apos;s distance in km</extracomment>
        <translation>Een supermaan, op %1 km van de aarde</translation>
    </message>
    <message>
        <source>A micromoon, %1 km from the Earth</source>
        <translation>Een micromaan, op %1 km van de aarde</translation>
    </message>
    <message>
        <source>A blue moon, the month&apos;s second Full Moon</source>
        <translation>Een blauwe maan, de tweede volle maan van de maand</translation>
    </message>
    <message>
        <source>A blue moon in UT, the month&apos;s second Full Moon there (not in your time zone)</source>
        <translation>Een blauwe maan in UT, daar de tweede volle maan van de maand (niet in uw tijdzone)</translation>
    </message>
    <message>
        <source>A blue moon in your time zone, the month&apos;s second Full Moon there (not in UT)</source>
        <translation>Een blauwe maan in uw tijdzone, daar de tweede volle maan van de maand (niet in UT)</translation>
    </message>
    <message>
        <source>%1 from %2, %3 to %4, greatest %5
%6 of the Sun covered, the Sun %7° high in the %8</source>
        <extracomment>The eclipse where the user is: %1 its kind (Partial), %2 the place, %3 and %4 its start and end, %5 its greatest phase; %6 the share of the Sun covered, a percentage with its sign as the user&apos;s locale writes it (85%, 85 %, %85), %7 the Sun&apos;s altitude in degrees, %8 a point of the compass (southeast)</extracomment>
        <translation>%1 in %2, van %3 tot %4, maximum om %5
%6 van de zon bedekt, de zon %7° hoog in het %8</translation>
    </message>
    <message>
        <source>The box reads %1 because its days are counted by the Moon at %4 UT; in UT this %2 falls on %3.</source>
        <extracomment>Under a phase box&apos;s tip where its day is not its instant&apos;s UT date: %1 the box&apos;s day, %2 the phase (Full Moon), %3 the long date of the instant in UT, %4 noon as the user&apos;s locale writes a time (12:00, 12:00 PM)</extracomment>
        <translation>Het vak toont %1 omdat zijn dagen naar de maan om %4 UT worden geteld; in UT valt %2 op %3.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A length of time under a minute: %1 its seconds</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A length of time: %1 its whole minutes, %2 the seconds left over</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Totality %1–%2 (%3)</source>
        <extracomment>The total phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>Totaliteit %1–%2 (%3)</translation>
    </message>
    <message>
        <source>Annularity %1–%2 (%3)</source>
        <extracomment>The annular phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>Ringfase %1–%2 (%3)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Toont versie-informatie.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opties]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Onbekende optie: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Onbekende opties: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Ontbrekende waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Onverwachte waarde na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Help tonen over de opties voor de opdrachtregel.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; otherwise</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Waxing</source>
        <translation>wassend</translation>
    </message>
    <message>
        <source>Waning</source>
        <translation>afnemend</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>volle maan</translation>
    </message>
    <message>
        <source>New</source>
        <translation>nieuwe maan</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>wassende bolle maan</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>afnemende bolle maan</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>%1 is a link to a folder that does not exist</source>
        <translation>%1 verwijst naar een map die niet bestaat</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>de map %1 kon niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>de reden is onbekend</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 is een lus van symbolische koppelingen</translation>
    </message>
    <message>
        <source>another program holds the lock %1.lock</source>
        <translation>een ander programma houdt de vergrendeling %1.lock vast</translation>
    </message>
    <message>
        <source>the lock %1.lock could not be made: %2</source>
        <translation>de vergrendeling %1.lock kon niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <translation>de registersleutel %1 kon niet worden geschreven</translation>
    </message>
    <message>
        <source>no file store on Windows</source>
        <translation>onder Windows is er geen bestand met instellingen</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB</source>
        <translation>%1 is groter dan 1 MB</translation>
    </message>
    <message>
        <source>%1 is not a settings file</source>
        <translation>%1 is geen instellingenbestand</translation>
    </message>
    <message>
        <source>%1 would grow larger than 1 MB</source>
        <translation>%1 zou groter worden dan 1 MB</translation>
    </message>
    <message>
        <source>the place&apos;s name is longer than %1 characters</source>
        <translation>de naam van de plaats is langer dan %1 tekens</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>de naam van de plaats bevat stuurtekens</translation>
    </message>
    <message>
        <source>the place has no name</source>
        <translation>de plaats heeft geen naam</translation>
    </message>
    <message>
        <source>the place&apos;s coordinates are out of range</source>
        <translation>de coördinaten van de plaats liggen buiten hun bereik</translation>
    </message>
</context>
<context>
    <name>YearPage</name>
    <message>
        <source>The Moon in %1, seen from %2</source>
        <extracomment>The page&apos;s title: %1 the year, %2 the place the Moon is seen from (Berlin)</extracomment>
        <translation>De maan in %1, gezien vanuit %2</translation>
    </message>
    <message>
        <source>The Moon in %1</source>
        <extracomment>The page&apos;s title where no place is known: %1 the year</extracomment>
        <translation>De maan in %1</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>Heads the list of the year&apos;s eclipses under the months</extracomment>
        <translation>Verduisteringen</translation>
    </message>
    <message>
        <source>None this year</source>
        <extracomment>In the list of eclipses, where the year has none</extracomment>
        <translation>Geen dit jaar</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <extracomment>The legend&apos;s word for the red ring round a day&apos;s Moon</extracomment>
        <translation>Verduistering</translation>
    </message>
    <message>
        <source>Supermoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the perigee</extracomment>
        <translation>Supermaan</translation>
    </message>
    <message>
        <source>Micromoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the apogee</extracomment>
        <translation>Micromaan</translation>
    </message>
    <message>
        <source>Blue moon</source>
        <extracomment>The legend&apos;s word for the mark of the second Full Moon of a month</extracomment>
        <translation>Blauwe maan</translation>
    </message>
    <message>
        <source>The phases&apos; times are local time, %1.</source>
        <extracomment>A note under the legend: %1 the time zone&apos;s abbreviations over the year (CET/CEST)</extracomment>
        <translation>De tijden van de fasen zijn lokale tijd, %1.</translation>
    </message>
    <message>
        <source>Each phase stands on its local day.</source>
        <translation>Elke fase staat op haar dag in lokale tijd.</translation>
    </message>
    <message>
        <source>Each phase stands on its day in UT.</source>
        <translation>Elke fase staat op haar dag in UT.</translation>
    </message>
    <message>
        <source>+1 or −1 after a time: it falls on the next or the previous local day.</source>
        <extracomment>A note under the legend; &quot;+1&quot; and &quot;−1&quot; follow such a time on the page</extracomment>
        <translation>+1 of −1 na een tijd: die valt op de volgende of de vorige lokale dag.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the northern hemisphere.</source>
        <translation>De maan van elke dag om 12:00 UT, gezien vanaf het noordelijk halfrond.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the southern hemisphere.</source>
        <translation>De maan van elke dag om 12:00 UT, gezien vanaf het zuidelijk halfrond.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, turned as it stands in the sky of %1 at its highest that day.</source>
        <extracomment>%1 the place (Berlin)</extracomment>
        <translation>De maan van elke dag om 12:00 UT, gedraaid zoals hij die dag op zijn hoogst aan de hemel van %1 staat.</translation>
    </message>
    <message>
        <source>a folder, a device or a pipe has that name, and it is left as it is</source>
        <extracomment>Why a page was not written: the file&apos;s name is that of something else</extracomment>
        <translation>een map, een apparaat of een pipe heeft die naam en blijft zoals hij is</translation>
    </message>
</context>
<context>
    <name>forms::EclipseMapDialog</name>
    <message>
        <source>Eclipse map</source>
        <extracomment>The title of the window with the map of an eclipse</extracomment>
        <translation>Kaart van de verduistering</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Button that saves the eclipse map as an SVG or PNG picture</extracomment>
        <translation>&amp;Opslaan…</translation>
    </message>
    <message>
        <source>Save the eclipse map</source>
        <extracomment>The title of the dialog that asks where to save the eclipse map</extracomment>
        <translation>Kaart van de verduistering opslaan</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <extracomment>The save dialog&apos;s file types; keep *.svg and *.png as they are</extracomment>
        <translation>SVG-afbeelding (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>The map was not saved to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason (in English)</extracomment>
        <translation>De kaart is niet opgeslagen in %1: %2.</translation>
    </message>
</context>
<context>
    <name>forms::LocationDialog</name>
    <message>
        <source>The latitude is empty.</source>
        <translation>De breedte is leeg.</translation>
    </message>
    <message>
        <source>The longitude is empty.</source>
        <translation>De lengte is leeg.</translation>
    </message>
    <message>
        <source>E and W are for the longitude; the latitude takes N or S.</source>
        <extracomment>N, S, E and W are the letters the fields take, whatever the language</extracomment>
        <translation>E en W horen bij de lengte; de breedte krijgt N of S.</translation>
    </message>
    <message>
        <source>N and S are for the latitude; the longitude takes E or W.</source>
        <translation>N en S horen bij de breedte; de lengte krijgt E of W.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude: write degrees such as 52.5, -33.87, 33.87 S or 52°30′N.</source>
        <extracomment>%1 is what was typed; the examples are as the field reads them (a point, N, S)</extracomment>
        <translation>‘%1’ is geen breedte: schrijf graden zoals 52.5, -33.87, 33.87&#xa0;S of 52°30′N.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a longitude: write degrees such as 52.5, -33.87, 33.87 W or 52°30′E.</source>
        <translation>‘%1’ is geen lengte: schrijf graden zoals 52.5, -33.87, 33.87&#xa0;W of 52°30′E.</translation>
    </message>
    <message>
        <source>Give the latitude a sign or N or S, not both.</source>
        <translation>Geef de breedte een teken of N of S, niet beide.</translation>
    </message>
    <message>
        <source>Give the longitude a sign or E or W, not both.</source>
        <translation>Geef de lengte een teken of E of W, niet beide.</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a decimal point.</source>
        <translation>Alleen de laatste van graden, minuten en seconden mag een decimale punt hebben.</translation>
    </message>
    <message>
        <source>The minutes of the latitude must be below 60.</source>
        <translation>De minuten van de breedte moeten onder 60 liggen.</translation>
    </message>
    <message>
        <source>The minutes of the longitude must be below 60.</source>
        <translation>De minuten van de lengte moeten onder 60 liggen.</translation>
    </message>
    <message>
        <source>The seconds of the latitude must be below 60.</source>
        <translation>De seconden van de breedte moeten onder 60 liggen.</translation>
    </message>
    <message>
        <source>The seconds of the longitude must be below 60.</source>
        <translation>De seconden van de lengte moeten onder 60 liggen.</translation>
    </message>
    <message>
        <source>The latitude must lie between 90°S and 90°N.</source>
        <translation>De breedte moet tussen 90°S en 90°N liggen.</translation>
    </message>
    <message>
        <source>The longitude must lie between 180°W and 180°E.</source>
        <translation>De lengte moet tussen 180°W en 180°E liggen.</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The title of the dialog that sets the place the Moon is seen from</extracomment>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>Examples in the empty latitude field: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>52.5, -33.87, 33.87 S of 52°30′N</translation>
    </message>
    <message>
        <source>Degrees north, or south with a minus sign or S,
as a decimal or with minutes and seconds: 52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>The latitude field&apos;s tooltip, two lines: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>Graden noorderbreedte, zuiderbreedte met een minteken of S,
als decimaal getal of met minuten en seconden: 52.5, -33.87, 33.87 S of 52°30′N</translation>
    </message>
    <message>
        <source>13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>Examples in the empty longitude field: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>13.37, -70.65, 70.65 W of 13°22′E</translation>
    </message>
    <message>
        <source>Degrees east, or west with a minus sign or W,
as a decimal or with minutes and seconds: 13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>The longitude field&apos;s tooltip, two lines: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>Graden oosterlengte, westerlengte met een minteken of W,
als decimaal getal of met minuten en seconden: 13.37, -70.65, 70.65 W of 13°22′E</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <extracomment>The place&apos;s name, which the tooltips give (Berlin)</extracomment>
        <translation>&amp;Plaats:</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>&amp;Breedte:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>&amp;Lengte:</translation>
    </message>
    <message>
        <source>&amp;Use my time zone&apos;s place</source>
        <extracomment>Button that fills in the principal place of the system&apos;s time zone again</extracomment>
        <translation>Plaats van mijn &amp;tijdzone gebruiken</translation>
    </message>
    <message>
        <source>Give the place a name.</source>
        <translation>Geef de plaats een naam.</translation>
    </message>
    <message>
        <source>The name may not hold control characters, such as a line break or a change of the text&apos;s direction.</source>
        <translation>De naam mag geen stuurtekens bevatten, zoals een regeleinde of een wisseling van schrijfrichting.</translation>
    </message>
    <message>
        <source>The name is too long: a place&apos;s name has at most %1 characters.</source>
        <extracomment>%1 is the most characters a place&apos;s name may have (256)</extracomment>
        <translation>De naam is te lang: de naam van een plaats telt hoogstens %1 tekens.</translation>
    </message>
</context>
<context>
    <name>forms::PrintYearDialog</name>
    <message>
        <source>Print the Year</source>
        <extracomment>The title of the dialog that saves a year&apos;s page of the Moon to print</extracomment>
        <translation>Het jaar afdrukken</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The North American paper size, 8.5 by 11 inches, as the user&apos;s printers call it</extracomment>
        <translation>US Letter</translation>
    </message>
    <message>
        <source>Browse…</source>
        <extracomment>A button beside the file&apos;s name that opens the dialog choosing where to save it</extracomment>
        <translation>Bladeren…</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The button that writes the year&apos;s page to the file</extracomment>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Year:</source>
        <extracomment>Labels of the dialog&apos;s fields</extracomment>
        <translation>Jaar:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Save the Year&apos;s Page</source>
        <extracomment>The title of the dialog choosing where the year&apos;s page is saved</extracomment>
        <translation>De jaarpagina opslaan</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>File types offered when saving the page</extracomment>
        <translation>PDF-document (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The file name the page is first offered under, without its &quot;.pdf&quot;: %1 the year</extracomment>
        <translation>Maan %1</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .pdf or .png.</source>
        <translation>Geef het bestand een naam die op .pdf of .png eindigt.</translation>
    </message>
    <message>
        <source>The page was not saved: %1.</source>
        <extracomment>%1 why (the system&apos;s words: &quot;No such file or directory&quot;)</extracomment>
        <translation>De pagina is niet opgeslagen: %1.</translation>
    </message>
    <message>
        <source>The page is saved in %1.</source>
        <extracomment>After the page is saved: %1 the file</extracomment>
        <translation>De pagina is opgeslagen in %1.</translation>
    </message>
    <message>
        <source>Open it to look at it or print it?</source>
        <extracomment>Asked once the page is saved</extracomment>
        <translation>Openen om te bekijken of af te drukken?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Buttons of the question after saving: open the file in the desktop&apos;s viewer, or not</extracomment>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>No program opened %1.</source>
        <extracomment>When the desktop has no program to open the page with: %1 the file</extracomment>
        <translation>Geen programma heeft %1 geopend.</translation>
    </message>
</context>
<context>
    <name>forms::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <extracomment>The title of the dialog that chooses the reminders before the phases</extracomment>
        <translation>Herinneringen</translation>
    </message>
    <message>
        <source>Remind me of</source>
        <extracomment>The reminders dialog: a box of choices, the phases and events to be told of</extracomment>
        <translation>Herinner me aan</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;, where the window has no place</extracomment>
        <translation>Verduisteringen</translation>
    </message>
    <message>
        <source>Eclipses seen from %1</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: %1 the window&apos;s place (Berlin)</extracomment>
        <translation>Verduisteringen zichtbaar vanuit %1</translation>
    </message>
    <message>
        <source>Supermoons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: Full Moons near the perigee</extracomment>
        <translation>Supermanen</translation>
    </message>
    <message>
        <source>Blue moons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: the second Full Moon of a calendar month</extracomment>
        <translation>Blauwe manen</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The reminders dialog: a box of choices, when a reminder comes</extracomment>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>At the instant</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: at the phase&apos;s exact instant</extracomment>
        <translation>Op het moment zelf</translation>
    </message>
    <message>
        <source>Earlier, by</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a number of hours follows in a box of its own</extracomment>
        <translation>Van tevoren:</translation>
    </message>
    <message>
        <source> hours</source>
        <extracomment>After a number of hours, 1 to 72, in a spin box beside &quot;Earlier, by&quot;: one form for every number (an abbreviation will do); begins with a space where the language puts one</extracomment>
        <translation> uur</translation>
    </message>
    <message>
        <source>The evening before, at</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a time of day follows in a box of its own</extracomment>
        <translation>De avond ervoor, om</translation>
    </message>
    <message>
        <source>Evening time</source>
        <extracomment>The name a screen reader gives the time box of &quot;The evening before, at&quot;</extracomment>
        <translation>Avondtijd</translation>
    </message>
    <message>
        <source>Reminders come while Selenarium runs: keep it in the panel to have them.</source>
        <extracomment>The reminders dialog&apos;s last line</extracomment>
        <translation>Herinneringen verschijnen alleen zolang Selenarium draait: houd het in het paneel om ze te krijgen.</translation>
    </message>
</context>
<context>
    <name>forms::TAboutBox</name>
    <message>
        <source>This calendar will show years from 0001 to 9999, although the 
dates will be notional prior to the introduction of the Gregorian 
Calendar in 1582.</source>
        <translation>Deze kalender toont de jaren 0001 tot 9999; data vóór de invoering van de gregoriaanse kalender in 1582 zijn fictief.</translation>
    </message>
    <message>
        <source>Use the spin buttons to change the month and year, years can also 
be entered directly.  Note that the year will change automatically 
when spinning the months between December and January.</source>
        <translation>Met de pijltjes kiest u maand en jaar; een jaar kunt u ook typen. Bij het bladeren van december naar januari wisselt het jaar vanzelf.</translation>
    </message>
    <message>
        <source>Phase percentages are calculated for 1200 hours UST, but if the
true time of a Quarter/Full/New phase is very close to midnight, the
date shown may on rare occasions be the next or previous day.  If
there are two identical phases in a month, the later one will be 
displayed.  Be aware that dates are calculated for UST, and the 
moon icon indication is for the Northern hemisphere.</source>
        <translation>De percentages gelden voor 12 uur UT. Valt een hoofdfase vlak bij middernacht, dan kan soms de dag ervoor of erna worden getoond. Valt een fase twee keer in een maand, dan staat de laatste er. Alle data gelden voor UT, het maanbeeld voor het noordelijk halfrond.</translation>
    </message>
    <message>
        <source>Moon phase calculations use formulae from the book Practical 
Astronomy With Your Calculator by Zembrath.  </source>
        <translation>De formules komen uit het boek „Practical Astronomy With Your Calculator” van Zembrath.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s button that closes it; 75 x 25 px</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, 1.2.1</extracomment>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Free software, with no warranty</source>
        <extracomment>The maker&apos;s notice, one line of at most 330 px in bold 11 px</extracomment>
        <translation>Vrije software, zonder enige garantie</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <extracomment>The program&apos;s name, in bold over the About box&apos;s text</extracomment>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>Over Selenarium</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <extracomment>The About box as a screen reader describes it: name, version, notice</extracomment>
        <translation>%1, %2. %3</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Maan</translation>
    </message>
    <message>
        <source>The Moon running through its phases</source>
        <translation>De maan doorloopt haar fasen</translation>
    </message>
    <message>
        <source>How the calendar works</source>
        <translation>Zo werkt de kalender</translation>
    </message>
</context>
<context>
    <name>forms::TForm1</name>
    <message>
        <source>Month</source>
        <extracomment>Caption left of the month box, bold 11 px; 36 px wide up to the spinner</extracomment>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption left of the year box, bold 11 px; 27 px wide up to the spinner</extracomment>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Button that shows today&apos;s month; 42 x 17 px, bold 11 px</extracomment>
        <translation>Nu</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Heads the box of the New Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>NM</translation>
    </message>
    <message>
        <source>First Qtr</source>
        <extracomment>Heads the box of the First Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>EK</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>Heads the box of the Full Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>VM</translation>
    </message>
    <message>
        <source>Last Qtr</source>
        <extracomment>Heads the box of the Last Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>LK</translation>
    </message>
    <message>
        <source>Days in UT</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in UT</extracomment>
        <translation>Dagen in UT</translation>
    </message>
    <message>
        <source>Days in local time</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in the user&apos;s time zone</extracomment>
        <translation>Dagen in lokale tijd</translation>
    </message>
    <message>
        <source>Moon Phase = %1%  %2.  Julian date = %3</source>
        <extracomment>The readout under the grid, 13 px, from x = 8 to the window&apos;s right edge (367 px): %1 the illuminated percentage (0 to 100), %2 the phase (Waxing, Waning Gibbous, ...), %3 the Julian date, seven digits</extracomment>
        <translation>Maanfase %1%  %2.  JD %3</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button that opens the About box; 41 x 17 px, bold 11 px</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Southern hemisphere view</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as seen from the south</extracomment>
        <translation>Zicht vanaf het zuidelijk halfrond</translation>
    </message>
    <message>
        <source>Location…</source>
        <extracomment>Item of the moon picture&apos;s context menu that opens the dialog of the user&apos;s place</extracomment>
        <translation>Locatie…</translation>
    </message>
    <message>
        <source>Your choice could not be saved, so it holds only until Selenarium is closed.</source>
        <translation>Uw keuze kon niet worden bewaard; ze geldt alleen tot Selenarium wordt gesloten.</translation>
    </message>
    <message>
        <source>The settings were not saved because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the disk is full&quot;)</extracomment>
        <translation>De instellingen zijn niet bewaard, want: %1.</translation>
    </message>
    <message>
        <source>Your settings could not be read, so Selenarium starts with its defaults, and a choice you make holds only until it is closed.</source>
        <translation>Uw instellingen konden niet worden gelezen: Selenarium start met de standaardwaarden, en een keuze geldt alleen tot het wordt gesloten.</translation>
    </message>
    <message>
        <source>The settings were not read because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the file is larger than 1 MB&quot;)</extracomment>
        <translation>De instellingen zijn niet gelezen, want: %1.</translation>
    </message>
    <message>
        <source>Calendar with the phases of the Moon</source>
        <translation>Kalender met de fasen van de maan</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Up and Down change the month</source>
        <translation>De pijltoetsen omhoog en omlaag wijzigen de maand</translation>
    </message>
    <message>
        <source>Type a year from 1 to 9999; Up and Down change the year</source>
        <translation>Typ een jaar van 1 tot 9999; de pijltoetsen omhoog en omlaag wijzigen het jaar</translation>
    </message>
    <message>
        <source>Change month</source>
        <translation>Maand wijzigen</translation>
    </message>
    <message>
        <source>Steps to the next or the previous month</source>
        <translation>Gaat naar de volgende of vorige maand</translation>
    </message>
    <message>
        <source>Change year</source>
        <translation>Jaar wijzigen</translation>
    </message>
    <message>
        <source>Steps to the next or the previous year</source>
        <translation>Gaat naar het volgende of vorige jaar</translation>
    </message>
    <message>
        <source>Show today</source>
        <translation>Vandaag tonen</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Nieuwe maan</translation>
    </message>
    <message>
        <source>Day of the New Moon in this month, or None</source>
        <translation>Dag van nieuwe maan in deze maand, of ‘Geen’</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Eerste kwartier</translation>
    </message>
    <message>
        <source>Day of the First Quarter in this month, or None</source>
        <translation>Dag van het eerste kwartier in deze maand, of ‘Geen’</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Volle maan</translation>
    </message>
    <message>
        <source>Day of the Full Moon in this month, or None</source>
        <translation>Dag van volle maan in deze maand, of ‘Geen’</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Laatste kwartier</translation>
    </message>
    <message>
        <source>Day of the Last Quarter in this month, or None</source>
        <translation>Dag van het laatste kwartier in deze maand, of ‘Geen’</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>Over Selenarium</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Maan</translation>
    </message>
    <message>
        <source>Readout of the selected day</source>
        <translation>Gegevens van de gekozen dag</translation>
    </message>
    <message>
        <source>Moon picture %1</source>
        <translation>Maanbeeld %1</translation>
    </message>
    <message>
        <source>As seen from %1</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as the Moon stands in the sky of the place %1 (Berlin)</extracomment>
        <translation>Gezien vanuit %1</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: the place, the views, the panel and reminders</source>
        <extracomment>The moon picture&apos;s tooltip ends with this line, under the Moon now where there is a place</extracomment>
        <translation>Rechtermuisklik of Shift+F10: de locatie, de weergaven, het paneel en herinneringen</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from %1</source>
        <extracomment>%1 is the place&apos;s name</extracomment>
        <translation>De maan op de gekozen dag, gezien vanuit %1</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the southern hemisphere</source>
        <translation>De maan op de gekozen dag, gezien vanaf het zuidelijk halfrond</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the northern hemisphere</source>
        <translation>De maan op de gekozen dag, gezien vanaf het noordelijk halfrond</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>What a phase box shows when the month has no such phase; 41 x 21 px box, bold 11 px</extracomment>
        <translation>Geen</translation>
    </message>
    <message>
        <source>The Date now is %1 and Time is %2</source>
        <extracomment>The window&apos;s title, the clock: %1 the date in the short format, %2 the time</extracomment>
        <translation>Het is %1, %2</translation>
    </message>
    <message>
        <source>Print the year…</source>
        <extracomment>Item of the window&apos;s menu that opens the dialog saving the year&apos;s page of the Moon</extracomment>
        <translation>Het jaar afdrukken…</translation>
    </message>
    <message>
        <source>Eclipse map…</source>
        <extracomment>Item of a day&apos;s context menu, on a day with an eclipse: opens the map of the eclipse</extracomment>
        <translation>Kaart van de verduistering…</translation>
    </message>
</context>
<context>
    <name>shell::Panel</name>
    <message>
        <source>Show Selenarium</source>
        <extracomment>The tray icon&apos;s menu: the main window to the front</extracomment>
        <translation>Selenarium tonen</translation>
    </message>
    <message>
        <source>Keep in the panel</source>
        <extracomment>A choice in the moon picture&apos;s menu: today&apos;s Moon as an icon in the desktop&apos;s panel</extracomment>
        <translation>In het paneel houden</translation>
    </message>
    <message>
        <source>(this desktop shows no tray icons)</source>
        <extracomment>Greyed, under &quot;Keep in the panel&quot;: why it cannot be chosen</extracomment>
        <translation>(dit bureaublad toont geen pictogrammen in het systeemvak)</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <extracomment>A choice in the moon picture&apos;s menu: start the program (as an icon) at login</extracomment>
        <translation>Starten met het bureaublad</translation>
    </message>
    <message>
        <source>Reminders…</source>
        <extracomment>A menu entry that opens the dialog of the reminders before the phases</extracomment>
        <translation>Herinneringen…</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The tray icon&apos;s menu: the program&apos;s About box</extracomment>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The tray icon&apos;s menu: ends the program</extracomment>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>selenarium: autostart: %1</source>
        <extracomment>On standard error: %1 why the login start could not be written or removed</extracomment>
        <translation>selenarium: automatisch starten: %1</translation>
    </message>
    <message>
        <source>selenarium: no system tray on this desktop; the window is shown instead</source>
        <extracomment>On standard error when started with --tray where no panel shows tray icons</extracomment>
        <translation>selenarium: geen systeemvak op dit bureaublad; in plaats daarvan wordt het venster getoond</translation>
    </message>
    <message>
        <source>%1, %2 lit</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the phase as the window&apos;s readout names it (Waxing Gibbous), %2 the share of the disc lit now, a percentage with its sign as the user&apos;s locale writes it (90%, 90 %, %90)</extracomment>
        <translation>%1, %2 verlicht</translation>
    </message>
    <message>
        <source> · %1 %2 %3</source>
        <extracomment>Goes on the tooltip after the share lit: %1 the next phase (Full Moon), %2 the weekday of its local date, %3 its local time</extracomment>
        <translation> · %1 %2 om %3</translation>
    </message>
</context>
</TS>
