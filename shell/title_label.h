// One label of a shell page's title, its caption in bold Arial. A page
// makes two with the same caption: a dark copy a pixel off first, then the
// coloured one over it. Header-only.
#pragma once

#include <QString>
#include <QWidget>

#include "platform/canvas.h"
#include "platform/controls.h"

struct TitleLabelLayout {
    const char* name;
    int x, y;
    Colour colour;
};

inline Label* SHELL_MakeTitleLabel(QWidget* parent, const TitleLabelLayout& layout, const char* caption,
                                   int pixels) {
    auto* label = new Label(parent, layout.x, layout.y, gameText(caption));
    label->setObjectName(QString::fromLatin1(layout.name));
    CanvasFont font;
    font.name = "Arial";
    font.setHeight(pixels);
    font.bold = true;
    font.colour = layout.colour;
    label->setLabelFont(font);
    return label;
}
