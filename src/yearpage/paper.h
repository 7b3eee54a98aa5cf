// The sheets the page is laid out for, and the one the user's locale uses.
#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringView>

#include <optional>

namespace yearpage {

enum class Paper { A4, Letter, A3 };

inline constexpr Paper papers[] = {Paper::A4, Paper::Letter, Paper::A3};

QPageSize pageSize(Paper paper);
// "A4", "Letter", "A3": the names the command line takes, in any case.
QString paperName(Paper paper);
std::optional<Paper> paperNamed(QStringView name);

// The paper of the user's locale: on Linux the C library's LC_PAPER, where
// the locale the environment names (LC_ALL, LC_PAPER, LANG) is installed,
// else that locale's country; on Windows the regional settings' paper.
// Letter where that is Letter (the United States, Canada, Mexico, ...),
// A3 where it is A3, A4 otherwise.
Paper localePaper();

// The paper of a country: Letter where CLDR's data says so, else A4.
Paper territoryPaper(QLocale::Territory territory);

}  // namespace yearpage
