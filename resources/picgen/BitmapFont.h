// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Canvas.h"

#include <QString>

// A small sans-serif bitmap font defined in code: every glyph is a 5 x 7 grid
// (capitals and digits fill all 7 rows, small letters rows 2 to 6 plus their
// ascenders). Text is drawn crisp in one colour by repeating grid rows and
// columns, never by smoothing.
namespace picgen {

struct TextStyle {
    int height = 7;    // pixel rows of a capital letter
    int scale = 1;     // each grid column drawn this many pixels wide
    bool bold = false; // every stroke one pixel wider to the right
    int spacing = 1;   // blank columns between letters
};

// Width in pixels that drawText would cover.
int textWidth(const QString &text, const TextStyle &style);

// The letters of text the font has no glyph for (drawText leaves a gap for them), each
// once; empty when it can draw them all.
QString missingLetters(const QString &text);

// Draws text with the top of its capitals at row y and its left edge at x.
void drawText(Canvas &canvas, int x, int y, const QString &text, const TextStyle &style,
              QRgb colour = colour::Black);

// Draws text centred on column cx.
void drawTextCentred(Canvas &canvas, int cx, int y, const QString &text, const TextStyle &style,
                     QRgb colour = colour::Black);

} // namespace picgen
