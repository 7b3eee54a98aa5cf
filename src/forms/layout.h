// Where the main window's controls sit, in pixels of the client area at
// scale 1: the one copy of the layout. The window places its widgets from
// it, the tests check them against it, and the scripts that click the real
// program read it through selenarium-layout.
#pragma once

#include <array>

namespace forms::layout {

struct Place {
    const char* name;  // the control's design name
    int left, top;
    int width, height;  // 0 for a caption, which takes its text's size
};

inline constexpr int clientWidth = 375;
inline constexpr int clientHeight = 230;

inline constexpr Place Calendar1{"Calendar1", 6, 51, 307, 150};
inline constexpr Place Bevel1{"Bevel1", 6, 8, 140, 33};
inline constexpr Place Bevel2{"Bevel2", 149, 8, 115, 33};
inline constexpr Place Label1{"Label1", 12, 17, 0, 0};
inline constexpr Place Label2{"Label2", 154, 17, 0, 0};
inline constexpr Place Monthupdown{"Monthupdown", 53, 13, 12, 24};
inline constexpr Place Yearupdown{"Yearupdown", 185, 13, 12, 24};
inline constexpr Place Monthedit{"Monthedit", 72, 15, 69, 21};
inline constexpr Place Yearedit{"Yearedit", 205, 15, 52, 21};
inline constexpr Place Nowbutton{"Nowbutton", 270, 6, 42, 17};
inline constexpr Place Label3{"Label3", 329, 50, 0, 0};
inline constexpr Place Label4{"Label4", 319, 89, 0, 0};
inline constexpr Place Label5{"Label5", 332, 126, 0, 0};
inline constexpr Place Label6{"Label6", 319, 163, 0, 0};
inline constexpr Place Newedit{"Newedit", 322, 65, 41, 21};
inline constexpr Place Firstquarteredit{"Firstquarteredit", 322, 104, 40, 21};
inline constexpr Place Fulledit{"Fulledit", 322, 141, 41, 21};
inline constexpr Place Lastquarteredit{"Lastquarteredit", 322, 177, 41, 21};
inline constexpr Place Bevel3{"Bevel3", 317, 8, 52, 193};
inline constexpr Place Label7{"Label7", 8, 208, 0, 0};
inline constexpr Place About{"About", 272, 28, 41, 17};
inline constexpr Place Image29{"Image29", 327, 16, 36, 33};
inline constexpr Place Bevel4{"Bevel4", 322, 12, 41, 40};

// The client area's controls, in the order they are created.
inline constexpr std::array<Place, 23> places = {
    Calendar1, Bevel1,          Bevel2, Label1, Label2, Monthupdown, Yearupdown, Monthedit,
    Yearedit,  Nowbutton,       Label3, Label4, Label5, Label6,      Newedit,    Firstquarteredit,
    Fulledit,  Lastquarteredit, Bevel3, Label7, About,  Image29,     Bevel4};

// The hidden store of the 28 moon pictures (Image1 to Image28), 40 by 40
// each, below the client area.
inline constexpr int storeSize = 40;
struct Point {
    int left, top;
};
inline constexpr std::array<Point, 28> store = {
    {{5, 309},   {54, 309},  {103, 309}, {152, 309}, {201, 309}, {5, 353},   {54, 353},
     {103, 353}, {152, 353}, {201, 353}, {5, 397},   {53, 395},  {103, 396}, {150, 396},
     {201, 397}, {5, 441},   {54, 443},  {103, 441}, {152, 441}, {201, 441}, {6, 485},
     {54, 485},  {103, 485}, {152, 485}, {201, 485}, {5, 529},   {54, 529},  {103, 529}}};

}  // namespace forms::layout
