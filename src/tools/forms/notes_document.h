#pragma once
// The formatted notes between their file's form (tools::RichNotes) and the rich-text box's document:
// fonts, sizes, styles, colours, raised or lowered text, indents, alignment, bullets and pictures.
#include "tools/rich_notes.h"

class QImage;
class QString;
class QTextDocument;

namespace qel {

// The document's content as notes; pictures as PNG. Sizes and indents the document gives in pixels are
// turned into twips at 15 twips a pixel.
tools::RichNotes notesOfDocument(const QTextDocument &document);

// Replaces the document's content by the notes. A picture whose bytes the document cannot show is left
// out.
void setDocumentNotes(QTextDocument &document, const tools::RichNotes &notes);

// Adds the picture to the document's resources under a name of its own and gives that name.
QString addNotesPicture(QTextDocument &document, const QImage &image);

} // namespace qel
