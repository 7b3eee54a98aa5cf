<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Autostart</name>
    <message>
        <source>Tonight&apos;s Moon in the panel</source>
        <extracomment>The login entry&apos;s comment, which desktops list in their start-up settings</extracomment>
        <translation>Місяць цієї ночі на панелі</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <extracomment>Why the login start failed, on standard error: %1 the registry key</extracomment>
        <translation>не вдалося записати розділ реєстру %1</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <extracomment>Why the login start could not be turned off: %1 the entry&apos;s file</extracomment>
        <translation>не вдалося вилучити %1</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>Why the login start failed: %1 the folder of the desktop&apos;s login entries</extracomment>
        <translation>не вдалося створити теку %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>Why the login start failed: %1 the entry&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>не вдалося записати %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>selenarium: %1 Try selenarium --help.</source>
        <extracomment>A line on standard error: %1 what is wrong with the command line</extracomment>
        <translation>selenarium: %1 Див. selenarium --help.</translation>
    </message>
    <message>
        <source>A desktop calendar with the phases of the Moon.
Qt&apos;s own options, such as -platform and -style, apply too.</source>
        <translation>Настільний календар із фазами Місяця.
Діють і власні параметри Qt, як-от -platform і -style.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
    <message>
        <source>Start with the icon in the panel only, without the window.</source>
        <translation>Запускається лише зі значком на панелі, без вікна.</translation>
    </message>
    <message>
        <source>selenarium: write error: %1</source>
        <extracomment>A line on standard error when the help or version could not be written: %1 the system&apos;s reason (No space left on device)</extracomment>
        <translation>selenarium: помилка запису: %1</translation>
    </message>
    <message>
        <source>--paper goes with --print-year.</source>
        <translation>--paper використовується лише з --print-year.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year from 1 to 9999.</source>
        <extracomment>%1 what was given as the year</extracomment>
        <translation>«%1» — не рік від 1 до 9999.</translation>
    </message>
    <message>
        <source>--print-year needs the file to write: --print-year YEAR FILE.</source>
        <translation>--print-year потребує файл для запису: --print-year РІК ФАЙЛ.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a .pdf nor a .png file.</source>
        <extracomment>%1 the file named on the command line</extracomment>
        <translation>«%1» — не файл .pdf і не .png.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a paper: give A4, Letter or A3.</source>
        <extracomment>%1 what was given as the paper; A4, Letter and A3 are the names the option takes</extracomment>
        <translation>«%1» — не формат паперу: вкажіть A4, Letter або A3.</translation>
    </message>
    <message>
        <source>Write the Moon&apos;s year on one page to the file given after it (.pdf or .png), then end.</source>
        <translation>Записує місячний рік на одній сторінці у файл, указаний після року (.pdf або .png), і завершує роботу.</translation>
    </message>
    <message>
        <source>year</source>
        <extracomment>The value&apos;s name in the help: --print-year &lt;year&gt;</extracomment>
        <translation>рік</translation>
    </message>
    <message>
        <source>The paper of --print-year: A4, Letter or A3 (by default the locale&apos;s).</source>
        <translation>Папір для --print-year: A4, Letter або A3 (типово — за регіональними налаштуваннями).</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value&apos;s name in the help: --paper &lt;paper&gt;</extracomment>
        <translation>папір</translation>
    </message>
    <message>
        <source>selenarium: %1 was not written: %2</source>
        <extracomment>A line on standard error: %1 the file named on the command line, %2 why</extracomment>
        <translation>selenarium: %1 не записано: %2</translation>
    </message>
</context>
<context>
    <name>Compass</name>
    <message>
        <source>north</source>
        <extracomment>A point of the compass where the Sun or the Moon stands, after &quot;in the&quot; in English</extracomment>
        <translation>північ</translation>
    </message>
    <message>
        <source>north-northeast</source>
        <translation>північ-північний схід</translation>
    </message>
    <message>
        <source>northeast</source>
        <translation>північний схід</translation>
    </message>
    <message>
        <source>east-northeast</source>
        <translation>схід-північний схід</translation>
    </message>
    <message>
        <source>east</source>
        <translation>схід</translation>
    </message>
    <message>
        <source>east-southeast</source>
        <translation>схід-південний схід</translation>
    </message>
    <message>
        <source>southeast</source>
        <translation>південний схід</translation>
    </message>
    <message>
        <source>south-southeast</source>
        <translation>південь-південний схід</translation>
    </message>
    <message>
        <source>south</source>
        <translation>південь</translation>
    </message>
    <message>
        <source>south-southwest</source>
        <translation>південь-південний захід</translation>
    </message>
    <message>
        <source>southwest</source>
        <translation>південний захід</translation>
    </message>
    <message>
        <source>west-southwest</source>
        <translation>захід-південний захід</translation>
    </message>
    <message>
        <source>west</source>
        <translation>захід</translation>
    </message>
    <message>
        <source>west-northwest</source>
        <translation>захід-північний захід</translation>
    </message>
    <message>
        <source>northwest</source>
        <translation>північний захід</translation>
    </message>
    <message>
        <source>north-northwest</source>
        <translation>північ-північний захід</translation>
    </message>
</context>
<context>
    <name>EclipseMap</name>
    <message>
        <source>Path of totality</source>
        <translation>Смуга повної фази</translation>
    </message>
    <message>
        <source>Path of annularity</source>
        <translation>Смуга кільцеподібної фази</translation>
    </message>
    <message>
        <source>Path of totality and annularity</source>
        <extracomment>A hybrid solar eclipse&apos;s path: total along part of it, annular along the rest</extracomment>
        <translation>Смуга повної та кільцеподібної фази</translation>
    </message>
    <message>
        <source>Northern and southern limits of the partial eclipse</source>
        <translation>Північна та південна межі часткового затемнення</translation>
    </message>
    <message>
        <source>The eclipse begins at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse begins as the Sun rises</extracomment>
        <translation>Затемнення починається на сході Сонця</translation>
    </message>
    <message>
        <source>The eclipse ends at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse ends as the Sun rises</extracomment>
        <translation>Затемнення закінчується на сході Сонця</translation>
    </message>
    <message>
        <source>The eclipse begins at sunset</source>
        <translation>Затемнення починається на заході Сонця</translation>
    </message>
    <message>
        <source>The eclipse ends at sunset</source>
        <translation>Затемнення закінчується на заході Сонця</translation>
    </message>
    <message>
        <source>Greatest eclipse</source>
        <extracomment>The point where the solar eclipse is greatest</extracomment>
        <translation>Максимум затемнення</translation>
    </message>
    <message>
        <source>The Moon is up at greatest eclipse</source>
        <extracomment>The shaded part of the map: where the Moon is above the horizon at greatest eclipse</extracomment>
        <translation>Місяць над горизонтом у максимумі затемнення</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the penumbral eclipse begins (P1) or ends (P4)</source>
        <extracomment>P1 and P4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>Місяць на горизонті на початку (P1) або наприкінці (P4) півтіньового затемнення</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the partial eclipse begins (U1) or ends (U4)</source>
        <extracomment>U1 and U4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>Місяць на горизонті на початку (U1) або наприкінці (U4) часткового затемнення</translation>
    </message>
    <message>
        <source>The Moon on the horizon as totality begins (U2) or ends (U3)</source>
        <extracomment>U2 and U3 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>Місяць на горизонті на початку (U2) або наприкінці (U3) повної фази</translation>
    </message>
    <message>
        <source>Between the curves west of the shaded part the Moon rises during the eclipse; between those east of it, it sets.</source>
        <extracomment>Under a lunar eclipse&apos;s map: west of the shaded part the Moon rises while the eclipse goes on, east of it the Moon sets</extracomment>
        <translation>Між лініями на захід від зафарбованої області Місяць сходить під час затемнення, між лініями на схід — заходить.</translation>
    </message>
    <message>
        <source>The Moon overhead at greatest eclipse</source>
        <extracomment>The point of the map where the Moon stands overhead</extracomment>
        <translation>Місяць у зеніті в максимумі затемнення</translation>
    </message>
    <message>
        <source>Coastlines and borders: Natural Earth (public domain)</source>
        <extracomment>The map&apos;s source, in small print under it; Natural Earth is the dataset&apos;s name</extracomment>
        <translation>Берегові лінії та кордони: Natural Earth (суспільне надбання)</translation>
    </message>
    <message>
        <source>%1, your place</source>
        <extracomment>The legend&apos;s entry for the user&apos;s place on the map: %1 its name (Berlin)</extracomment>
        <translation>%1, ваше місцезнаходження</translation>
    </message>
</context>
<context>
    <name>EclipseSeen</name>
    <message>
        <source>Partial</source>
        <extracomment>A solar eclipse as seen from one place: partial, annular, total</extracomment>
        <translation>Часткове</translation>
    </message>
    <message>
        <source>Annular</source>
        <translation>Кільцеподібне</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Повне</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>Гібридне</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid argument to date encode.</source>
        <extracomment>The error box at the end of the calendar, year 9999</extracomment>
        <translation>Неприпустимий аргумент під час кодування дати.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Невідома помилка.</translation>
    </message>
</context>
<context>
    <name>MoonTips</name>
    <message>
        <source>moonrise %1</source>
        <extracomment>In a day&apos;s tooltip, %1 the local time; the tip&apos;s first item begins with a capital</extracomment>
        <translation>схід Місяця о %1</translation>
    </message>
    <message>
        <source>moonset %1</source>
        <translation>захід Місяця о %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <extracomment>In a day&apos;s tooltip, a day on which the Moon does not rise (or set)</extracomment>
        <translation>без сходу Місяця</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>без заходу Місяця</translation>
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
        <translation>Місяць із пункту %1 зараз: %2° над горизонтом, напрямок: %3 (азимут %4°)</translation>
    </message>
    <message>
        <source>The Moon from %1 now: below the horizon, %2° down in the %3 (azimuth %4°)</source>
        <translation>Місяць із пункту %1 зараз: під горизонтом на %2°, напрямок: %3 (азимут %4°)</translation>
    </message>
    <message>
        <source>%1, rising at %2</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise today, %2 the local time</extracomment>
        <translation>%1, схід о %2</translation>
    </message>
    <message>
        <source>%1, setting at %2</source>
        <translation>%1, захід о %2</translation>
    </message>
    <message>
        <source>%1, rising on %2 at %3</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise, %2 the weekday, %3 the local time</extracomment>
        <translation>%1, схід: %2, %3</translation>
    </message>
    <message>
        <source>%1, setting on %2 at %3</source>
        <translation>%1, захід: %2, %3</translation>
    </message>
</context>
<context>
    <name>PhaseTips</name>
    <message>
        <source>New Moon</source>
        <translation>Молодик</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Перша чверть</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Повня</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Остання чверть</translation>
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
        <translation>%1 до цього місяця: %2</translation>
    </message>
    <message>
        <source>%1 after this month: %2</source>
        <extracomment>Where the month has no such phase: the one after it; %1 the phase, %2 its instant</extracomment>
        <translation>%1 після цього місяця: %2</translation>
    </message>
    <message>
        <source>Penumbral lunar eclipse</source>
        <translation>Півтіньове місячне затемнення</translation>
    </message>
    <message>
        <source>Partial lunar eclipse</source>
        <translation>Часткове місячне затемнення</translation>
    </message>
    <message>
        <source>Total lunar eclipse</source>
        <translation>Повне місячне затемнення</translation>
    </message>
    <message>
        <source>Partial solar eclipse</source>
        <translation>Часткове сонячне затемнення</translation>
    </message>
    <message>
        <source>Annular solar eclipse</source>
        <translation>Кільцеподібне сонячне затемнення</translation>
    </message>
    <message>
        <source>Total solar eclipse</source>
        <translation>Повне сонячне затемнення</translation>
    </message>
    <message>
        <source>Hybrid solar eclipse</source>
        <translation>Гібридне сонячне затемнення</translation>
    </message>
    <message>
        <source>%1, greatest %2</source>
        <extracomment>An eclipse and the local time of its greatest phase</extracomment>
        <translation>%1, максимум о %2</translation>
    </message>
    <message>
        <source>Not visible from %1 (the Moon is below the horizon)</source>
        <extracomment>%1 the user&apos;s place (Berlin)</extracomment>
        <translation>Не видно з пункту %1 (Місяць під горизонтом)</translation>
    </message>
    <message>
        <source>Visible from %1</source>
        <translation>Видно з пункту %1</translation>
    </message>
    <message>
        <source>Partly visible from %1</source>
        <translation>Частково видно з пункту %1</translation>
    </message>
    <message>
        <source>the Moon rises at %1</source>
        <translation>схід Місяця о %1</translation>
    </message>
    <message>
        <source>the Moon sets at %1</source>
        <translation>захід Місяця о %1</translation>
    </message>
    <message>
        <source>Not visible from %1</source>
        <translation>Не видно з пункту %1</translation>
    </message>
    <message>
        <source>The Sun rises at %1, after the eclipse begins</source>
        <translation>Схід Сонця о %1, після початку затемнення</translation>
    </message>
    <message>
        <source>The Sun sets at %1, before the eclipse ends</source>
        <translation>Захід Сонця о %1, до кінця затемнення</translation>
    </message>
    <message>
        <source>A supermoon, %1 km from the Earth</source>
        <extracomment>%1 the Moon&apos;s distance in km</extracomment>
        <translation>Суперповня, %1 км від Землі</translation>
    </message>
    <message>
        <source>A micromoon, %1 km from the Earth</source>
        <translation>Мікроповня, %1 км від Землі</translation>
    </message>
    <message>
        <source>A blue moon, the month&apos;s second Full Moon</source>
        <translation>Блакитний місяць, друга повня місяця</translation>
    </message>
    <message>
        <source>A blue moon in UT, the month&apos;s second Full Moon there (not in your time zone)</source>
        <translation>Блакитний місяць за UT, друга повня місяця за UT (не у вашому часовому поясі)</translation>
    </message>
    <message>
        <source>A blue moon in your time zone, the month&apos;s second Full Moon there (not in UT)</source>
        <translation>Блакитний місяць у вашому часовому поясі, друга повня місяця за місцевим часом (не за UT)</translation>
    </message>
    <message>
        <source>%1 from %2, %3 to %4, greatest %5
%6 of the Sun covered, the Sun %7° high in the %8</source>
        <extracomment>The eclipse where the user is: %1 its kind (Partial), %2 the place, %3 and %4 its start and end, %5 its greatest phase; %6 the share of the Sun covered, a percentage with its sign as the user&apos;s locale writes it (85%, 85 %, %85), %7 the Sun&apos;s altitude in degrees, %8 a point of the compass (southeast)</extracomment>
        <translation>%1 у пункті %2, з %3 до %4, максимум о %5
закрито %6 Сонця, Сонце на висоті %7°, напрямок: %8</translation>
    </message>
    <message>
        <source>The box reads %1 because its days are counted by the Moon at %4 UT; in UT this %2 falls on %3.</source>
        <extracomment>Under a phase box&apos;s tip where its day is not its instant&apos;s UT date: %1 the box&apos;s day, %2 the phase (Full Moon), %3 the long date of the instant in UT, %4 noon as the user&apos;s locale writes a time (12:00, 12:00 PM)</extracomment>
        <translation>У полі %1, бо його дні лічать за Місяцем о %4 UT; за UT ця фаза (%2) припадає на %3.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A length of time under a minute: %1 its seconds</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A length of time: %1 its whole minutes, %2 the seconds left over</extracomment>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>Totality %1–%2 (%3)</source>
        <extracomment>The total phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>Повна фаза %1–%2 (%3)</translation>
    </message>
    <message>
        <source>Annularity %1–%2 (%3)</source>
        <extracomment>The annular phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>Кільцеподібна фаза %1–%2 (%3)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>Відображає інформацію про версію.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>Застосування: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Опції:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[опції]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Невідома опція &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Невідомі опції %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>Відсутнє значення після &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>Неочікуване значення після &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Відображає довідку щодо параметрів командного рядка.</translation>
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
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Waxing</source>
        <translation>зростаючий</translation>
    </message>
    <message>
        <source>Waning</source>
        <translation>спадний</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>повня</translation>
    </message>
    <message>
        <source>New</source>
        <translation>молодик</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>зростаючий, опуклий</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>спадний, опуклий</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 не є текою</translation>
    </message>
    <message>
        <source>%1 is a link to a folder that does not exist</source>
        <translation>%1 — посилання на теку, якої немає</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>не вдалося створити теку %1: %2</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>причина невідома</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 — петля символьних посилань</translation>
    </message>
    <message>
        <source>another program holds the lock %1.lock</source>
        <translation>блокування %1.lock тримає інша програма</translation>
    </message>
    <message>
        <source>the lock %1.lock could not be made: %2</source>
        <translation>не вдалося створити блокування %1.lock: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 не є звичайним файлом</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <translation>не вдалося записати розділ реєстру %1</translation>
    </message>
    <message>
        <source>no file store on Windows</source>
        <translation>у Windows немає файлу налаштувань</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB</source>
        <translation>%1 більший за 1 МБ</translation>
    </message>
    <message>
        <source>%1 is not a settings file</source>
        <translation>%1 не є файлом налаштувань</translation>
    </message>
    <message>
        <source>%1 would grow larger than 1 MB</source>
        <translation>розмір %1 перевищив би 1 МБ</translation>
    </message>
    <message>
        <source>the place&apos;s name is longer than %1 characters</source>
        <translation>назва місця довша за %1 символів</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>назва місця містить керівні символи</translation>
    </message>
    <message>
        <source>the place has no name</source>
        <translation>місце не має назви</translation>
    </message>
    <message>
        <source>the place&apos;s coordinates are out of range</source>
        <translation>координати місця поза допустимими межами</translation>
    </message>
</context>
<context>
    <name>YearPage</name>
    <message>
        <source>The Moon in %1, seen from %2</source>
        <extracomment>The page&apos;s title: %1 the year, %2 the place the Moon is seen from (Berlin)</extracomment>
        <translation>Місяць у %1 році, вигляд із пункту %2</translation>
    </message>
    <message>
        <source>The Moon in %1</source>
        <extracomment>The page&apos;s title where no place is known: %1 the year</extracomment>
        <translation>Місяць у %1 році</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>Heads the list of the year&apos;s eclipses under the months</extracomment>
        <translation>Затемнення</translation>
    </message>
    <message>
        <source>None this year</source>
        <extracomment>In the list of eclipses, where the year has none</extracomment>
        <translation>Цього року немає</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <extracomment>The legend&apos;s word for the red ring round a day&apos;s Moon</extracomment>
        <translation>Затемнення</translation>
    </message>
    <message>
        <source>Supermoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the perigee</extracomment>
        <translation>Суперповня</translation>
    </message>
    <message>
        <source>Micromoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the apogee</extracomment>
        <translation>Мікроповня</translation>
    </message>
    <message>
        <source>Blue moon</source>
        <extracomment>The legend&apos;s word for the mark of the second Full Moon of a month</extracomment>
        <translation>Блакитний місяць</translation>
    </message>
    <message>
        <source>The phases&apos; times are local time, %1.</source>
        <extracomment>A note under the legend: %1 the time zone&apos;s abbreviations over the year (CET/CEST)</extracomment>
        <translation>Час фаз — місцевий, %1.</translation>
    </message>
    <message>
        <source>Each phase stands on its local day.</source>
        <translation>Кожна фаза стоїть у свій день за місцевим часом.</translation>
    </message>
    <message>
        <source>Each phase stands on its day in UT.</source>
        <translation>Кожна фаза стоїть у свій день за UT.</translation>
    </message>
    <message>
        <source>+1 or −1 after a time: it falls on the next or the previous local day.</source>
        <extracomment>A note under the legend; &quot;+1&quot; and &quot;−1&quot; follow such a time on the page</extracomment>
        <translation>+1 або −1 після часу: він припадає на наступний або попередній місцевий день.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the northern hemisphere.</source>
        <translation>Місяць кожного дня о 12:00 UT, як його видно з північної півкулі.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the southern hemisphere.</source>
        <translation>Місяць кожного дня о 12:00 UT, як його видно з південної півкулі.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, turned as it stands in the sky of %1 at its highest that day.</source>
        <extracomment>%1 the place (Berlin)</extracomment>
        <translation>Місяць кожного дня о 12:00 UT, повернутий так, як він стоїть у небі пункту %1 у найвищій точці того дня.</translation>
    </message>
    <message>
        <source>a folder, a device or a pipe has that name, and it is left as it is</source>
        <extracomment>Why a page was not written: the file&apos;s name is that of something else</extracomment>
        <translation>це ім’я має тека, пристрій або канал, і його залишено як є</translation>
    </message>
</context>
<context>
    <name>forms::EclipseMapDialog</name>
    <message>
        <source>Eclipse map</source>
        <extracomment>The title of the window with the map of an eclipse</extracomment>
        <translation>Карта затемнення</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Button that saves the eclipse map as an SVG or PNG picture</extracomment>
        <translation>&amp;Зберегти…</translation>
    </message>
    <message>
        <source>Save the eclipse map</source>
        <extracomment>The title of the dialog that asks where to save the eclipse map</extracomment>
        <translation>Зберегти карту затемнення</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <extracomment>The save dialog&apos;s file types; keep *.svg and *.png as they are</extracomment>
        <translation>Зображення SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>The map was not saved to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason (in English)</extracomment>
        <translation>Карту не збережено в %1: %2.</translation>
    </message>
</context>
<context>
    <name>forms::LocationDialog</name>
    <message>
        <source>The latitude is empty.</source>
        <translation>Широту не вказано.</translation>
    </message>
    <message>
        <source>The longitude is empty.</source>
        <translation>Довготу не вказано.</translation>
    </message>
    <message>
        <source>E and W are for the longitude; the latitude takes N or S.</source>
        <extracomment>N, S, E and W are the letters the fields take, whatever the language</extracomment>
        <translation>E і W стосуються довготи; для широти потрібні N або S.</translation>
    </message>
    <message>
        <source>N and S are for the latitude; the longitude takes E or W.</source>
        <translation>N і S стосуються широти; для довготи потрібні E або W.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude: write degrees such as 52.5, -33.87, 33.87 S or 52°30′N.</source>
        <extracomment>%1 is what was typed; the examples are as the field reads them (a point, N, S)</extracomment>
        <translation>«%1» — не широта: пишіть градуси, наприклад 52.5, -33.87, 33.87&#xa0;S або 52°30′N.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a longitude: write degrees such as 52.5, -33.87, 33.87 W or 52°30′E.</source>
        <translation>«%1» — не довгота: пишіть градуси, наприклад 52.5, -33.87, 33.87&#xa0;W або 52°30′E.</translation>
    </message>
    <message>
        <source>Give the latitude a sign or N or S, not both.</source>
        <translation>Вкажіть для широти знак або N/S, але не обидва разом.</translation>
    </message>
    <message>
        <source>Give the longitude a sign or E or W, not both.</source>
        <translation>Вкажіть для довготи знак або E/W, але не обидва разом.</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a decimal point.</source>
        <translation>Десяткова крапка можлива лише в останньому з чисел: градусах, хвилинах чи секундах.</translation>
    </message>
    <message>
        <source>The minutes of the latitude must be below 60.</source>
        <translation>Хвилини широти мають бути менші за 60.</translation>
    </message>
    <message>
        <source>The minutes of the longitude must be below 60.</source>
        <translation>Хвилини довготи мають бути менші за 60.</translation>
    </message>
    <message>
        <source>The seconds of the latitude must be below 60.</source>
        <translation>Секунди широти мають бути менші за 60.</translation>
    </message>
    <message>
        <source>The seconds of the longitude must be below 60.</source>
        <translation>Секунди довготи мають бути менші за 60.</translation>
    </message>
    <message>
        <source>The latitude must lie between 90°S and 90°N.</source>
        <translation>Широта має бути між 90°S і 90°N.</translation>
    </message>
    <message>
        <source>The longitude must lie between 180°W and 180°E.</source>
        <translation>Довгота має бути між 180°W і 180°E.</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The title of the dialog that sets the place the Moon is seen from</extracomment>
        <translation>Місцезнаходження</translation>
    </message>
    <message>
        <source>52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>Examples in the empty latitude field: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>52.5, -33.87, 33.87 S або 52°30′N</translation>
    </message>
    <message>
        <source>Degrees north, or south with a minus sign or S,
as a decimal or with minutes and seconds: 52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>The latitude field&apos;s tooltip, two lines: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>Градуси на північ, на південь — зі знаком мінус або S,
десятковим дробом або з хвилинами й секундами: 52.5, -33.87, 33.87 S або 52°30′N</translation>
    </message>
    <message>
        <source>13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>Examples in the empty longitude field: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>13.37, -70.65, 70.65 W або 13°22′E</translation>
    </message>
    <message>
        <source>Degrees east, or west with a minus sign or W,
as a decimal or with minutes and seconds: 13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>The longitude field&apos;s tooltip, two lines: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>Градуси на схід, на захід — зі знаком мінус або W,
десятковим дробом або з хвилинами й секундами: 13.37, -70.65, 70.65 W або 13°22′E</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <extracomment>The place&apos;s name, which the tooltips give (Berlin)</extracomment>
        <translation>&amp;Місце:</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>&amp;Широта:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>&amp;Довгота:</translation>
    </message>
    <message>
        <source>&amp;Use my time zone&apos;s place</source>
        <extracomment>Button that fills in the principal place of the system&apos;s time zone again</extracomment>
        <translation>Місце мого &amp;часового поясу</translation>
    </message>
    <message>
        <source>Give the place a name.</source>
        <translation>Дайте місцю назву.</translation>
    </message>
    <message>
        <source>The name may not hold control characters, such as a line break or a change of the text&apos;s direction.</source>
        <translation>Назва не може містити керівних символів, як-от розрив рядка чи зміну напрямку тексту.</translation>
    </message>
    <message>
        <source>The name is too long: a place&apos;s name has at most %1 characters.</source>
        <extracomment>%1 is the most characters a place&apos;s name may have (256)</extracomment>
        <translation>Назва задовга: назва місця має щонайбільше %1 символів.</translation>
    </message>
</context>
<context>
    <name>forms::PrintYearDialog</name>
    <message>
        <source>Print the Year</source>
        <extracomment>The title of the dialog that saves a year&apos;s page of the Moon to print</extracomment>
        <translation>Друк року</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The North American paper size, 8.5 by 11 inches, as the user&apos;s printers call it</extracomment>
        <translation>Letter (США)</translation>
    </message>
    <message>
        <source>Browse…</source>
        <extracomment>A button beside the file&apos;s name that opens the dialog choosing where to save it</extracomment>
        <translation>Огляд…</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The button that writes the year&apos;s page to the file</extracomment>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Year:</source>
        <extracomment>Labels of the dialog&apos;s fields</extracomment>
        <translation>Рік:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>Папір:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>Save the Year&apos;s Page</source>
        <extracomment>The title of the dialog choosing where the year&apos;s page is saved</extracomment>
        <translation>Зберегти сторінку року</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>File types offered when saving the page</extracomment>
        <translation>Документ PDF (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>Зображення PNG (*.png)</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The file name the page is first offered under, without its &quot;.pdf&quot;: %1 the year</extracomment>
        <translation>Місячний календар %1</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .pdf or .png.</source>
        <translation>Дайте файлу ім’я, що закінчується на .pdf або .png.</translation>
    </message>
    <message>
        <source>The page was not saved: %1.</source>
        <extracomment>%1 why (the system&apos;s words: &quot;No such file or directory&quot;)</extracomment>
        <translation>Сторінку не збережено: %1.</translation>
    </message>
    <message>
        <source>The page is saved in %1.</source>
        <extracomment>After the page is saved: %1 the file</extracomment>
        <translation>Сторінку збережено в %1.</translation>
    </message>
    <message>
        <source>Open it to look at it or print it?</source>
        <extracomment>Asked once the page is saved</extracomment>
        <translation>Відкрити її, щоб переглянути чи надрукувати?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Buttons of the question after saving: open the file in the desktop&apos;s viewer, or not</extracomment>
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>No program opened %1.</source>
        <extracomment>When the desktop has no program to open the page with: %1 the file</extracomment>
        <translation>Жодна програма не відкрила %1.</translation>
    </message>
</context>
<context>
    <name>forms::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <extracomment>The title of the dialog that chooses the reminders before the phases</extracomment>
        <translation>Нагадування</translation>
    </message>
    <message>
        <source>Remind me of</source>
        <extracomment>The reminders dialog: a box of choices, the phases and events to be told of</extracomment>
        <translation>Нагадувати про</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;, where the window has no place</extracomment>
        <translation>Затемнення</translation>
    </message>
    <message>
        <source>Eclipses seen from %1</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: %1 the window&apos;s place (Berlin)</extracomment>
        <translation>Затемнення, видимі з пункту %1</translation>
    </message>
    <message>
        <source>Supermoons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: Full Moons near the perigee</extracomment>
        <translation>Суперповні</translation>
    </message>
    <message>
        <source>Blue moons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: the second Full Moon of a calendar month</extracomment>
        <translation>Блакитні місяці</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The reminders dialog: a box of choices, when a reminder comes</extracomment>
        <translation>Коли</translation>
    </message>
    <message>
        <source>At the instant</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: at the phase&apos;s exact instant</extracomment>
        <translation>У момент події</translation>
    </message>
    <message>
        <source>Earlier, by</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a number of hours follows in a box of its own</extracomment>
        <translation>Заздалегідь, за</translation>
    </message>
    <message>
        <source> hours</source>
        <extracomment>After a number of hours, 1 to 72, in a spin box beside &quot;Earlier, by&quot;: one form for every number (an abbreviation will do); begins with a space where the language puts one</extracomment>
        <translation> год</translation>
    </message>
    <message>
        <source>The evening before, at</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a time of day follows in a box of its own</extracomment>
        <translation>Напередодні ввечері, о</translation>
    </message>
    <message>
        <source>Evening time</source>
        <extracomment>The name a screen reader gives the time box of &quot;The evening before, at&quot;</extracomment>
        <translation>Час увечері</translation>
    </message>
    <message>
        <source>Reminders come while Selenarium runs: keep it in the panel to have them.</source>
        <extracomment>The reminders dialog&apos;s last line</extracomment>
        <translation>Нагадування надходять, поки Selenarium працює: тримайте його на панелі, щоб їх отримувати.</translation>
    </message>
</context>
<context>
    <name>forms::TAboutBox</name>
    <message>
        <source>This calendar will show years from 0001 to 9999, although the 
dates will be notional prior to the introduction of the Gregorian 
Calendar in 1582.</source>
        <translation>Календар показує роки з 0001 по 9999; дати до запровадження григоріанського календаря 1582 р. умовні.</translation>
    </message>
    <message>
        <source>Use the spin buttons to change the month and year, years can also 
be entered directly.  Note that the year will change automatically 
when spinning the months between December and January.</source>
        <translation>Стрілки змінюють місяць і рік; рік можна й ввести. Під час переходу між груднем і січнем рік змінюється сам.</translation>
    </message>
    <message>
        <source>Phase percentages are calculated for 1200 hours UST, but if the
true time of a Quarter/Full/New phase is very close to midnight, the
date shown may on rare occasions be the next or previous day.  If
there are two identical phases in a month, the later one will be 
displayed.  Be aware that dates are calculated for UST, and the 
moon icon indication is for the Northern hemisphere.</source>
        <translation>Відсотки розраховано на 12 год UT. Якщо головна фаза близька до півночі, зрідка може бути показано сусідній день. Якщо фаза буває в місяці двічі, показано пізнішу. Дати подано за UT, зображення Місяця — для північної півкулі.</translation>
    </message>
    <message>
        <source>Moon phase calculations use formulae from the book Practical 
Astronomy With Your Calculator by Zembrath.  </source>
        <translation>Формули взято з книжки «Practical Astronomy With Your Calculator» Зембрата.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box</extracomment>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s button that closes it; 75 x 25 px</extracomment>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, 1.2.1</extracomment>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Free software, with no warranty</source>
        <extracomment>The maker&apos;s notice, one line of at most 330 px in bold 11 px</extracomment>
        <translation>Вільна програма без жодних гарантій</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <extracomment>The program&apos;s name, in bold over the About box&apos;s text</extracomment>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>Про програму Selenarium</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <extracomment>The About box as a screen reader describes it: name, version, notice</extracomment>
        <translation>%1, %2. %3</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Місяць</translation>
    </message>
    <message>
        <source>The Moon running through its phases</source>
        <translation>Місяць проходить свої фази</translation>
    </message>
    <message>
        <source>How the calendar works</source>
        <translation>Як працює календар</translation>
    </message>
</context>
<context>
    <name>forms::TForm1</name>
    <message>
        <source>Month</source>
        <extracomment>Caption left of the month box, bold 11 px; 36 px wide up to the spinner</extracomment>
        <translation>Місяць</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption left of the year box, bold 11 px; 27 px wide up to the spinner</extracomment>
        <translation>Рік</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Button that shows today&apos;s month; 42 x 17 px, bold 11 px</extracomment>
        <translation>Сьогодні</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Heads the box of the New Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>Молодик</translation>
    </message>
    <message>
        <source>First Qtr</source>
        <extracomment>Heads the box of the First Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>I чв.</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>Heads the box of the Full Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>Повня</translation>
    </message>
    <message>
        <source>Last Qtr</source>
        <extracomment>Heads the box of the Last Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>III чв.</translation>
    </message>
    <message>
        <source>Days in UT</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in UT</extracomment>
        <translation>Дні за UT</translation>
    </message>
    <message>
        <source>Days in local time</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in the user&apos;s time zone</extracomment>
        <translation>Дні за місцевим часом</translation>
    </message>
    <message>
        <source>Moon Phase = %1%  %2.  Julian date = %3</source>
        <extracomment>The readout under the grid, 13 px, from x = 8 to the window&apos;s right edge (367 px): %1 the illuminated percentage (0 to 100), %2 the phase (Waxing, Waning Gibbous, ...), %3 the Julian date, seven digits</extracomment>
        <translation>Фаза: %1%  %2.  JD %3</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button that opens the About box; 41 x 17 px, bold 11 px</extracomment>
        <translation>Інфо</translation>
    </message>
    <message>
        <source>Southern hemisphere view</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as seen from the south</extracomment>
        <translation>Вигляд із південної півкулі</translation>
    </message>
    <message>
        <source>Location…</source>
        <extracomment>Item of the moon picture&apos;s context menu that opens the dialog of the user&apos;s place</extracomment>
        <translation>Місцезнаходження…</translation>
    </message>
    <message>
        <source>Your choice could not be saved, so it holds only until Selenarium is closed.</source>
        <translation>Вибір не вдалося зберегти; він діє, лише доки Selenarium відкрито.</translation>
    </message>
    <message>
        <source>The settings were not saved because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the disk is full&quot;)</extracomment>
        <translation>Налаштування не збережено, бо: %1.</translation>
    </message>
    <message>
        <source>Your settings could not be read, so Selenarium starts with its defaults, and a choice you make holds only until it is closed.</source>
        <translation>Налаштування не вдалося прочитати: Selenarium запускається з типовими значеннями, і вибір діє, лише доки програму відкрито.</translation>
    </message>
    <message>
        <source>The settings were not read because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the file is larger than 1 MB&quot;)</extracomment>
        <translation>Налаштування не прочитано, бо: %1.</translation>
    </message>
    <message>
        <source>Calendar with the phases of the Moon</source>
        <translation>Календар із фазами Місяця</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Календар</translation>
    </message>
    <message>
        <source>Up and Down change the month</source>
        <translation>Стрілки вгору і вниз змінюють місяць</translation>
    </message>
    <message>
        <source>Type a year from 1 to 9999; Up and Down change the year</source>
        <translation>Введіть рік від 1 до 9999; стрілки вгору і вниз змінюють рік</translation>
    </message>
    <message>
        <source>Change month</source>
        <translation>Змінити місяць</translation>
    </message>
    <message>
        <source>Steps to the next or the previous month</source>
        <translation>Переходить до наступного чи попереднього місяця</translation>
    </message>
    <message>
        <source>Change year</source>
        <translation>Змінити рік</translation>
    </message>
    <message>
        <source>Steps to the next or the previous year</source>
        <translation>Переходить до наступного чи попереднього року</translation>
    </message>
    <message>
        <source>Show today</source>
        <translation>Показати сьогодні</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>Молодик</translation>
    </message>
    <message>
        <source>Day of the New Moon in this month, or None</source>
        <translation>День молодика в цьому місяці або «Немає»</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>Перша чверть</translation>
    </message>
    <message>
        <source>Day of the First Quarter in this month, or None</source>
        <translation>День першої чверті в цьому місяці або «Немає»</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>Повня</translation>
    </message>
    <message>
        <source>Day of the Full Moon in this month, or None</source>
        <translation>День повні в цьому місяці або «Немає»</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>Остання чверть</translation>
    </message>
    <message>
        <source>Day of the Last Quarter in this month, or None</source>
        <translation>День останньої чверті в цьому місяці або «Немає»</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>Про програму Selenarium</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Місяць</translation>
    </message>
    <message>
        <source>Readout of the selected day</source>
        <translation>Дані вибраного дня</translation>
    </message>
    <message>
        <source>Moon picture %1</source>
        <translation>Зображення Місяця %1</translation>
    </message>
    <message>
        <source>As seen from %1</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as the Moon stands in the sky of the place %1 (Berlin)</extracomment>
        <translation>Вигляд із пункту %1</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: the place, the views, the panel and reminders</source>
        <extracomment>The moon picture&apos;s tooltip ends with this line, under the Moon now where there is a place</extracomment>
        <translation>Правий клік або Shift+F10: місцезнаходження, вигляди, панель і нагадування</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from %1</source>
        <extracomment>%1 is the place&apos;s name</extracomment>
        <translation>Місяць у вибраний день, вигляд із пункту %1</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the southern hemisphere</source>
        <translation>Місяць у вибраний день, вигляд із південної півкулі</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the northern hemisphere</source>
        <translation>Місяць у вибраний день, вигляд із північної півкулі</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>What a phase box shows when the month has no such phase; 41 x 21 px box, bold 11 px</extracomment>
        <translation>Немає</translation>
    </message>
    <message>
        <source>The Date now is %1 and Time is %2</source>
        <extracomment>The window&apos;s title, the clock: %1 the date in the short format, %2 the time</extracomment>
        <translation>Сьогодні %1, час %2</translation>
    </message>
    <message>
        <source>Print the year…</source>
        <extracomment>Item of the window&apos;s menu that opens the dialog saving the year&apos;s page of the Moon</extracomment>
        <translation>Друк року…</translation>
    </message>
    <message>
        <source>Eclipse map…</source>
        <extracomment>Item of a day&apos;s context menu, on a day with an eclipse: opens the map of the eclipse</extracomment>
        <translation>Карта затемнення…</translation>
    </message>
</context>
<context>
    <name>shell::Panel</name>
    <message>
        <source>Show Selenarium</source>
        <extracomment>The tray icon&apos;s menu: the main window to the front</extracomment>
        <translation>Показати Selenarium</translation>
    </message>
    <message>
        <source>Keep in the panel</source>
        <extracomment>A choice in the moon picture&apos;s menu: today&apos;s Moon as an icon in the desktop&apos;s panel</extracomment>
        <translation>Тримати на панелі</translation>
    </message>
    <message>
        <source>(this desktop shows no tray icons)</source>
        <extracomment>Greyed, under &quot;Keep in the panel&quot;: why it cannot be chosen</extracomment>
        <translation>(цей робочий стіл не показує значки в системному лотку)</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <extracomment>A choice in the moon picture&apos;s menu: start the program (as an icon) at login</extracomment>
        <translation>Запускати під час входу</translation>
    </message>
    <message>
        <source>Reminders…</source>
        <extracomment>A menu entry that opens the dialog of the reminders before the phases</extracomment>
        <translation>Нагадування…</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The tray icon&apos;s menu: the program&apos;s About box</extracomment>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The tray icon&apos;s menu: ends the program</extracomment>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>selenarium: autostart: %1</source>
        <extracomment>On standard error: %1 why the login start could not be written or removed</extracomment>
        <translation>selenarium: автозапуск: %1</translation>
    </message>
    <message>
        <source>selenarium: no system tray on this desktop; the window is shown instead</source>
        <extracomment>On standard error when started with --tray where no panel shows tray icons</extracomment>
        <translation>selenarium: на цьому робочому столі немає системного лотка; натомість показано вікно</translation>
    </message>
    <message>
        <source>%1, %2 lit</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the phase as the window&apos;s readout names it (Waxing Gibbous), %2 the share of the disc lit now, a percentage with its sign as the user&apos;s locale writes it (90%, 90 %, %90)</extracomment>
        <translation>%1, освітлено %2</translation>
    </message>
    <message>
        <source> · %1 %2 %3</source>
        <extracomment>Goes on the tooltip after the share lit: %1 the next phase (Full Moon), %2 the weekday of its local date, %3 its local time</extracomment>
        <translation> · %1: %2, %3</translation>
    </message>
</context>
</TS>
