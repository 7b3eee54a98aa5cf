#include "almanac/almanac.h"

#include "almanac/arguments.h"
#include "almanac/output.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace almanac {

int run(const std::vector<std::string>& args, std::FILE* out, std::FILE* err)
{
    std::string error;
    const auto request = parseArguments(args, error);
    if (!request) {
        complain(err, error + " (see --help)");
        return 2;
    }
    long long stamp = 0;
    if (request->kind == Request::Kind::Calendar) {
        std::string notice;
        const auto chosen =
            calendarStamp(std::getenv("SOURCE_DATE_EPOCH"),
                          static_cast<long long>(std::time(nullptr)), error, notice);
        if (!chosen) {
            complain(err, error);
            return 2;
        }
        if (!notice.empty())
            complain(err, notice);
        stamp = *chosen;
#ifdef _WIN32
        // The file's own CRLF line ends, not the console's translation of them.
        _setmode(descriptorOf(out), _O_BINARY);
#endif
    }
    try {
        Output w(out);
        switch (request->kind) {
        case Request::Kind::Help:
            w << usage();
            break;
        case Request::Kind::Version:
            w << "selenarium-almanac " SELENARIUM_VERSION "\n";
            break;
        case Request::Kind::Months:
            writeMonths(w, request->from, request->to);
            break;
        case Request::Kind::Days:
            writeDays(w, request->from, request->to);
            break;
        case Request::Kind::Instants:
            writeInstants(w, request->from, request->to);
            break;
        case Request::Kind::Calendar:
            writeCalendar(w, request->from, request->to, stamp);
            break;
        case Request::Kind::RiseSet:
            writeRiseSet(w, request->from, request->to, request->place);
            break;
        case Request::Kind::Eclipses:
            writeEclipses(w, request->from, request->to);
            break;
        case Request::Kind::EclipsesAt:
            writeEclipsesAt(w, request->from, request->to, request->place);
            break;
        case Request::Kind::EclipsePath:
            if (const std::optional<std::string> none =
                    writeEclipsePath(w, request->year, request->month, request->day)) {
                complain(err, *none);
                return 2;
            }
            break;
        case Request::Kind::EclipseMap:
            if (const std::optional<std::string> none = writeEclipseMap(w, *request)) {
                complain(err, *none);
                return 2;
            }
            break;
        case Request::Kind::Apsides:
            writeApsides(w, request->from, request->to);
            break;
        }
        w.flush();
    } catch (const WriteError& e) {
        // A reader that stopped early (head) wants no complaint.
        if (!e.readerGone())
            complain(err, e.what());
        return 1;
    }
    return 0;
}

int runOnStandardStreams(const std::vector<std::string>& args)
{
    const int status = run(args, stdout, stderr);
    // The last chance for a file system to report a write it had deferred.
    if (std::fclose(stdout) != 0 && status == 0) {
        const WriteError e(errno);
        if (!e.readerGone())
            complain(stderr, e.what());
        return 1;
    }
    return status;
}

}  // namespace almanac
