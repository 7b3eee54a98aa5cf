// Whether a text is drawn with real glyphs in a font.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>

namespace testsupport {

// Every glyph of `text` laid out in `font` (with Qt's fallback faces) from a
// face that has it: glyph 0 is a face's "missing" box.
inline bool everyGlyphDrawn(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    for (const QGlyphRun& run : layout.glyphRuns())
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0)
                return false;
    return true;
}

}  // namespace testsupport
