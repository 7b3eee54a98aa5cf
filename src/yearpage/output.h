// The page as a file: a PDF, its texts as text in embedded faces and its
// Moons as paths, or a PNG picture at 300 dots to the inch.
#pragma once

#include "yearpage/page.h"
#include "yearpage/paper.h"

#include <QImage>
#include <QString>

#include <optional>

class QIODevice;

namespace yearpage {

enum class Format { Pdf, Png };

// By the file name's suffix, in any case: ".pdf" or ".png".
std::optional<Format> formatOf(const QString& file);

inline constexpr double pngDpi = 300;

// Why a file was not written.
struct WriteError {
    enum class Kind {
        None,
        NotAFile,  // the name is that of a folder, a device or a pipe, left as it is
        Open,      // the file beside it could not be made
        Write,     // writing it failed (a full disk)
        Commit,    // it could not take the name
    } kind = Kind::None;
    QString detail;  // the system's words, from Qt
    explicit operator bool() const { return kind != Kind::None; }
};

// Writes the page to `file` in the format of its suffix (Format::Pdf when it
// has neither): into a file beside it, renamed into place once whole, so
// that a failure leaves no part of a file behind and a file of that name as
// it was. Only a plain file (or a link to one) is replaced.
WriteError writePage(const Page& page, Paper paper, const QString& file);

// The page as a PDF on `device`, and as a picture at `dpi` on a white ground.
bool writePdf(const Page& page, Paper paper, QIODevice& device);
QImage pageImage(const Page& page, Paper paper, double dpi = pngDpi);

}  // namespace yearpage
