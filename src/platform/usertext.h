// Text that comes from the user or from a file (a place's name), as the
// program puts it into its own sentences: shown as text, never as layout or
// markup.
#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// Whether `text` holds a character that lays text out rather than shows:
// the C0 and C1 controls and DEL (a newline, an escape, a bell), the line
// and paragraph separators, and the bidirectional embeddings, overrides and
// isolates (U+202A to U+202E, U+2066 to U+2069).
bool hasLayoutControls(QStringView text);

// Where the text goes: a sentence, or a menu entry, button or check box,
// whose "&" marks a shortcut.
enum class Within { Sentence, Label };

// `text` as one part of a sentence: in a first-strong isolate (U+2068 ...
// U+2069), so that a right-to-left name does not reorder the sentence
// around it, nor a left-to-right one a right-to-left sentence. In a label
// its "&" stays a letter.
QString isolated(const QString& text, Within within = Within::Sentence);

// A tooltip's text shown as plain text where Qt would take it for rich
// text (its first line holding what looks like a tag, "<b>").
QString plainTip(const QString& text);

}  // namespace platform
