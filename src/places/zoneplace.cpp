#include "places/zoneplace.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace places {

namespace {

bool digitsAt(std::string_view s, std::size_t from, std::size_t count)
{
    if (s.size() < from + count)
        return false;
    for (std::size_t i = from; i < from + count; ++i)
        if (s[i] < '0' || s[i] > '9')
            return false;
    return true;
}

int numberAt(std::string_view s, std::size_t from, std::size_t count)
{
    int v = 0;
    for (std::size_t i = from; i < from + count; ++i)
        v = v * 10 + (s[i] - '0');
    return v;
}

// One signed angle of `degreeDigits` degree digits, then minutes and, when
// `seconds`, seconds; nothing when out of range.
std::optional<double> angle(std::string_view s, std::size_t degreeDigits, bool seconds)
{
    const std::size_t length = 1 + degreeDigits + 2 + (seconds ? 2 : 0);
    if (s.size() != length || (s[0] != '+' && s[0] != '-') || !digitsAt(s, 1, length - 1))
        return std::nullopt;
    const int degrees = numberAt(s, 1, degreeDigits);
    const int minutes = numberAt(s, 1 + degreeDigits, 2);
    const int secs = seconds ? numberAt(s, 3 + degreeDigits, 2) : 0;
    if (minutes > 59 || secs > 59)
        return std::nullopt;
    const double value = degrees + minutes / 60.0 + secs / 3600.0;
    return s[0] == '-' ? -value : value;
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == ' '))
        s.remove_suffix(1);
    return s;
}

std::optional<std::string> fileText(const std::string& path)
{
    // C stdio, not a stream: the window reads this at start-up, and a
    // stream's first use sets up the C++ locale, pages of libstdc++ the
    // program otherwise never touches.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"),
                                                             &std::fclose);
    if (!in)
        return std::nullopt;
    std::string text;
    char buffer[8192];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, in.get()))
        text.append(buffer, n);
    if (std::ferror(in.get()))
        return std::nullopt;
    return text;
}

// The zone id in a path into a zoneinfo directory.
std::string zoneOfPath(const std::string& path)
{
    const std::string marker = "zoneinfo/";
    const std::size_t at = path.rfind(marker);
    return at == std::string::npos ? std::string() : path.substr(at + marker.size());
}

}  // namespace

std::optional<Coordinates> parseIso6709(std::string_view text)
{
    // The longitude's sign starts the second half.
    const std::size_t split = text.find_first_of("+-", 1);
    if (split == std::string_view::npos)
        return std::nullopt;
    const std::string_view lat = text.substr(0, split), lon = text.substr(split);
    const bool seconds = lat.size() == 7;
    if (lat.size() != (seconds ? 7u : 5u) || lon.size() != (seconds ? 8u : 6u))
        return std::nullopt;
    const auto la = angle(lat, 2, seconds), lo = angle(lon, 3, seconds);
    if (!la || !lo || *la < -90 || *la > 90 || *lo < -180 || *lo > 180)
        return std::nullopt;
    return Coordinates{*la, *lo};
}

std::string placeNameOf(std::string_view zone)
{
    const std::size_t slash = zone.rfind('/');
    std::string name(slash == std::string_view::npos ? zone : zone.substr(slash + 1));
    for (char& c : name)
        if (c == '_')
            c = ' ';
    return name;
}

std::optional<ZonePlace> findZonePlace(std::string_view table, std::string_view zone)
{
    if (zone.empty())
        return std::nullopt;
    while (!table.empty()) {
        const std::size_t end = table.find('\n');
        const std::string_view line = trimmed(table.substr(0, end));
        table = end == std::string_view::npos ? std::string_view() : table.substr(end + 1);
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t t1 = line.find('\t');
        const std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string_view::npos)
            continue;
        const std::size_t t3 = line.find('\t', t2 + 1);
        const std::string_view id = line.substr(
            t2 + 1, t3 == std::string_view::npos ? std::string_view::npos : t3 - t2 - 1);
        if (id != zone)
            continue;
        const auto position = parseIso6709(line.substr(t1 + 1, t2 - t1 - 1));
        if (!position)
            return std::nullopt;
        return ZonePlace{std::string(zone), placeNameOf(zone), position->latitude,
                         position->longitude};
    }
    return std::nullopt;
}

std::optional<ZonePlace> zonePlaceFromFiles(const std::vector<std::string>& files,
                                            std::string_view zone)
{
    for (const std::string& file : files)
        if (const auto text = fileText(file))
            if (auto place = findZonePlace(*text, zone))
                return place;
    return std::nullopt;
}

std::string systemZoneId()
{
    if (const char* tz = std::getenv("TZ"); tz && *tz) {
        std::string value = tz[0] == ':' ? tz + 1 : tz;
        if (!value.empty() && value[0] == '/')
            return zoneOfPath(value);
        // A POSIX rule such as CET-1CEST names no place.
        return value.find_first_of("0123456789,<") == std::string::npos ? value : std::string();
    }
    if (const auto text = fileText("/etc/timezone")) {
        const std::string id(trimmed(text->substr(0, text->find('\n'))));
        if (!id.empty())
            return id;
    }
    std::error_code error;
    const auto target = std::filesystem::read_symlink("/etc/localtime", error);
    return error ? std::string() : zoneOfPath(target.generic_string());
}

std::optional<ZonePlace> defaultPlace(std::string_view zone, const std::string& shippedTable)
{
    std::vector<std::string> files{"/usr/share/zoneinfo/zone1970.tab",
                                   "/usr/share/zoneinfo/zone.tab"};
    if (!shippedTable.empty())
        files.push_back(shippedTable);
    return zonePlaceFromFiles(files, zone);
}

}  // namespace places
