#pragma once
// The option arrays of a window, pressed as the user presses them: a click or
// a Space on the chosen option keeps it chosen, and choosing another option of
// an array unchooses the one of that array and touches no other. An array is
// the window's checkable exclusive buttons named "name_i".

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QKeySequence>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "platform/ui/qt/focus_utilisateur.h"

namespace korvane::test {

using EtatOptions = std::map<const QAbstractButton*, bool>;

// Every option array of the window, by the name of the array.
inline std::map<QString, std::vector<QAbstractButton*>> TableauxOptions(QWidget* fenetre) {
    static const QRegularExpression nom(QStringLiteral("^(.+)_(\\d+)$"));
    std::map<QString, std::map<int, QAbstractButton*>> parNom;
    for (QAbstractButton* b : fenetre->findChildren<QAbstractButton*>()) {
        if (!b->isCheckable() || !(b->group() ? b->group()->exclusive() : b->autoExclusive())) continue;
        const QRegularExpressionMatch m = nom.match(b->objectName());
        if (m.hasMatch()) parNom[m.captured(1)][m.captured(2).toInt()] = b;
    }
    std::map<QString, std::vector<QAbstractButton*>> tableaux;
    for (const auto& [n, boutons] : parNom)
        for (const auto& [i, b] : boutons) tableaux[n].push_back(b);
    return tableaux;
}

inline EtatOptions Etat(const std::map<QString, std::vector<QAbstractButton*>>& tableaux) {
    EtatOptions e;
    for (const auto& [n, boutons] : tableaux)
        for (const QAbstractButton* b : boutons) e[b] = b->isChecked();
    return e;
}

// The options whose state differs, named.
inline QStringList Changees(const EtatOptions& avant, const EtatOptions& apres) {
    QStringList c;
    for (const auto& [b, coche] : avant)
        if (apres.at(b) != coche) c << b->objectName() + (coche ? " unchosen" : " chosen");
    return c;
}

// A button the user can press: its window's frames switched on while it is
// pressed, as they are in the state where its array is used.
class BoutonPressable {
public:
    explicit BoutonPressable(QAbstractButton* b) {
        for (QWidget* w = b; w; w = w->isWindow() ? nullptr : w->parentWidget())
            if (w->testAttribute(Qt::WA_ForceDisabled)) eteints_.push_back(w);
        for (auto it = eteints_.rbegin(); it != eteints_.rend(); ++it) (*it)->setEnabled(true);
    }
    ~BoutonPressable() {
        for (QWidget* w : eteints_) w->setEnabled(false);
    }

private:
    std::vector<QWidget*> eteints_;
};

// Where a click presses the button: an option button takes it on its round
// mark and its text only, not on the rest of its width.
inline QPoint PointDeClic(QAbstractButton* b) {
    if (qobject_cast<QRadioButton*>(b)) {
        QStyleOptionButton o;
        o.initFrom(b);
        return b->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &o, b).center();
    }
    return b->rect().center();
}

inline void Cliquer(QAbstractButton* b) {
    const BoutonPressable p(b);
    QTest::mouseClick(b, Qt::LeftButton, {}, PointDeClic(b));
    QCoreApplication::processEvents();
}

inline void Espace(QAbstractButton* b) {
    const BoutonPressable p(b);
    b->setFocus(Qt::TabFocusReason);
    QTest::keyClick(b, Qt::Key_Space);
    QCoreApplication::processEvents();
}

// The window's buttons and groups silent while a choice is made: what Qt's
// exclusivity changes is seen alone, without the handlers that tie one array
// to another on purpose (the mirror side and the Z alignment, the two sides'
// test moves).
class ChoixSansGestionnaires {
public:
    explicit ChoixSansGestionnaires(QWidget* fenetre) {
        for (QObject* o : fenetre->findChildren<QAbstractButton*>()) bloques_.emplace_back(o);
        for (QObject* o : fenetre->findChildren<QButtonGroup*>()) bloques_.emplace_back(o);
    }

private:
    std::vector<QSignalBlocker> bloques_;
};

// The faults of the window's arrays, one line each: a click or a Space on the
// chosen option of an array, its handlers running, changes no option of the
// window; a click on another option chooses it and unchooses the one of its
// array, and no other. The arrays of sansAutre are only pressed on their
// chosen option (choosing another would run the machine), and may show none
// chosen; entre lets the test put the window back between two presses (a box
// of the last one forgotten).
inline QStringList FautesOptions(QWidget* fenetre, const std::set<QString>& sansAutre = {},
                                 const std::function<void()>& entre = {}) {
    const auto tableaux = TableauxOptions(fenetre);
    QStringList fautes;
    if (tableaux.empty()) fautes << fenetre->objectName() + ": no option array";
    for (const auto& [nom, boutons] : tableaux) {
        const auto faute = [&](const QString& f) { fautes << fenetre->objectName() + "." + nom + ": " + f; };
        if (boutons.size() < 2) continue;
        QAbstractButton* choisi = nullptr;
        for (QAbstractButton* b : boutons)
            if (b->isChecked()) choisi = b;
        if (!choisi) {
            // A twin pair the machine sets (GO and STOP) shows none before its first use.
            if (!sansAutre.count(nom)) faute("nothing chosen");
            continue;
        }
        for (const auto& [geste, presser] :
             {std::pair<const char*, void (*)(QAbstractButton*)>{"a click", Cliquer}, {"a Space", Espace}}) {
            const EtatOptions avant = Etat(tableaux);
            presser(choisi);
            if (entre) entre();
            const QStringList c = Changees(avant, Etat(tableaux));
            if (!c.isEmpty()) faute(QString("%1 on the chosen %2: %3").arg(geste, choisi->objectName(), c.join(", ")));
            if (!choisi->isChecked()) choisi->setChecked(true);
        }
        if (sansAutre.count(nom)) continue;
        for (QAbstractButton* autre : boutons) {
            if (autre == choisi) continue;
            const ChoixSansGestionnaires silence(fenetre);
            const EtatOptions avant = Etat(tableaux);
            Cliquer(autre);
            EtatOptions attendu = avant;
            attendu[autre] = true;
            attendu[choisi] = false;
            const QStringList c = Changees(attendu, Etat(tableaux));
            if (!c.isEmpty()) faute(QString("choosing %1: %2").arg(autre->objectName(), c.join(", ")));
            Cliquer(choisi);
            if (Etat(tableaux) != avant) faute(QString("choosing %1 again: not as before").arg(choisi->objectName()));
        }
    }
    return fautes;
}

// The faults of the arrow keys, one line each, pressed on the chosen option of
// every array with the window's handlers silent (what the arrows choose is
// seen alone, and nothing runs): in an array of sansFleches, whose choice
// acts, they move the focus at most, within the array, and choose nothing; in
// the others the option they move the focus to is chosen, the one before is
// not, and nothing else changes. The window must be active: Qt's arrows act
// from the application's focus, and do nothing without it.
inline QStringList FautesFleches(QWidget* fenetre, const std::set<QString>& sansFleches) {
    const auto tableaux = TableauxOptions(fenetre);
    QStringList fautes;
    for (const auto& [nom, boutons] : tableaux) {
        const auto faute = [&](const QString& f) { fautes << fenetre->objectName() + "." + nom + ": " + f; };
        QAbstractButton* choisi = nullptr;
        for (QAbstractButton* b : boutons)
            if (b->isChecked()) choisi = b;
        if (!choisi || boutons.size() < 2) continue;
        const bool agit = sansFleches.count(nom) > 0;
        const BoutonPressable pressable(choisi);
        const ChoixSansGestionnaires silence(fenetre);
        // The keys go to the option in front: a chosen one under its twin
        // (ON under OFF) takes none.
        QAbstractButton* depart = choisi;
        if (auto* devant = qobject_cast<QAbstractButton*>(CouvertPar(choisi));
            devant && std::find(boutons.begin(), boutons.end(), devant) != boutons.end())
            depart = devant;
        if (EstCouvert(depart) || !depart->isEnabled()) continue;  // no key can reach the array
        for (Qt::Key touche : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}) {
            depart->setFocus(Qt::TabFocusReason);
            const EtatOptions avant = Etat(tableaux);
            QTest::keyClick(depart, touche);
            const auto focus = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            const bool dansLeTableau = std::find(boutons.begin(), boutons.end(), focus) != boutons.end();
            EtatOptions attendu = avant;
            if (!agit && focus != depart && dansLeTableau) {
                attendu[focus] = true;
                attendu[choisi] = false;
            }
            const QStringList c = Changees(attendu, Etat(tableaux));
            const QString geste = QKeySequence(touche).toString();
            if (!c.isEmpty())
                faute(QString("key %1 on %2: %3").arg(geste, depart->objectName(), c.join(", ")));
            if (agit && !dansLeTableau)
                faute(QString("key %1 took the focus out of the array").arg(geste));
            if (!choisi->isChecked()) choisi->setChecked(true);
        }
    }
    return fautes;
}

}  // namespace korvane::test
