#pragma once
// The comment box of the design window: a plain-text box whose paste and drop
// put the text in at the caret, in one step of its undo that the cut of what
// does not fit can join, so that its document reports the edit exactly: where
// it went in, what it took out and what it put in. The box's own insertion of
// a pasted text reports the whole line as changed when it goes in at the
// start of a line.

#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace korvane {

class BoiteCommentaire : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override {
        if (!source || !source->hasText()) return;
        QTextCursor c = textCursor();
        c.beginEditBlock();
        c.insertText(source->text());
        c.endEditBlock();
        // The caret after what was kept of it.
        setTextCursor(c);
        ensureCursorVisible();
    }
};

}  // namespace korvane
