<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>Autostart</name>
    <message>
        <source>Tonight&apos;s Moon in the panel</source>
        <extracomment>The login entry&apos;s comment, which desktops list in their start-up settings</extracomment>
        <translation>今晚的月亮，在面板上</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <extracomment>Why the login start failed, on standard error: %1 the registry key</extracomment>
        <translation>无法写入注册表项 %1</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <extracomment>Why the login start could not be turned off: %1 the entry&apos;s file</extracomment>
        <translation>无法删除 %1</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>Why the login start failed: %1 the folder of the desktop&apos;s login entries</extracomment>
        <translation>无法创建文件夹 %1</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>Why the login start failed: %1 the entry&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>无法写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>selenarium: %1 Try selenarium --help.</source>
        <extracomment>A line on standard error: %1 what is wrong with the command line</extracomment>
        <translation>selenarium：%1 请参阅 selenarium --help。</translation>
    </message>
    <message>
        <source>A desktop calendar with the phases of the Moon.
Qt&apos;s own options, such as -platform and -style, apply too.</source>
        <translation>显示月相的桌面日历。
Qt 自身的选项（如 -platform 和 -style）同样适用。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>Start with the icon in the panel only, without the window.</source>
        <translation>启动时只在面板中显示图标，不打开窗口。</translation>
    </message>
    <message>
        <source>selenarium: write error: %1</source>
        <extracomment>A line on standard error when the help or version could not be written: %1 the system&apos;s reason (No space left on device)</extracomment>
        <translation>selenarium：写入错误：%1</translation>
    </message>
    <message>
        <source>--paper goes with --print-year.</source>
        <translation>--paper 需与 --print-year 一起使用。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year from 1 to 9999.</source>
        <extracomment>%1 what was given as the year</extracomment>
        <translation>“%1”不是 1 到 9999 之间的年份。</translation>
    </message>
    <message>
        <source>--print-year needs the file to write: --print-year YEAR FILE.</source>
        <translation>--print-year 需要要写入的文件：--print-year 年份 文件。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a .pdf nor a .png file.</source>
        <extracomment>%1 the file named on the command line</extracomment>
        <translation>“%1”既不是 .pdf 文件，也不是 .png 文件。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a paper: give A4, Letter or A3.</source>
        <extracomment>%1 what was given as the paper; A4, Letter and A3 are the names the option takes</extracomment>
        <translation>“%1”不是纸张尺寸：请指定 A4、Letter 或 A3。</translation>
    </message>
    <message>
        <source>Write the Moon&apos;s year on one page to the file given after it (.pdf or .png), then end.</source>
        <translation>将月亮的一年写在一页上，存入年份后给出的文件（.pdf 或 .png），然后退出。</translation>
    </message>
    <message>
        <source>year</source>
        <extracomment>The value&apos;s name in the help: --print-year &lt;year&gt;</extracomment>
        <translation>年份</translation>
    </message>
    <message>
        <source>The paper of --print-year: A4, Letter or A3 (by default the locale&apos;s).</source>
        <translation>--print-year 的纸张：A4、Letter 或 A3（默认采用区域设置的纸张）。</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value&apos;s name in the help: --paper &lt;paper&gt;</extracomment>
        <translation>纸张</translation>
    </message>
    <message>
        <source>selenarium: %1 was not written: %2</source>
        <extracomment>A line on standard error: %1 the file named on the command line, %2 why</extracomment>
        <translation>selenarium：未写入 %1：%2</translation>
    </message>
</context>
<context>
    <name>Compass</name>
    <message>
        <source>north</source>
        <extracomment>A point of the compass where the Sun or the Moon stands, after &quot;in the&quot; in English</extracomment>
        <translation>北</translation>
    </message>
    <message>
        <source>north-northeast</source>
        <translation>北东北</translation>
    </message>
    <message>
        <source>northeast</source>
        <translation>东北</translation>
    </message>
    <message>
        <source>east-northeast</source>
        <translation>东东北</translation>
    </message>
    <message>
        <source>east</source>
        <translation>东</translation>
    </message>
    <message>
        <source>east-southeast</source>
        <translation>东东南</translation>
    </message>
    <message>
        <source>southeast</source>
        <translation>东南</translation>
    </message>
    <message>
        <source>south-southeast</source>
        <translation>南东南</translation>
    </message>
    <message>
        <source>south</source>
        <translation>南</translation>
    </message>
    <message>
        <source>south-southwest</source>
        <translation>南西南</translation>
    </message>
    <message>
        <source>southwest</source>
        <translation>西南</translation>
    </message>
    <message>
        <source>west-southwest</source>
        <translation>西西南</translation>
    </message>
    <message>
        <source>west</source>
        <translation>西</translation>
    </message>
    <message>
        <source>west-northwest</source>
        <translation>西西北</translation>
    </message>
    <message>
        <source>northwest</source>
        <translation>西北</translation>
    </message>
    <message>
        <source>north-northwest</source>
        <translation>北西北</translation>
    </message>
</context>
<context>
    <name>EclipseMap</name>
    <message>
        <source>Path of totality</source>
        <translation>全食带</translation>
    </message>
    <message>
        <source>Path of annularity</source>
        <translation>环食带</translation>
    </message>
    <message>
        <source>Path of totality and annularity</source>
        <extracomment>A hybrid solar eclipse&apos;s path: total along part of it, annular along the rest</extracomment>
        <translation>全食带和环食带</translation>
    </message>
    <message>
        <source>Northern and southern limits of the partial eclipse</source>
        <translation>偏食的南北界线</translation>
    </message>
    <message>
        <source>The eclipse begins at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse begins as the Sun rises</extracomment>
        <translation>日出时食始</translation>
    </message>
    <message>
        <source>The eclipse ends at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse ends as the Sun rises</extracomment>
        <translation>日出时食终</translation>
    </message>
    <message>
        <source>The eclipse begins at sunset</source>
        <translation>日落时食始</translation>
    </message>
    <message>
        <source>The eclipse ends at sunset</source>
        <translation>日落时食终</translation>
    </message>
    <message>
        <source>Greatest eclipse</source>
        <extracomment>The point where the solar eclipse is greatest</extracomment>
        <translation>食甚点</translation>
    </message>
    <message>
        <source>The Moon is up at greatest eclipse</source>
        <extracomment>The shaded part of the map: where the Moon is above the horizon at greatest eclipse</extracomment>
        <translation>食甚时月亮在地平线以上的区域</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the penumbral eclipse begins (P1) or ends (P4)</source>
        <extracomment>P1 and P4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>半影食开始（P1）或结束（P4）时月亮在地平线上</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the partial eclipse begins (U1) or ends (U4)</source>
        <extracomment>U1 and U4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>偏食开始（U1）或结束（U4）时月亮在地平线上</translation>
    </message>
    <message>
        <source>The Moon on the horizon as totality begins (U2) or ends (U3)</source>
        <extracomment>U2 and U3 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>全食开始（U2）或结束（U3）时月亮在地平线上</translation>
    </message>
    <message>
        <source>Between the curves west of the shaded part the Moon rises during the eclipse; between those east of it, it sets.</source>
        <extracomment>Under a lunar eclipse&apos;s map: west of the shaded part the Moon rises while the eclipse goes on, east of it the Moon sets</extracomment>
        <translation>在阴影区以西的曲线之间，月亮在月食期间升起；在其以东的曲线之间，月亮落下。</translation>
    </message>
    <message>
        <source>The Moon overhead at greatest eclipse</source>
        <extracomment>The point of the map where the Moon stands overhead</extracomment>
        <translation>食甚时月亮位于天顶的地点</translation>
    </message>
    <message>
        <source>Coastlines and borders: Natural Earth (public domain)</source>
        <extracomment>The map&apos;s source, in small print under it; Natural Earth is the dataset&apos;s name</extracomment>
        <translation>海岸线和国界：Natural Earth（公有领域）</translation>
    </message>
    <message>
        <source>%1, your place</source>
        <extracomment>The legend&apos;s entry for the user&apos;s place on the map: %1 its name (Berlin)</extracomment>
        <translation>%1（您的位置）</translation>
    </message>
</context>
<context>
    <name>EclipseSeen</name>
    <message>
        <source>Partial</source>
        <extracomment>A solar eclipse as seen from one place: partial, annular, total</extracomment>
        <translation>偏食</translation>
    </message>
    <message>
        <source>Annular</source>
        <translation>环食</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>全食</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>全环食</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid argument to date encode.</source>
        <extracomment>The error box at the end of the calendar, year 9999</extracomment>
        <translation>日期编码参数无效。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>未知错误。</translation>
    </message>
</context>
<context>
    <name>MoonTips</name>
    <message>
        <source>moonrise %1</source>
        <extracomment>In a day&apos;s tooltip, %1 the local time; the tip&apos;s first item begins with a capital</extracomment>
        <translation>月出 %1</translation>
    </message>
    <message>
        <source>moonset %1</source>
        <translation>月落 %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <extracomment>In a day&apos;s tooltip, a day on which the Moon does not rise (or set)</extracomment>
        <translation>无月出</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>无月落</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a day&apos;s tooltip: %1 those before, %2 the next</extracomment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A day&apos;s tooltip: %1 its moonrise and moonset, %2 the place they are seen from (Berlin)</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The Moon from %1 now: %2° up in the %3 (azimuth %4°)</source>
        <extracomment>The picture&apos;s tooltip: %1 the place, %2 the Moon&apos;s altitude in degrees, %3 a point of the compass (east-southeast), %4 the azimuth in degrees</extracomment>
        <translation>现在从%1看月亮：位于%3方向，高度 %2°（方位角 %4°）</translation>
    </message>
    <message>
        <source>The Moon from %1 now: below the horizon, %2° down in the %3 (azimuth %4°)</source>
        <translation>现在从%1看月亮：位于地平线下 %2°，%3方向（方位角 %4°）</translation>
    </message>
    <message>
        <source>%1, rising at %2</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise today, %2 the local time</extracomment>
        <translation>%1，月出：%2</translation>
    </message>
    <message>
        <source>%1, setting at %2</source>
        <translation>%1，月落：%2</translation>
    </message>
    <message>
        <source>%1, rising on %2 at %3</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise, %2 the weekday, %3 the local time</extracomment>
        <translation>%1，月出：%2 %3</translation>
    </message>
    <message>
        <source>%1, setting on %2 at %3</source>
        <translation>%1，月落：%2 %3</translation>
    </message>
</context>
<context>
    <name>PhaseTips</name>
    <message>
        <source>New Moon</source>
        <translation>新月</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>上弦</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>满月</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>下弦</translation>
    </message>
    <message>
        <source>%1, %2 %3 (%4 UT)</source>
        <extracomment>An instant: %1 the long date, %2 the local time, %3 the time zone&apos;s abbreviation, %4 the time in UT</extracomment>
        <translation>%1 %2 %3（%4 UT）</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line of a phase box&apos;s tooltip: %1 the phase (Full Moon), %2 its instant</extracomment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 before this month: %2</source>
        <extracomment>Where the month has no such phase: the one before it; %1 the phase, %2 its instant</extracomment>
        <translation>本月之前的%1：%2</translation>
    </message>
    <message>
        <source>%1 after this month: %2</source>
        <extracomment>Where the month has no such phase: the one after it; %1 the phase, %2 its instant</extracomment>
        <translation>本月之后的%1：%2</translation>
    </message>
    <message>
        <source>Penumbral lunar eclipse</source>
        <translation>半影月食</translation>
    </message>
    <message>
        <source>Partial lunar eclipse</source>
        <translation>月偏食</translation>
    </message>
    <message>
        <source>Total lunar eclipse</source>
        <translation>月全食</translation>
    </message>
    <message>
        <source>Partial solar eclipse</source>
        <translation>日偏食</translation>
    </message>
    <message>
        <source>Annular solar eclipse</source>
        <translation>日环食</translation>
    </message>
    <message>
        <source>Total solar eclipse</source>
        <translation>日全食</translation>
    </message>
    <message>
        <source>Hybrid solar eclipse</source>
        <translation>日全环食</translation>
    </message>
    <message>
        <source>%1, greatest %2</source>
        <extracomment>An eclipse and the local time of its greatest phase</extracomment>
        <translation>%1，食甚 %2</translation>
    </message>
    <message>
        <source>Not visible from %1 (the Moon is below the horizon)</source>
        <extracomment>%1 the user&apos;s place (Berlin)</extracomment>
        <translation>在%1看不到（月亮在地平线下）</translation>
    </message>
    <message>
        <source>Visible from %1</source>
        <translation>在%1可见</translation>
    </message>
    <message>
        <source>Partly visible from %1</source>
        <translation>在%1部分可见</translation>
    </message>
    <message>
        <source>the Moon rises at %1</source>
        <translation>月出 %1</translation>
    </message>
    <message>
        <source>the Moon sets at %1</source>
        <translation>月落 %1</translation>
    </message>
    <message>
        <source>Not visible from %1</source>
        <translation>在%1看不到</translation>
    </message>
    <message>
        <source>The Sun rises at %1, after the eclipse begins</source>
        <translation>日出 %1，在食始之后</translation>
    </message>
    <message>
        <source>The Sun sets at %1, before the eclipse ends</source>
        <translation>日落 %1，在食终之前</translation>
    </message>
    <message>
        <source>A supermoon, %1 km from the Earth</source>
        <extracomment>%1 the Moon&apos;s distance in km</extracomment>
        <translation>超级月亮，距地球 %1 千米</translation>
    </message>
    <message>
        <source>A micromoon, %1 km from the Earth</source>
        <translation>微型月亮，距地球 %1 千米</translation>
    </message>
    <message>
        <source>A blue moon, the month&apos;s second Full Moon</source>
        <translation>蓝月亮，本月第二次满月</translation>
    </message>
    <message>
        <source>A blue moon in UT, the month&apos;s second Full Moon there (not in your time zone)</source>
        <translation>按世界时的蓝月亮，按世界时为本月第二次满月（不在您的时区）</translation>
    </message>
    <message>
        <source>A blue moon in your time zone, the month&apos;s second Full Moon there (not in UT)</source>
        <translation>您所在时区的蓝月亮，按当地时间为本月第二次满月（按世界时不是）</translation>
    </message>
    <message>
        <source>%1 from %2, %3 to %4, greatest %5
%6 of the Sun covered, the Sun %7° high in the %8</source>
        <extracomment>The eclipse where the user is: %1 its kind (Partial), %2 the place, %3 and %4 its start and end, %5 its greatest phase; %6 the share of the Sun covered, a percentage with its sign as the user&apos;s locale writes it (85%, 85 %, %85), %7 the Sun&apos;s altitude in degrees, %8 a point of the compass (southeast)</extracomment>
        <translation>%2可见%1，%3至%4，食甚 %5
太阳被遮 %6，太阳位于%8方向，高度 %7°</translation>
    </message>
    <message>
        <source>The box reads %1 because its days are counted by the Moon at %4 UT; in UT this %2 falls on %3.</source>
        <extracomment>Under a phase box&apos;s tip where its day is not its instant&apos;s UT date: %1 the box&apos;s day, %2 the phase (Full Moon), %3 the long date of the instant in UT, %4 noon as the user&apos;s locale writes a time (12:00, 12:00 PM)</extracomment>
        <translation>此框显示 %1，因为其日期按世界时 %4 的月亮计算；按世界时，这次%2在%3。</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A length of time under a minute: %1 its seconds</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A length of time: %1 its whole minutes, %2 the seconds left over</extracomment>
        <translation>%1分%2秒</translation>
    </message>
    <message>
        <source>Totality %1–%2 (%3)</source>
        <extracomment>The total phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>全食 %1–%2（%3）</translation>
    </message>
    <message>
        <source>Annularity %1–%2 (%3)</source>
        <extracomment>The annular phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>环食 %1–%2（%3）</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>显示版本信息。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>用法：%1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[选项]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>“%1”之后缺少值。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>“%1”之后的异常值。</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>在命令行选项上显示帮助。</translation>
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
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Waxing</source>
        <translation>蛾眉月</translation>
    </message>
    <message>
        <source>Waning</source>
        <translation>残月</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>满月</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新月</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>盈凸月</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>亏凸月</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 不是文件夹</translation>
    </message>
    <message>
        <source>%1 is a link to a folder that does not exist</source>
        <translation>%1 是指向不存在文件夹的链接</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>无法创建文件夹 %1：%2</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>原因不明</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 是符号链接循环</translation>
    </message>
    <message>
        <source>another program holds the lock %1.lock</source>
        <translation>另一个程序持有锁 %1.lock</translation>
    </message>
    <message>
        <source>the lock %1.lock could not be made: %2</source>
        <translation>无法创建锁 %1.lock：%2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 不是普通文件</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <translation>无法写入注册表项 %1</translation>
    </message>
    <message>
        <source>no file store on Windows</source>
        <translation>Windows 上没有设置文件</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB</source>
        <translation>%1 大于 1 MB</translation>
    </message>
    <message>
        <source>%1 is not a settings file</source>
        <translation>%1 不是设置文件</translation>
    </message>
    <message>
        <source>%1 would grow larger than 1 MB</source>
        <translation>%1 将超过 1 MB</translation>
    </message>
    <message>
        <source>the place&apos;s name is longer than %1 characters</source>
        <translation>地点名称超过 %1 个字符</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>地点名称包含控制字符</translation>
    </message>
    <message>
        <source>the place has no name</source>
        <translation>地点没有名称</translation>
    </message>
    <message>
        <source>the place&apos;s coordinates are out of range</source>
        <translation>地点的坐标超出范围</translation>
    </message>
</context>
<context>
    <name>YearPage</name>
    <message>
        <source>The Moon in %1, seen from %2</source>
        <extracomment>The page&apos;s title: %1 the year, %2 the place the Moon is seen from (Berlin)</extracomment>
        <translation>%1 年的月亮（从%2看）</translation>
    </message>
    <message>
        <source>The Moon in %1</source>
        <extracomment>The page&apos;s title where no place is known: %1 the year</extracomment>
        <translation>%1 年的月亮</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>Heads the list of the year&apos;s eclipses under the months</extracomment>
        <translation>日食和月食</translation>
    </message>
    <message>
        <source>None this year</source>
        <extracomment>In the list of eclipses, where the year has none</extracomment>
        <translation>今年没有</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <extracomment>The legend&apos;s word for the red ring round a day&apos;s Moon</extracomment>
        <translation>日食或月食</translation>
    </message>
    <message>
        <source>Supermoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the perigee</extracomment>
        <translation>超级月亮</translation>
    </message>
    <message>
        <source>Micromoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the apogee</extracomment>
        <translation>微型月亮</translation>
    </message>
    <message>
        <source>Blue moon</source>
        <extracomment>The legend&apos;s word for the mark of the second Full Moon of a month</extracomment>
        <translation>蓝月亮</translation>
    </message>
    <message>
        <source>The phases&apos; times are local time, %1.</source>
        <extracomment>A note under the legend: %1 the time zone&apos;s abbreviations over the year (CET/CEST)</extracomment>
        <translation>月相时刻为当地时间，%1。</translation>
    </message>
    <message>
        <source>Each phase stands on its local day.</source>
        <translation>各月相标在当地时间的日期上。</translation>
    </message>
    <message>
        <source>Each phase stands on its day in UT.</source>
        <translation>各月相标在世界时的日期上。</translation>
    </message>
    <message>
        <source>+1 or −1 after a time: it falls on the next or the previous local day.</source>
        <extracomment>A note under the legend; &quot;+1&quot; and &quot;−1&quot; follow such a time on the page</extracomment>
        <translation>时刻后的 +1 或 −1：该时刻落在当地的后一天或前一天。</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the northern hemisphere.</source>
        <translation>每天的月亮为世界时 12:00 的样子，从北半球看。</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the southern hemisphere.</source>
        <translation>每天的月亮为世界时 12:00 的样子，从南半球看。</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, turned as it stands in the sky of %1 at its highest that day.</source>
        <extracomment>%1 the place (Berlin)</extracomment>
        <translation>每天的月亮为世界时 12:00 的样子，并按当天在%1天空中最高时的朝向旋转。</translation>
    </message>
    <message>
        <source>a folder, a device or a pipe has that name, and it is left as it is</source>
        <extracomment>Why a page was not written: the file&apos;s name is that of something else</extracomment>
        <translation>已有同名的文件夹、设备或管道，已保持原样</translation>
    </message>
</context>
<context>
    <name>forms::EclipseMapDialog</name>
    <message>
        <source>Eclipse map</source>
        <extracomment>The title of the window with the map of an eclipse</extracomment>
        <translation>交食地图</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Button that saves the eclipse map as an SVG or PNG picture</extracomment>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Save the eclipse map</source>
        <extracomment>The title of the dialog that asks where to save the eclipse map</extracomment>
        <translation>保存交食地图</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <extracomment>The save dialog&apos;s file types; keep *.svg and *.png as they are</extracomment>
        <translation>SVG 图片 (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>The map was not saved to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason (in English)</extracomment>
        <translation>地图未能保存到 %1：%2。</translation>
    </message>
</context>
<context>
    <name>forms::LocationDialog</name>
    <message>
        <source>The latitude is empty.</source>
        <translation>纬度为空。</translation>
    </message>
    <message>
        <source>The longitude is empty.</source>
        <translation>经度为空。</translation>
    </message>
    <message>
        <source>E and W are for the longitude; the latitude takes N or S.</source>
        <extracomment>N, S, E and W are the letters the fields take, whatever the language</extracomment>
        <translation>E 和 W 用于经度；纬度用 N 或 S。</translation>
    </message>
    <message>
        <source>N and S are for the latitude; the longitude takes E or W.</source>
        <translation>N 和 S 用于纬度；经度用 E 或 W。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude: write degrees such as 52.5, -33.87, 33.87 S or 52°30′N.</source>
        <extracomment>%1 is what was typed; the examples are as the field reads them (a point, N, S)</extracomment>
        <translation>“%1”不是纬度：请按度书写，如 52.5、-33.87、33.87&#xa0;S 或 52°30′N。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a longitude: write degrees such as 52.5, -33.87, 33.87 W or 52°30′E.</source>
        <translation>“%1”不是经度：请按度书写，如 52.5、-33.87、33.87&#xa0;W 或 52°30′E。</translation>
    </message>
    <message>
        <source>Give the latitude a sign or N or S, not both.</source>
        <translation>纬度请用正负号或 N、S 之一，不要同时使用。</translation>
    </message>
    <message>
        <source>Give the longitude a sign or E or W, not both.</source>
        <translation>经度请用正负号或 E、W 之一，不要同时使用。</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a decimal point.</source>
        <translation>度、分、秒中只有最后一项可以带小数点。</translation>
    </message>
    <message>
        <source>The minutes of the latitude must be below 60.</source>
        <translation>纬度的分必须小于 60。</translation>
    </message>
    <message>
        <source>The minutes of the longitude must be below 60.</source>
        <translation>经度的分必须小于 60。</translation>
    </message>
    <message>
        <source>The seconds of the latitude must be below 60.</source>
        <translation>纬度的秒必须小于 60。</translation>
    </message>
    <message>
        <source>The seconds of the longitude must be below 60.</source>
        <translation>经度的秒必须小于 60。</translation>
    </message>
    <message>
        <source>The latitude must lie between 90°S and 90°N.</source>
        <translation>纬度必须在 90°S 与 90°N 之间。</translation>
    </message>
    <message>
        <source>The longitude must lie between 180°W and 180°E.</source>
        <translation>经度必须在 180°W 与 180°E 之间。</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The title of the dialog that sets the place the Moon is seen from</extracomment>
        <translation>位置</translation>
    </message>
    <message>
        <source>52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>Examples in the empty latitude field: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>52.5、-33.87、33.87 S 或 52°30′N</translation>
    </message>
    <message>
        <source>Degrees north, or south with a minus sign or S,
as a decimal or with minutes and seconds: 52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>The latitude field&apos;s tooltip, two lines: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>北纬直接写度数，南纬加负号或 S，
可写小数，也可写度、分、秒：52.5、-33.87、33.87 S 或 52°30′N</translation>
    </message>
    <message>
        <source>13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>Examples in the empty longitude field: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>13.37、-70.65、70.65 W 或 13°22′E</translation>
    </message>
    <message>
        <source>Degrees east, or west with a minus sign or W,
as a decimal or with minutes and seconds: 13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>The longitude field&apos;s tooltip, two lines: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>东经直接写度数，西经加负号或 W，
可写小数，也可写度、分、秒：13.37、-70.65、70.65 W 或 13°22′E</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <extracomment>The place&apos;s name, which the tooltips give (Berlin)</extracomment>
        <translation>地点(&amp;P)：</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>纬度(&amp;A)：</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>经度(&amp;O)：</translation>
    </message>
    <message>
        <source>&amp;Use my time zone&apos;s place</source>
        <extracomment>Button that fills in the principal place of the system&apos;s time zone again</extracomment>
        <translation>使用我所在时区的地点(&amp;U)</translation>
    </message>
    <message>
        <source>Give the place a name.</source>
        <translation>请为地点命名。</translation>
    </message>
    <message>
        <source>The name may not hold control characters, such as a line break or a change of the text&apos;s direction.</source>
        <translation>名称不能包含控制字符，例如换行符或改变文字方向的字符。</translation>
    </message>
    <message>
        <source>The name is too long: a place&apos;s name has at most %1 characters.</source>
        <extracomment>%1 is the most characters a place&apos;s name may have (256)</extracomment>
        <translation>名称太长：地点名称最多 %1 个字符。</translation>
    </message>
</context>
<context>
    <name>forms::PrintYearDialog</name>
    <message>
        <source>Print the Year</source>
        <extracomment>The title of the dialog that saves a year&apos;s page of the Moon to print</extracomment>
        <translation>打印全年</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The North American paper size, 8.5 by 11 inches, as the user&apos;s printers call it</extracomment>
        <translation>信纸</translation>
    </message>
    <message>
        <source>Browse…</source>
        <extracomment>A button beside the file&apos;s name that opens the dialog choosing where to save it</extracomment>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The button that writes the year&apos;s page to the file</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Year:</source>
        <extracomment>Labels of the dialog&apos;s fields</extracomment>
        <translation>年份：</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>纸张：</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>Save the Year&apos;s Page</source>
        <extracomment>The title of the dialog choosing where the year&apos;s page is saved</extracomment>
        <translation>保存全年页面</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>File types offered when saving the page</extracomment>
        <translation>PDF 文档 (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 图片 (*.png)</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The file name the page is first offered under, without its &quot;.pdf&quot;: %1 the year</extracomment>
        <translation>月相 %1</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .pdf or .png.</source>
        <translation>请为文件取一个以 .pdf 或 .png 结尾的名称。</translation>
    </message>
    <message>
        <source>The page was not saved: %1.</source>
        <extracomment>%1 why (the system&apos;s words: &quot;No such file or directory&quot;)</extracomment>
        <translation>页面未保存：%1。</translation>
    </message>
    <message>
        <source>The page is saved in %1.</source>
        <extracomment>After the page is saved: %1 the file</extracomment>
        <translation>页面已保存到 %1。</translation>
    </message>
    <message>
        <source>Open it to look at it or print it?</source>
        <extracomment>Asked once the page is saved</extracomment>
        <translation>要打开查看或打印吗？</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Buttons of the question after saving: open the file in the desktop&apos;s viewer, or not</extracomment>
        <translation>打开</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>No program opened %1.</source>
        <extracomment>When the desktop has no program to open the page with: %1 the file</extracomment>
        <translation>没有程序打开 %1。</translation>
    </message>
</context>
<context>
    <name>forms::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <extracomment>The title of the dialog that chooses the reminders before the phases</extracomment>
        <translation>提醒</translation>
    </message>
    <message>
        <source>Remind me of</source>
        <extracomment>The reminders dialog: a box of choices, the phases and events to be told of</extracomment>
        <translation>提醒我</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;, where the window has no place</extracomment>
        <translation>日食和月食</translation>
    </message>
    <message>
        <source>Eclipses seen from %1</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: %1 the window&apos;s place (Berlin)</extracomment>
        <translation>在%1可见的日食和月食</translation>
    </message>
    <message>
        <source>Supermoons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: Full Moons near the perigee</extracomment>
        <translation>超级月亮</translation>
    </message>
    <message>
        <source>Blue moons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: the second Full Moon of a calendar month</extracomment>
        <translation>蓝月亮</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The reminders dialog: a box of choices, when a reminder comes</extracomment>
        <translation>何时</translation>
    </message>
    <message>
        <source>At the instant</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: at the phase&apos;s exact instant</extracomment>
        <translation>在发生时刻</translation>
    </message>
    <message>
        <source>Earlier, by</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a number of hours follows in a box of its own</extracomment>
        <translation>提前</translation>
    </message>
    <message>
        <source> hours</source>
        <extracomment>After a number of hours, 1 to 72, in a spin box beside &quot;Earlier, by&quot;: one form for every number (an abbreviation will do); begins with a space where the language puts one</extracomment>
        <translation> 小时</translation>
    </message>
    <message>
        <source>The evening before, at</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a time of day follows in a box of its own</extracomment>
        <translation>前一天晚上，时间</translation>
    </message>
    <message>
        <source>Evening time</source>
        <extracomment>The name a screen reader gives the time box of &quot;The evening before, at&quot;</extracomment>
        <translation>晚上的时间</translation>
    </message>
    <message>
        <source>Reminders come while Selenarium runs: keep it in the panel to have them.</source>
        <extracomment>The reminders dialog&apos;s last line</extracomment>
        <translation>提醒只在 Selenarium 运行时到达：请将其保留在面板中以接收提醒。</translation>
    </message>
</context>
<context>
    <name>forms::TAboutBox</name>
    <message>
        <source>This calendar will show years from 0001 to 9999, although the 
dates will be notional prior to the introduction of the Gregorian 
Calendar in 1582.</source>
        <translation>本日历显示0001年至9999年。1582年采用格里历之前的日期仅为推算。</translation>
    </message>
    <message>
        <source>Use the spin buttons to change the month and year, years can also 
be entered directly.  Note that the year will change automatically 
when spinning the months between December and January.</source>
        <translation>用箭头更改月份和年份，也可直接输入年份。在十二月与一月之间翻动时，年份会自动改变。</translation>
    </message>
    <message>
        <source>Phase percentages are calculated for 1200 hours UST, but if the
true time of a Quarter/Full/New phase is very close to midnight, the
date shown may on rare occasions be the next or previous day.  If
there are two identical phases in a month, the later one will be 
displayed.  Be aware that dates are calculated for UST, and the 
moon icon indication is for the Northern hemisphere.</source>
        <translation>亮面比例按世界时12时计算。主要月相若接近午夜，显示的日期偶尔会是前一天或后一天。一个月内同一月相出现两次时，显示后一次。日期均按世界时，月亮图像为北半球所见。</translation>
    </message>
    <message>
        <source>Moon phase calculations use formulae from the book Practical 
Astronomy With Your Calculator by Zembrath.  </source>
        <translation>月相计算采用 Zembrath 所著《Practical Astronomy With Your Calculator》中的公式。</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s button that closes it; 75 x 25 px</extracomment>
        <translation>确定</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, 1.2.1</extracomment>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Free software, with no warranty</source>
        <extracomment>The maker&apos;s notice, one line of at most 330 px in bold 11 px</extracomment>
        <translation>自由软件，不提供任何担保</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <extracomment>The program&apos;s name, in bold over the About box&apos;s text</extracomment>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>关于 Selenarium</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <extracomment>The About box as a screen reader describes it: name, version, notice</extracomment>
        <translation>%1，%2。%3</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>月亮</translation>
    </message>
    <message>
        <source>The Moon running through its phases</source>
        <translation>月相循环变化的月亮</translation>
    </message>
    <message>
        <source>How the calendar works</source>
        <translation>日历的工作原理</translation>
    </message>
</context>
<context>
    <name>forms::TForm1</name>
    <message>
        <source>Month</source>
        <extracomment>Caption left of the month box, bold 11 px; 36 px wide up to the spinner</extracomment>
        <translation>月份</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption left of the year box, bold 11 px; 27 px wide up to the spinner</extracomment>
        <translation>年份</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Button that shows today&apos;s month; 42 x 17 px, bold 11 px</extracomment>
        <translation>今天</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Heads the box of the New Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>新月</translation>
    </message>
    <message>
        <source>First Qtr</source>
        <extracomment>Heads the box of the First Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>上弦</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>Heads the box of the Full Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>满月</translation>
    </message>
    <message>
        <source>Last Qtr</source>
        <extracomment>Heads the box of the Last Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>下弦</translation>
    </message>
    <message>
        <source>Days in UT</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in UT</extracomment>
        <translation>按世界时显示日期</translation>
    </message>
    <message>
        <source>Days in local time</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in the user&apos;s time zone</extracomment>
        <translation>按当地时间显示日期</translation>
    </message>
    <message>
        <source>Moon Phase = %1%  %2.  Julian date = %3</source>
        <extracomment>The readout under the grid, 13 px, from x = 8 to the window&apos;s right edge (367 px): %1 the illuminated percentage (0 to 100), %2 the phase (Waxing, Waning Gibbous, ...), %3 the Julian date, seven digits</extracomment>
        <translation>亮面 %1%  %2。  儒略日 %3</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button that opens the About box; 41 x 17 px, bold 11 px</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Southern hemisphere view</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as seen from the south</extracomment>
        <translation>南半球视图</translation>
    </message>
    <message>
        <source>Location…</source>
        <extracomment>Item of the moon picture&apos;s context menu that opens the dialog of the user&apos;s place</extracomment>
        <translation>位置…</translation>
    </message>
    <message>
        <source>Your choice could not be saved, so it holds only until Selenarium is closed.</source>
        <translation>无法保存您的选择，它仅在 Selenarium 关闭前有效。</translation>
    </message>
    <message>
        <source>The settings were not saved because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the disk is full&quot;)</extracomment>
        <translation>设置未能保存，原因：%1。</translation>
    </message>
    <message>
        <source>Your settings could not be read, so Selenarium starts with its defaults, and a choice you make holds only until it is closed.</source>
        <translation>无法读取您的设置：Selenarium 以默认值启动，您的选择仅在关闭前有效。</translation>
    </message>
    <message>
        <source>The settings were not read because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the file is larger than 1 MB&quot;)</extracomment>
        <translation>设置未能读取，原因：%1。</translation>
    </message>
    <message>
        <source>Calendar with the phases of the Moon</source>
        <translation>带月相的日历</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Up and Down change the month</source>
        <translation>上下键更改月份</translation>
    </message>
    <message>
        <source>Type a year from 1 to 9999; Up and Down change the year</source>
        <translation>输入1至9999的年份；上下键更改年份</translation>
    </message>
    <message>
        <source>Change month</source>
        <translation>更改月份</translation>
    </message>
    <message>
        <source>Steps to the next or the previous month</source>
        <translation>转到下一个月或上一个月</translation>
    </message>
    <message>
        <source>Change year</source>
        <translation>更改年份</translation>
    </message>
    <message>
        <source>Steps to the next or the previous year</source>
        <translation>转到下一年或上一年</translation>
    </message>
    <message>
        <source>Show today</source>
        <translation>显示今天</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>新月</translation>
    </message>
    <message>
        <source>Day of the New Moon in this month, or None</source>
        <translation>本月新月的日期，或“无”</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>上弦</translation>
    </message>
    <message>
        <source>Day of the First Quarter in this month, or None</source>
        <translation>本月上弦的日期，或“无”</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>满月</translation>
    </message>
    <message>
        <source>Day of the Full Moon in this month, or None</source>
        <translation>本月满月的日期，或“无”</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>下弦</translation>
    </message>
    <message>
        <source>Day of the Last Quarter in this month, or None</source>
        <translation>本月下弦的日期，或“无”</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>关于 Selenarium</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>月亮</translation>
    </message>
    <message>
        <source>Readout of the selected day</source>
        <translation>所选日期的信息</translation>
    </message>
    <message>
        <source>Moon picture %1</source>
        <translation>月亮图像 %1</translation>
    </message>
    <message>
        <source>As seen from %1</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as the Moon stands in the sky of the place %1 (Berlin)</extracomment>
        <translation>从%1看到的样子</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: the place, the views, the panel and reminders</source>
        <extracomment>The moon picture&apos;s tooltip ends with this line, under the Moon now where there is a place</extracomment>
        <translation>右键或 Shift+F10：位置、视图、面板、提醒</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from %1</source>
        <extracomment>%1 is the place&apos;s name</extracomment>
        <translation>所选日期的月亮，从%1看</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the southern hemisphere</source>
        <translation>所选日期的月亮，从南半球看</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the northern hemisphere</source>
        <translation>所选日期的月亮，从北半球看</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>What a phase box shows when the month has no such phase; 41 x 21 px box, bold 11 px</extracomment>
        <translation>无</translation>
    </message>
    <message>
        <source>The Date now is %1 and Time is %2</source>
        <extracomment>The window&apos;s title, the clock: %1 the date in the short format, %2 the time</extracomment>
        <translation>今天是 %1，时间 %2</translation>
    </message>
    <message>
        <source>Print the year…</source>
        <extracomment>Item of the window&apos;s menu that opens the dialog saving the year&apos;s page of the Moon</extracomment>
        <translation>打印全年…</translation>
    </message>
    <message>
        <source>Eclipse map…</source>
        <extracomment>Item of a day&apos;s context menu, on a day with an eclipse: opens the map of the eclipse</extracomment>
        <translation>交食地图…</translation>
    </message>
</context>
<context>
    <name>shell::Panel</name>
    <message>
        <source>Show Selenarium</source>
        <extracomment>The tray icon&apos;s menu: the main window to the front</extracomment>
        <translation>显示 Selenarium</translation>
    </message>
    <message>
        <source>Keep in the panel</source>
        <extracomment>A choice in the moon picture&apos;s menu: today&apos;s Moon as an icon in the desktop&apos;s panel</extracomment>
        <translation>保留在面板中</translation>
    </message>
    <message>
        <source>(this desktop shows no tray icons)</source>
        <extracomment>Greyed, under &quot;Keep in the panel&quot;: why it cannot be chosen</extracomment>
        <translation>（此桌面不显示托盘图标）</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <extracomment>A choice in the moon picture&apos;s menu: start the program (as an icon) at login</extracomment>
        <translation>随桌面启动</translation>
    </message>
    <message>
        <source>Reminders…</source>
        <extracomment>A menu entry that opens the dialog of the reminders before the phases</extracomment>
        <translation>提醒…</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The tray icon&apos;s menu: the program&apos;s About box</extracomment>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The tray icon&apos;s menu: ends the program</extracomment>
        <translation>退出</translation>
    </message>
    <message>
        <source>selenarium: autostart: %1</source>
        <extracomment>On standard error: %1 why the login start could not be written or removed</extracomment>
        <translation>selenarium：自动启动：%1</translation>
    </message>
    <message>
        <source>selenarium: no system tray on this desktop; the window is shown instead</source>
        <extracomment>On standard error when started with --tray where no panel shows tray icons</extracomment>
        <translation>selenarium：此桌面没有系统托盘，改为显示窗口</translation>
    </message>
    <message>
        <source>%1, %2 lit</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the phase as the window&apos;s readout names it (Waxing Gibbous), %2 the share of the disc lit now, a percentage with its sign as the user&apos;s locale writes it (90%, 90 %, %90)</extracomment>
        <translation>%1，亮面 %2</translation>
    </message>
    <message>
        <source> · %1 %2 %3</source>
        <extracomment>Goes on the tooltip after the share lit: %1 the next phase (Full Moon), %2 the weekday of its local date, %3 its local time</extracomment>
        <translation> · %1 %2 %3</translation>
    </message>
</context>
</TS>
