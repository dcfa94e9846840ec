#include "platform/ui/qt/boite_saisie.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaObject>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include <algorithm>

#include "platform/ui/qt/clavier.h"

namespace korvane {

namespace {

bool EstEntree(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

// The focus moves with another window (a message box, another program, a
// popup menu): no move between the window's controls.
bool ChangementDeFenetre(const QFocusEvent* f) {
    return f->reason() == Qt::ActiveWindowFocusReason || f->reason() == Qt::PopupFocusReason;
}

// The routes by which a text reaches a box without going through its keys.
class FiltreCollages : public QObject {
public:
    FiltreCollages(QLineEdit* boite, FiltreTouches filtre, std::function<void()> refus)
        : QObject(boite), boite_(boite), filtre_(std::move(filtre)), refus_(std::move(refus)) {
        boite_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // What becomes of a text brought into the box.
    enum class Sort { Tel, Tape, Refuse };
    // Puts the text in when the keys would have typed it otherwise than it is
    // (a "," as "."), or refuses it; a text taken as it is is left to Qt.
    Sort Apporter(const QString& texte, bool refusDiffere);
    // The paste of the context menu's item.
    void CollerDuMenu();

    QLineEdit* boite_;
    FiltreTouches filtre_;
    std::function<void()> refus_;
};

FiltreCollages::Sort FiltreCollages::Apporter(const QString& texte, bool refusDiffere) {
    const std::optional<QString> tape = TexteTapable(texte, filtre_);
    if (!tape) {
        // A message box inside a drop or an input method's event would run
        // within their handling: it comes once they are over.
        if (refus_ && refusDiffere)
            QMetaObject::invokeMethod(this, [this] { refus_(); }, Qt::QueuedConnection);
        else if (refus_)
            refus_();
        return Sort::Refuse;
    }
    if (*tape == texte) return Sort::Tel;
    boite_->insert(*tape);
    return Sort::Tape;
}

void FiltreCollages::CollerDuMenu() {
    if (boite_->isReadOnly()) return;
    if (Apporter(QGuiApplication::clipboard()->text(QClipboard::Clipboard), false) == Sort::Tel) boite_->paste();
}

bool FiltreCollages::eventFilter(QObject* o, QEvent* e) {
    if (o != boite_ || boite_->isReadOnly()) return QObject::eventFilter(o, e);
    switch (e->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste))
                return Apporter(QGuiApplication::clipboard()->text(QClipboard::Clipboard), false) != Sort::Tel;
            break;
        case QEvent::MouseButtonRelease: {
            // The middle button pastes the selection where the system has one.
            if (static_cast<QMouseEvent*>(e)->button() != Qt::MiddleButton ||
                !QGuiApplication::clipboard()->supportsSelection())
                break;
            const QString texte = QGuiApplication::clipboard()->text(QClipboard::Selection);
            const std::optional<QString> tape = TexteTapable(texte, filtre_);
            if (tape && *tape == texte) break;
            if (tape) boite_->deselect();
            Apporter(texte, false);
            return true;
        }
        case QEvent::ContextMenu: {
            // The standard menu, its paste item going through the filter.
            if (boite_->contextMenuPolicy() != Qt::DefaultContextMenu) break;
            QMenu* menu = boite_->createStandardContextMenu();
            if (!menu) break;
            for (QAction* a : menu->actions()) {
                // The item as the box names it, before its shortcut.
                if (a->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste")) continue;
                a->disconnect(boite_);
                connect(a, &QAction::triggered, this, [this] { CollerDuMenu(); });
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
        case QEvent::Drop: {
            auto* d = static_cast<QDropEvent*>(e);
            if (!d->mimeData()->hasText()) break;
            const QString texte = d->mimeData()->text();
            const std::optional<QString> tape = TexteTapable(texte, filtre_);
            if (!tape) {
                d->ignore();
                Apporter(texte, true);
                return true;
            }
            // Taken like a paste: the box is then left with its rules.
            if (!boite_->hasFocus()) boite_->setFocus(Qt::MouseFocusReason);
            if (*tape == texte) break;
            boite_->setCursorPosition(boite_->cursorPositionAt(d->position().toPoint()));
            d->setDropAction(Qt::CopyAction);
            d->accept();
            Apporter(texte, true);
            return true;
        }
        case QEvent::InputMethod: {
            auto* m = static_cast<QInputMethodEvent*>(e);
            if (m->commitString().isEmpty()) break;
            if (Apporter(m->commitString(), true) == Sort::Tel) break;
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(o, e);
}

}  // namespace

std::optional<QString> TexteTapable(const QString& texte, const FiltreTouches& filtre) {
    const QString coupe = texte.trimmed();
    if (coupe.isEmpty()) {
        if (texte.isEmpty()) return QString();
        return std::nullopt;  // blanks only: nothing the keys would type
    }
    QString tape;
    tape.reserve(coupe.size());
    for (const QChar c : coupe) {
        // A character no key types as text (a line break, a tab).
        if (c.unicode() < 32 || c.unicode() == 127) return std::nullopt;
        int16_t code = static_cast<int16_t>(std::min<int>(c.unicode(), 0x7FFF));
        const int16_t frappe = code;
        if (filtre) filtre(code);
        // Backspace, Tab and Enter pass the filters as keys, never as characters.
        if (code < 32) return std::nullopt;
        tape += code == frappe ? c : QChar(static_cast<char16_t>(code));
    }
    return tape;
}

QObject* FiltrerCollages(QLineEdit* boite, FiltreTouches filtre, std::function<void()> refus) {
    return new FiltreCollages(boite, std::move(filtre), std::move(refus));
}

BoiteSaisie::BoiteSaisie(QLineEdit* boite, ReglesBoiteSaisie regles)
    : QObject(boite), boite_(boite), regles_(std::move(regles)) {
    boite_->installEventFilter(this);
    // A paste or a drop passes the same filter as the keys.
    if (regles_.filtre) FiltrerCollages(boite_, regles_.filtre, regles_.refus);
    // Leaving a box may ask whether Tab is down: the key state is followed.
    InstallerSuiviClavier();
}

void BoiteSaisie::Entree() {
    if (regles_.entree) regles_.entree();
}

void BoiteSaisie::PerteFocus() {
    if (enSortie_ || !regles_.sortie) return;
    const QScopedValueRollback<bool> sortie(enSortie_, true);
    if (regles_.sortie()) Entree();
}

bool BoiteSaisie::eventFilter(QObject* o, QEvent* e) {
    if (o != boite_) return QObject::eventFilter(o, e);
    switch (e->type()) {
        case QEvent::FocusIn:
            if (!ChangementDeFenetre(static_cast<QFocusEvent*>(e)))
                QMetaObject::invokeMethod(boite_, &QLineEdit::selectAll, Qt::QueuedConnection);
            break;
        case QEvent::FocusOut:
            // A press of Enter that the box will not see released is forgotten.
            entreeEnfoncee_ = false;
            if (!ChangementDeFenetre(static_cast<QFocusEvent*>(e))) PerteFocus();
            break;
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (EstEntree(k)) {
                if (!k->isAutoRepeat()) entreeEnfoncee_ = true;
                return true;  // Enter acts on its release, and only there
            }
            int16_t code = CodeToucheSaisie(k);
            if (code < 0 || !regles_.filtre) break;
            regles_.filtre(code);
            if (code == 0) return true;
            break;
        }
        case QEvent::KeyRelease: {
            auto* k = static_cast<QKeyEvent*>(e);
            if (!EstEntree(k) || k->isAutoRepeat() || !entreeEnfoncee_) break;
            entreeEnfoncee_ = false;
            Entree();
            return true;
        }
        default: break;
    }
    return QObject::eventFilter(o, e);
}

BoiteSaisie* RelierBoiteSaisie(QLineEdit* boite, ReglesBoiteSaisie regles) {
    return new BoiteSaisie(boite, std::move(regles));
}

}  // namespace korvane
