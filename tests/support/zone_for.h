// The system's time zone for the length of a scope (Qt reads TZ when asked).
#pragma once

#include <QtGlobal>

#include <cstdlib>
#include <optional>
#include <string>

namespace testsupport {

class ZoneFor {
public:
    explicit ZoneFor(const char* zone)
    {
        if (const char* tz = std::getenv("TZ"))
            saved_ = tz;
        qputenv("TZ", zone);
    }
    ~ZoneFor()
    {
        if (saved_)
            qputenv("TZ", saved_->c_str());
        else
            qunsetenv("TZ");
    }
    ZoneFor(const ZoneFor&) = delete;
    ZoneFor& operator=(const ZoneFor&) = delete;

private:
    std::optional<std::string> saved_;
};

}  // namespace testsupport
