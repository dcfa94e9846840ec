#include "platform/ui/qt/textes_fenetre_qt.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

namespace korvane {

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

bool DefinirCaption(QWidget* fenetre, QWidget* c, const QString& t) {
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->setText(t), true;
    if (auto* l = qobject_cast<QLabel*>(c)) return l->setText(t), true;
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->setTitle(t), true;
    if (auto* o = qobject_cast<QTabWidget*>(c)) return o->setTabText(o->currentIndex(), t), true;
    if (auto* o = qobject_cast<QTabBar*>(c)) return o->setTabText(o->currentIndex(), t), true;
    if (c == fenetre || c->isWindow()) return c->setWindowTitle(t), true;
    return false;
}

bool DefinirTexte(QWidget* c, const QString& t) {
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->setText(t), true;
    if (auto* e = qobject_cast<QPlainTextEdit*>(c)) return e->setPlainText(t), true;
    if (auto* e = qobject_cast<QTextEdit*>(c)) return e->setPlainText(t), true;
    if (auto* e = qobject_cast<QComboBox*>(c); e && e->isEditable()) return e->setCurrentText(t), true;
    return false;
}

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

bool EstOnglet(ProprieteTexte p) {
    return p == ProprieteTexte::TabCaption || p == ProprieteTexte::TabCaptionParSelection;
}

}  // namespace

QString NomControle(std::string_view nom, int index) {
    QString n = Q(nom);
    if (index >= 0) n += '_' + QString::number(index);
    return n;
}

std::vector<std::string> AppliquerTextesFenetre(QWidget* fenetre, std::span<const TexteFenetre> table, bool anglais) {
    std::vector<std::string> manquants;
    if (!fenetre) return manquants;
    for (const TexteFenetre& r : table) {
        const QString nom = NomControle(r.controle, EstOnglet(r.propriete) ? -1 : r.index);
        QWidget* c = (nom.isEmpty() || nom == fenetre->objectName()) ? fenetre : fenetre->findChild<QWidget*>(nom);
        const QString t = Q(anglais ? r.anglais : r.francais);
        bool fait = false;
        if (c) {
            switch (r.propriete) {
                case ProprieteTexte::Caption: fait = DefinirCaption(fenetre, c, t); break;
                case ProprieteTexte::ToolTipText: c->setToolTip(t), fait = true; break;
                case ProprieteTexte::Text: fait = DefinirTexte(c, t); break;
                case ProprieteTexte::TabCaption: fait = DefinirOnglet(c, r.index, t, false); break;
                case ProprieteTexte::TabCaptionParSelection: fait = DefinirOnglet(c, r.index, t, true); break;
            }
        }
        if (!fait) manquants.push_back(NomControle(r.controle, r.index).toStdString());
    }
    return manquants;
}

}  // namespace korvane
