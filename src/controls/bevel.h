// A 1-pixel 3D box, lowered or raised, behind the controls it frames. Takes
// no input.
#pragma once

#include <QFrame>

namespace controls {

class Bevel : public QFrame {
    Q_OBJECT
public:
    enum class Style { Lowered, Raised };
    explicit Bevel(Style style, QWidget* parent = nullptr);
};

}  // namespace controls
