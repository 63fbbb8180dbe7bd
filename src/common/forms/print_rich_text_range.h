#pragma once
// Printing a rich text into one rectangle of a page: the notes' printout. The text is laid out from its
// first character to the rectangle's width; the whole lines that fit its height are drawn, the rest is
// left out (no further page is started).
class QTextDocument;

namespace plat {
class PainterCanvas;
}

namespace qel {

// left, top, width, height: the rectangle in twips from the top-left corner of the page's printable area.
// The content keeps its own layout; a copy is laid out for the page.
void PrintRichTextRange(plat::PainterCanvas &page, const QTextDocument &content, int left, int top, int width,
                        int height);

} // namespace qel
