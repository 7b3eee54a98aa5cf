<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Autostart</name>
    <message>
        <source>Tonight&apos;s Moon in the panel</source>
        <extracomment>The login entry&apos;s comment, which desktops list in their start-up settings</extracomment>
        <translation>La Luna di stanotte nel pannello</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <extracomment>Why the login start failed, on standard error: %1 the registry key</extracomment>
        <translation>impossibile scrivere la chiave di registro %1</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <extracomment>Why the login start could not be turned off: %1 the entry&apos;s file</extracomment>
        <translation>impossibile rimuovere %1</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>Why the login start failed: %1 the folder of the desktop&apos;s login entries</extracomment>
        <translation>impossibile creare la cartella %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>Why the login start failed: %1 the entry&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>selenarium: %1 Try selenarium --help.</source>
        <extracomment>A line on standard error: %1 what is wrong with the command line</extracomment>
        <translation>selenarium: %1 Prova selenarium --help.</translation>
    </message>
    <message>
        <source>A desktop calendar with the phases of the Moon.
Qt&apos;s own options, such as -platform and -style, apply too.</source>
        <translation>Un calendario da scrivania con le fasi lunari.
Valgono anche le opzioni di Qt, come -platform e -style.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Start with the icon in the panel only, without the window.</source>
        <translation>Avvia solo con l’icona nel pannello, senza la finestra.</translation>
    </message>
    <message>
        <source>selenarium: write error: %1</source>
        <extracomment>A line on standard error when the help or version could not be written: %1 the system&apos;s reason (No space left on device)</extracomment>
        <translation>selenarium: errore di scrittura: %1</translation>
    </message>
    <message>
        <source>--paper goes with --print-year.</source>
        <translation>--paper va con --print-year.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year from 1 to 9999.</source>
        <extracomment>%1 what was given as the year</extracomment>
        <translation>«%1» non è un anno da 1 a 9999.</translation>
    </message>
    <message>
        <source>--print-year needs the file to write: --print-year YEAR FILE.</source>
        <translation>--print-year richiede il file da scrivere: --print-year ANNO FILE.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a .pdf nor a .png file.</source>
        <extracomment>%1 the file named on the command line</extracomment>
        <translation>«%1» non è un file .pdf né .png.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a paper: give A4, Letter or A3.</source>
        <extracomment>%1 what was given as the paper; A4, Letter and A3 are the names the option takes</extracomment>
        <translation>«%1» non è un formato di carta: indicare A4, Letter o A3.</translation>
    </message>
    <message>
        <source>Write the Moon&apos;s year on one page to the file given after it (.pdf or .png), then end.</source>
        <translation>Scrive l’anno della Luna su una pagina nel file indicato dopo (.pdf o .png), poi termina.</translation>
    </message>
    <message>
        <source>year</source>
        <extracomment>The value&apos;s name in the help: --print-year &lt;year&gt;</extracomment>
        <translation>anno</translation>
    </message>
    <message>
        <source>The paper of --print-year: A4, Letter or A3 (by default the locale&apos;s).</source>
        <translation>La carta di --print-year: A4, Letter o A3 (come predefinita quella delle impostazioni locali).</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value&apos;s name in the help: --paper &lt;paper&gt;</extracomment>
        <translation>carta</translation>
    </message>
    <message>
        <source>selenarium: %1 was not written: %2</source>
        <extracomment>A line on standard error: %1 the file named on the command line, %2 why</extracomment>
        <translation>selenarium: %1 non è stato scritto: %2</translation>
    </message>
</context>
<context>
    <name>Compass</name>
    <message>
        <source>north</source>
        <extracomment>A point of the compass where the Sun or the Moon stands, after &quot;in the&quot; in English</extracomment>
        <translation>nord</translation>
    </message>
    <message>
        <source>north-northeast</source>
        <translation>nord-nord-est</translation>
    </message>
    <message>
        <source>northeast</source>
        <translation>nord-est</translation>
    </message>
    <message>
        <source>east-northeast</source>
        <translation>est-nord-est</translation>
    </message>
    <message>
        <source>east</source>
        <translation>est</translation>
    </message>
    <message>
        <source>east-southeast</source>
        <translation>est-sud-est</translation>
    </message>
    <message>
        <source>southeast</source>
        <translation>sud-est</translation>
    </message>
    <message>
        <source>south-southeast</source>
        <translation>sud-sud-est</translation>
    </message>
    <message>
        <source>south</source>
        <translation>sud</translation>
    </message>
    <message>
        <source>south-southwest</source>
        <translation>sud-sud-ovest</translation>
    </message>
    <message>
        <source>southwest</source>
        <translation>sud-ovest</translation>
    </message>
    <message>
        <source>west-southwest</source>
        <translation>ovest-sud-ovest</translation>
    </message>
    <message>
        <source>west</source>
        <translation>ovest</translation>
    </message>
    <message>
        <source>west-northwest</source>
        <translation>ovest-nord-ovest</translation>
    </message>
    <message>
        <source>northwest</source>
        <translation>nord-ovest</translation>
    </message>
    <message>
        <source>north-northwest</source>
        <translation>nord-nord-ovest</translation>
    </message>
</context>
<context>
    <name>EclipseMap</name>
    <message>
        <source>Path of totality</source>
        <translation>Fascia di totalità</translation>
    </message>
    <message>
        <source>Path of annularity</source>
        <translation>Fascia di anularità</translation>
    </message>
    <message>
        <source>Path of totality and annularity</source>
        <extracomment>A hybrid solar eclipse&apos;s path: total along part of it, annular along the rest</extracomment>
        <translation>Fascia di totalità e di anularità</translation>
    </message>
    <message>
        <source>Northern and southern limits of the partial eclipse</source>
        <translation>Limiti nord e sud dell’eclissi parziale</translation>
    </message>
    <message>
        <source>The eclipse begins at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse begins as the Sun rises</extracomment>
        <translation>L’eclissi inizia al sorgere del Sole</translation>
    </message>
    <message>
        <source>The eclipse ends at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse ends as the Sun rises</extracomment>
        <translation>L’eclissi finisce al sorgere del Sole</translation>
    </message>
    <message>
        <source>The eclipse begins at sunset</source>
        <translation>L’eclissi inizia al tramonto del Sole</translation>
    </message>
    <message>
        <source>The eclipse ends at sunset</source>
        <translation>L’eclissi finisce al tramonto del Sole</translation>
    </message>
    <message>
        <source>Greatest eclipse</source>
        <extracomment>The point where the solar eclipse is greatest</extracomment>
        <translation>Massimo dell’eclissi</translation>
    </message>
    <message>
        <source>The Moon is up at greatest eclipse</source>
        <extracomment>The shaded part of the map: where the Moon is above the horizon at greatest eclipse</extracomment>
        <translation>La Luna è sopra l’orizzonte al massimo dell’eclissi</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the penumbral eclipse begins (P1) or ends (P4)</source>
        <extracomment>P1 and P4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>La Luna all’orizzonte all’inizio (P1) o alla fine (P4) dell’eclissi di penombra</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the partial eclipse begins (U1) or ends (U4)</source>
        <extracomment>U1 and U4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>La Luna all’orizzonte all’inizio (U1) o alla fine (U4) dell’eclissi parziale</translation>
    </message>
    <message>
        <source>The Moon on the horizon as totality begins (U2) or ends (U3)</source>
        <extracomment>U2 and U3 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>La Luna all’orizzonte all’inizio (U2) o alla fine (U3) della totalità</translation>
    </message>
    <message>
        <source>Between the curves west of the shaded part the Moon rises during the eclipse; between those east of it, it sets.</source>
        <extracomment>Under a lunar eclipse&apos;s map: west of the shaded part the Moon rises while the eclipse goes on, east of it the Moon sets</extracomment>
        <translation>Tra le curve a ovest della zona ombreggiata la Luna sorge durante l’eclissi; tra quelle a est, tramonta.</translation>
    </message>
    <message>
        <source>The Moon overhead at greatest eclipse</source>
        <extracomment>The point of the map where the Moon stands overhead</extracomment>
        <translation>La Luna allo zenit al massimo dell’eclissi</translation>
    </message>
    <message>
        <source>Coastlines and borders: Natural Earth (public domain)</source>
        <extracomment>The map&apos;s source, in small print under it; Natural Earth is the dataset&apos;s name</extracomment>
        <translation>Coste e confini: Natural Earth (pubblico dominio)</translation>
    </message>
    <message>
        <source>%1, your place</source>
        <extracomment>The legend&apos;s entry for the user&apos;s place on the map: %1 its name (Berlin)</extracomment>
        <translation>%1, la tua località</translation>
    </message>
</context>
<context>
    <name>EclipseSeen</name>
    <message>
        <source>Partial</source>
        <extracomment>A solar eclipse as seen from one place: partial, annular, total</extracomment>
        <translation>Parziale</translation>
    </message>
    <message>
        <source>Annular</source>
        <translation>Anulare</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Ibrida</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid argument to date encode.</source>
        <extracomment>The error box at the end of the calendar, year 9999</extracomment>
        <translation>Argomento non valido per la codifica della data.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Errore sconosciuto.</translation>
    </message>
</context>
<context>
    <name>MoonTips</name>
    <message>
        <source>moonrise %1</source>
        <extracomment>In a day&apos;s tooltip, %1 the local time; the tip&apos;s first item begins with a capital</extracomment>
        <translation>sorgere della Luna %1</translation>
    </message>
    <message>
        <source>moonset %1</source>
        <translation>tramonto della Luna %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <extracomment>In a day&apos;s tooltip, a day on which the Moon does not rise (or set)</extracomment>
        <translation>la Luna non sorge</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>la Luna non tramonta</translation>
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
        <translation>La Luna da %1 ora: %2° sopra l’orizzonte, verso %3 (azimut %4°)</translation>
    </message>
    <message>
        <source>The Moon from %1 now: below the horizon, %2° down in the %3 (azimuth %4°)</source>
        <translation>La Luna da %1 ora: %2° sotto l’orizzonte, verso %3 (azimut %4°)</translation>
    </message>
    <message>
        <source>%1, rising at %2</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise today, %2 the local time</extracomment>
        <translation>%1, sorge alle %2</translation>
    </message>
    <message>
        <source>%1, setting at %2</source>
        <translation>%1, tramonta alle %2</translation>
    </message>
    <message>
        <source>%1, rising on %2 at %3</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise, %2 the weekday, %3 the local time</extracomment>
        <translation>%1, sorge %2 alle %3</translation>
    </message>
    <message>
        <source>%1, setting on %2 at %3</source>
        <translation>%1, tramonta %2 alle %3</translation>
    </message>
</context>
<context>
    <name>PhaseTips</name>
    <message>
        <source>New Moon</source>
        <translation>Luna nuova</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Primo quarto</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Luna piena</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Ultimo quarto</translation>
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
        <translation>%1 prima di questo mese: %2</translation>
    </message>
    <message>
        <source>%1 after this month: %2</source>
        <extracomment>Where the month has no such phase: the one after it; %1 the phase, %2 its instant</extracomment>
        <translation>%1 dopo questo mese: %2</translation>
    </message>
    <message>
        <source>Penumbral lunar eclipse</source>
        <translation>Eclissi lunare di penombra</translation>
    </message>
    <message>
        <source>Partial lunar eclipse</source>
        <translation>Eclissi lunare parziale</translation>
    </message>
    <message>
        <source>Total lunar eclipse</source>
        <translation>Eclissi lunare totale</translation>
    </message>
    <message>
        <source>Partial solar eclipse</source>
        <translation>Eclissi solare parziale</translation>
    </message>
    <message>
        <source>Annular solar eclipse</source>
        <translation>Eclissi solare anulare</translation>
    </message>
    <message>
        <source>Total solar eclipse</source>
        <translation>Eclissi solare totale</translation>
    </message>
    <message>
        <source>Hybrid solar eclipse</source>
        <translation>Eclissi solare ibrida</translation>
    </message>
    <message>
        <source>%1, greatest %2</source>
        <extracomment>An eclipse and the local time of its greatest phase</extracomment>
        <translation>%1, massimo alle %2</translation>
    </message>
    <message>
        <source>Not visible from %1 (the Moon is below the horizon)</source>
        <extracomment>%1 the user&apos;s place (Berlin)</extracomment>
        <translation>Non visibile da %1 (la Luna è sotto l’orizzonte)</translation>
    </message>
    <message>
        <source>Visible from %1</source>
        <translation>Visibile da %1</translation>
    </message>
    <message>
        <source>Partly visible from %1</source>
        <translation>Parzialmente visibile da %1</translation>
    </message>
    <message>
        <source>the Moon rises at %1</source>
        <translation>la Luna sorge alle %1</translation>
    </message>
    <message>
        <source>the Moon sets at %1</source>
        <translation>la Luna tramonta alle %1</translation>
    </message>
    <message>
        <source>Not visible from %1</source>
        <translation>Non visibile da %1</translation>
    </message>
    <message>
        <source>The Sun rises at %1, after the eclipse begins</source>
        <translation>Il Sole sorge alle %1, dopo l’inizio dell’eclissi</translation>
    </message>
    <message>
        <source>The Sun sets at %1, before the eclipse ends</source>
        <translation>Il Sole tramonta alle %1, prima della fine dell’eclissi</translation>
    </message>
    <message>
        <source>A supermoon, %1 km from the Earth</source>
        <extracomment>%1 the Moon&apos;s distance in km</extracomment>
        <translation>Una superluna, a %1 km dalla Terra</translation>
    </message>
    <message>
        <source>A micromoon, %1 km from the Earth</source>
        <translation>Una microluna, a %1 km dalla Terra</translation>
    </message>
    <message>
        <source>A blue moon, the month&apos;s second Full Moon</source>
        <translation>Una luna blu, la seconda luna piena del mese</translation>
    </message>
    <message>
        <source>A blue moon in UT, the month&apos;s second Full Moon there (not in your time zone)</source>
        <translation>Una luna blu in UT, la seconda luna piena del mese in UT (non nel tuo fuso orario)</translation>
    </message>
    <message>
        <source>A blue moon in your time zone, the month&apos;s second Full Moon there (not in UT)</source>
        <translation>Una luna blu nel tuo fuso orario, la seconda luna piena del mese in ora locale (non in UT)</translation>
    </message>
    <message>
        <source>%1 from %2, %3 to %4, greatest %5
%6 of the Sun covered, the Sun %7° high in the %8</source>
        <extracomment>The eclipse where the user is: %1 its kind (Partial), %2 the place, %3 and %4 its start and end, %5 its greatest phase; %6 the share of the Sun covered, a percentage with its sign as the user&apos;s locale writes it (85%, 85 %, %85), %7 the Sun&apos;s altitude in degrees, %8 a point of the compass (southeast)</extracomment>
        <translation>%1 a %2, dalle %3 alle %4, massimo alle %5
%6 del Sole coperto, il Sole alto %7° verso %8</translation>
    </message>
    <message>
        <source>The box reads %1 because its days are counted by the Moon at %4 UT; in UT this %2 falls on %3.</source>
        <extracomment>Under a phase box&apos;s tip where its day is not its instant&apos;s UT date: %1 the box&apos;s day, %2 the phase (Full Moon), %3 the long date of the instant in UT, %4 noon as the user&apos;s locale writes a time (12:00, 12:00 PM)</extracomment>
        <translation>La casella indica %1 perché i suoi giorni si contano dalla Luna alle %4 UT; in UT questa fase (%2) cade %3.</translation>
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
        <translation>Totalità %1–%2 (%3)</translation>
    </message>
    <message>
        <source>Annularity %1–%2 (%3)</source>
        <extracomment>The annular phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>Fase anulare %1–%2 (%3)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Mostra le informazioni sulla versione.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Utilizzo: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[opzioni]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Valore mancante dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Valore non previsto dopo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Mostra la guida sulle opzioni della riga di comando.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Waxing</source>
        <translation>crescente</translation>
    </message>
    <message>
        <source>Waning</source>
        <translation>calante</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>luna piena</translation>
    </message>
    <message>
        <source>New</source>
        <translation>luna nuova</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>gibbosa crescente</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>gibbosa calante</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 is a link to a folder that does not exist</source>
        <translation>%1 è un collegamento a una cartella inesistente</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>non è stato possibile creare la cartella %1: %2</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>il motivo è sconosciuto</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 è un ciclo di collegamenti simbolici</translation>
    </message>
    <message>
        <source>another program holds the lock %1.lock</source>
        <translation>un altro programma tiene il blocco %1.lock</translation>
    </message>
    <message>
        <source>the lock %1.lock could not be made: %2</source>
        <translation>non è stato possibile creare il blocco %1.lock: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 non è un file normale</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>non è stato possibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <translation>non è stato possibile scrivere la chiave di registro %1</translation>
    </message>
    <message>
        <source>no file store on Windows</source>
        <translation>su Windows non c’è un file di impostazioni</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB</source>
        <translation>%1 supera 1 MB</translation>
    </message>
    <message>
        <source>%1 is not a settings file</source>
        <translation>%1 non è un file di impostazioni</translation>
    </message>
    <message>
        <source>%1 would grow larger than 1 MB</source>
        <translation>%1 supererebbe 1 MB</translation>
    </message>
    <message>
        <source>the place&apos;s name is longer than %1 characters</source>
        <translation>il nome del luogo supera i %1 caratteri</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>il nome del luogo contiene caratteri di controllo</translation>
    </message>
    <message>
        <source>the place has no name</source>
        <translation>il luogo non ha un nome</translation>
    </message>
    <message>
        <source>the place&apos;s coordinates are out of range</source>
        <translation>le coordinate del luogo sono fuori intervallo</translation>
    </message>
</context>
<context>
    <name>YearPage</name>
    <message>
        <source>The Moon in %1, seen from %2</source>
        <extracomment>The page&apos;s title: %1 the year, %2 the place the Moon is seen from (Berlin)</extracomment>
        <translation>La Luna nel %1, vista da %2</translation>
    </message>
    <message>
        <source>The Moon in %1</source>
        <extracomment>The page&apos;s title where no place is known: %1 the year</extracomment>
        <translation>La Luna nel %1</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>Heads the list of the year&apos;s eclipses under the months</extracomment>
        <translation>Eclissi</translation>
    </message>
    <message>
        <source>None this year</source>
        <extracomment>In the list of eclipses, where the year has none</extracomment>
        <translation>Nessuna quest’anno</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <extracomment>The legend&apos;s word for the red ring round a day&apos;s Moon</extracomment>
        <translation>Eclissi</translation>
    </message>
    <message>
        <source>Supermoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the perigee</extracomment>
        <translation>Superluna</translation>
    </message>
    <message>
        <source>Micromoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the apogee</extracomment>
        <translation>Microluna</translation>
    </message>
    <message>
        <source>Blue moon</source>
        <extracomment>The legend&apos;s word for the mark of the second Full Moon of a month</extracomment>
        <translation>Luna blu</translation>
    </message>
    <message>
        <source>The phases&apos; times are local time, %1.</source>
        <extracomment>A note under the legend: %1 the time zone&apos;s abbreviations over the year (CET/CEST)</extracomment>
        <translation>Gli orari delle fasi sono in ora locale, %1.</translation>
    </message>
    <message>
        <source>Each phase stands on its local day.</source>
        <translation>Ogni fase sta nel suo giorno in ora locale.</translation>
    </message>
    <message>
        <source>Each phase stands on its day in UT.</source>
        <translation>Ogni fase sta nel suo giorno in UT.</translation>
    </message>
    <message>
        <source>+1 or −1 after a time: it falls on the next or the previous local day.</source>
        <extracomment>A note under the legend; &quot;+1&quot; and &quot;−1&quot; follow such a time on the page</extracomment>
        <translation>+1 o −1 dopo un orario: cade nel giorno locale successivo o precedente.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the northern hemisphere.</source>
        <translation>La Luna di ogni giorno alle 12:00 UT, vista dall’emisfero nord.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the southern hemisphere.</source>
        <translation>La Luna di ogni giorno alle 12:00 UT, vista dall’emisfero sud.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, turned as it stands in the sky of %1 at its highest that day.</source>
        <extracomment>%1 the place (Berlin)</extracomment>
        <translation>La Luna di ogni giorno alle 12:00 UT, ruotata come sta nel cielo di %1 quando è più alta quel giorno.</translation>
    </message>
    <message>
        <source>a folder, a device or a pipe has that name, and it is left as it is</source>
        <extracomment>Why a page was not written: the file&apos;s name is that of something else</extracomment>
        <translation>una cartella, un dispositivo o una pipe ha quel nome, e viene lasciato com’è</translation>
    </message>
</context>
<context>
    <name>forms::EclipseMapDialog</name>
    <message>
        <source>Eclipse map</source>
        <extracomment>The title of the window with the map of an eclipse</extracomment>
        <translation>Mappa dell’eclissi</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Button that saves the eclipse map as an SVG or PNG picture</extracomment>
        <translation>&amp;Salva…</translation>
    </message>
    <message>
        <source>Save the eclipse map</source>
        <extracomment>The title of the dialog that asks where to save the eclipse map</extracomment>
        <translation>Salva la mappa dell’eclissi</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <extracomment>The save dialog&apos;s file types; keep *.svg and *.png as they are</extracomment>
        <translation>Immagine SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>The map was not saved to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason (in English)</extracomment>
        <translation>La mappa non è stata salvata in %1: %2.</translation>
    </message>
</context>
<context>
    <name>forms::LocationDialog</name>
    <message>
        <source>The latitude is empty.</source>
        <translation>La latitudine è vuota.</translation>
    </message>
    <message>
        <source>The longitude is empty.</source>
        <translation>La longitudine è vuota.</translation>
    </message>
    <message>
        <source>E and W are for the longitude; the latitude takes N or S.</source>
        <extracomment>N, S, E and W are the letters the fields take, whatever the language</extracomment>
        <translation>E e W valgono per la longitudine; la latitudine richiede N o S.</translation>
    </message>
    <message>
        <source>N and S are for the latitude; the longitude takes E or W.</source>
        <translation>N e S valgono per la latitudine; la longitudine richiede E o W.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude: write degrees such as 52.5, -33.87, 33.87 S or 52°30′N.</source>
        <extracomment>%1 is what was typed; the examples are as the field reads them (a point, N, S)</extracomment>
        <translation>«%1» non è una latitudine: scrivi i gradi come 52.5, -33.87, 33.87&#xa0;S o 52°30′N.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a longitude: write degrees such as 52.5, -33.87, 33.87 W or 52°30′E.</source>
        <translation>«%1» non è una longitudine: scrivi i gradi come 52.5, -33.87, 33.87&#xa0;W o 52°30′E.</translation>
    </message>
    <message>
        <source>Give the latitude a sign or N or S, not both.</source>
        <translation>Dai alla latitudine un segno oppure N o S, non entrambi.</translation>
    </message>
    <message>
        <source>Give the longitude a sign or E or W, not both.</source>
        <translation>Dai alla longitudine un segno oppure E o W, non entrambi.</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a decimal point.</source>
        <translation>Solo l’ultimo tra gradi, minuti e secondi può avere il punto decimale.</translation>
    </message>
    <message>
        <source>The minutes of the latitude must be below 60.</source>
        <translation>I minuti della latitudine devono essere meno di 60.</translation>
    </message>
    <message>
        <source>The minutes of the longitude must be below 60.</source>
        <translation>I minuti della longitudine devono essere meno di 60.</translation>
    </message>
    <message>
        <source>The seconds of the latitude must be below 60.</source>
        <translation>I secondi della latitudine devono essere meno di 60.</translation>
    </message>
    <message>
        <source>The seconds of the longitude must be below 60.</source>
        <translation>I secondi della longitudine devono essere meno di 60.</translation>
    </message>
    <message>
        <source>The latitude must lie between 90°S and 90°N.</source>
        <translation>La latitudine deve essere tra 90°S e 90°N.</translation>
    </message>
    <message>
        <source>The longitude must lie between 180°W and 180°E.</source>
        <translation>La longitudine deve essere tra 180°W e 180°E.</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The title of the dialog that sets the place the Moon is seen from</extracomment>
        <translation>Località</translation>
    </message>
    <message>
        <source>52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>Examples in the empty latitude field: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>52.5, -33.87, 33.87 S o 52°30′N</translation>
    </message>
    <message>
        <source>Degrees north, or south with a minus sign or S,
as a decimal or with minutes and seconds: 52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>The latitude field&apos;s tooltip, two lines: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>Gradi a nord, o a sud con il segno meno o S,
in decimali o con minuti e secondi: 52.5, -33.87, 33.87 S o 52°30′N</translation>
    </message>
    <message>
        <source>13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>Examples in the empty longitude field: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>13.37, -70.65, 70.65 W o 13°22′E</translation>
    </message>
    <message>
        <source>Degrees east, or west with a minus sign or W,
as a decimal or with minutes and seconds: 13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>The longitude field&apos;s tooltip, two lines: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>Gradi a est, o a ovest con il segno meno o W,
in decimali o con minuti e secondi: 13.37, -70.65, 70.65 W o 13°22′E</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <extracomment>The place&apos;s name, which the tooltips give (Berlin)</extracomment>
        <translation>&amp;Luogo:</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>L&amp;atitudine:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>L&amp;ongitudine:</translation>
    </message>
    <message>
        <source>&amp;Use my time zone&apos;s place</source>
        <extracomment>Button that fills in the principal place of the system&apos;s time zone again</extracomment>
        <translation>&amp;Usa il luogo del mio fuso orario</translation>
    </message>
    <message>
        <source>Give the place a name.</source>
        <translation>Dai un nome al luogo.</translation>
    </message>
    <message>
        <source>The name may not hold control characters, such as a line break or a change of the text&apos;s direction.</source>
        <translation>Il nome non può contenere caratteri di controllo, come un a capo o un cambio della direzione del testo.</translation>
    </message>
    <message>
        <source>The name is too long: a place&apos;s name has at most %1 characters.</source>
        <extracomment>%1 is the most characters a place&apos;s name may have (256)</extracomment>
        <translation>Il nome è troppo lungo: il nome di un luogo ha al massimo %1 caratteri.</translation>
    </message>
</context>
<context>
    <name>forms::PrintYearDialog</name>
    <message>
        <source>Print the Year</source>
        <extracomment>The title of the dialog that saves a year&apos;s page of the Moon to print</extracomment>
        <translation>Stampa l’anno</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The North American paper size, 8.5 by 11 inches, as the user&apos;s printers call it</extracomment>
        <translation>Lettera US</translation>
    </message>
    <message>
        <source>Browse…</source>
        <extracomment>A button beside the file&apos;s name that opens the dialog choosing where to save it</extracomment>
        <translation>Sfoglia…</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The button that writes the year&apos;s page to the file</extracomment>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Year:</source>
        <extracomment>Labels of the dialog&apos;s fields</extracomment>
        <translation>Anno:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Carta:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Nome del file:</translation>
    </message>
    <message>
        <source>Save the Year&apos;s Page</source>
        <extracomment>The title of the dialog choosing where the year&apos;s page is saved</extracomment>
        <translation>Salva la pagina dell’anno</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>File types offered when saving the page</extracomment>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The file name the page is first offered under, without its &quot;.pdf&quot;: %1 the year</extracomment>
        <translation>Luna %1</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .pdf or .png.</source>
        <translation>Dare al file un nome che termini con .pdf o .png.</translation>
    </message>
    <message>
        <source>The page was not saved: %1.</source>
        <extracomment>%1 why (the system&apos;s words: &quot;No such file or directory&quot;)</extracomment>
        <translation>La pagina non è stata salvata: %1.</translation>
    </message>
    <message>
        <source>The page is saved in %1.</source>
        <extracomment>After the page is saved: %1 the file</extracomment>
        <translation>La pagina è salvata in %1.</translation>
    </message>
    <message>
        <source>Open it to look at it or print it?</source>
        <extracomment>Asked once the page is saved</extracomment>
        <translation>Aprirla per guardarla o stamparla?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Buttons of the question after saving: open the file in the desktop&apos;s viewer, or not</extracomment>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>No program opened %1.</source>
        <extracomment>When the desktop has no program to open the page with: %1 the file</extracomment>
        <translation>Nessun programma ha aperto %1.</translation>
    </message>
</context>
<context>
    <name>forms::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <extracomment>The title of the dialog that chooses the reminders before the phases</extracomment>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Remind me of</source>
        <extracomment>The reminders dialog: a box of choices, the phases and events to be told of</extracomment>
        <translation>Ricordami</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;, where the window has no place</extracomment>
        <translation>Eclissi</translation>
    </message>
    <message>
        <source>Eclipses seen from %1</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: %1 the window&apos;s place (Berlin)</extracomment>
        <translation>Eclissi visibili da %1</translation>
    </message>
    <message>
        <source>Supermoons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: Full Moons near the perigee</extracomment>
        <translation>Superlune</translation>
    </message>
    <message>
        <source>Blue moons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: the second Full Moon of a calendar month</extracomment>
        <translation>Lune blu</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The reminders dialog: a box of choices, when a reminder comes</extracomment>
        <translation>Quando</translation>
    </message>
    <message>
        <source>At the instant</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: at the phase&apos;s exact instant</extracomment>
        <translation>All’istante esatto</translation>
    </message>
    <message>
        <source>Earlier, by</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a number of hours follows in a box of its own</extracomment>
        <translation>In anticipo di</translation>
    </message>
    <message>
        <source> hours</source>
        <extracomment>After a number of hours, 1 to 72, in a spin box beside &quot;Earlier, by&quot;: one form for every number (an abbreviation will do); begins with a space where the language puts one</extracomment>
        <translation> h</translation>
    </message>
    <message>
        <source>The evening before, at</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a time of day follows in a box of its own</extracomment>
        <translation>La sera prima, alle</translation>
    </message>
    <message>
        <source>Evening time</source>
        <extracomment>The name a screen reader gives the time box of &quot;The evening before, at&quot;</extracomment>
        <translation>Ora della sera</translation>
    </message>
    <message>
        <source>Reminders come while Selenarium runs: keep it in the panel to have them.</source>
        <extracomment>The reminders dialog&apos;s last line</extracomment>
        <translation>I promemoria arrivano mentre Selenarium è in esecuzione: tienilo nel pannello per riceverli.</translation>
    </message>
</context>
<context>
    <name>forms::TAboutBox</name>
    <message>
        <source>This calendar will show years from 0001 to 9999, although the 
dates will be notional prior to the introduction of the Gregorian 
Calendar in 1582.</source>
        <translation>Il calendario mostra gli anni dal 0001 al 9999; le date anteriori all’adozione del calendario gregoriano nel 1582 sono teoriche.</translation>
    </message>
    <message>
        <source>Use the spin buttons to change the month and year, years can also 
be entered directly.  Note that the year will change automatically 
when spinning the months between December and January.</source>
        <translation>Le frecce cambiano mese e anno; l’anno si può anche digitare. L’anno cambia da sé passando da dicembre a gennaio.</translation>
    </message>
    <message>
        <source>Phase percentages are calculated for 1200 hours UST, but if the
true time of a Quarter/Full/New phase is very close to midnight, the
date shown may on rare occasions be the next or previous day.  If
there are two identical phases in a month, the later one will be 
displayed.  Be aware that dates are calculated for UST, and the 
moon icon indication is for the Northern hemisphere.</source>
        <translation>Le percentuali sono calcolate per le 12 UT. Se una fase principale cade vicino alla mezzanotte, la data mostrata può talvolta essere il giorno prima o dopo. Se una fase cade due volte nel mese, è mostrata la seconda. Le date sono in UT e l’immagine della Luna vale per l’emisfero nord.</translation>
    </message>
    <message>
        <source>Moon phase calculations use formulae from the book Practical 
Astronomy With Your Calculator by Zembrath.  </source>
        <translation>Le formule sono tratte dal libro «Practical Astronomy With Your Calculator» di Zembrath.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s button that closes it; 75 x 25 px</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, 1.2.1</extracomment>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Free software, with no warranty</source>
        <extracomment>The maker&apos;s notice, one line of at most 330 px in bold 11 px</extracomment>
        <translation>Software libero, senza alcuna garanzia</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <extracomment>The program&apos;s name, in bold over the About box&apos;s text</extracomment>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>Informazioni su Selenarium</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <extracomment>The About box as a screen reader describes it: name, version, notice</extracomment>
        <translation>%1, %2. %3</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>The Moon running through its phases</source>
        <translation>La Luna che percorre le sue fasi</translation>
    </message>
    <message>
        <source>How the calendar works</source>
        <translation>Come funziona il calendario</translation>
    </message>
</context>
<context>
    <name>forms::TForm1</name>
    <message>
        <source>Month</source>
        <extracomment>Caption left of the month box, bold 11 px; 36 px wide up to the spinner</extracomment>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption left of the year box, bold 11 px; 27 px wide up to the spinner</extracomment>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Button that shows today&apos;s month; 42 x 17 px, bold 11 px</extracomment>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Heads the box of the New Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>LN</translation>
    </message>
    <message>
        <source>First Qtr</source>
        <extracomment>Heads the box of the First Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>PQ</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>Heads the box of the Full Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>LP</translation>
    </message>
    <message>
        <source>Last Qtr</source>
        <extracomment>Heads the box of the Last Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>UQ</translation>
    </message>
    <message>
        <source>Days in UT</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in UT</extracomment>
        <translation>Giorni in UT</translation>
    </message>
    <message>
        <source>Days in local time</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in the user&apos;s time zone</extracomment>
        <translation>Giorni in ora locale</translation>
    </message>
    <message>
        <source>Moon Phase = %1%  %2.  Julian date = %3</source>
        <extracomment>The readout under the grid, 13 px, from x = 8 to the window&apos;s right edge (367 px): %1 the illuminated percentage (0 to 100), %2 the phase (Waxing, Waning Gibbous, ...), %3 the Julian date, seven digits</extracomment>
        <translation>Fase: %1%  %2.  GG %3</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button that opens the About box; 41 x 17 px, bold 11 px</extracomment>
        <translation>Info</translation>
    </message>
    <message>
        <source>Southern hemisphere view</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as seen from the south</extracomment>
        <translation>Vista dall’emisfero sud</translation>
    </message>
    <message>
        <source>Location…</source>
        <extracomment>Item of the moon picture&apos;s context menu that opens the dialog of the user&apos;s place</extracomment>
        <translation>Località…</translation>
    </message>
    <message>
        <source>Your choice could not be saved, so it holds only until Selenarium is closed.</source>
        <translation>Non è stato possibile salvare la scelta: vale solo fino alla chiusura di Selenarium.</translation>
    </message>
    <message>
        <source>The settings were not saved because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the disk is full&quot;)</extracomment>
        <translation>Le impostazioni non sono state salvate perché: %1.</translation>
    </message>
    <message>
        <source>Your settings could not be read, so Selenarium starts with its defaults, and a choice you make holds only until it is closed.</source>
        <translation>Non è stato possibile leggere le impostazioni: Selenarium parte con i valori predefiniti, e una scelta vale solo fino alla chiusura.</translation>
    </message>
    <message>
        <source>The settings were not read because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the file is larger than 1 MB&quot;)</extracomment>
        <translation>Le impostazioni non sono state lette perché: %1.</translation>
    </message>
    <message>
        <source>Calendar with the phases of the Moon</source>
        <translation>Calendario con le fasi lunari</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Up and Down change the month</source>
        <translation>I tasti freccia su e giù cambiano il mese</translation>
    </message>
    <message>
        <source>Type a year from 1 to 9999; Up and Down change the year</source>
        <translation>Digita un anno da 1 a 9999; i tasti freccia su e giù cambiano l’anno</translation>
    </message>
    <message>
        <source>Change month</source>
        <translation>Cambia mese</translation>
    </message>
    <message>
        <source>Steps to the next or the previous month</source>
        <translation>Va al mese successivo o precedente</translation>
    </message>
    <message>
        <source>Change year</source>
        <translation>Cambia anno</translation>
    </message>
    <message>
        <source>Steps to the next or the previous year</source>
        <translation>Va all’anno successivo o precedente</translation>
    </message>
    <message>
        <source>Show today</source>
        <translation>Mostra oggi</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Luna nuova</translation>
    </message>
    <message>
        <source>Day of the New Moon in this month, or None</source>
        <translation>Giorno della luna nuova in questo mese, o «Nulla»</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Primo quarto</translation>
    </message>
    <message>
        <source>Day of the First Quarter in this month, or None</source>
        <translation>Giorno del primo quarto in questo mese, o «Nulla»</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Luna piena</translation>
    </message>
    <message>
        <source>Day of the Full Moon in this month, or None</source>
        <translation>Giorno della luna piena in questo mese, o «Nulla»</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Ultimo quarto</translation>
    </message>
    <message>
        <source>Day of the Last Quarter in this month, or None</source>
        <translation>Giorno dell’ultimo quarto in questo mese, o «Nulla»</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>Informazioni su Selenarium</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Luna</translation>
    </message>
    <message>
        <source>Readout of the selected day</source>
        <translation>Dati del giorno scelto</translation>
    </message>
    <message>
        <source>Moon picture %1</source>
        <translation>Immagine della Luna %1</translation>
    </message>
    <message>
        <source>As seen from %1</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as the Moon stands in the sky of the place %1 (Berlin)</extracomment>
        <translation>Vista da %1</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: the place, the views, the panel and reminders</source>
        <extracomment>The moon picture&apos;s tooltip ends with this line, under the Moon now where there is a place</extracomment>
        <translation>Clic destro o Maiusc+F10: la località, le viste, il pannello e i promemoria</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from %1</source>
        <extracomment>%1 is the place&apos;s name</extracomment>
        <translation>La Luna del giorno scelto, vista da %1</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the southern hemisphere</source>
        <translation>La Luna del giorno scelto, vista dall’emisfero sud</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the northern hemisphere</source>
        <translation>La Luna del giorno scelto, vista dall’emisfero nord</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>What a phase box shows when the month has no such phase; 41 x 21 px box, bold 11 px</extracomment>
        <translation>Nulla</translation>
    </message>
    <message>
        <source>The Date now is %1 and Time is %2</source>
        <extracomment>The window&apos;s title, the clock: %1 the date in the short format, %2 the time</extracomment>
        <translation>Oggi è il %1, sono le %2</translation>
    </message>
    <message>
        <source>Print the year…</source>
        <extracomment>Item of the window&apos;s menu that opens the dialog saving the year&apos;s page of the Moon</extracomment>
        <translation>Stampa l’anno…</translation>
    </message>
    <message>
        <source>Eclipse map…</source>
        <extracomment>Item of a day&apos;s context menu, on a day with an eclipse: opens the map of the eclipse</extracomment>
        <translation>Mappa dell’eclissi…</translation>
    </message>
</context>
<context>
    <name>shell::Panel</name>
    <message>
        <source>Show Selenarium</source>
        <extracomment>The tray icon&apos;s menu: the main window to the front</extracomment>
        <translation>Mostra Selenarium</translation>
    </message>
    <message>
        <source>Keep in the panel</source>
        <extracomment>A choice in the moon picture&apos;s menu: today&apos;s Moon as an icon in the desktop&apos;s panel</extracomment>
        <translation>Tieni nel pannello</translation>
    </message>
    <message>
        <source>(this desktop shows no tray icons)</source>
        <extracomment>Greyed, under &quot;Keep in the panel&quot;: why it cannot be chosen</extracomment>
        <translation>(questo desktop non mostra icone nell’area di notifica)</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <extracomment>A choice in the moon picture&apos;s menu: start the program (as an icon) at login</extracomment>
        <translation>Avvia con il desktop</translation>
    </message>
    <message>
        <source>Reminders…</source>
        <extracomment>A menu entry that opens the dialog of the reminders before the phases</extracomment>
        <translation>Promemoria…</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The tray icon&apos;s menu: the program&apos;s About box</extracomment>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The tray icon&apos;s menu: ends the program</extracomment>
        <translation>Esci</translation>
    </message>
    <message>
        <source>selenarium: autostart: %1</source>
        <extracomment>On standard error: %1 why the login start could not be written or removed</extracomment>
        <translation>selenarium: avvio automatico: %1</translation>
    </message>
    <message>
        <source>selenarium: no system tray on this desktop; the window is shown instead</source>
        <extracomment>On standard error when started with --tray where no panel shows tray icons</extracomment>
        <translation>selenarium: nessuna area di notifica su questo desktop; viene mostrata la finestra</translation>
    </message>
    <message>
        <source>%1, %2 lit</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the phase as the window&apos;s readout names it (Waxing Gibbous), %2 the share of the disc lit now, a percentage with its sign as the user&apos;s locale writes it (90%, 90 %, %90)</extracomment>
        <translation>%1, illuminata al %2</translation>
    </message>
    <message>
        <source> · %1 %2 %3</source>
        <extracomment>Goes on the tooltip after the share lit: %1 the next phase (Full Moon), %2 the weekday of its local date, %3 its local time</extracomment>
        <translation> · %1 %2 alle %3</translation>
    </message>
</context>
</TS>
