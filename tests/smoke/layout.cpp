// Prints the main window's layout, one control a line:
//   NAME LEFT TOP WIDTH HEIGHT
// (a caption's width and height are 0: it takes its text's size). The
// scripts that click the real program find its controls here.
#include "forms/layout.h"

#include <cstdio>

int main()
{
    namespace layout = forms::layout;
    std::printf("client 0 0 %d %d\n", layout::clientWidth, layout::clientHeight);
    for (const layout::Place& p : layout::places)
        std::printf("%s %d %d %d %d\n", p.name, p.left, p.top, p.width, p.height);
    return 0;
}
