<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>Autostart</name>
    <message>
        <source>Tonight&apos;s Moon in the panel</source>
        <extracomment>The login entry&apos;s comment, which desktops list in their start-up settings</extracomment>
        <translation>आज रात का चंद्रमा पैनल में</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <extracomment>Why the login start failed, on standard error: %1 the registry key</extracomment>
        <translation>रजिस्ट्री कुंजी %1 लिखी नहीं जा सकी</translation>
    </message>
    <message>
        <source>%1 could not be removed</source>
        <extracomment>Why the login start could not be turned off: %1 the entry&apos;s file</extracomment>
        <translation>%1 हटाई नहीं जा सकी</translation>
    </message>
    <message>
        <source>the folder %1 could not be made</source>
        <extracomment>Why the login start failed: %1 the folder of the desktop&apos;s login entries</extracomment>
        <translation>फ़ोल्डर %1 बनाया नहीं जा सका</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <extracomment>Why the login start failed: %1 the entry&apos;s file, %2 the system&apos;s reason</extracomment>
        <translation>%1 लिखी नहीं जा सकी: %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>selenarium: %1 Try selenarium --help.</source>
        <extracomment>A line on standard error: %1 what is wrong with the command line</extracomment>
        <translation>selenarium: %1 selenarium --help देखें।</translation>
    </message>
    <message>
        <source>A desktop calendar with the phases of the Moon.
Qt&apos;s own options, such as -platform and -style, apply too.</source>
        <translation>चंद्र कलाओं वाला डेस्कटॉप कैलेंडर।
Qt के अपने विकल्प, जैसे -platform और -style, भी लागू होते हैं।</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>अनपेक्षित तर्क &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>Start with the icon in the panel only, without the window.</source>
        <translation>विंडो के बिना, केवल पैनल में आइकन के साथ शुरू करें।</translation>
    </message>
    <message>
        <source>selenarium: write error: %1</source>
        <extracomment>A line on standard error when the help or version could not be written: %1 the system&apos;s reason (No space left on device)</extracomment>
        <translation>selenarium: लिखने में त्रुटि: %1</translation>
    </message>
    <message>
        <source>--paper goes with --print-year.</source>
        <translation>--paper केवल --print-year के साथ चलता है।</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a year from 1 to 9999.</source>
        <extracomment>%1 what was given as the year</extracomment>
        <translation>&apos;%1&apos; 1 से 9999 के बीच का वर्ष नहीं है।</translation>
    </message>
    <message>
        <source>--print-year needs the file to write: --print-year YEAR FILE.</source>
        <translation>--print-year को लिखने के लिए फ़ाइल चाहिए: --print-year वर्ष फ़ाइल।</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither a .pdf nor a .png file.</source>
        <extracomment>%1 the file named on the command line</extracomment>
        <translation>&apos;%1&apos; न तो .pdf फ़ाइल है, न .png फ़ाइल।</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a paper: give A4, Letter or A3.</source>
        <extracomment>%1 what was given as the paper; A4, Letter and A3 are the names the option takes</extracomment>
        <translation>&apos;%1&apos; काग़ज़ का आकार नहीं है: A4, Letter या A3 दें।</translation>
    </message>
    <message>
        <source>Write the Moon&apos;s year on one page to the file given after it (.pdf or .png), then end.</source>
        <translation>चंद्रमा का वर्ष एक पृष्ठ पर, वर्ष के बाद दी गई फ़ाइल (.pdf या .png) में लिखें और समाप्त करें।</translation>
    </message>
    <message>
        <source>year</source>
        <extracomment>The value&apos;s name in the help: --print-year &lt;year&gt;</extracomment>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>The paper of --print-year: A4, Letter or A3 (by default the locale&apos;s).</source>
        <translation>--print-year का काग़ज़: A4, Letter या A3 (डिफ़ॉल्ट रूप से लोकेल का)।</translation>
    </message>
    <message>
        <source>paper</source>
        <extracomment>The value&apos;s name in the help: --paper &lt;paper&gt;</extracomment>
        <translation>काग़ज़</translation>
    </message>
    <message>
        <source>selenarium: %1 was not written: %2</source>
        <extracomment>A line on standard error: %1 the file named on the command line, %2 why</extracomment>
        <translation>selenarium: %1 नहीं लिखी गई: %2</translation>
    </message>
</context>
<context>
    <name>Compass</name>
    <message>
        <source>north</source>
        <extracomment>A point of the compass where the Sun or the Moon stands, after &quot;in the&quot; in English</extracomment>
        <translation>उत्तर</translation>
    </message>
    <message>
        <source>north-northeast</source>
        <translation>उत्तर-उत्तर-पूर्व</translation>
    </message>
    <message>
        <source>northeast</source>
        <translation>उत्तर-पूर्व</translation>
    </message>
    <message>
        <source>east-northeast</source>
        <translation>पूर्व-उत्तर-पूर्व</translation>
    </message>
    <message>
        <source>east</source>
        <translation>पूर्व</translation>
    </message>
    <message>
        <source>east-southeast</source>
        <translation>पूर्व-दक्षिण-पूर्व</translation>
    </message>
    <message>
        <source>southeast</source>
        <translation>दक्षिण-पूर्व</translation>
    </message>
    <message>
        <source>south-southeast</source>
        <translation>दक्षिण-दक्षिण-पूर्व</translation>
    </message>
    <message>
        <source>south</source>
        <translation>दक्षिण</translation>
    </message>
    <message>
        <source>south-southwest</source>
        <translation>दक्षिण-दक्षिण-पश्चिम</translation>
    </message>
    <message>
        <source>southwest</source>
        <translation>दक्षिण-पश्चिम</translation>
    </message>
    <message>
        <source>west-southwest</source>
        <translation>पश्चिम-दक्षिण-पश्चिम</translation>
    </message>
    <message>
        <source>west</source>
        <translation>पश्चिम</translation>
    </message>
    <message>
        <source>west-northwest</source>
        <translation>पश्चिम-उत्तर-पश्चिम</translation>
    </message>
    <message>
        <source>northwest</source>
        <translation>उत्तर-पश्चिम</translation>
    </message>
    <message>
        <source>north-northwest</source>
        <translation>उत्तर-उत्तर-पश्चिम</translation>
    </message>
</context>
<context>
    <name>EclipseMap</name>
    <message>
        <source>Path of totality</source>
        <translation>पूर्ण ग्रहण का पथ</translation>
    </message>
    <message>
        <source>Path of annularity</source>
        <translation>वलयाकार ग्रहण का पथ</translation>
    </message>
    <message>
        <source>Path of totality and annularity</source>
        <extracomment>A hybrid solar eclipse&apos;s path: total along part of it, annular along the rest</extracomment>
        <translation>पूर्ण और वलयाकार ग्रहण का पथ</translation>
    </message>
    <message>
        <source>Northern and southern limits of the partial eclipse</source>
        <translation>आंशिक ग्रहण की उत्तरी और दक्षिणी सीमाएँ</translation>
    </message>
    <message>
        <source>The eclipse begins at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse begins as the Sun rises</extracomment>
        <translation>सूर्योदय के समय ग्रहण आरंभ होता है</translation>
    </message>
    <message>
        <source>The eclipse ends at sunrise</source>
        <extracomment>A curve on the map: places where the solar eclipse ends as the Sun rises</extracomment>
        <translation>सूर्योदय के समय ग्रहण समाप्त होता है</translation>
    </message>
    <message>
        <source>The eclipse begins at sunset</source>
        <translation>सूर्यास्त के समय ग्रहण आरंभ होता है</translation>
    </message>
    <message>
        <source>The eclipse ends at sunset</source>
        <translation>सूर्यास्त के समय ग्रहण समाप्त होता है</translation>
    </message>
    <message>
        <source>Greatest eclipse</source>
        <extracomment>The point where the solar eclipse is greatest</extracomment>
        <translation>परमग्रास</translation>
    </message>
    <message>
        <source>The Moon is up at greatest eclipse</source>
        <extracomment>The shaded part of the map: where the Moon is above the horizon at greatest eclipse</extracomment>
        <translation>परमग्रास के समय चंद्रमा क्षितिज से ऊपर</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the penumbral eclipse begins (P1) or ends (P4)</source>
        <extracomment>P1 and P4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>उपच्छाया ग्रहण के आरंभ (P1) या अंत (P4) पर चंद्रमा क्षितिज पर</translation>
    </message>
    <message>
        <source>The Moon on the horizon as the partial eclipse begins (U1) or ends (U4)</source>
        <extracomment>U1 and U4 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>आंशिक ग्रहण के आरंभ (U1) या अंत (U4) पर चंद्रमा क्षितिज पर</translation>
    </message>
    <message>
        <source>The Moon on the horizon as totality begins (U2) or ends (U3)</source>
        <extracomment>U2 and U3 are the contacts&apos; usual names; keep them as they are</extracomment>
        <translation>पूर्ण ग्रहण के आरंभ (U2) या अंत (U3) पर चंद्रमा क्षितिज पर</translation>
    </message>
    <message>
        <source>Between the curves west of the shaded part the Moon rises during the eclipse; between those east of it, it sets.</source>
        <extracomment>Under a lunar eclipse&apos;s map: west of the shaded part the Moon rises while the eclipse goes on, east of it the Moon sets</extracomment>
        <translation>छायांकित भाग के पश्चिम की रेखाओं के बीच ग्रहण के दौरान चंद्रमा उदय होता है; पूर्व की रेखाओं के बीच अस्त होता है।</translation>
    </message>
    <message>
        <source>The Moon overhead at greatest eclipse</source>
        <extracomment>The point of the map where the Moon stands overhead</extracomment>
        <translation>परमग्रास के समय चंद्रमा शिरोबिंदु पर</translation>
    </message>
    <message>
        <source>Coastlines and borders: Natural Earth (public domain)</source>
        <extracomment>The map&apos;s source, in small print under it; Natural Earth is the dataset&apos;s name</extracomment>
        <translation>तटरेखाएँ और सीमाएँ: Natural Earth (सार्वजनिक डोमेन)</translation>
    </message>
    <message>
        <source>%1, your place</source>
        <extracomment>The legend&apos;s entry for the user&apos;s place on the map: %1 its name (Berlin)</extracomment>
        <translation>%1, आपका स्थान</translation>
    </message>
</context>
<context>
    <name>EclipseSeen</name>
    <message>
        <source>Partial</source>
        <extracomment>A solar eclipse as seen from one place: partial, annular, total</extracomment>
        <translation>आंशिक</translation>
    </message>
    <message>
        <source>Annular</source>
        <translation>वलयाकार</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>पूर्ण</translation>
    </message>
    <message>
        <source>Hybrid</source>
        <translation>संकर</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Invalid argument to date encode.</source>
        <extracomment>The error box at the end of the calendar, year 9999</extracomment>
        <translation>तारीख बनाने के लिए अमान्य तर्क।</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>अज्ञात त्रुटि।</translation>
    </message>
</context>
<context>
    <name>MoonTips</name>
    <message>
        <source>moonrise %1</source>
        <extracomment>In a day&apos;s tooltip, %1 the local time; the tip&apos;s first item begins with a capital</extracomment>
        <translation>चंद्रोदय %1</translation>
    </message>
    <message>
        <source>moonset %1</source>
        <translation>चंद्रास्त %1</translation>
    </message>
    <message>
        <source>no moonrise</source>
        <extracomment>In a day&apos;s tooltip, a day on which the Moon does not rise (or set)</extracomment>
        <translation>चंद्रोदय नहीं</translation>
    </message>
    <message>
        <source>no moonset</source>
        <translation>चंद्रास्त नहीं</translation>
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
        <translation>%1 से अभी चंद्रमा: क्षितिज से %2° ऊपर, %3 दिशा में (दिगंश %4°)</translation>
    </message>
    <message>
        <source>The Moon from %1 now: below the horizon, %2° down in the %3 (azimuth %4°)</source>
        <translation>%1 से अभी चंद्रमा: क्षितिज से %2° नीचे, %3 दिशा में (दिगंश %4°)</translation>
    </message>
    <message>
        <source>%1, rising at %2</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise today, %2 the local time</extracomment>
        <translation>%1, उदय %2 पर</translation>
    </message>
    <message>
        <source>%1, setting at %2</source>
        <translation>%1, अस्त %2 पर</translation>
    </message>
    <message>
        <source>%1, rising on %2 at %3</source>
        <extracomment>After the Moon&apos;s place now (%1): its next rise, %2 the weekday, %3 the local time</extracomment>
        <translation>%1, उदय %2 को %3 पर</translation>
    </message>
    <message>
        <source>%1, setting on %2 at %3</source>
        <translation>%1, अस्त %2 को %3 पर</translation>
    </message>
</context>
<context>
    <name>PhaseTips</name>
    <message>
        <source>New Moon</source>
        <translation>अमावस्या</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>प्रथम चतुर्थांश</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>पूर्णिमा</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>अंतिम चतुर्थांश</translation>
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
        <translation>इस महीने से पहले %1: %2</translation>
    </message>
    <message>
        <source>%1 after this month: %2</source>
        <extracomment>Where the month has no such phase: the one after it; %1 the phase, %2 its instant</extracomment>
        <translation>इस महीने के बाद %1: %2</translation>
    </message>
    <message>
        <source>Penumbral lunar eclipse</source>
        <translation>उपछाया चंद्र ग्रहण</translation>
    </message>
    <message>
        <source>Partial lunar eclipse</source>
        <translation>आंशिक चंद्र ग्रहण</translation>
    </message>
    <message>
        <source>Total lunar eclipse</source>
        <translation>पूर्ण चंद्र ग्रहण</translation>
    </message>
    <message>
        <source>Partial solar eclipse</source>
        <translation>आंशिक सूर्य ग्रहण</translation>
    </message>
    <message>
        <source>Annular solar eclipse</source>
        <translation>वलयाकार सूर्य ग्रहण</translation>
    </message>
    <message>
        <source>Total solar eclipse</source>
        <translation>पूर्ण सूर्य ग्रहण</translation>
    </message>
    <message>
        <source>Hybrid solar eclipse</source>
        <translation>संकर सूर्य ग्रहण</translation>
    </message>
    <message>
        <source>%1, greatest %2</source>
        <extracomment>An eclipse and the local time of its greatest phase</extracomment>
        <translation>%1, परमग्रास %2</translation>
    </message>
    <message>
        <source>Not visible from %1 (the Moon is below the horizon)</source>
        <extracomment>%1 the user&apos;s place (Berlin)</extracomment>
        <translation>%1 से नहीं दिखेगा (चंद्रमा क्षितिज के नीचे है)</translation>
    </message>
    <message>
        <source>Visible from %1</source>
        <translation>%1 से दिखेगा</translation>
    </message>
    <message>
        <source>Partly visible from %1</source>
        <translation>%1 से आंशिक रूप से दिखेगा</translation>
    </message>
    <message>
        <source>the Moon rises at %1</source>
        <translation>चंद्रोदय %1</translation>
    </message>
    <message>
        <source>the Moon sets at %1</source>
        <translation>चंद्रास्त %1</translation>
    </message>
    <message>
        <source>Not visible from %1</source>
        <translation>%1 से नहीं दिखेगा</translation>
    </message>
    <message>
        <source>The Sun rises at %1, after the eclipse begins</source>
        <translation>सूर्योदय %1, ग्रहण आरंभ होने के बाद</translation>
    </message>
    <message>
        <source>The Sun sets at %1, before the eclipse ends</source>
        <translation>सूर्यास्त %1, ग्रहण समाप्त होने से पहले</translation>
    </message>
    <message>
        <source>A supermoon, %1 km from the Earth</source>
        <extracomment>%1 the Moon&apos;s distance in km</extracomment>
        <translation>सुपरमून, पृथ्वी से %1 किमी</translation>
    </message>
    <message>
        <source>A micromoon, %1 km from the Earth</source>
        <translation>माइक्रोमून, पृथ्वी से %1 किमी</translation>
    </message>
    <message>
        <source>A blue moon, the month&apos;s second Full Moon</source>
        <translation>ब्लू मून, महीने की दूसरी पूर्णिमा</translation>
    </message>
    <message>
        <source>A blue moon in UT, the month&apos;s second Full Moon there (not in your time zone)</source>
        <translation>UT में ब्लू मून, UT में महीने की दूसरी पूर्णिमा (आपके समय क्षेत्र में नहीं)</translation>
    </message>
    <message>
        <source>A blue moon in your time zone, the month&apos;s second Full Moon there (not in UT)</source>
        <translation>आपके समय क्षेत्र में ब्लू मून, स्थानीय समय में महीने की दूसरी पूर्णिमा (UT में नहीं)</translation>
    </message>
    <message>
        <source>%1 from %2, %3 to %4, greatest %5
%6 of the Sun covered, the Sun %7° high in the %8</source>
        <extracomment>The eclipse where the user is: %1 its kind (Partial), %2 the place, %3 and %4 its start and end, %5 its greatest phase; %6 the share of the Sun covered, a percentage with its sign as the user&apos;s locale writes it (85%, 85 %, %85), %7 the Sun&apos;s altitude in degrees, %8 a point of the compass (southeast)</extracomment>
        <translation>%2 से %1, %3 से %4 तक, परमग्रास %5
सूर्य का %6 ढका, सूर्य %7° ऊँचाई पर %8 दिशा में</translation>
    </message>
    <message>
        <source>The box reads %1 because its days are counted by the Moon at %4 UT; in UT this %2 falls on %3.</source>
        <extracomment>Under a phase box&apos;s tip where its day is not its instant&apos;s UT date: %1 the box&apos;s day, %2 the phase (Full Moon), %3 the long date of the instant in UT, %4 noon as the user&apos;s locale writes a time (12:00, 12:00 PM)</extracomment>
        <translation>खाने में %1 है, क्योंकि इसके दिन %4 UT पर चंद्रमा से गिने जाते हैं; UT में यह %2 %3 को पड़ती है।</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>A length of time under a minute: %1 its seconds</extracomment>
        <translation>%1 सेकंड</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>A length of time: %1 its whole minutes, %2 the seconds left over</extracomment>
        <translation>%1 मिनट %2 सेकंड</translation>
    </message>
    <message>
        <source>Totality %1–%2 (%3)</source>
        <extracomment>The total phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>पूर्णता %1–%2 (%3)</translation>
    </message>
    <message>
        <source>Annularity %1–%2 (%3)</source>
        <extracomment>The annular phase of a solar eclipse where the user is: %1 and %2 its start and end in local time to the second, %3 its length</extracomment>
        <translation>वलय अवस्था %1–%2 (%3)</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays version information.</source>
        <translation>संस्करण की जानकारी दिखाता है।</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <translation>उपयोग: %1</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>विकल्प:</translation>
    </message>
    <message>
        <source>[options]</source>
        <translation>[विकल्प]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>अज्ञात विकल्प &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>अज्ञात विकल्प: %1।</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; के बाद मान नहीं दिया गया।</translation>
    </message>
    <message>
        <source>Unexpected value after &apos;%1&apos;.</source>
        <translation>&apos;%1&apos; के बाद अनपेक्षित मान।</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>कमांड-लाइन विकल्पों की सहायता दिखाता है।</translation>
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
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>Readout</name>
    <message>
        <source>Waxing</source>
        <translation>शुक्ल पक्ष</translation>
    </message>
    <message>
        <source>Waning</source>
        <translation>कृष्ण पक्ष</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>पूर्णिमा</translation>
    </message>
    <message>
        <source>New</source>
        <translation>अमावस्या</translation>
    </message>
    <message>
        <source>Waxing Gibbous</source>
        <translation>शुक्ल पक्ष, उत्तल</translation>
    </message>
    <message>
        <source>Waning Gibbous</source>
        <translation>कृष्ण पक्ष, उत्तल</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>%1 is a link to a folder that does not exist</source>
        <translation>%1 ऐसे फ़ोल्डर की कड़ी है जो मौजूद नहीं</translation>
    </message>
    <message>
        <source>the folder %1 could not be made: %2</source>
        <translation>फ़ोल्डर %1 बनाया नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>the reason is not known</source>
        <translation>कारण ज्ञात नहीं</translation>
    </message>
    <message>
        <source>%1 is a loop of symbolic links</source>
        <translation>%1 प्रतीकात्मक कड़ियों का चक्र है</translation>
    </message>
    <message>
        <source>another program holds the lock %1.lock</source>
        <translation>लॉक %1.lock किसी दूसरे प्रोग्राम के पास है</translation>
    </message>
    <message>
        <source>the lock %1.lock could not be made: %2</source>
        <translation>लॉक %1.lock बनाया नहीं जा सका: %2</translation>
    </message>
    <message>
        <source>%1 is not a plain file</source>
        <translation>%1 सामान्य फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 लिखी नहीं जा सकी: %2</translation>
    </message>
    <message>
        <source>the registry key %1 could not be written</source>
        <translation>रजिस्ट्री कुंजी %1 लिखी नहीं जा सकी</translation>
    </message>
    <message>
        <source>no file store on Windows</source>
        <translation>Windows पर सेटिंग फ़ाइल नहीं होती</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 पढ़ी नहीं जा सकती: %2</translation>
    </message>
    <message>
        <source>%1 is larger than 1 MB</source>
        <translation>%1 1 MB से बड़ी है</translation>
    </message>
    <message>
        <source>%1 is not a settings file</source>
        <translation>%1 सेटिंग फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>%1 would grow larger than 1 MB</source>
        <translation>%1 1 MB से बड़ी हो जाती</translation>
    </message>
    <message>
        <source>the place&apos;s name is longer than %1 characters</source>
        <translation>स्थान का नाम %1 वर्णों से लंबा है</translation>
    </message>
    <message>
        <source>the place&apos;s name holds control characters</source>
        <translation>स्थान के नाम में नियंत्रण वर्ण हैं</translation>
    </message>
    <message>
        <source>the place has no name</source>
        <translation>स्थान का कोई नाम नहीं है</translation>
    </message>
    <message>
        <source>the place&apos;s coordinates are out of range</source>
        <translation>स्थान के निर्देशांक सीमा से बाहर हैं</translation>
    </message>
</context>
<context>
    <name>YearPage</name>
    <message>
        <source>The Moon in %1, seen from %2</source>
        <extracomment>The page&apos;s title: %1 the year, %2 the place the Moon is seen from (Berlin)</extracomment>
        <translation>%1 में चंद्रमा, %2 से दिखने वाला</translation>
    </message>
    <message>
        <source>The Moon in %1</source>
        <extracomment>The page&apos;s title where no place is known: %1 the year</extracomment>
        <translation>%1 में चंद्रमा</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>Heads the list of the year&apos;s eclipses under the months</extracomment>
        <translation>ग्रहण</translation>
    </message>
    <message>
        <source>None this year</source>
        <extracomment>In the list of eclipses, where the year has none</extracomment>
        <translation>इस वर्ष कोई नहीं</translation>
    </message>
    <message>
        <source>Eclipse</source>
        <extracomment>The legend&apos;s word for the red ring round a day&apos;s Moon</extracomment>
        <translation>ग्रहण</translation>
    </message>
    <message>
        <source>Supermoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the perigee</extracomment>
        <translation>सुपरमून</translation>
    </message>
    <message>
        <source>Micromoon</source>
        <extracomment>The legend&apos;s word for the mark of a Full Moon near the apogee</extracomment>
        <translation>माइक्रोमून</translation>
    </message>
    <message>
        <source>Blue moon</source>
        <extracomment>The legend&apos;s word for the mark of the second Full Moon of a month</extracomment>
        <translation>ब्लू मून</translation>
    </message>
    <message>
        <source>The phases&apos; times are local time, %1.</source>
        <extracomment>A note under the legend: %1 the time zone&apos;s abbreviations over the year (CET/CEST)</extracomment>
        <translation>कलाओं के समय स्थानीय समय में हैं, %1।</translation>
    </message>
    <message>
        <source>Each phase stands on its local day.</source>
        <translation>हर कला अपने स्थानीय दिन पर दी गई है।</translation>
    </message>
    <message>
        <source>Each phase stands on its day in UT.</source>
        <translation>हर कला अपने UT दिन पर दी गई है।</translation>
    </message>
    <message>
        <source>+1 or −1 after a time: it falls on the next or the previous local day.</source>
        <extracomment>A note under the legend; &quot;+1&quot; and &quot;−1&quot; follow such a time on the page</extracomment>
        <translation>समय के बाद +1 या −1: वह अगले या पिछले स्थानीय दिन पड़ता है।</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the northern hemisphere.</source>
        <translation>हर दिन का चंद्रमा 12:00 UT पर, उत्तरी गोलार्ध से दिखने वाला।</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, as seen from the southern hemisphere.</source>
        <translation>हर दिन का चंद्रमा 12:00 UT पर, दक्षिणी गोलार्ध से दिखने वाला।</translation>
    </message>
    <message>
        <source>Each day&apos;s Moon at 12:00 UT, turned as it stands in the sky of %1 at its highest that day.</source>
        <extracomment>%1 the place (Berlin)</extracomment>
        <translation>हर दिन का चंद्रमा 12:00 UT पर, उसी तरह घुमाया हुआ जैसे वह उस दिन सबसे ऊँचाई पर %1 के आकाश में होता है।</translation>
    </message>
    <message>
        <source>a folder, a device or a pipe has that name, and it is left as it is</source>
        <extracomment>Why a page was not written: the file&apos;s name is that of something else</extracomment>
        <translation>इस नाम का फ़ोल्डर, डिवाइस या पाइप पहले से है, और उसे वैसा ही छोड़ दिया गया</translation>
    </message>
</context>
<context>
    <name>forms::EclipseMapDialog</name>
    <message>
        <source>Eclipse map</source>
        <extracomment>The title of the window with the map of an eclipse</extracomment>
        <translation>ग्रहण का नक्शा</translation>
    </message>
    <message>
        <source>&amp;Save…</source>
        <extracomment>Button that saves the eclipse map as an SVG or PNG picture</extracomment>
        <translation>सहेजें(&amp;S)…</translation>
    </message>
    <message>
        <source>Save the eclipse map</source>
        <extracomment>The title of the dialog that asks where to save the eclipse map</extracomment>
        <translation>ग्रहण का नक्शा सहेजें</translation>
    </message>
    <message>
        <source>SVG picture (*.svg)</source>
        <extracomment>The save dialog&apos;s file types; keep *.svg and *.png as they are</extracomment>
        <translation>SVG चित्र (*.svg)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>The map was not saved to %1: %2.</source>
        <extracomment>%1 the file&apos;s path, %2 the system&apos;s reason (in English)</extracomment>
        <translation>नक्शा %1 में सहेजा नहीं गया: %2।</translation>
    </message>
</context>
<context>
    <name>forms::LocationDialog</name>
    <message>
        <source>The latitude is empty.</source>
        <translation>अक्षांश खाली है।</translation>
    </message>
    <message>
        <source>The longitude is empty.</source>
        <translation>देशांतर खाली है।</translation>
    </message>
    <message>
        <source>E and W are for the longitude; the latitude takes N or S.</source>
        <extracomment>N, S, E and W are the letters the fields take, whatever the language</extracomment>
        <translation>E और W देशांतर के लिए हैं; अक्षांश में N या S लगता है।</translation>
    </message>
    <message>
        <source>N and S are for the latitude; the longitude takes E or W.</source>
        <translation>N और S अक्षांश के लिए हैं; देशांतर में E या W लगता है।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a latitude: write degrees such as 52.5, -33.87, 33.87 S or 52°30′N.</source>
        <extracomment>%1 is what was typed; the examples are as the field reads them (a point, N, S)</extracomment>
        <translation>&quot;%1&quot; अक्षांश नहीं है: अंश इस तरह लिखें, जैसे 52.5, -33.87, 33.87&#xa0;S या 52°30′N।</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a longitude: write degrees such as 52.5, -33.87, 33.87 W or 52°30′E.</source>
        <translation>&quot;%1&quot; देशांतर नहीं है: अंश इस तरह लिखें, जैसे 52.5, -33.87, 33.87&#xa0;W या 52°30′E।</translation>
    </message>
    <message>
        <source>Give the latitude a sign or N or S, not both.</source>
        <translation>अक्षांश के साथ या तो चिह्न दें या N या S, दोनों नहीं।</translation>
    </message>
    <message>
        <source>Give the longitude a sign or E or W, not both.</source>
        <translation>देशांतर के साथ या तो चिह्न दें या E या W, दोनों नहीं।</translation>
    </message>
    <message>
        <source>Only the last of degrees, minutes and seconds may have a decimal point.</source>
        <translation>अंश, कला और विकला में से केवल अंतिम में दशमलव बिंदु हो सकता है।</translation>
    </message>
    <message>
        <source>The minutes of the latitude must be below 60.</source>
        <translation>अक्षांश की कलाएँ 60 से कम होनी चाहिए।</translation>
    </message>
    <message>
        <source>The minutes of the longitude must be below 60.</source>
        <translation>देशांतर की कलाएँ 60 से कम होनी चाहिए।</translation>
    </message>
    <message>
        <source>The seconds of the latitude must be below 60.</source>
        <translation>अक्षांश की विकलाएँ 60 से कम होनी चाहिए।</translation>
    </message>
    <message>
        <source>The seconds of the longitude must be below 60.</source>
        <translation>देशांतर की विकलाएँ 60 से कम होनी चाहिए।</translation>
    </message>
    <message>
        <source>The latitude must lie between 90°S and 90°N.</source>
        <translation>अक्षांश 90°S और 90°N के बीच होना चाहिए।</translation>
    </message>
    <message>
        <source>The longitude must lie between 180°W and 180°E.</source>
        <translation>देशांतर 180°W और 180°E के बीच होना चाहिए।</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The title of the dialog that sets the place the Moon is seen from</extracomment>
        <translation>स्थान</translation>
    </message>
    <message>
        <source>52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>Examples in the empty latitude field: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>52.5, -33.87, 33.87 S या 52°30′N</translation>
    </message>
    <message>
        <source>Degrees north, or south with a minus sign or S,
as a decimal or with minutes and seconds: 52.5, -33.87, 33.87 S or 52°30′N</source>
        <extracomment>The latitude field&apos;s tooltip, two lines: keep the minus, the letters S and N and the point (a comma is taken too)</extracomment>
        <translation>उत्तर के अंश सीधे, दक्षिण के ऋण चिह्न या S के साथ,
दशमलव में या मिनट और सेकंड के साथ: 52.5, -33.87, 33.87 S या 52°30′N</translation>
    </message>
    <message>
        <source>13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>Examples in the empty longitude field: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>13.37, -70.65, 70.65 W या 13°22′E</translation>
    </message>
    <message>
        <source>Degrees east, or west with a minus sign or W,
as a decimal or with minutes and seconds: 13.37, -70.65, 70.65 W or 13°22′E</source>
        <extracomment>The longitude field&apos;s tooltip, two lines: keep the minus, the letters W and E and the point (a comma is taken too)</extracomment>
        <translation>पूर्व के अंश सीधे, पश्चिम के ऋण चिह्न या W के साथ,
दशमलव में या मिनट और सेकंड के साथ: 13.37, -70.65, 70.65 W या 13°22′E</translation>
    </message>
    <message>
        <source>&amp;Place:</source>
        <extracomment>The place&apos;s name, which the tooltips give (Berlin)</extracomment>
        <translation>स्थान(&amp;P):</translation>
    </message>
    <message>
        <source>L&amp;atitude:</source>
        <translation>अक्षांश(&amp;A):</translation>
    </message>
    <message>
        <source>L&amp;ongitude:</source>
        <translation>देशांतर(&amp;O):</translation>
    </message>
    <message>
        <source>&amp;Use my time zone&apos;s place</source>
        <extracomment>Button that fills in the principal place of the system&apos;s time zone again</extracomment>
        <translation>मेरे समय क्षेत्र का स्थान(&amp;U)</translation>
    </message>
    <message>
        <source>Give the place a name.</source>
        <translation>स्थान को एक नाम दें।</translation>
    </message>
    <message>
        <source>The name may not hold control characters, such as a line break or a change of the text&apos;s direction.</source>
        <translation>नाम में नियंत्रण वर्ण नहीं हो सकते, जैसे पंक्ति विराम या पाठ की दिशा का बदलाव।</translation>
    </message>
    <message>
        <source>The name is too long: a place&apos;s name has at most %1 characters.</source>
        <extracomment>%1 is the most characters a place&apos;s name may have (256)</extracomment>
        <translation>नाम बहुत लंबा है: किसी स्थान के नाम में अधिकतम %1 वर्ण हो सकते हैं।</translation>
    </message>
</context>
<context>
    <name>forms::PrintYearDialog</name>
    <message>
        <source>Print the Year</source>
        <extracomment>The title of the dialog that saves a year&apos;s page of the Moon to print</extracomment>
        <translation>वर्ष छापें</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The North American paper size, 8.5 by 11 inches, as the user&apos;s printers call it</extracomment>
        <translation>लेटर</translation>
    </message>
    <message>
        <source>Browse…</source>
        <extracomment>A button beside the file&apos;s name that opens the dialog choosing where to save it</extracomment>
        <translation>ब्राउज़ करें…</translation>
    </message>
    <message>
        <source>Save</source>
        <extracomment>The button that writes the year&apos;s page to the file</extracomment>
        <translation>सहेजें</translation>
    </message>
    <message>
        <source>Year:</source>
        <extracomment>Labels of the dialog&apos;s fields</extracomment>
        <translation>वर्ष:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <translation>काग़ज़:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>फ़ाइल:</translation>
    </message>
    <message>
        <source>Save the Year&apos;s Page</source>
        <extracomment>The title of the dialog choosing where the year&apos;s page is saved</extracomment>
        <translation>वर्ष का पृष्ठ सहेजें</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <extracomment>File types offered when saving the page</extracomment>
        <translation>PDF दस्तावेज़ (*.pdf)</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG चित्र (*.png)</translation>
    </message>
    <message>
        <source>Moon %1</source>
        <extracomment>The file name the page is first offered under, without its &quot;.pdf&quot;: %1 the year</extracomment>
        <translation>चंद्रमा %1</translation>
    </message>
    <message>
        <source>Give the file a name that ends in .pdf or .png.</source>
        <translation>फ़ाइल को ऐसा नाम दें जो .pdf या .png पर ख़त्म हो।</translation>
    </message>
    <message>
        <source>The page was not saved: %1.</source>
        <extracomment>%1 why (the system&apos;s words: &quot;No such file or directory&quot;)</extracomment>
        <translation>पृष्ठ नहीं सहेजा गया: %1।</translation>
    </message>
    <message>
        <source>The page is saved in %1.</source>
        <extracomment>After the page is saved: %1 the file</extracomment>
        <translation>पृष्ठ %1 में सहेजा गया।</translation>
    </message>
    <message>
        <source>Open it to look at it or print it?</source>
        <extracomment>Asked once the page is saved</extracomment>
        <translation>देखने या छापने के लिए इसे खोलें?</translation>
    </message>
    <message>
        <source>Open</source>
        <extracomment>Buttons of the question after saving: open the file in the desktop&apos;s viewer, or not</extracomment>
        <translation>खोलें</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>No program opened %1.</source>
        <extracomment>When the desktop has no program to open the page with: %1 the file</extracomment>
        <translation>किसी प्रोग्राम ने %1 नहीं खोली।</translation>
    </message>
</context>
<context>
    <name>forms::RemindersDialog</name>
    <message>
        <source>Reminders</source>
        <extracomment>The title of the dialog that chooses the reminders before the phases</extracomment>
        <translation>रिमाइंडर</translation>
    </message>
    <message>
        <source>Remind me of</source>
        <extracomment>The reminders dialog: a box of choices, the phases and events to be told of</extracomment>
        <translation>इनकी याद दिलाएँ</translation>
    </message>
    <message>
        <source>Eclipses</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;, where the window has no place</extracomment>
        <translation>ग्रहण</translation>
    </message>
    <message>
        <source>Eclipses seen from %1</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: %1 the window&apos;s place (Berlin)</extracomment>
        <translation>%1 से दिखने वाले ग्रहण</translation>
    </message>
    <message>
        <source>Supermoons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: Full Moons near the perigee</extracomment>
        <translation>सुपरमून</translation>
    </message>
    <message>
        <source>Blue moons</source>
        <extracomment>The reminders dialog, under &quot;Remind me of&quot;: the second Full Moon of a calendar month</extracomment>
        <translation>ब्लू मून</translation>
    </message>
    <message>
        <source>When</source>
        <extracomment>The reminders dialog: a box of choices, when a reminder comes</extracomment>
        <translation>कब</translation>
    </message>
    <message>
        <source>At the instant</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: at the phase&apos;s exact instant</extracomment>
        <translation>ठीक उसी क्षण</translation>
    </message>
    <message>
        <source>Earlier, by</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a number of hours follows in a box of its own</extracomment>
        <translation>इतने घंटे पहले:</translation>
    </message>
    <message>
        <source> hours</source>
        <extracomment>After a number of hours, 1 to 72, in a spin box beside &quot;Earlier, by&quot;: one form for every number (an abbreviation will do); begins with a space where the language puts one</extracomment>
        <translation> घंटे</translation>
    </message>
    <message>
        <source>The evening before, at</source>
        <extracomment>The reminders dialog, under &quot;When&quot;: a time of day follows in a box of its own</extracomment>
        <translation>पिछली शाम, इस समय</translation>
    </message>
    <message>
        <source>Evening time</source>
        <extracomment>The name a screen reader gives the time box of &quot;The evening before, at&quot;</extracomment>
        <translation>शाम का समय</translation>
    </message>
    <message>
        <source>Reminders come while Selenarium runs: keep it in the panel to have them.</source>
        <extracomment>The reminders dialog&apos;s last line</extracomment>
        <translation>रिमाइंडर तभी आते हैं जब Selenarium चल रहा हो: उन्हें पाने के लिए इसे पैनल में रखें।</translation>
    </message>
</context>
<context>
    <name>forms::TAboutBox</name>
    <message>
        <source>This calendar will show years from 0001 to 9999, although the 
dates will be notional prior to the introduction of the Gregorian 
Calendar in 1582.</source>
        <translation>यह कैलेंडर 0001 से 9999 तक के वर्ष दिखाता है; 1582 में ग्रेगोरियन कैलेंडर अपनाने से पहले की तारीखें काल्पनिक हैं।</translation>
    </message>
    <message>
        <source>Use the spin buttons to change the month and year, years can also 
be entered directly.  Note that the year will change automatically 
when spinning the months between December and January.</source>
        <translation>तीरों से महीना और वर्ष बदलें; वर्ष सीधे भी लिखा जा सकता है। दिसंबर और जनवरी के बीच जाने पर वर्ष अपने-आप बदलता है।</translation>
    </message>
    <message>
        <source>Phase percentages are calculated for 1200 hours UST, but if the
true time of a Quarter/Full/New phase is very close to midnight, the
date shown may on rare occasions be the next or previous day.  If
there are two identical phases in a month, the later one will be 
displayed.  Be aware that dates are calculated for UST, and the 
moon icon indication is for the Northern hemisphere.</source>
        <translation>प्रतिशत 12 बजे UT के लिए हैं। कोई मुख्य कला आधी रात के पास हो तो कभी-कभी पिछला या अगला दिन दिख सकता है। महीने में एक कला दो बार हो तो बाद वाली दिखती है। तारीखें UT में हैं, चंद्र चित्र उत्तरी गोलार्ध का है।</translation>
    </message>
    <message>
        <source>Moon phase calculations use formulae from the book Practical 
Astronomy With Your Calculator by Zembrath.  </source>
        <translation>गणना Zembrath की पुस्तक “Practical Astronomy With Your Calculator” के सूत्रों से होती है।</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Title of the About box</extracomment>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>The About box&apos;s button that closes it; 75 x 25 px</extracomment>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number, 1.2.1</extracomment>
        <translation>संस्करण %1</translation>
    </message>
    <message>
        <source>Free software, with no warranty</source>
        <extracomment>The maker&apos;s notice, one line of at most 330 px in bold 11 px</extracomment>
        <translation>मुक्त सॉफ़्टवेयर, कोई वारंटी नहीं</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <extracomment>The program&apos;s name, in bold over the About box&apos;s text</extracomment>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>Selenarium परिचय</translation>
    </message>
    <message>
        <source>%1, %2. %3</source>
        <extracomment>The About box as a screen reader describes it: name, version, notice</extracomment>
        <translation>%1, %2। %3</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चंद्रमा</translation>
    </message>
    <message>
        <source>The Moon running through its phases</source>
        <translation>अपनी कलाओं से गुज़रता चंद्रमा</translation>
    </message>
    <message>
        <source>How the calendar works</source>
        <translation>कैलेंडर कैसे काम करता है</translation>
    </message>
</context>
<context>
    <name>forms::TForm1</name>
    <message>
        <source>Month</source>
        <extracomment>Caption left of the month box, bold 11 px; 36 px wide up to the spinner</extracomment>
        <translation>महीना</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>Caption left of the year box, bold 11 px; 27 px wide up to the spinner</extracomment>
        <translation>वर्ष</translation>
    </message>
    <message>
        <source>Now</source>
        <extracomment>Button that shows today&apos;s month; 42 x 17 px, bold 11 px</extracomment>
        <translation>आज</translation>
    </message>
    <message>
        <source>New</source>
        <extracomment>Heads the box of the New Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>अमा.</translation>
    </message>
    <message>
        <source>First Qtr</source>
        <extracomment>Heads the box of the First Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>प्र. चतु.</translation>
    </message>
    <message>
        <source>Full</source>
        <extracomment>Heads the box of the Full Moon&apos;s day; at most 50 px, bold 11 px</extracomment>
        <translation>पूर्णि.</translation>
    </message>
    <message>
        <source>Last Qtr</source>
        <extracomment>Heads the box of the Last Quarter&apos;s day, abbreviated; at most 50 px, bold 11 px</extracomment>
        <translation>अं. चतु.</translation>
    </message>
    <message>
        <source>Days in UT</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in UT</extracomment>
        <translation>दिन UT में</translation>
    </message>
    <message>
        <source>Days in local time</source>
        <extracomment>Check item of the phase boxes&apos; context menu: each box shows its phase&apos;s day in the user&apos;s time zone</extracomment>
        <translation>दिन स्थानीय समय में</translation>
    </message>
    <message>
        <source>Moon Phase = %1%  %2.  Julian date = %3</source>
        <extracomment>The readout under the grid, 13 px, from x = 8 to the window&apos;s right edge (367 px): %1 the illuminated percentage (0 to 100), %2 the phase (Waxing, Waning Gibbous, ...), %3 the Julian date, seven digits</extracomment>
        <translation>कला: %1%  %2।  JD %3</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>Button that opens the About box; 41 x 17 px, bold 11 px</extracomment>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Southern hemisphere view</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as seen from the south</extracomment>
        <translation>दक्षिणी गोलार्ध से दृश्य</translation>
    </message>
    <message>
        <source>Location…</source>
        <extracomment>Item of the moon picture&apos;s context menu that opens the dialog of the user&apos;s place</extracomment>
        <translation>स्थान…</translation>
    </message>
    <message>
        <source>Your choice could not be saved, so it holds only until Selenarium is closed.</source>
        <translation>आपका चयन सहेजा नहीं जा सका; यह Selenarium बंद होने तक ही रहेगा।</translation>
    </message>
    <message>
        <source>The settings were not saved because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the disk is full&quot;)</extracomment>
        <translation>सेटिंग सहेजी नहीं गईं, क्योंकि: %1।</translation>
    </message>
    <message>
        <source>Your settings could not be read, so Selenarium starts with its defaults, and a choice you make holds only until it is closed.</source>
        <translation>आपकी सेटिंग पढ़ी नहीं जा सकीं: Selenarium डिफ़ॉल्ट से शुरू होता है, और कोई चयन बंद होने तक ही रहेगा।</translation>
    </message>
    <message>
        <source>The settings were not read because %1.</source>
        <extracomment>%1 is the reason, a clause in English (&quot;the file is larger than 1 MB&quot;)</extracomment>
        <translation>सेटिंग पढ़ी नहीं गईं, क्योंकि: %1।</translation>
    </message>
    <message>
        <source>Calendar with the phases of the Moon</source>
        <translation>चंद्र कलाओं वाला कैलेंडर</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>कैलेंडर</translation>
    </message>
    <message>
        <source>Up and Down change the month</source>
        <translation>ऊपर और नीचे तीर कुंजियों से महीना बदलता है</translation>
    </message>
    <message>
        <source>Type a year from 1 to 9999; Up and Down change the year</source>
        <translation>1 से 9999 तक का वर्ष लिखें; ऊपर और नीचे तीर कुंजियों से वर्ष बदलता है</translation>
    </message>
    <message>
        <source>Change month</source>
        <translation>महीना बदलें</translation>
    </message>
    <message>
        <source>Steps to the next or the previous month</source>
        <translation>अगले या पिछले महीने पर जाता है</translation>
    </message>
    <message>
        <source>Change year</source>
        <translation>वर्ष बदलें</translation>
    </message>
    <message>
        <source>Steps to the next or the previous year</source>
        <translation>अगले या पिछले वर्ष पर जाता है</translation>
    </message>
    <message>
        <source>Show today</source>
        <translation>आज दिखाएँ</translation>
    </message>
    <message>
        <source>New Moon</source>
        <translation>अमावस्या</translation>
    </message>
    <message>
        <source>Day of the New Moon in this month, or None</source>
        <translation>इस महीने अमावस्या का दिन, या “नहीं”</translation>
    </message>
    <message>
        <source>First Quarter</source>
        <translation>प्रथम चतुर्थांश</translation>
    </message>
    <message>
        <source>Day of the First Quarter in this month, or None</source>
        <translation>इस महीने प्रथम चतुर्थांश का दिन, या “नहीं”</translation>
    </message>
    <message>
        <source>Full Moon</source>
        <translation>पूर्णिमा</translation>
    </message>
    <message>
        <source>Day of the Full Moon in this month, or None</source>
        <translation>इस महीने पूर्णिमा का दिन, या “नहीं”</translation>
    </message>
    <message>
        <source>Last Quarter</source>
        <translation>अंतिम चतुर्थांश</translation>
    </message>
    <message>
        <source>Day of the Last Quarter in this month, or None</source>
        <translation>इस महीने अंतिम चतुर्थांश का दिन, या “नहीं”</translation>
    </message>
    <message>
        <source>About Selenarium</source>
        <translation>Selenarium परिचय</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>चंद्रमा</translation>
    </message>
    <message>
        <source>Readout of the selected day</source>
        <translation>चुने गए दिन का विवरण</translation>
    </message>
    <message>
        <source>Moon picture %1</source>
        <translation>चंद्र चित्र %1</translation>
    </message>
    <message>
        <source>As seen from %1</source>
        <extracomment>Check item of the moon picture&apos;s context menu: the picture turned as the Moon stands in the sky of the place %1 (Berlin)</extracomment>
        <translation>%1 से दिखने वाला</translation>
    </message>
    <message>
        <source>Right-click or Shift+F10: the place, the views, the panel and reminders</source>
        <extracomment>The moon picture&apos;s tooltip ends with this line, under the Moon now where there is a place</extracomment>
        <translation>राइट-क्लिक या Shift+F10: स्थान, दृश्य, पैनल और रिमाइंडर</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from %1</source>
        <extracomment>%1 is the place&apos;s name</extracomment>
        <translation>चुने गए दिन का चंद्रमा, %1 से</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the southern hemisphere</source>
        <translation>चुने गए दिन का चंद्रमा, दक्षिणी गोलार्ध से</translation>
    </message>
    <message>
        <source>The Moon on the selected day, as seen from the northern hemisphere</source>
        <translation>चुने गए दिन का चंद्रमा, उत्तरी गोलार्ध से</translation>
    </message>
    <message>
        <source>Selenarium</source>
        <translation>Selenarium</translation>
    </message>
    <message>
        <source>None</source>
        <extracomment>What a phase box shows when the month has no such phase; 41 x 21 px box, bold 11 px</extracomment>
        <translation>नहीं</translation>
    </message>
    <message>
        <source>The Date now is %1 and Time is %2</source>
        <extracomment>The window&apos;s title, the clock: %1 the date in the short format, %2 the time</extracomment>
        <translation>आज %1, समय %2</translation>
    </message>
    <message>
        <source>Print the year…</source>
        <extracomment>Item of the window&apos;s menu that opens the dialog saving the year&apos;s page of the Moon</extracomment>
        <translation>वर्ष छापें…</translation>
    </message>
    <message>
        <source>Eclipse map…</source>
        <extracomment>Item of a day&apos;s context menu, on a day with an eclipse: opens the map of the eclipse</extracomment>
        <translation>ग्रहण का नक्शा…</translation>
    </message>
</context>
<context>
    <name>shell::Panel</name>
    <message>
        <source>Show Selenarium</source>
        <extracomment>The tray icon&apos;s menu: the main window to the front</extracomment>
        <translation>Selenarium दिखाएँ</translation>
    </message>
    <message>
        <source>Keep in the panel</source>
        <extracomment>A choice in the moon picture&apos;s menu: today&apos;s Moon as an icon in the desktop&apos;s panel</extracomment>
        <translation>पैनल में रखें</translation>
    </message>
    <message>
        <source>(this desktop shows no tray icons)</source>
        <extracomment>Greyed, under &quot;Keep in the panel&quot;: why it cannot be chosen</extracomment>
        <translation>(यह डेस्कटॉप ट्रे आइकन नहीं दिखाता)</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <extracomment>A choice in the moon picture&apos;s menu: start the program (as an icon) at login</extracomment>
        <translation>डेस्कटॉप के साथ शुरू करें</translation>
    </message>
    <message>
        <source>Reminders…</source>
        <extracomment>A menu entry that opens the dialog of the reminders before the phases</extracomment>
        <translation>रिमाइंडर…</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>The tray icon&apos;s menu: the program&apos;s About box</extracomment>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Quit</source>
        <extracomment>The tray icon&apos;s menu: ends the program</extracomment>
        <translation>बंद करें</translation>
    </message>
    <message>
        <source>selenarium: autostart: %1</source>
        <extracomment>On standard error: %1 why the login start could not be written or removed</extracomment>
        <translation>selenarium: स्वतः आरंभ: %1</translation>
    </message>
    <message>
        <source>selenarium: no system tray on this desktop; the window is shown instead</source>
        <extracomment>On standard error when started with --tray where no panel shows tray icons</extracomment>
        <translation>selenarium: इस डेस्कटॉप पर सिस्टम ट्रे नहीं है; इसकी जगह विंडो दिखाई जा रही है</translation>
    </message>
    <message>
        <source>%1, %2 lit</source>
        <extracomment>The tray icon&apos;s tooltip: %1 the phase as the window&apos;s readout names it (Waxing Gibbous), %2 the share of the disc lit now, a percentage with its sign as the user&apos;s locale writes it (90%, 90 %, %90)</extracomment>
        <translation>%1, %2 प्रकाशित</translation>
    </message>
    <message>
        <source> · %1 %2 %3</source>
        <extracomment>Goes on the tooltip after the share lit: %1 the next phase (Full Moon), %2 the weekday of its local date, %3 its local time</extracomment>
        <translation> · %1 %2 %3</translation>
    </message>
</context>
</TS>
