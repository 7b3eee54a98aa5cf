// selenarium --print-year YEAR FILE [--paper A4|Letter|A3]: the year's page
// written without a window, as the window's "Print the year…" writes it.
#pragma once

#include "yearpage/output.h"
#include "yearpage/paper.h"

#include <QString>

#include <functional>
#include <optional>

namespace shell {

struct PrintYear {
    int year = 0;
    QString file;
    std::optional<yearpage::Paper> paper;  // the locale's where none is given
    // Says one line on standard error.
    std::function<void(const QString&)> complain;
};

// Writes the page on no display (Qt's offscreen platform on Linux), with
// the choices the window keeps; 0 when written, else 1 with the cause said.
int printYear(const PrintYear& request);

}  // namespace shell
