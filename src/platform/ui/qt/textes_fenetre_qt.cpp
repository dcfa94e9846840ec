/*
 * Applies a window's text table to its Qt widgets. AppliquerTextesFenetre walks the rows in order,
 * picks the English or French text, hands each row to AppliquerTexte and collects the objectName
 * of every row that fails. AppliquerTexte finds its target by objectName: first the window itself,
 * then a QAction child, then a QWidget child. It then sends the property to a helper that tries
 * widget kinds in a fixed order and returns false for a kind it does not handle. Tab rows name the
 * tab control by its bare name and use the index as the tab position.
 */
#include "platform/ui/qt/textes_fenetre_qt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace korvane {

namespace {

// Built from size and data, so a view with no terminating NUL converts exactly.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Widget kinds are tried from most specific to the generic window test, so a widget that is both a
// window and one of the kinds above gets the kind's own text, not a window title.
bool DefinirCaption(QWidget* fenetre, QWidget* c, const QString& t) {
    // A menu is a popup window, so it must match here before the window test; its title is what a
    // menu bar shows.
    if (auto* m = qobject_cast<QMenu*>(c)) return m->setTitle(t), true;
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->setText(t), true;
    if (auto* l = qobject_cast<QLabel*>(c)) {
        l->setTextFormat(Qt::PlainText);  // captions are never markup
        return l->setText(t), true;
    }
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->setTitle(t), true;
    // On a tab widget or tab bar, a plain Caption renames only the tab selected now.
    if (auto* o = qobject_cast<QTabWidget*>(c)) return o->setTabText(o->currentIndex(), t), true;
    if (auto* o = qobject_cast<QTabBar*>(c)) return o->setTabText(o->currentIndex(), t), true;
    // Any other top-level widget takes the caption as its title; a plain child of another kind has
    // no caption, and the row is reported as not applied.
    if (c == fenetre || c->isWindow()) return c->setWindowTitle(t), true;
    return false;
}

// Only editable content takes Text: a non-editable combo box, a label or a button returns false,
// so a Text row aimed at one of them is reported missing.
bool DefinirTexte(QWidget* c, const QString& t) {
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->setText(t), true;
    if (auto* e = qobject_cast<QPlainTextEdit*>(c)) return e->setPlainText(t), true;
    if (auto* e = qobject_cast<QTextEdit*>(c)) return e->setPlainText(t), true;
    if (auto* e = qobject_cast<QComboBox*>(c); e && e->isEditable()) return e->setCurrentText(t), true;
    return false;
}

// Out-of-range indexes and controls without tabs give false. The tab is selected before it is
// renamed, so the handler of the selection runs while the tab still has its old text.
bool DefinirOnglet(QWidget* c, int index, const QString& t, bool selectionner) {
    if (auto* o = qobject_cast<QTabWidget*>(c); o && index >= 0 && index < o->count()) {
        if (selectionner) o->setCurrentIndex(index);  // the window's tab-change handling runs
        o->setTabText(index, t);
        return true;
    }
    if (auto* o = qobject_cast<QTabBar*>(c); o && index >= 0 && index < o->count()) {
        if (selectionner) o->setCurrentIndex(index);
        o->setTabText(index, t);
        return true;
    }
    return false;
}

// Tab rows name the tab control itself, so their index is not appended to the name.
bool EstOnglet(ProprieteTexte p) {
    return p == ProprieteTexte::TabCaption || p == ProprieteTexte::TabCaptionParSelection;
}

}  // namespace

// Example: ("Liste", 2) gives "Liste_2", and ("Liste", -1) gives "Liste".
QString NomControle(std::string_view nom, int index) {
    QString n = Q(nom);
    if (index >= 0) n += '_' + QString::number(index);
    return n;
}

std::vector<std::string> AppliquerTextesFenetre(QWidget* fenetre, std::span<const TexteFenetre> table,
                                                bool anglais) {
    // A row whose control is absent, or whose property the control does not take, adds its name
    // here; the loop goes on, so one bad row does not stop the rest.
    std::vector<std::string> manquants;
    for (const TexteFenetre& l : table) {
        if (!AppliquerTexte(fenetre, l.controle, l.index, l.propriete, anglais ? l.anglais : l.francais))
            manquants.push_back(NomControle(l.controle, l.index).toStdString());
    }
    return manquants;
}

bool AppliquerTexte(QWidget* fenetre, std::string_view controle, int index, ProprieteTexte propriete,
                    std::string_view texte) {
    if (!fenetre) return false;
    // For tab rows the index is kept for DefinirOnglet rather than folded into the name.
    const QString nom = NomControle(controle, EstOnglet(propriete) ? -1 : index);
    QString t = Q(texte);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));  // Qt breaks lines on LF alone
    if (nom.isEmpty() || nom == fenetre->objectName()) {
        if (propriete == ProprieteTexte::Caption) return fenetre->setWindowTitle(t), true;
        if (propriete == ProprieteTexte::ToolTipText) return fenetre->setToolTip(t), true;
        return false;
    }
    // Menu items are actions, not widgets.
    if (auto* a = fenetre->findChild<QAction*>(nom)) {
        if (propriete == ProprieteTexte::Caption) return a->setText(t), true;
        if (propriete == ProprieteTexte::ToolTipText) return a->setToolTip(t), true;
        return false;
    }
    // Reached only when no action has this name; findChild searches all descendants and returns
    // the first match.
    QWidget* c = fenetre->findChild<QWidget*>(nom);
    if (!c) return false;
    // Each helper's false means the control's kind does not take that property.
    switch (propriete) {
        case ProprieteTexte::Caption: return DefinirCaption(fenetre, c, t);
        case ProprieteTexte::ToolTipText: return c->setToolTip(t), true;
        case ProprieteTexte::Text: return DefinirTexte(c, t);
        case ProprieteTexte::TabCaption: return DefinirOnglet(c, index, t, false);
        case ProprieteTexte::TabCaptionParSelection: return DefinirOnglet(c, index, t, true);
    }
    return false;
}

}  // namespace korvane
