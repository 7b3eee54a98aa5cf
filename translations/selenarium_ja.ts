<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Autostart</name>
    <message>
        <source>Tonight&apos;s Moon in the panel</source>
        <extracomment>The login entry&apos;s comment, which desktops list in their start-up settings</extracomment>
        <translation>今夜の月をパネルに</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <extracomment>Why the login start failed, on standard error: %1 the registry key</extracomment>
        <translation>レジストリキー %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <extracomment>Why the login start could not be turned off: %1 the entry&apos;s file</extracomment>
        <translation>%1 を削除できませんでした</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>Why the login start failed: %1 the folder of the desktop&apos;s login entries</extracomment>
        <translation>フォルダー %1 を作成できませんでした</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>Why the login start failed: %1 the entry&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>%1 に書き込めませんでした: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>selenarium: %1 Try selenarium --help.</source>
        <extracomment>A line on standard error: %1 what is wrong with the command line</extracomment>
        <translation>selenarium: %1 selenarium --help を参照してください。</translation>
    </message>
    <message>
        <source>A desktop calendar with the phases of the Moon.
Qt&apos;s own options, such as -platform and -style, apply too.</source>
        <translation>月相を表示するデスクトップカレンダー。
-platform や -style など Qt 自身のオプションも使えます。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」。</translation>
    </message>
    <message>
        <source>Start with the icon in the panel only, without the window.</source>
        <translation>ウィンドウを開かず、パネルのアイコンだけで起動する。</translation>
    </message>
    <message>
        <source>selenarium: write error: %1</source>
        <extracomment>A line on standard error when the help or version could not be written: %1 the system&apos;s reason (No space left on device)</extracomment>
        <translation>selenarium: 書き込みエラー: %1</translation>
    </message>
    <message>
        <source>--paper goes with --print-year.</source>
        <translation>--paper は --print-year と一緒に使います。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year from 1 to 9999.</source>
        <extracomment>%1 what was given as the year</extracomment>
        <translation>「%1」は 1 から 9999 までの年ではありません。</translation>
    </message>
    <message>
        <source>--print-year needs the file to write: --print-year YEAR FILE.</source>
        <translation>--print-year には書き込むファイルが必要です: --print-year 年 ファイル。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a .pdf nor a .png file.</source>
        <extracomment>%1 the file named on the command line</extracomment>
        <translation>「%1」は .pdf ファイルでも .png ファイルでもありません。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a paper: give A4, Letter or A3.</source>
        <extracomment>%1 what was given as the paper; A4, Letter and A3 are the names the option takes</extracomment>
        <translation>「%1」は用紙サイズではありません。A4、Letter、A3 のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>Write the Moon&apos;s year on one page to the file given after it (.pdf or .png), then end.</source>
        <translation>月の1年を1ページにまとめ、年の後に指定したファイル (.pdf または .png) に書き出して終了する。</translation>
    </message>
    <message>
        <source>year</source>
        <extracomment>The value&apos;s name in the help: --print-year &lt;year&gt;</extracomment>
        <translation>年</translation>
    </message>
    <message>
        <source>The paper of --print-year: A4, Letter or A3 (by default the locale&apos;s).</source>
        <translation>--print-year の用紙: A4、Letter、A3 (既定はロケールの用紙)。</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value&apos;s name in the help: --paper &lt;paper&gt;</extracomment>
        <translation>用紙</translation>
    </message>
    <message>
        <source>selenarium: %1 was not written: %2</source>
        <extracomment>A line on standard error: %1 the file named on the command line, %2 why</extracomment>
        <translation>selenarium: %1 を書き込めませんでした: %2</translation>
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
        <translation>北北東</translation>
    </message>
    <message>
        <source>northeast</source>
        <translation>北東</translation>
    </message>
    <message>
        <source>east-northeast</source>
        <translation>東北東</translation>
    </message>
    <message>
        <source>east</source>
        <translation>東</translation>
    </message>
    <message>
        <source>east-southeast</source>
        <translation>東南東</translation>
    </message>
    <message>
        <source>southeast</source>
        <translation>南東</translation>
    </message>
    <message>
        <source>south-southeast</source>
        <translation>南南東</translation>
    </message>
    <message>
        <source>south</source>
        <translation>南</translation>
    </message>
    <message>
        <source>south-southwest</source>
        <translation>南南西</translation>
    </message>
    <message>
        <source>southwest</source>
        <translation>南西</translation>
    </message>
    <message>
        <source>west-southwest</source>
        <translation>西南西</translation>
    </message>
    <message>
        <source>west</source>
        <translation>西</translation>
    </message>
    <message>
        <source>west-northwest</source>
        <translation>西北西</translation>
    </message>
    <message>
        <source>northwest</source>
        <translation>北西</translation>
    </message>
    <message>
        <source>north-northwest</source>
        <translation>北北西</translation>
    </message>
</context>
<context>
    <name>EclipseMap</name>
    <message>
        <source>Path of totality</source>
        <translation>皆既帯</translation>
    </message>
    <message>
        <source>Path of annularity</source>
        <translation>金環帯</translation>
    </message>
    <message>
        <source>Path of totality and annularity</source>
        <extracomment>A hybrid solar eclipse&apos;s path: total along part of it, annular along the rest</extracomment>
        <translation>皆既帯と金環帯</translation>
    </message>
    <message>
        <source>Northern and southern limits of the partial eclipse</source>
        <translation>部分食の北限界線と南限界線</translation>
    </message>
    <message>
        <source>The eclipse begins at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse begins as the Sun rises</extracomment>
        <translation>日の出の時に食が始まる</translation>
    </message>
    <message>
        <source>The eclipse ends at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse ends as the Sun rises</extracomment>
        <translation>日の出の時に食が終わる</translation>
    </message>
    <message>
        <source>The eclipse begins at sunset</source>
        <translation>日の入りの時に食が始まる</translation>
    </message>
    <message>
        <source>The eclipse ends at sunset</source>
        <translation>日の入りの時に食が終わる</translation>
    </message>
    <message>
        <source>Greatest eclipse</source>
        <extracomment>The point where the solar eclipse is greatest</extracomment>
        <translation>食の最大</translation>
    </message>
    <message>
        <source>The Moon is up at greatest eclipse</source>
        <extracomment>The shaded part of the map: where the Moon is above the horizon at greatest eclipse</extracomment>
        <translation>食の最大の時に月が地平線の上にある地域</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the penumbral eclipse begins (P1) or ends (P4)</source>
        <extracomment>P1 and P4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>半影食の始め（P1）または終わり（P4）に月が地平線にある線</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the partial eclipse begins (U1) or ends (U4)</source>
        <extracomment>U1 and U4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>部分食の始め（U1）または終わり（U4）に月が地平線にある線</translation>
    </message>
    <message>
        <source>The Moon on the horizon as totality begins (U2) or ends (U3)</source>
        <extracomment>U2 and U3 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>皆既の始め（U2）または終わり（U3）に月が地平線にある線</translation>
    </message>
    <message>
        <source>Between the curves west of the shaded part the Moon rises during the eclipse; between those east of it, it sets.</source>
        <extracomment>Under a lunar eclipse&apos;s map: west of the shaded part the Moon rises while the eclipse goes on, east of it the Moon sets</extracomment>
        <translation>色の付いた地域の西側の線の間では食の間に月が昇り、東側の線の間では月が沈みます。</translation>
    </message>
    <message>
        <source>The Moon overhead at greatest eclipse</source>
        <extracomment>The point of the map where the Moon stands overhead</extracomment>
        <translation>食の最大の時に月が天頂にある地点</translation>
    </message>
    <message>
        <source>Coastlines and borders: Natural Earth (public domain)</source>
        <extracomment>The map&apos;s source, in small print under it; Natural Earth is the dataset&apos;s name</extracomment>
        <translation>海岸線と国境: Natural Earth（パブリックドメイン）</translation>
    </message>
    <message>
        <source>%1, your place</source>
        <extracomment>The legend&apos;s entry for the user&apos;s place on the map: %1 its name (Berlin)</extracomment>
        <translation>%1（お使いの場所）</translation>
    </message>
</context>
<context>
    <name>EclipseSeen</name>
    <message>
        <source>Partial</source>
        <extracomment>A solar eclipse as seen from one place: partial, annular, total</extracomment>
        <translation>部分食</translation>
    </message>
    <message>
        <source>Annular</source>
        <translation>金環食</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>皆既食</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>金環皆既食</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid argument to date encode.</source>
        <extracomment>The error box at the end of the calendar, year 9999</extracomment>
        <translation>日付の変換に無効な引数が渡されました。</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>不明なエラーです。</translation>
    </message>
</context>
<context>
    <name>MoonTips</name>
    <message>
        <source>moonrise %1</source>
        <extracomment>In a day&apos;s tooltip, %1 the local time; the tip&apos;s first item begins with a capital</extracomment>
        <translation>月の出 %1</translation>
    </message>
    <message>
        <source>moonset %1</source>
        <translation>月の入り %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <extracomment>In a day&apos;s tooltip, a day on which the Moon does not rise (or set)</extracomment>
        <translation>月の出なし</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>月の入りなし</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the items of a day&apos;s tooltip: %1 those before, %2 the next</extracomment>
        <translation>%1、%2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>A day&apos;s tooltip: %1 its moonrise and moonset, %2 the place they are seen from (Berlin)</extracomment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>The Moon from %1 now: %2° up in the %3 (azimuth %4°)</source>
        <extracomment>The picture&apos;s tooltip: %1 the place, %2 the Moon&apos;s altitude in degrees, %3 a point of the compass (east-southeast), %4 the azimuth in degrees</extracomment>
        <translation>%1から見た今の月：%3の空、高度 %2°（方位角 %4°）</translation>
    </message>
    <message>
        <source>The Moon from %1 now: below the horizon, %2° down in the %3 (azimuth %4°)</source>
        <translation>%1から見た今の月：地平線の下 %2°、%3の方向（方位角 %4°）</translation>
    </message>
    <message>
        <source>%1, rising at %2</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise today, %2 the local time</extracomment>
        <translation>%1、%2に月の出</translation>
    </message>
    <message>
        <source>%1, setting at %2</source>
        <translation>%1、%2に月の入り</translation>
    </message>
    <message>
        <source>%1, rising on %2 at %3</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise, %2 the weekday, %3 the local time</extracomment>
        <translation>%1、%2 %3に月の出</translation>
    </message>
    <message>
        <source>%1, setting on %2 at %3</source>
        <translation>%1、%2 %3に月の入り</translation>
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
        <translation>上弦の月</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>満月</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>下弦の月</translation>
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
        <translation>この月の前の%1：%2</translation>
    </message>
    <message>
        <source>%1 after this month: %2</source>
        <extracomment>Where the month has no such phase: the one after it; %1 the phase, %2 its instant</extracomment>
        <translation>この月の後の%1：%2</translation>
    </message>
    <message>
        <source>Penumbral lunar eclipse</source>
        <translation>半影月食</translation>
    </message>
    <message>
        <source>Partial lunar eclipse</source>
        <translation>部分月食</translation>
    </message>
    <message>
        <source>Total lunar eclipse</source>
        <translation>皆既月食</translation>
    </message>
    <message>
        <source>Partial solar eclipse</source>
        <translation>部分日食</translation>
    </message>
    <message>
        <source>Annular solar eclipse</source>
        <translation>金環日食</translation>
    </message>
    <message>
        <source>Total solar eclipse</source>
        <translation>皆既日食</translation>
    </message>
    <message>
        <source>Hybrid solar eclipse</source>
        <translation>金環皆既日食</translation>
    </message>
    <message>
        <source>%1, greatest %2</source>
        <extracomment>An eclipse and the local time of its greatest phase</extracomment>
        <translation>%1、食の最大 %2</translation>
    </message>
    <message>
        <source>Not visible from %1 (the Moon is below the horizon)</source>
        <extracomment>%1 the user&apos;s place (Berlin)</extracomment>
        <translation>%1からは見えません（月は地平線の下）</translation>
    </message>
    <message>
        <source>Visible from %1</source>
        <translation>%1から見えます</translation>
    </message>
    <message>
        <source>Partly visible from %1</source>
        <translation>%1から一部が見えます</translation>
    </message>
    <message>
        <source>the Moon rises at %1</source>
        <translation>月の出 %1</translation>
    </message>
    <message>
        <source>the Moon sets at %1</source>
        <translation>月の入り %1</translation>
    </message>
    <message>
        <source>Not visible from %1</source>
        <translation>%1からは見えません</translation>
    </message>
    <message>
        <source>The Sun rises at %1, after the eclipse begins</source>
        <translation>日の出 %1（食の始まりより後）</translation>
    </message>
    <message>
        <source>The Sun sets at %1, before the eclipse ends</source>
        <translation>日の入り %1（食の終わりより前）</translation>
    </message>
    <message>
        <source>A supermoon, %1 km from the Earth</source>
        <extracomment>%1 the Moon&apos;s distance in km</extracomment>
        <translation>スーパームーン、地球から%1 km</translation>
    </message>
    <message>
        <source>A micromoon, %1 km from the Earth</source>
        <translation>マイクロムーン、地球から%1 km</translation>
    </message>
    <message>
        <source>A blue moon, the month&apos;s second Full Moon</source>
        <translation>ブルームーン、その月2回目の満月</translation>
    </message>
    <message>
        <source>A blue moon in UT, the month&apos;s second Full Moon there (not in your time zone)</source>
        <translation>世界時でのブルームーン、世界時でその月2回目の満月（お使いのタイムゾーンでは違います）</translation>
    </message>
    <message>
        <source>A blue moon in your time zone, the month&apos;s second Full Moon there (not in UT)</source>
        <translation>お使いのタイムゾーンでのブルームーン、地方時でその月2回目の満月（世界時では違います）</translation>
    </message>
    <message>
        <source>%1 from %2, %3 to %4, greatest %5
%6 of the Sun covered, the Sun %7° high in the %8</source>
        <extracomment>The eclipse where the user is: %1 its kind (Partial), %2 the place, %3 and %4 its start and end, %5 its greatest phase; %6 the share of the Sun covered, a percentage with its sign as the user&apos;s locale writes it (85%, 85 %, %85), %7 the Sun&apos;s altitude in degrees, %8 a point of the compass (southeast)</extracomment>
        <translation>%2では%1、%3～%4、最大 %5
太陽の%6が欠け、太陽は%8の空、高度%7°</translation>
    </message>
    <message>
        <source>The box reads %1 because its days are counted by the Moon at %4 UT; in UT this %2 falls on %3.</source>
        <extracomment>Under a phase box&apos;s tip where its day is not its instant&apos;s UT date: %1 the box&apos;s day, %2 the phase (Full Moon), %3 the long date of the instant in UT, %4 noon as the user&apos;s locale writes a time (12:00, 12:00 PM)</extracomment>
        <translation>この欄が %1 なのは、日を %4 UT の月で数えるためです。UT ではこの%2は%3です。</translation>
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
        <translation>皆既 %1–%2（%3）</translation>
    </message>
    <message>
        <source>Annularity %1–%2 (%3)</source>
        <extracomment>The annular phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>金環 %1–%2（%3）</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>バージョン情報を表示する。</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>使い方: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>オプション:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[オプション]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; は未知のオプションです。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知のオプション: %1.</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後の値が欠けています。</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; の後が予期せぬ値です。</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>コマンドラインオプションのヘルプを表示する。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Waxing</source>
        <translation>満ちていく月</translation>
    </message>
    <message>
        <source>Waning</source>
        <translation>欠けていく月</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>満月</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新月</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>満ちていく凸月</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>欠けていく凸月</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 はフォルダーではありません</translation>
    </message>
    <message>
        <source>%1 is a link to a folder that does not exist</source>
        <translation>%1 は存在しないフォルダーへのリンクです</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>フォルダー %1 を作成できませんでした：%2</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>理由は不明です</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 はシンボリックリンクのループです</translation>
    </message>
    <message>
        <source>another program holds the lock %1.lock</source>
        <translation>別のプログラムがロック %1.lock を保持しています</translation>
    </message>
    <message>
        <source>the lock %1.lock could not be made: %2</source>
        <translation>ロック %1.lock を作成できませんでした：%2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 は通常のファイルではありません</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 に書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <translation>レジストリキー %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>no file store on Windows</source>
        <translation>Windows にはファイルの保存先がありません</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB</source>
        <translation>%1 は 1 MB を超えています</translation>
    </message>
    <message>
        <source>%1 is not a settings file</source>
        <translation>%1 は設定ファイルではありません</translation>
    </message>
    <message>
        <source>%1 would grow larger than 1 MB</source>
        <translation>%1 が 1 MB を超えてしまいます</translation>
    </message>
    <message>
        <source>the place&apos;s name is longer than %1 characters</source>
        <translation>場所の名前が %1 文字を超えています</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>場所の名前に制御文字が含まれています</translation>
    </message>
    <message>
        <source>the place has no name</source>
        <translation>場所に名前がありません</translation>
    </message>
    <message>
        <source>the place&apos;s coordinates are out of range</source>
        <translation>場所の座標が範囲外です</translation>
    </message>
</context>
<context>
    <name>YearPage</name>
    <message>
        <source>The Moon in %1, seen from %2</source>
        <extracomment>The page&apos;s title: %1 the year, %2 the place the Moon is seen from (Berlin)</extracomment>
        <translation>%2から見た%1年の月</translation>
    </message>
    <message>
        <source>The Moon in %1</source>
        <extracomment>The page&apos;s title where no place is known: %1 the year</extracomment>
        <translation>%1年の月</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>Heads the list of the year&apos;s eclipses under the months</extracomment>
        <translation>日食・月食</translation>
    </message>
    <message>
        <source>None this year</source>
        <extracomment>In the list of eclipses, where the year has none</extracomment>
        <translation>今年はありません</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <extracomment>The legend&apos;s word for the red ring round a day&apos;s Moon</extracomment>
        <translation>日食・月食</translation>
    </message>
    <message>
        <source>Supermoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the perigee</extracomment>
        <translation>スーパームーン</translation>
    </message>
    <message>
        <source>Micromoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the apogee</extracomment>
        <translation>マイクロムーン</translation>
    </message>
    <message>
        <source>Blue moon</source>
        <extracomment>The legend&apos;s word for the mark of the second Full Moon of a month</extracomment>
        <translation>ブルームーン</translation>
    </message>
    <message>
        <source>The phases&apos; times are local time, %1.</source>
        <extracomment>A note under the legend: %1 the time zone&apos;s abbreviations over the year (CET/CEST)</extracomment>
        <translation>月相の時刻は現地時刻です (%1)。</translation>
    </message>
    <message>
        <source>Each phase stands on its local day.</source>
        <translation>各月相は現地時刻の日付に記しています。</translation>
    </message>
    <message>
        <source>Each phase stands on its day in UT.</source>
        <translation>各月相は UT の日付に記しています。</translation>
    </message>
    <message>
        <source>+1 or −1 after a time: it falls on the next or the previous local day.</source>
        <extracomment>A note under the legend; &quot;+1&quot; and &quot;−1&quot; follow such a time on the page</extracomment>
        <translation>時刻の後の +1 または −1: 現地時刻では翌日または前日に当たります。</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the northern hemisphere.</source>
        <translation>各日の月は 12:00 UT のもので、北半球から見た向きです。</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the southern hemisphere.</source>
        <translation>各日の月は 12:00 UT のもので、南半球から見た向きです。</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, turned as it stands in the sky of %1 at its highest that day.</source>
        <extracomment>%1 the place (Berlin)</extracomment>
        <translation>各日の月は 12:00 UT のもので、その日に最も高くなるときの%1の空での向きに回しています。</translation>
    </message>
    <message>
        <source>a folder, a device or a pipe has that name, and it is left as it is</source>
        <extracomment>Why a page was not written: the file&apos;s name is that of something else</extracomment>
        <translation>その名前のフォルダー、デバイス、またはパイプがあるため、そのままにしました</translation>
    </message>
</context>
<context>
    <name>forms::EclipseMapDialog</name>
    <message>
        <source>Eclipse map</source>
        <extracomment>The title of the window with the map of an eclipse</extracomment>
        <translation>食の地図</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Button that saves the eclipse map as an SVG or PNG picture</extracomment>
        <translation>保存(&amp;S)…</translation>
    </message>
    <message>
        <source>Save the eclipse map</source>
        <extracomment>The title of the dialog that asks where to save the eclipse map</extracomment>
        <translation>食の地図を保存</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <extracomment>The save dialog&apos;s file types; keep *.svg and *.png as they are</extracomment>
        <translation>SVG 画像 (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>The map was not saved to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason (in English)</extracomment>
        <translation>地図を %1 に保存できませんでした: %2。</translation>
    </message>
</context>
<context>
    <name>forms::LocationDialog</name>
    <message>
        <source>The latitude is empty.</source>
        <translation>緯度が空です。</translation>
    </message>
    <message>
        <source>The longitude is empty.</source>
        <translation>経度が空です。</translation>
    </message>
    <message>
        <source>E and W are for the longitude; the latitude takes N or S.</source>
        <extracomment>N, S, E and W are the letters the fields take, whatever the language</extracomment>
        <translation>E と W は経度に使います。緯度には N か S を付けます。</translation>
    </message>
    <message>
        <source>N and S are for the latitude; the longitude takes E or W.</source>
        <translation>N と S は緯度に使います。経度には E か W を付けます。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude: write degrees such as 52.5, -33.87, 33.87 S or 52°30′N.</source>
        <extracomment>%1 is what was typed; the examples are as the field reads them (a point, N, S)</extracomment>
        <translation>「%1」は緯度ではありません。52.5、-33.87、33.87&#xa0;S、52°30′N のように度で書いてください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a longitude: write degrees such as 52.5, -33.87, 33.87 W or 52°30′E.</source>
        <translation>「%1」は経度ではありません。52.5、-33.87、33.87&#xa0;W、52°30′E のように度で書いてください。</translation>
    </message>
    <message>
        <source>Give the latitude a sign or N or S, not both.</source>
        <translation>緯度には符号か N・S のどちらか一方だけを付けてください。</translation>
    </message>
    <message>
        <source>Give the longitude a sign or E or W, not both.</source>
        <translation>経度には符号か E・W のどちらか一方だけを付けてください。</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a decimal point.</source>
        <translation>小数点を使えるのは度・分・秒のうち最後の値だけです。</translation>
    </message>
    <message>
        <source>The minutes of the latitude must be below 60.</source>
        <translation>緯度の分は 60 未満にしてください。</translation>
    </message>
    <message>
        <source>The minutes of the longitude must be below 60.</source>
        <translation>経度の分は 60 未満にしてください。</translation>
    </message>
    <message>
        <source>The seconds of the latitude must be below 60.</source>
        <translation>緯度の秒は 60 未満にしてください。</translation>
    </message>
    <message>
        <source>The seconds of the longitude must be below 60.</source>
        <translation>経度の秒は 60 未満にしてください。</translation>
    </message>
    <message>
        <source>The latitude must lie between 90°S and 90°N.</source>
        <translation>緯度は 90°S から 90°N までの範囲にしてください。</translation>
    </message>
    <message>
        <source>The longitude must lie between 180°W and 180°E.</source>
        <translation>経度は 180°W から 180°E までの範囲にしてください。</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The title of the dialog that sets the place the Moon is seen from</extracomment>
        <translation>場所</translation>
    </message>
    <message>
        <source>52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>Examples in the empty latitude field: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>52.5、-33.87、33.87 S、52°30′N</translation>
    </message>
    <message>
        <source>Degrees north, or south with a minus sign or S,
as a decimal or with minutes and seconds: 52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>The latitude field&apos;s tooltip, two lines: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>北緯は度数で、南緯はマイナス記号か S を付けて入力します。
小数のほか度・分・秒でも書けます（例: 52.5、-33.87、33.87 S、52°30′N）</translation>
    </message>
    <message>
        <source>13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>Examples in the empty longitude field: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>13.37、-70.65、70.65 W、13°22′E</translation>
    </message>
    <message>
        <source>Degrees east, or west with a minus sign or W,
as a decimal or with minutes and seconds: 13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>The longitude field&apos;s tooltip, two lines: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>東経は度数で、西経はマイナス記号か W を付けて入力します。
小数のほか度・分・秒でも書けます（例: 13.37、-70.65、70.65 W、13°22′E）</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <extracomment>The place&apos;s name, which the tooltips give (Berlin)</extracomment>
        <translation>場所(&amp;P):</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>緯度(&amp;A):</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>経度(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Use my time zone&apos;s place</source>
        <extracomment>Button that fills in the principal place of the system&apos;s time zone again</extracomment>
        <translation>タイムゾーンの場所を使う(&amp;U)</translation>
    </message>
    <message>
        <source>Give the place a name.</source>
        <translation>場所に名前を付けてください。</translation>
    </message>
    <message>
        <source>The name may not hold control characters, such as a line break or a change of the text&apos;s direction.</source>
        <translation>名前には、改行や文字の方向の切り替えなどの制御文字を含めることはできません。</translation>
    </message>
    <message>
        <source>The name is too long: a place&apos;s name has at most %1 characters.</source>
        <extracomment>%1 is the most characters a place&apos;s name may have (256)</extracomment>
        <translation>名前が長すぎます。場所の名前は %1 文字までです。</translation>
    </message>
</context>
<context>
    <name>forms::PrintYearDialog</name>
    <message>
        <source>Print the Year</source>
        <extracomment>The title of the dialog that saves a year&apos;s page of the Moon to print</extracomment>
        <translation>1年分を印刷</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The North American paper size, 8.5 by 11 inches, as the user&apos;s printers call it</extracomment>
        <translation>レター</translation>
    </message>
    <message>
        <source>Browse…</source>
        <extracomment>A button beside the file&apos;s name that opens the dialog choosing where to save it</extracomment>
        <translation>参照…</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The button that writes the year&apos;s page to the file</extracomment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Year:</source>
        <extracomment>Labels of the dialog&apos;s fields</extracomment>
        <translation>年:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>用紙:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>ファイル:</translation>
    </message>
    <message>
        <source>Save the Year&apos;s Page</source>
        <extracomment>The title of the dialog choosing where the year&apos;s page is saved</extracomment>
        <translation>1年分のページを保存</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>File types offered when saving the page</extracomment>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The file name the page is first offered under, without its &quot;.pdf&quot;: %1 the year</extracomment>
        <translation>月のカレンダー %1</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .pdf or .png.</source>
        <translation>.pdf または .png で終わるファイル名を付けてください。</translation>
    </message>
    <message>
        <source>The page was not saved: %1.</source>
        <extracomment>%1 why (the system&apos;s words: &quot;No such file or directory&quot;)</extracomment>
        <translation>ページを保存できませんでした: %1。</translation>
    </message>
    <message>
        <source>The page is saved in %1.</source>
        <extracomment>After the page is saved: %1 the file</extracomment>
        <translation>ページを %1 に保存しました。</translation>
    </message>
    <message>
        <source>Open it to look at it or print it?</source>
        <extracomment>Asked once the page is saved</extracomment>
        <translation>開いて確認または印刷しますか?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Buttons of the question after saving: open the file in the desktop&apos;s viewer, or not</extracomment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No program opened %1.</source>
        <extracomment>When the desktop has no program to open the page with: %1 the file</extracomment>
        <translation>%1 を開けるプログラムがありませんでした。</translation>
    </message>
</context>
<context>
    <name>forms::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <extracomment>The title of the dialog that chooses the reminders before the phases</extracomment>
        <translation>リマインダー</translation>
    </message>
    <message>
        <source>Remind me of</source>
        <extracomment>The reminders dialog: a box of choices, the phases and events to be told of</extracomment>
        <translation>通知する現象</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;, where the window has no place</extracomment>
        <translation>日食・月食</translation>
    </message>
    <message>
        <source>Eclipses seen from %1</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: %1 the window&apos;s place (Berlin)</extracomment>
        <translation>%1から見える日食・月食</translation>
    </message>
    <message>
        <source>Supermoons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: Full Moons near the perigee</extracomment>
        <translation>スーパームーン</translation>
    </message>
    <message>
        <source>Blue moons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: the second Full Moon of a calendar month</extracomment>
        <translation>ブルームーン</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The reminders dialog: a box of choices, when a reminder comes</extracomment>
        <translation>通知のタイミング</translation>
    </message>
    <message>
        <source>At the instant</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: at the phase&apos;s exact instant</extracomment>
        <translation>その瞬間に</translation>
    </message>
    <message>
        <source>Earlier, by</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a number of hours follows in a box of its own</extracomment>
        <translation>前もって</translation>
    </message>
    <message>
        <source> hours</source>
        <extracomment>After a number of hours, 1 to 72, in a spin box beside &quot;Earlier, by&quot;: one form for every number (an abbreviation will do); begins with a space where the language puts one</extracomment>
        <translation> 時間前</translation>
    </message>
    <message>
        <source>The evening before, at</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a time of day follows in a box of its own</extracomment>
        <translation>前日の夜、時刻</translation>
    </message>
    <message>
        <source>Evening time</source>
        <extracomment>The name a screen reader gives the time box of &quot;The evening before, at&quot;</extracomment>
        <translation>夜の時刻</translation>
    </message>
    <message>
        <source>Reminders come while Selenarium runs: keep it in the panel to have them.</source>
        <extracomment>The reminders dialog&apos;s last line</extracomment>
        <translation>リマインダーは Selenarium の実行中に届きます。受け取るにはパネルに常駐させてください。</translation>
    </message>
</context>
<context>
    <name>forms::TAboutBox</name>
    <message>
        <source>This calendar will show years from 0001 to 9999, although the 
dates will be notional prior to the introduction of the Gregorian 
Calendar in 1582.</source>
        <translation>このカレンダーは0001年から9999年までを表示します。1582年のグレゴリオ暦導入より前の日付は便宜上のものです。</translation>
    </message>
    <message>
        <source>Use the spin buttons to change the month and year, years can also 
be entered directly.  Note that the year will change automatically 
when spinning the months between December and January.</source>
        <translation>矢印で月と年を変えられます。年は直接入力もできます。12月と1月を切り替えると年も自動で変わります。</translation>
    </message>
    <message>
        <source>Phase percentages are calculated for 1200 hours UST, but if the
true time of a Quarter/Full/New phase is very close to midnight, the
date shown may on rare occasions be the next or previous day.  If
there are two identical phases in a month, the later one will be 
displayed.  Be aware that dates are calculated for UST, and the 
moon icon indication is for the Northern hemisphere.</source>
        <translation>輝面比は世界時12時の値です。主要な月相の時刻が真夜中に近いと、まれに前日や翌日が表示されます。同じ月相が月に2回あるときは後の方を表示します。日付は世界時、月の画像は北半球から見た姿です。</translation>
    </message>
    <message>
        <source>Moon phase calculations use formulae from the book Practical 
Astronomy With Your Calculator by Zembrath.  </source>
        <translation>月相の計算にはZembrath著『Practical Astronomy With Your Calculator』の式を使っています。</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s button that closes it; 75 x 25 px</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, 1.2.1</extracomment>
        <translation>バージョン %1</translation>
    </message>
    <message>
        <source>Free software, with no warranty</source>
        <extracomment>The maker&apos;s notice, one line of at most 330 px in bold 11 px</extracomment>
        <translation>フリーソフトウェア（無保証）</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <extracomment>The program&apos;s name, in bold over the About box&apos;s text</extracomment>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>Selenariumについて</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <extracomment>The About box as a screen reader describes it: name, version, notice</extracomment>
        <translation>%1、%2。%3</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>The Moon running through its phases</source>
        <translation>満ち欠けする月</translation>
    </message>
    <message>
        <source>How the calendar works</source>
        <translation>カレンダーの仕組み</translation>
    </message>
</context>
<context>
    <name>forms::TForm1</name>
    <message>
        <source>Month</source>
        <extracomment>Caption left of the month box, bold 11 px; 36 px wide up to the spinner</extracomment>
        <translation>表示月</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption left of the year box, bold 11 px; 27 px wide up to the spinner</extracomment>
        <translation>年</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Button that shows today&apos;s month; 42 x 17 px, bold 11 px</extracomment>
        <translation>今日</translation>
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
        <translation>満月</translation>
    </message>
    <message>
        <source>Last Qtr</source>
        <extracomment>Heads the box of the Last Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>下弦</translation>
    </message>
    <message>
        <source>Days in UT</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in UT</extracomment>
        <translation>日付を UT で</translation>
    </message>
    <message>
        <source>Days in local time</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in the user&apos;s time zone</extracomment>
        <translation>日付を現地時刻で</translation>
    </message>
    <message>
        <source>Moon Phase = %1%  %2.  Julian date = %3</source>
        <extracomment>The readout under the grid, 13 px, from x = 8 to the window&apos;s right edge (367 px): %1 the illuminated percentage (0 to 100), %2 the phase (Waxing, Waning Gibbous, ...), %3 the Julian date, seven digits</extracomment>
        <translation>輝面比 %1%  %2。  JD %3</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button that opens the About box; 41 x 17 px, bold 11 px</extracomment>
        <translation>情報</translation>
    </message>
    <message>
        <source>Southern hemisphere view</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as seen from the south</extracomment>
        <translation>南半球から見た月</translation>
    </message>
    <message>
        <source>Location…</source>
        <extracomment>Item of the moon picture&apos;s context menu that opens the dialog of the user&apos;s place</extracomment>
        <translation>場所…</translation>
    </message>
    <message>
        <source>Your choice could not be saved, so it holds only until Selenarium is closed.</source>
        <translation>選択を保存できませんでした。Selenariumを終了するまで有効です。</translation>
    </message>
    <message>
        <source>The settings were not saved because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the disk is full&quot;)</extracomment>
        <translation>設定を保存できなかった理由：%1。</translation>
    </message>
    <message>
        <source>Your settings could not be read, so Selenarium starts with its defaults, and a choice you make holds only until it is closed.</source>
        <translation>設定を読み込めませんでした。Selenariumは既定値で起動し、選択は終了するまで有効です。</translation>
    </message>
    <message>
        <source>The settings were not read because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the file is larger than 1 MB&quot;)</extracomment>
        <translation>設定を読み込めなかった理由：%1。</translation>
    </message>
    <message>
        <source>Calendar with the phases of the Moon</source>
        <translation>月相カレンダー</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>カレンダー</translation>
    </message>
    <message>
        <source>Up and Down change the month</source>
        <translation>上下キーで月を変更</translation>
    </message>
    <message>
        <source>Type a year from 1 to 9999; Up and Down change the year</source>
        <translation>1から9999までの年を入力。上下キーで年を変更</translation>
    </message>
    <message>
        <source>Change month</source>
        <translation>月を変更</translation>
    </message>
    <message>
        <source>Steps to the next or the previous month</source>
        <translation>次の月または前の月へ</translation>
    </message>
    <message>
        <source>Change year</source>
        <translation>年を変更</translation>
    </message>
    <message>
        <source>Steps to the next or the previous year</source>
        <translation>次の年または前の年へ</translation>
    </message>
    <message>
        <source>Show today</source>
        <translation>今日を表示</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>新月</translation>
    </message>
    <message>
        <source>Day of the New Moon in this month, or None</source>
        <translation>この月の新月の日、または「なし」</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>上弦の月</translation>
    </message>
    <message>
        <source>Day of the First Quarter in this month, or None</source>
        <translation>この月の上弦の日、または「なし」</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>満月</translation>
    </message>
    <message>
        <source>Day of the Full Moon in this month, or None</source>
        <translation>この月の満月の日、または「なし」</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>下弦の月</translation>
    </message>
    <message>
        <source>Day of the Last Quarter in this month, or None</source>
        <translation>この月の下弦の日、または「なし」</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>Selenariumについて</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Readout of the selected day</source>
        <translation>選んだ日の情報</translation>
    </message>
    <message>
        <source>Moon picture %1</source>
        <translation>月の画像 %1</translation>
    </message>
    <message>
        <source>As seen from %1</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as the Moon stands in the sky of the place %1 (Berlin)</extracomment>
        <translation>%1から見た向き</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: the place, the views, the panel and reminders</source>
        <extracomment>The moon picture&apos;s tooltip ends with this line, under the Moon now where there is a place</extracomment>
        <translation>右クリック、Shift+F10: 場所・表示・パネル・リマインダー</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from %1</source>
        <extracomment>%1 is the place&apos;s name</extracomment>
        <translation>選んだ日の月（%1から見た姿）</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the southern hemisphere</source>
        <translation>選んだ日の月（南半球から見た姿）</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the northern hemisphere</source>
        <translation>選んだ日の月（北半球から見た姿）</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>What a phase box shows when the month has no such phase; 41 x 21 px box, bold 11 px</extracomment>
        <translation>なし</translation>
    </message>
    <message>
        <source>The Date now is %1 and Time is %2</source>
        <extracomment>The window&apos;s title, the clock: %1 the date in the short format, %2 the time</extracomment>
        <translation>今日は %1、時刻は %2</translation>
    </message>
    <message>
        <source>Print the year…</source>
        <extracomment>Item of the window&apos;s menu that opens the dialog saving the year&apos;s page of the Moon</extracomment>
        <translation>1年分を印刷…</translation>
    </message>
    <message>
        <source>Eclipse map…</source>
        <extracomment>Item of a day&apos;s context menu, on a day with an eclipse: opens the map of the eclipse</extracomment>
        <translation>食の地図…</translation>
    </message>
</context>
<context>
    <name>shell::Panel</name>
    <message>
        <source>Show Selenarium</source>
        <extracomment>The tray icon&apos;s menu: the main window to the front</extracomment>
        <translation>Selenarium を表示</translation>
    </message>
    <message>
        <source>Keep in the panel</source>
        <extracomment>A choice in the moon picture&apos;s menu: today&apos;s Moon as an icon in the desktop&apos;s panel</extracomment>
        <translation>パネルに常駐</translation>
    </message>
    <message>
        <source>(this desktop shows no tray icons)</source>
        <extracomment>Greyed, under &quot;Keep in the panel&quot;: why it cannot be chosen</extracomment>
        <translation>（このデスクトップはトレイアイコンを表示しません）</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <extracomment>A choice in the moon picture&apos;s menu: start the program (as an icon) at login</extracomment>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Reminders…</source>
        <extracomment>A menu entry that opens the dialog of the reminders before the phases</extracomment>
        <translation>リマインダー…</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The tray icon&apos;s menu: the program&apos;s About box</extracomment>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The tray icon&apos;s menu: ends the program</extracomment>
        <translation>終了</translation>
    </message>
    <message>
        <source>selenarium: autostart: %1</source>
        <extracomment>On standard error: %1 why the login start could not be written or removed</extracomment>
        <translation>selenarium: 自動起動: %1</translation>
    </message>
    <message>
        <source>selenarium: no system tray on this desktop; the window is shown instead</source>
        <extracomment>On standard error when started with --tray where no panel shows tray icons</extracomment>
        <translation>selenarium: このデスクトップにはシステムトレイがないため、代わりにウィンドウを表示します</translation>
    </message>
    <message>
        <source>%1, %2 lit</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the phase as the window&apos;s readout names it (Waxing Gibbous), %2 the share of the disc lit now, a percentage with its sign as the user&apos;s locale writes it (90%, 90 %, %90)</extracomment>
        <translation>%1、輝面 %2</translation>
    </message>
    <message>
        <source> · %1 %2 %3</source>
        <extracomment>Goes on the tooltip after the share lit: %1 the next phase (Full Moon), %2 the weekday of its local date, %3 its local time</extracomment>
        <translation> · %1 %2 %3</translation>
    </message>
</context>
</TS>
