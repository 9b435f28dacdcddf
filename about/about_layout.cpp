// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/about_layout.h"

#include <vector>

#include "desktop/website.h"
#include "model/tcolor.h"

namespace vellisk {

namespace {

// Holds the About window's control table and the arithmetic that fits a picture into an area.
// about_rows() builds the table on its first call and hands out a view of it, which the window
// passes to build_controls(). proportional_size() stands apart from the table; the window uses it
// to scale the portrait to Image2.
constexpr FontChoice title_font{"System", 24, true};
constexpr FontChoice badge_font{"Courier", 19, true, true};
constexpr FontChoice link_font{"MS Sans Serif", 11, false, true};

// The frame around Close is four one-pixel shapes with the default pen and brush.
ControlRow edge(std::string_view name, Rect place) { return {.name = name, .kind = Kind::Shape, .place = place}; }

std::vector<ControlRow> make_rows()
{
    // The frame's edges share corner pixels: 105 wide from x 192 ends at 296, where Shape4 stands,
    // and 41 high from y 256 ends at 296, where Shape3 lies.
    return {
        {.name = "Bevel1", .kind = Kind::Bevel, .place = {8, 8, 449, 241}},
        {.name = about::Image1, .kind = Kind::Image, .place = {16, 24, 33, 33}},
        {.name = "Label1", .kind = Kind::Label, .place = {56, 16, 385, 33}, .text = "Vellisk", .font = &title_font},
        {.name = about::lblVers, .kind = Kind::Label, .place = {56, 48, 393, 27}, .font = &badge_font,
         .text_colour = clMaroon},
        {.name = "Label3", .kind = Kind::Label, .place = {160, 88, 252, 26},
         .text = "This is my first program built with Qt, so please forgive any errors in this version.",
         .word_wrap = true},
        {.name = "Label4", .kind = Kind::Label, .place = {160, 136, 263, 39},
         .text = "Qt and modern C++ have been a pleasure: a window like this takes far less code than "
                 "writing it by hand against the bare Win32 API.",
         .word_wrap = true},
        {.name = about::Label5, .kind = Kind::Label, .place = {160, 200, 213, 13},
         .text = "Visit my website for more of my programs", .font = &link_font, .text_colour = clBlue,
         .hand_cursor = true},
        edge("Shape1", {192, 256, 1, 41}),
        edge("Shape2", {192, 256, 105, 1}),
        edge("Shape3", {192, 296, 105, 1}),
        edge("Shape4", {296, 256, 1, 41}),
        {.name = "lbl_RVer", .kind = Kind::Label, .place = {168, 192, 3, 13}},
        {.name = about::Image2, .kind = Kind::Image, .place = {24, 72, 137, 169}},
        {.name = "Label2", .kind = Kind::Label, .place = {288, 64, 153, 17}, .text = "Qt 6 / C++", .font = &badge_font,
         .text_colour = clMaroon},
        {.name = about::Button1, .kind = Kind::Button, .place = {200, 264, 89, 25}, .text = "Close", .tab_order = 0},
        {.name = about::Edit1, .kind = Kind::Edit, .place = {160, 216, 177, 21}, .text = website_address(), .tab_order = 1},
    };
}

} // namespace

std::span<const ControlRow> about_rows()
{
    // Callers get a span into this vector, so it has to be static: a local one would be gone when
    // they read it.
    static const std::vector<ControlRow> rows = make_rows();
    return rows;
}

PictureSize proportional_size(PictureSize picture, PictureSize area)
{
    // A null picture has no size and stops here, which also keeps the divisions below from
    // dividing by zero.
    if (picture.width <= 0 || picture.height <= 0 || area.width <= 0 || area.height <= 0)
        return {0, 0};
    if (picture.width <= area.width && picture.height <= area.height)
        return picture;
    // Integer cross-multiplication: the side that limits keeps the area's size
    // exactly, the other is truncated, with no rounding from floating point.
    const long long pw = picture.width, ph = picture.height, aw = area.width, ah = area.height;
    // True when the height limits. 300 x 400 in 137 x 169 compares 50700 with 54800, so the height
    // becomes 169 and the width 50700 / 400, cut to 126.
    if (pw * ah <= ph * aw)
        return {int(pw * ah / ph), area.height};
    return {area.width, int(ph * aw / pw)};
}

} // namespace vellisk
