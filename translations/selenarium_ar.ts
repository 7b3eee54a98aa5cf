<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Autostart</name>
    <message>
        <source>Tonight&apos;s Moon in the panel</source>
        <extracomment>The login entry&apos;s comment, which desktops list in their start-up settings</extracomment>
        <translation>قمر الليلة في اللوحة</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <extracomment>Why the login start failed, on standard error: %1 the registry key</extracomment>
        <translation>تعذّرت كتابة مفتاح السجل %1</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <extracomment>Why the login start could not be turned off: %1 the entry&apos;s file</extracomment>
        <translation>تعذّرت إزالة %1</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>Why the login start failed: %1 the folder of the desktop&apos;s login entries</extracomment>
        <translation>تعذّر إنشاء المجلد %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>Why the login start failed: %1 the entry&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>selenarium: %1 Try selenarium --help.</source>
        <extracomment>A line on standard error: %1 what is wrong with the command line</extracomment>
        <translation>selenarium: %1 جرّب selenarium --help.</translation>
    </message>
    <message>
        <source>A desktop calendar with the phases of the Moon.
Qt&apos;s own options, such as -platform and -style, apply too.</source>
        <translation>تقويم مكتبي بأطوار القمر.
تسري أيضًا خيارات Qt نفسها مثل -platform و -style.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>وسيط غير متوقع &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Start with the icon in the panel only, without the window.</source>
        <translation>يبدأ بالأيقونة في اللوحة فقط، بلا نافذة.</translation>
    </message>
    <message>
        <source>selenarium: write error: %1</source>
        <extracomment>A line on standard error when the help or version could not be written: %1 the system&apos;s reason (No space left on device)</extracomment>
        <translation>selenarium: خطأ في الكتابة: %1</translation>
    </message>
    <message>
        <source>--paper goes with --print-year.</source>
        <translation>الخيار --paper يأتي مع --print-year.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year from 1 to 9999.</source>
        <extracomment>%1 what was given as the year</extracomment>
        <translation>&apos;%1&apos; ليس سنة من 1 إلى 9999.</translation>
    </message>
    <message>
        <source>--print-year needs the file to write: --print-year YEAR FILE.</source>
        <translation>يحتاج --print-year إلى الملف المراد كتابته: --print-year السنة الملف.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a .pdf nor a .png file.</source>
        <extracomment>%1 the file named on the command line</extracomment>
        <translation>&apos;%1&apos; ليس ملف .pdf ولا ملف .png.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a paper: give A4, Letter or A3.</source>
        <extracomment>%1 what was given as the paper; A4, Letter and A3 are the names the option takes</extracomment>
        <translation>&apos;%1&apos; ليس مقاس ورق: اذكر A4 أو Letter أو A3.</translation>
    </message>
    <message>
        <source>Write the Moon&apos;s year on one page to the file given after it (.pdf or .png), then end.</source>
        <translation>يكتب سنة القمر على صفحة واحدة في الملف المذكور بعد السنة (.pdf أو .png) ثم ينتهي.</translation>
    </message>
    <message>
        <source>year</source>
        <extracomment>The value&apos;s name in the help: --print-year &lt;year&gt;</extracomment>
        <translation>السنة</translation>
    </message>
    <message>
        <source>The paper of --print-year: A4, Letter or A3 (by default the locale&apos;s).</source>
        <translation>ورق --print-year: ‏A4 أو Letter أو A3 (افتراضيًا ورق الإعدادات المحلية).</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value&apos;s name in the help: --paper &lt;paper&gt;</extracomment>
        <translation>الورق</translation>
    </message>
    <message>
        <source>selenarium: %1 was not written: %2</source>
        <extracomment>A line on standard error: %1 the file named on the command line, %2 why</extracomment>
        <translation>selenarium: لم يُكتب %1: %2</translation>
    </message>
</context>
<context>
    <name>Compass</name>
    <message>
        <source>north</source>
        <extracomment>A point of the compass where the Sun or the Moon stands, after &quot;in the&quot; in English</extracomment>
        <translation>الشمال</translation>
    </message>
    <message>
        <source>north-northeast</source>
        <translation>الشمال الشمالي الشرقي</translation>
    </message>
    <message>
        <source>northeast</source>
        <translation>الشمال الشرقي</translation>
    </message>
    <message>
        <source>east-northeast</source>
        <translation>الشرق الشمالي الشرقي</translation>
    </message>
    <message>
        <source>east</source>
        <translation>الشرق</translation>
    </message>
    <message>
        <source>east-southeast</source>
        <translation>الشرق الجنوبي الشرقي</translation>
    </message>
    <message>
        <source>southeast</source>
        <translation>الجنوب الشرقي</translation>
    </message>
    <message>
        <source>south-southeast</source>
        <translation>الجنوب الجنوبي الشرقي</translation>
    </message>
    <message>
        <source>south</source>
        <translation>الجنوب</translation>
    </message>
    <message>
        <source>south-southwest</source>
        <translation>الجنوب الجنوبي الغربي</translation>
    </message>
    <message>
        <source>southwest</source>
        <translation>الجنوب الغربي</translation>
    </message>
    <message>
        <source>west-southwest</source>
        <translation>الغرب الجنوبي الغربي</translation>
    </message>
    <message>
        <source>west</source>
        <translation>الغرب</translation>
    </message>
    <message>
        <source>west-northwest</source>
        <translation>الغرب الشمالي الغربي</translation>
    </message>
    <message>
        <source>northwest</source>
        <translation>الشمال الغربي</translation>
    </message>
    <message>
        <source>north-northwest</source>
        <translation>الشمال الشمالي الغربي</translation>
    </message>
</context>
<context>
    <name>EclipseMap</name>
    <message>
        <source>Path of totality</source>
        <translation>مسار الكسوف الكلي</translation>
    </message>
    <message>
        <source>Path of annularity</source>
        <translation>مسار الكسوف الحلقي</translation>
    </message>
    <message>
        <source>Path of totality and annularity</source>
        <extracomment>A hybrid solar eclipse&apos;s path: total along part of it, annular along the rest</extracomment>
        <translation>مسار الكسوف الكلي والحلقي</translation>
    </message>
    <message>
        <source>Northern and southern limits of the partial eclipse</source>
        <translation>الحدّان الشمالي والجنوبي للكسوف الجزئي</translation>
    </message>
    <message>
        <source>The eclipse begins at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse begins as the Sun rises</extracomment>
        <translation>يبدأ الكسوف عند شروق الشمس</translation>
    </message>
    <message>
        <source>The eclipse ends at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse ends as the Sun rises</extracomment>
        <translation>ينتهي الكسوف عند شروق الشمس</translation>
    </message>
    <message>
        <source>The eclipse begins at sunset</source>
        <translation>يبدأ الكسوف عند غروب الشمس</translation>
    </message>
    <message>
        <source>The eclipse ends at sunset</source>
        <translation>ينتهي الكسوف عند غروب الشمس</translation>
    </message>
    <message>
        <source>Greatest eclipse</source>
        <extracomment>The point where the solar eclipse is greatest</extracomment>
        <translation>ذروة الكسوف</translation>
    </message>
    <message>
        <source>The Moon is up at greatest eclipse</source>
        <extracomment>The shaded part of the map: where the Moon is above the horizon at greatest eclipse</extracomment>
        <translation>القمر فوق الأفق عند ذروة الخسوف</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the penumbral eclipse begins (P1) or ends (P4)</source>
        <extracomment>P1 and P4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>القمر على الأفق عند بدء الخسوف شبه الظلي (P1) أو انتهائه (P4)</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the partial eclipse begins (U1) or ends (U4)</source>
        <extracomment>U1 and U4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>القمر على الأفق عند بدء الخسوف الجزئي (U1) أو انتهائه (U4)</translation>
    </message>
    <message>
        <source>The Moon on the horizon as totality begins (U2) or ends (U3)</source>
        <extracomment>U2 and U3 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>القمر على الأفق عند بدء الخسوف الكلي (U2) أو انتهائه (U3)</translation>
    </message>
    <message>
        <source>Between the curves west of the shaded part the Moon rises during the eclipse; between those east of it, it sets.</source>
        <extracomment>Under a lunar eclipse&apos;s map: west of the shaded part the Moon rises while the eclipse goes on, east of it the Moon sets</extracomment>
        <translation>بين المنحنيات الواقعة غرب المنطقة المظللة يشرق القمر أثناء الخسوف، وبين تلك الواقعة شرقها يغرب.</translation>
    </message>
    <message>
        <source>The Moon overhead at greatest eclipse</source>
        <extracomment>The point of the map where the Moon stands overhead</extracomment>
        <translation>القمر في السمت عند ذروة الخسوف</translation>
    </message>
    <message>
        <source>Coastlines and borders: Natural Earth (public domain)</source>
        <extracomment>The map&apos;s source, in small print under it; Natural Earth is the dataset&apos;s name</extracomment>
        <translation>السواحل والحدود: Natural Earth (ملكية عامة)</translation>
    </message>
    <message>
        <source>%1, your place</source>
        <extracomment>The legend&apos;s entry for the user&apos;s place on the map: %1 its name (Berlin)</extracomment>
        <translation>%1، مكانك</translation>
    </message>
</context>
<context>
    <name>EclipseSeen</name>
    <message>
        <source>Partial</source>
        <extracomment>A solar eclipse as seen from one place: partial, annular, total</extracomment>
        <translation>جزئي</translation>
    </message>
    <message>
        <source>Annular</source>
        <translation>حلقي</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>كلي</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>هجين</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid argument to date encode.</source>
        <extracomment>The error box at the end of the calendar, year 9999</extracomment>
        <translation>وسيط غير صالح لترميز التاريخ.</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>خطأ غير معروف.</translation>
    </message>
</context>
<context>
    <name>MoonTips</name>
    <message>
        <source>moonrise %1</source>
        <extracomment>In a day&apos;s tooltip, %1 the local time; the tip&apos;s first item begins with a capital</extracomment>
        <translation>شروق القمر %1</translation>
    </message>
    <message>
        <source>moonset %1</source>
        <translation>غروب القمر %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <extracomment>In a day&apos;s tooltip, a day on which the Moon does not rise (or set)</extracomment>
        <translation>لا شروق للقمر</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>لا غروب للقمر</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a day&apos;s tooltip: %1 those before, %2 the next</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A day&apos;s tooltip: %1 its moonrise and moonset, %2 the place they are seen from (Berlin)</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>The Moon from %1 now: %2° up in the %3 (azimuth %4°)</source>
        <extracomment>The picture&apos;s tooltip: %1 the place, %2 the Moon&apos;s altitude in degrees, %3 a point of the compass (east-southeast), %4 the azimuth in degrees</extracomment>
        <translation>القمر من %1 الآن: على ارتفاع %2° باتجاه %3 (السمت %4°)</translation>
    </message>
    <message>
        <source>The Moon from %1 now: below the horizon, %2° down in the %3 (azimuth %4°)</source>
        <translation>القمر من %1 الآن: تحت الأفق بـ%2° باتجاه %3 (السمت %4°)</translation>
    </message>
    <message>
        <source>%1, rising at %2</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise today, %2 the local time</extracomment>
        <translation>%1، يشرق الساعة %2</translation>
    </message>
    <message>
        <source>%1, setting at %2</source>
        <translation>%1، يغرب الساعة %2</translation>
    </message>
    <message>
        <source>%1, rising on %2 at %3</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise, %2 the weekday, %3 the local time</extracomment>
        <translation>%1، يشرق يوم %2 الساعة %3</translation>
    </message>
    <message>
        <source>%1, setting on %2 at %3</source>
        <translation>%1، يغرب يوم %2 الساعة %3</translation>
    </message>
</context>
<context>
    <name>PhaseTips</name>
    <message>
        <source>New Moon</source>
        <translation>المحاق</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>التربيع الأول</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>البدر</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>التربيع الأخير</translation>
    </message>
    <message>
        <source>%1, %2 %3 (%4 UT)</source>
        <extracomment>An instant: %1 the long date, %2 the local time, %3 the time zone&apos;s abbreviation, %4 the time in UT</extracomment>
        <translation>%1، %2 %3 (%4 UT)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a phase box&apos;s tooltip: %1 the phase (Full Moon), %2 its instant</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 before this month: %2</source>
        <extracomment>Where the month has no such phase: the one before it; %1 the phase, %2 its instant</extracomment>
        <translation>%1 قبل هذا الشهر: %2</translation>
    </message>
    <message>
        <source>%1 after this month: %2</source>
        <extracomment>Where the month has no such phase: the one after it; %1 the phase, %2 its instant</extracomment>
        <translation>%1 بعد هذا الشهر: %2</translation>
    </message>
    <message>
        <source>Penumbral lunar eclipse</source>
        <translation>خسوف شبه ظلي للقمر</translation>
    </message>
    <message>
        <source>Partial lunar eclipse</source>
        <translation>خسوف جزئي للقمر</translation>
    </message>
    <message>
        <source>Total lunar eclipse</source>
        <translation>خسوف كلي للقمر</translation>
    </message>
    <message>
        <source>Partial solar eclipse</source>
        <translation>كسوف جزئي للشمس</translation>
    </message>
    <message>
        <source>Annular solar eclipse</source>
        <translation>كسوف حلقي للشمس</translation>
    </message>
    <message>
        <source>Total solar eclipse</source>
        <translation>كسوف كلي للشمس</translation>
    </message>
    <message>
        <source>Hybrid solar eclipse</source>
        <translation>كسوف هجين للشمس</translation>
    </message>
    <message>
        <source>%1, greatest %2</source>
        <extracomment>An eclipse and the local time of its greatest phase</extracomment>
        <translation>%1، ذروته %2</translation>
    </message>
    <message>
        <source>Not visible from %1 (the Moon is below the horizon)</source>
        <extracomment>%1 the user&apos;s place (Berlin)</extracomment>
        <translation>لا يُرى من %1 (القمر تحت الأفق)</translation>
    </message>
    <message>
        <source>Visible from %1</source>
        <translation>يُرى من %1</translation>
    </message>
    <message>
        <source>Partly visible from %1</source>
        <translation>يُرى جزئيًا من %1</translation>
    </message>
    <message>
        <source>the Moon rises at %1</source>
        <translation>يشرق القمر %1</translation>
    </message>
    <message>
        <source>the Moon sets at %1</source>
        <translation>يغرب القمر %1</translation>
    </message>
    <message>
        <source>Not visible from %1</source>
        <translation>لا يُرى من %1</translation>
    </message>
    <message>
        <source>The Sun rises at %1, after the eclipse begins</source>
        <translation>تشرق الشمس %1، بعد بدء الكسوف</translation>
    </message>
    <message>
        <source>The Sun sets at %1, before the eclipse ends</source>
        <translation>تغرب الشمس %1، قبل انتهاء الكسوف</translation>
    </message>
    <message>
        <source>A supermoon, %1 km from the Earth</source>
        <extracomment>%1 the Moon&apos;s distance in km</extracomment>
        <translation>قمر عملاق، على بعد %1 كم من الأرض</translation>
    </message>
    <message>
        <source>A micromoon, %1 km from the Earth</source>
        <translation>قمر صغير، على بعد %1 كم من الأرض</translation>
    </message>
    <message>
        <source>A blue moon, the month&apos;s second Full Moon</source>
        <translation>قمر أزرق، البدر الثاني في الشهر</translation>
    </message>
    <message>
        <source>A blue moon in UT, the month&apos;s second Full Moon there (not in your time zone)</source>
        <translation>قمر أزرق بالتوقيت العالمي، البدر الثاني في الشهر بهذا التوقيت (لا في منطقتك الزمنية)</translation>
    </message>
    <message>
        <source>A blue moon in your time zone, the month&apos;s second Full Moon there (not in UT)</source>
        <translation>قمر أزرق في منطقتك الزمنية، البدر الثاني في الشهر بالتوقيت المحلي (لا بالتوقيت العالمي)</translation>
    </message>
    <message>
        <source>%1 from %2, %3 to %4, greatest %5
%6 of the Sun covered, the Sun %7° high in the %8</source>
        <extracomment>The eclipse where the user is: %1 its kind (Partial), %2 the place, %3 and %4 its start and end, %5 its greatest phase; %6 the share of the Sun covered, a percentage with its sign as the user&apos;s locale writes it (85%, 85 %, %85), %7 the Sun&apos;s altitude in degrees, %8 a point of the compass (southeast)</extracomment>
        <translation>%1 في %2، من %3 إلى %4، ذروته %5
يُحجب %6 من الشمس، والشمس على ارتفاع %7° باتجاه %8</translation>
    </message>
    <message>
        <source>The box reads %1 because its days are counted by the Moon at %4 UT; in UT this %2 falls on %3.</source>
        <extracomment>Under a phase box&apos;s tip where its day is not its instant&apos;s UT date: %1 the box&apos;s day, %2 the phase (Full Moon), %3 the long date of the instant in UT, %4 noon as the user&apos;s locale writes a time (12:00, 12:00 PM)</extracomment>
        <translation>يعرض الحقل %1 لأن أيامه تُحسب بالقمر عند %4 UT؛ وبالتوقيت العالمي يقع هذا الطور (%2) في %3.</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A length of time under a minute: %1 its seconds</extracomment>
        <translation>%1 ث</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A length of time: %1 its whole minutes, %2 the seconds left over</extracomment>
        <translation>%1 د %2 ث</translation>
    </message>
    <message>
        <source>Totality %1–%2 (%3)</source>
        <extracomment>The total phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>الكسوف الكلي %1–%2 (%3)</translation>
    </message>
    <message>
        <source>Annularity %1–%2 (%3)</source>
        <extracomment>The annular phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>الكسوف الحلقي %1–%2 (%3)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>يعرض معلومات الإصدار.</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>‎الاستخدام:‎ %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>خيارات:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[خيارات]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>الخيار ’%1‘ مجهول.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>الخيارات مجهولة: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>قيمة ناقصة بعد ’%1‘.</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>قيمة غير متوقّعة بعد ’%1‘.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; otherwise</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Waxing</source>
        <translation>متزايد</translation>
    </message>
    <message>
        <source>Waning</source>
        <translation>متناقص</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>بدر</translation>
    </message>
    <message>
        <source>New</source>
        <translation>محاق</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>أحدب متزايد</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>أحدب متناقص</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ليس مجلدًا</translation>
    </message>
    <message>
        <source>%1 is a link to a folder that does not exist</source>
        <translation>%1 رابط إلى مجلد غير موجود</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>تعذّر إنشاء المجلد %1: %2</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>السبب غير معروف</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 حلقة من الروابط الرمزية</translation>
    </message>
    <message>
        <source>another program holds the lock %1.lock</source>
        <translation>برنامج آخر يمسك القفل %1.lock</translation>
    </message>
    <message>
        <source>the lock %1.lock could not be made: %2</source>
        <translation>تعذّر إنشاء القفل %1.lock: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>تعذّرت كتابة %1: %2</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <translation>تعذّرت كتابة مفتاح السجل %1</translation>
    </message>
    <message>
        <source>no file store on Windows</source>
        <translation>لا يوجد ملف إعدادات في Windows</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>تتعذّر قراءة %1: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB</source>
        <translation>%1 أكبر من 1 ميغابايت</translation>
    </message>
    <message>
        <source>%1 is not a settings file</source>
        <translation>%1 ليس ملف إعدادات</translation>
    </message>
    <message>
        <source>%1 would grow larger than 1 MB</source>
        <translation>سيصبح %1 أكبر من 1 ميغابايت</translation>
    </message>
    <message>
        <source>the place&apos;s name is longer than %1 characters</source>
        <translation>اسم المكان أطول من %1 محرفًا</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>اسم المكان يحتوي على محارف تحكم</translation>
    </message>
    <message>
        <source>the place has no name</source>
        <translation>ليس للمكان اسم</translation>
    </message>
    <message>
        <source>the place&apos;s coordinates are out of range</source>
        <translation>إحداثيات المكان خارج النطاق</translation>
    </message>
</context>
<context>
    <name>YearPage</name>
    <message>
        <source>The Moon in %1, seen from %2</source>
        <extracomment>The page&apos;s title: %1 the year, %2 the place the Moon is seen from (Berlin)</extracomment>
        <translation>القمر في %1 كما يُرى من %2</translation>
    </message>
    <message>
        <source>The Moon in %1</source>
        <extracomment>The page&apos;s title where no place is known: %1 the year</extracomment>
        <translation>القمر في %1</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>Heads the list of the year&apos;s eclipses under the months</extracomment>
        <translation>الكسوف والخسوف</translation>
    </message>
    <message>
        <source>None this year</source>
        <extracomment>In the list of eclipses, where the year has none</extracomment>
        <translation>لا شيء هذا العام</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <extracomment>The legend&apos;s word for the red ring round a day&apos;s Moon</extracomment>
        <translation>كسوف أو خسوف</translation>
    </message>
    <message>
        <source>Supermoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the perigee</extracomment>
        <translation>قمر عملاق</translation>
    </message>
    <message>
        <source>Micromoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the apogee</extracomment>
        <translation>قمر صغير</translation>
    </message>
    <message>
        <source>Blue moon</source>
        <extracomment>The legend&apos;s word for the mark of the second Full Moon of a month</extracomment>
        <translation>قمر أزرق</translation>
    </message>
    <message>
        <source>The phases&apos; times are local time, %1.</source>
        <extracomment>A note under the legend: %1 the time zone&apos;s abbreviations over the year (CET/CEST)</extracomment>
        <translation>أوقات الأطوار بالتوقيت المحلي، %1.</translation>
    </message>
    <message>
        <source>Each phase stands on its local day.</source>
        <translation>كل طور في يومه بالتوقيت المحلي.</translation>
    </message>
    <message>
        <source>Each phase stands on its day in UT.</source>
        <translation>كل طور في يومه بالتوقيت العالمي.</translation>
    </message>
    <message>
        <source>+1 or −1 after a time: it falls on the next or the previous local day.</source>
        <extracomment>A note under the legend; &quot;+1&quot; and &quot;−1&quot; follow such a time on the page</extracomment>
        <translation>‏+1 أو −1 بعد الوقت: يقع في اليوم المحلي التالي أو السابق.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the northern hemisphere.</source>
        <translation>قمر كل يوم عند 12:00 بالتوقيت العالمي، كما يُرى من النصف الشمالي.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the southern hemisphere.</source>
        <translation>قمر كل يوم عند 12:00 بالتوقيت العالمي، كما يُرى من النصف الجنوبي.</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, turned as it stands in the sky of %1 at its highest that day.</source>
        <extracomment>%1 the place (Berlin)</extracomment>
        <translation>قمر كل يوم عند 12:00 بالتوقيت العالمي، مُدارًا كما يقف في سماء %1 عند أعلى ارتفاع له في ذلك اليوم.</translation>
    </message>
    <message>
        <source>a folder, a device or a pipe has that name, and it is left as it is</source>
        <extracomment>Why a page was not written: the file&apos;s name is that of something else</extracomment>
        <translation>يحمل هذا الاسم مجلد أو جهاز أو أنبوب، وقد تُرك كما هو</translation>
    </message>
</context>
<context>
    <name>forms::EclipseMapDialog</name>
    <message>
        <source>Eclipse map</source>
        <extracomment>The title of the window with the map of an eclipse</extracomment>
        <translation>خريطة الكسوف أو الخسوف</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Button that saves the eclipse map as an SVG or PNG picture</extracomment>
        <translation>&amp;حفظ…</translation>
    </message>
    <message>
        <source>Save the eclipse map</source>
        <extracomment>The title of the dialog that asks where to save the eclipse map</extracomment>
        <translation>حفظ الخريطة</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <extracomment>The save dialog&apos;s file types; keep *.svg and *.png as they are</extracomment>
        <translation>صورة SVG (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>The map was not saved to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason (in English)</extracomment>
        <translation>لم تُحفظ الخريطة في %1: %2.</translation>
    </message>
</context>
<context>
    <name>forms::LocationDialog</name>
    <message>
        <source>The latitude is empty.</source>
        <translation>خط العرض فارغ.</translation>
    </message>
    <message>
        <source>The longitude is empty.</source>
        <translation>خط الطول فارغ.</translation>
    </message>
    <message>
        <source>E and W are for the longitude; the latitude takes N or S.</source>
        <extracomment>N, S, E and W are the letters the fields take, whatever the language</extracomment>
        <translation>الحرفان E و W لخط الطول؛ أما خط العرض فيأخذ N أو S.</translation>
    </message>
    <message>
        <source>N and S are for the latitude; the longitude takes E or W.</source>
        <translation>الحرفان N و S لخط العرض؛ أما خط الطول فيأخذ E أو W.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude: write degrees such as 52.5, -33.87, 33.87 S or 52°30′N.</source>
        <extracomment>%1 is what was typed; the examples are as the field reads them (a point, N, S)</extracomment>
        <translation>ليس «⁨%1⁩» خط عرض: اكتب الدرجات مثل 52.5 أو ⁦-33.87⁩ أو ⁦33.87&#xa0;S⁩ أو ⁦52°30′N⁩.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a longitude: write degrees such as 52.5, -33.87, 33.87 W or 52°30′E.</source>
        <translation>ليس «⁨%1⁩» خط طول: اكتب الدرجات مثل 52.5 أو ⁦-33.87⁩ أو ⁦33.87&#xa0;W⁩ أو ⁦52°30′E⁩.</translation>
    </message>
    <message>
        <source>Give the latitude a sign or N or S, not both.</source>
        <translation>أعطِ خط العرض إشارة أو N أو S، لا الاثنين معًا.</translation>
    </message>
    <message>
        <source>Give the longitude a sign or E or W, not both.</source>
        <translation>أعطِ خط الطول إشارة أو E أو W، لا الاثنين معًا.</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a decimal point.</source>
        <translation>لا تجوز النقطة العشرية إلا في آخر الدرجات والدقائق والثواني.</translation>
    </message>
    <message>
        <source>The minutes of the latitude must be below 60.</source>
        <translation>يجب أن تكون دقائق خط العرض أقل من 60.</translation>
    </message>
    <message>
        <source>The minutes of the longitude must be below 60.</source>
        <translation>يجب أن تكون دقائق خط الطول أقل من 60.</translation>
    </message>
    <message>
        <source>The seconds of the latitude must be below 60.</source>
        <translation>يجب أن تكون ثواني خط العرض أقل من 60.</translation>
    </message>
    <message>
        <source>The seconds of the longitude must be below 60.</source>
        <translation>يجب أن تكون ثواني خط الطول أقل من 60.</translation>
    </message>
    <message>
        <source>The latitude must lie between 90°S and 90°N.</source>
        <translation>يجب أن يقع خط العرض بين ⁦90°S⁩ و⁦90°N⁩.</translation>
    </message>
    <message>
        <source>The longitude must lie between 180°W and 180°E.</source>
        <translation>يجب أن يقع خط الطول بين ⁦180°W⁩ و⁦180°E⁩.</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The title of the dialog that sets the place the Moon is seen from</extracomment>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>Examples in the empty latitude field: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>52.5، ⁦-33.87⁩، ⁦33.87 S⁩ أو ⁦52°30′N⁩</translation>
    </message>
    <message>
        <source>Degrees north, or south with a minus sign or S,
as a decimal or with minutes and seconds: 52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>The latitude field&apos;s tooltip, two lines: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>درجات شمالًا، أو جنوبًا بإشارة سالب أو S،
بكسر عشري أو بالدقائق والثواني: 52.5، ⁦-33.87⁩، ⁦33.87 S⁩ أو ⁦52°30′N⁩</translation>
    </message>
    <message>
        <source>13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>Examples in the empty longitude field: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>13.37، ⁦-70.65⁩، ⁦70.65 W⁩ أو ⁦13°22′E⁩</translation>
    </message>
    <message>
        <source>Degrees east, or west with a minus sign or W,
as a decimal or with minutes and seconds: 13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>The longitude field&apos;s tooltip, two lines: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>درجات شرقًا، أو غربًا بإشارة سالب أو W،
بكسر عشري أو بالدقائق والثواني: 13.37، ⁦-70.65⁩، ⁦70.65 W⁩ أو ⁦13°22′E⁩</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <extracomment>The place&apos;s name, which the tooltips give (Berlin)</extracomment>
        <translation>ال&amp;مكان:</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>خط ال&amp;عرض:</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>خط ال&amp;طول:</translation>
    </message>
    <message>
        <source>&amp;Use my time zone&apos;s place</source>
        <extracomment>Button that fills in the principal place of the system&apos;s time zone again</extracomment>
        <translation>استخدم مكان منطقتي ال&amp;زمنية</translation>
    </message>
    <message>
        <source>Give the place a name.</source>
        <translation>أعطِ المكان اسمًا.</translation>
    </message>
    <message>
        <source>The name may not hold control characters, such as a line break or a change of the text&apos;s direction.</source>
        <translation>لا يجوز أن يحتوي الاسم على محارف تحكم، مثل فاصل سطر أو تغيير في اتجاه النص.</translation>
    </message>
    <message>
        <source>The name is too long: a place&apos;s name has at most %1 characters.</source>
        <extracomment>%1 is the most characters a place&apos;s name may have (256)</extracomment>
        <translation>الاسم طويل جدًا: لا يزيد اسم المكان على %1 محرفًا.</translation>
    </message>
</context>
<context>
    <name>forms::PrintYearDialog</name>
    <message>
        <source>Print the Year</source>
        <extracomment>The title of the dialog that saves a year&apos;s page of the Moon to print</extracomment>
        <translation>طباعة السنة</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The North American paper size, 8.5 by 11 inches, as the user&apos;s printers call it</extracomment>
        <translation>ورق Letter</translation>
    </message>
    <message>
        <source>Browse…</source>
        <extracomment>A button beside the file&apos;s name that opens the dialog choosing where to save it</extracomment>
        <translation>استعراض…</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The button that writes the year&apos;s page to the file</extracomment>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Year:</source>
        <extracomment>Labels of the dialog&apos;s fields</extracomment>
        <translation>السنة:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>الورق:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>الملف:</translation>
    </message>
    <message>
        <source>Save the Year&apos;s Page</source>
        <extracomment>The title of the dialog choosing where the year&apos;s page is saved</extracomment>
        <translation>حفظ صفحة السنة</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>File types offered when saving the page</extracomment>
        <translation>مستند PDF ‏(*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>صورة PNG ‏(*.png)</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The file name the page is first offered under, without its &quot;.pdf&quot;: %1 the year</extracomment>
        <translation>القمر %1</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .pdf or .png.</source>
        <translation>سمِّ الملف باسم ينتهي بـ .pdf أو .png.</translation>
    </message>
    <message>
        <source>The page was not saved: %1.</source>
        <extracomment>%1 why (the system&apos;s words: &quot;No such file or directory&quot;)</extracomment>
        <translation>لم تُحفظ الصفحة: %1.</translation>
    </message>
    <message>
        <source>The page is saved in %1.</source>
        <extracomment>After the page is saved: %1 the file</extracomment>
        <translation>حُفظت الصفحة في %1.</translation>
    </message>
    <message>
        <source>Open it to look at it or print it?</source>
        <extracomment>Asked once the page is saved</extracomment>
        <translation>هل تفتحها لتراها أو تطبعها؟</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Buttons of the question after saving: open the file in the desktop&apos;s viewer, or not</extracomment>
        <translation>فتح</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>No program opened %1.</source>
        <extracomment>When the desktop has no program to open the page with: %1 the file</extracomment>
        <translation>لم يفتح أي برنامج %1.</translation>
    </message>
</context>
<context>
    <name>forms::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <extracomment>The title of the dialog that chooses the reminders before the phases</extracomment>
        <translation>التذكيرات</translation>
    </message>
    <message>
        <source>Remind me of</source>
        <extracomment>The reminders dialog: a box of choices, the phases and events to be told of</extracomment>
        <translation>ذكّرني بـ</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;, where the window has no place</extracomment>
        <translation>الكسوف والخسوف</translation>
    </message>
    <message>
        <source>Eclipses seen from %1</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: %1 the window&apos;s place (Berlin)</extracomment>
        <translation>حالات الكسوف والخسوف المرئية من %1</translation>
    </message>
    <message>
        <source>Supermoons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: Full Moons near the perigee</extracomment>
        <translation>الأقمار العملاقة</translation>
    </message>
    <message>
        <source>Blue moons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: the second Full Moon of a calendar month</extracomment>
        <translation>الأقمار الزرقاء</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The reminders dialog: a box of choices, when a reminder comes</extracomment>
        <translation>متى</translation>
    </message>
    <message>
        <source>At the instant</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: at the phase&apos;s exact instant</extracomment>
        <translation>في اللحظة نفسها</translation>
    </message>
    <message>
        <source>Earlier, by</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a number of hours follows in a box of its own</extracomment>
        <translation>قبلها بمدة</translation>
    </message>
    <message>
        <source> hours</source>
        <extracomment>After a number of hours, 1 to 72, in a spin box beside &quot;Earlier, by&quot;: one form for every number (an abbreviation will do); begins with a space where the language puts one</extracomment>
        <translation> ساعة</translation>
    </message>
    <message>
        <source>The evening before, at</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a time of day follows in a box of its own</extracomment>
        <translation>مساء اليوم السابق، الساعة</translation>
    </message>
    <message>
        <source>Evening time</source>
        <extracomment>The name a screen reader gives the time box of &quot;The evening before, at&quot;</extracomment>
        <translation>وقت المساء</translation>
    </message>
    <message>
        <source>Reminders come while Selenarium runs: keep it in the panel to have them.</source>
        <extracomment>The reminders dialog&apos;s last line</extracomment>
        <translation>تصل التذكيرات ما دام Selenarium يعمل: أبقه في اللوحة لتصلك.</translation>
    </message>
</context>
<context>
    <name>forms::TAboutBox</name>
    <message>
        <source>This calendar will show years from 0001 to 9999, although the 
dates will be notional prior to the introduction of the Gregorian 
Calendar in 1582.</source>
        <translation>يعرض هذا التقويم السنوات من 0001 إلى 9999، والتواريخ قبل اعتماد التقويم الغريغوري عام 1582 افتراضية.</translation>
    </message>
    <message>
        <source>Use the spin buttons to change the month and year, years can also 
be entered directly.  Note that the year will change automatically 
when spinning the months between December and January.</source>
        <translation>تغيّر الأسهم الشهر والسنة، ويمكن كتابة السنة مباشرة. تتغير السنة تلقائيًا عند الانتقال بين ديسمبر ويناير.</translation>
    </message>
    <message>
        <source>Phase percentages are calculated for 1200 hours UST, but if the
true time of a Quarter/Full/New phase is very close to midnight, the
date shown may on rare occasions be the next or previous day.  If
there are two identical phases in a month, the later one will be 
displayed.  Be aware that dates are calculated for UST, and the 
moon icon indication is for the Northern hemisphere.</source>
        <translation>تُحسب النسب المئوية للساعة 12 بالتوقيت العالمي. إذا وقع طور رئيسي قرب منتصف الليل فقد يظهر نادرًا اليوم السابق أو التالي. إذا تكرر طور في الشهر يُعرض الأخير. التواريخ بالتوقيت العالمي، وصورة القمر للنصف الشمالي.</translation>
    </message>
    <message>
        <source>Moon phase calculations use formulae from the book Practical 
Astronomy With Your Calculator by Zembrath.  </source>
        <translation>تستخدم الحسابات صيغ كتاب «Practical Astronomy With Your Calculator» لمؤلفه Zembrath.</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box</extracomment>
        <translation>حول</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s button that closes it; 75 x 25 px</extracomment>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, 1.2.1</extracomment>
        <translation>الإصدار %1</translation>
    </message>
    <message>
        <source>Free software, with no warranty</source>
        <extracomment>The maker&apos;s notice, one line of at most 330 px in bold 11 px</extracomment>
        <translation>برنامج حر، بلا أي ضمان</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <extracomment>The program&apos;s name, in bold over the About box&apos;s text</extracomment>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>حول Selenarium</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <extracomment>The About box as a screen reader describes it: name, version, notice</extracomment>
        <translation>%1، %2. %3</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>The Moon running through its phases</source>
        <translation>القمر يمر بأطواره</translation>
    </message>
    <message>
        <source>How the calendar works</source>
        <translation>كيف يعمل التقويم</translation>
    </message>
</context>
<context>
    <name>forms::TForm1</name>
    <message>
        <source>Month</source>
        <extracomment>Caption left of the month box, bold 11 px; 36 px wide up to the spinner</extracomment>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption left of the year box, bold 11 px; 27 px wide up to the spinner</extracomment>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Button that shows today&apos;s month; 42 x 17 px, bold 11 px</extracomment>
        <translation>اليوم</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Heads the box of the New Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>المحاق</translation>
    </message>
    <message>
        <source>First Qtr</source>
        <extracomment>Heads the box of the First Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>تربيع 1</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>Heads the box of the Full Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>البدر</translation>
    </message>
    <message>
        <source>Last Qtr</source>
        <extracomment>Heads the box of the Last Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>تربيع 2</translation>
    </message>
    <message>
        <source>Days in UT</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in UT</extracomment>
        <translation>الأيام بالتوقيت العالمي</translation>
    </message>
    <message>
        <source>Days in local time</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in the user&apos;s time zone</extracomment>
        <translation>الأيام بالتوقيت المحلي</translation>
    </message>
    <message>
        <source>Moon Phase = %1%  %2.  Julian date = %3</source>
        <extracomment>The readout under the grid, 13 px, from x = 8 to the window&apos;s right edge (367 px): %1 the illuminated percentage (0 to 100), %2 the phase (Waxing, Waning Gibbous, ...), %3 the Julian date, seven digits</extracomment>
        <translation>الطور: %1٪  %2.  JD %3</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button that opens the About box; 41 x 17 px, bold 11 px</extracomment>
        <translation>حول</translation>
    </message>
    <message>
        <source>Southern hemisphere view</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as seen from the south</extracomment>
        <translation>منظر من النصف الجنوبي</translation>
    </message>
    <message>
        <source>Location…</source>
        <extracomment>Item of the moon picture&apos;s context menu that opens the dialog of the user&apos;s place</extracomment>
        <translation>الموقع…</translation>
    </message>
    <message>
        <source>Your choice could not be saved, so it holds only until Selenarium is closed.</source>
        <translation>تعذّر حفظ اختيارك، فهو سارٍ حتى إغلاق Selenarium فقط.</translation>
    </message>
    <message>
        <source>The settings were not saved because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the disk is full&quot;)</extracomment>
        <translation>لم تُحفظ الإعدادات لأن: %1.</translation>
    </message>
    <message>
        <source>Your settings could not be read, so Selenarium starts with its defaults, and a choice you make holds only until it is closed.</source>
        <translation>تعذّرت قراءة إعداداتك، فيبدأ Selenarium بالقيم الافتراضية، ويسري أي اختيار حتى إغلاقه فقط.</translation>
    </message>
    <message>
        <source>The settings were not read because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the file is larger than 1 MB&quot;)</extracomment>
        <translation>لم تُقرأ الإعدادات لأن: %1.</translation>
    </message>
    <message>
        <source>Calendar with the phases of the Moon</source>
        <translation>تقويم بأطوار القمر</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>التقويم</translation>
    </message>
    <message>
        <source>Up and Down change the month</source>
        <translation>يغيّر السهمان لأعلى ولأسفل الشهر</translation>
    </message>
    <message>
        <source>Type a year from 1 to 9999; Up and Down change the year</source>
        <translation>اكتب سنة من 1 إلى 9999؛ يغيّر السهمان لأعلى ولأسفل السنة</translation>
    </message>
    <message>
        <source>Change month</source>
        <translation>تغيير الشهر</translation>
    </message>
    <message>
        <source>Steps to the next or the previous month</source>
        <translation>ينتقل إلى الشهر التالي أو السابق</translation>
    </message>
    <message>
        <source>Change year</source>
        <translation>تغيير السنة</translation>
    </message>
    <message>
        <source>Steps to the next or the previous year</source>
        <translation>ينتقل إلى السنة التالية أو السابقة</translation>
    </message>
    <message>
        <source>Show today</source>
        <translation>عرض اليوم</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>المحاق</translation>
    </message>
    <message>
        <source>Day of the New Moon in this month, or None</source>
        <translation>يوم المحاق في هذا الشهر، أو «بلا»</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>التربيع الأول</translation>
    </message>
    <message>
        <source>Day of the First Quarter in this month, or None</source>
        <translation>يوم التربيع الأول في هذا الشهر، أو «بلا»</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>البدر</translation>
    </message>
    <message>
        <source>Day of the Full Moon in this month, or None</source>
        <translation>يوم البدر في هذا الشهر، أو «بلا»</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>التربيع الأخير</translation>
    </message>
    <message>
        <source>Day of the Last Quarter in this month, or None</source>
        <translation>يوم التربيع الأخير في هذا الشهر، أو «بلا»</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>حول Selenarium</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>Readout of the selected day</source>
        <translation>بيانات اليوم المحدد</translation>
    </message>
    <message>
        <source>Moon picture %1</source>
        <translation>صورة القمر %1</translation>
    </message>
    <message>
        <source>As seen from %1</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as the Moon stands in the sky of the place %1 (Berlin)</extracomment>
        <translation>كما يُرى من %1</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: the place, the views, the panel and reminders</source>
        <extracomment>The moon picture&apos;s tooltip ends with this line, under the Moon now where there is a place</extracomment>
        <translation>انقر بالزر الأيمن أو اضغط Shift+F10: الموقع والمناظر واللوحة والتذكيرات</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from %1</source>
        <extracomment>%1 is the place&apos;s name</extracomment>
        <translation>القمر في اليوم المحدد كما يُرى من %1</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the southern hemisphere</source>
        <translation>القمر في اليوم المحدد كما يُرى من النصف الجنوبي</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the northern hemisphere</source>
        <translation>القمر في اليوم المحدد كما يُرى من النصف الشمالي</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>What a phase box shows when the month has no such phase; 41 x 21 px box, bold 11 px</extracomment>
        <translation>بلا</translation>
    </message>
    <message>
        <source>The Date now is %1 and Time is %2</source>
        <extracomment>The window&apos;s title, the clock: %1 the date in the short format, %2 the time</extracomment>
        <translation>التاريخ %1 والوقت %2</translation>
    </message>
    <message>
        <source>Print the year…</source>
        <extracomment>Item of the window&apos;s menu that opens the dialog saving the year&apos;s page of the Moon</extracomment>
        <translation>طباعة السنة…</translation>
    </message>
    <message>
        <source>Eclipse map…</source>
        <extracomment>Item of a day&apos;s context menu, on a day with an eclipse: opens the map of the eclipse</extracomment>
        <translation>خريطة الكسوف أو الخسوف…</translation>
    </message>
</context>
<context>
    <name>shell::Panel</name>
    <message>
        <source>Show Selenarium</source>
        <extracomment>The tray icon&apos;s menu: the main window to the front</extracomment>
        <translation>إظهار Selenarium</translation>
    </message>
    <message>
        <source>Keep in the panel</source>
        <extracomment>A choice in the moon picture&apos;s menu: today&apos;s Moon as an icon in the desktop&apos;s panel</extracomment>
        <translation>الإبقاء في اللوحة</translation>
    </message>
    <message>
        <source>(this desktop shows no tray icons)</source>
        <extracomment>Greyed, under &quot;Keep in the panel&quot;: why it cannot be chosen</extracomment>
        <translation>(سطح المكتب هذا لا يعرض أيقونات الدرج)</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <extracomment>A choice in the moon picture&apos;s menu: start the program (as an icon) at login</extracomment>
        <translation>البدء مع سطح المكتب</translation>
    </message>
    <message>
        <source>Reminders…</source>
        <extracomment>A menu entry that opens the dialog of the reminders before the phases</extracomment>
        <translation>التذكيرات…</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The tray icon&apos;s menu: the program&apos;s About box</extracomment>
        <translation>حول</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The tray icon&apos;s menu: ends the program</extracomment>
        <translation>إنهاء</translation>
    </message>
    <message>
        <source>selenarium: autostart: %1</source>
        <extracomment>On standard error: %1 why the login start could not be written or removed</extracomment>
        <translation>selenarium: البدء التلقائي: %1</translation>
    </message>
    <message>
        <source>selenarium: no system tray on this desktop; the window is shown instead</source>
        <extracomment>On standard error when started with --tray where no panel shows tray icons</extracomment>
        <translation>selenarium: لا يوجد درج نظام على سطح المكتب هذا؛ تُعرض النافذة بدلاً منه</translation>
    </message>
    <message>
        <source>%1, %2 lit</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the phase as the window&apos;s readout names it (Waxing Gibbous), %2 the share of the disc lit now, a percentage with its sign as the user&apos;s locale writes it (90%, 90 %, %90)</extracomment>
        <translation>%1، مضاء بنسبة %2</translation>
    </message>
    <message>
        <source> · %1 %2 %3</source>
        <extracomment>Goes on the tooltip after the share lit: %1 the next phase (Full Moon), %2 the weekday of its local date, %3 its local time</extracomment>
        <translation> · %1 %2 %3</translation>
    </message>
</context>
</TS>
