// The tool set that a loaded design enables, the refresh entry points, and
// the wiring of the selection kinds and editing commands to the editing.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/etat_projet.h"
#include "core/nombres.h"
#include "design4x/activation_cpx.h"
#include "design4x/commandes_cpx.h"
#include "design4x/fenetre_edition_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "platform/ui/qt/boite_saisie.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

// Turns the logic's lists of control names and states into enabled or disabled widgets, and wires
// the selection kinds, editing commands and value boxes to the editing held by CommandesEdition.
// Names are looked up among the window's children, and any name without a widget is skipped. Every
// switch goes through focus_: a control being disabled or hidden is passed to Garder first, and
// Rendre runs after a batch or after a control is turned back on. ConnecterOutils wires the
// controls of this file and then calls the connectors for value boxes, counters, mouse and
// keyboard.
std::vector<QWidget*> frmCPX_Principale::JeuOutils() const {
    std::vector<QWidget*> w;
    // The tool set is every name in ControlesDesactiver that has a child widget.
    for (const EtatControle& e : ControlesDesactiver())
        if (auto* c = findChild<QWidget*>(QString::fromStdString(e.nom))) w.push_back(c);
    return w;
}

void frmCPX_Principale::AppliquerEtats(const std::vector<EtatControle>& etats) {
    for (const EtatControle& e : etats)
        if (auto* c = findChild<QWidget*>(QString::fromStdString(e.nom))) {
            // Each control about to be disabled goes to focus_.Garder before it turns off. Rendre
            // runs once, after the whole list has been applied.
            if (!e.actif) focus_.Garder(c);
            c->setEnabled(e.actif);
        }
    focus_.Rendre();
}

void frmCPX_Principale::ChangerEtatControle(QWidget* w, bool actif) {
    // Garder runs before a control is disabled, and Rendre only after a control is enabled; the
    // reverse change touches neither.
    if (!actif) focus_.Garder(w);
    w->setEnabled(actif);
    if (actif) focus_.Rendre();
}

void frmCPX_Principale::ChangerVisibiliteControle(QWidget* w, bool visible) {
    if (!visible) focus_.Garder(w);
    w->setVisible(visible);
    if (visible) focus_.Rendre();
}

void frmCPX_Principale::Desactiver() { AppliquerEtats(ControlesDesactiver()); }

void frmCPX_Principale::Activer() {
    // A design was put in place: a section shown was that of the one before.
    CommandesEdition().AbandonnerProfilIntermediaire();
    // The tools that need selected points stay off: the general refresh
    // enables them by the selection; so do the intermediate profile's.
    AppliquerEtats(ControlesActiver(optSelection[1]->isChecked(), optSelection[2]->isChecked(),
                                    CommandesEdition().ModeInsertionProfils()));
}

void frmCPX_Principale::ConnecterOutils() {
    for (int16_t i = 0; i < 5; ++i)
        connect(optSelection[i], &QRadioButton::toggled, this, [i](bool choisi) {
            if (choisi) CommandesEdition().optSelection_Click(i);
        });
    connect(chkSelectionPointsCordes, &QCheckBox::toggled, this,
            [](bool coche) { CommandesEdition().chkSelectionPointsCordes_Click(coche); });
    connect(chkProfilIntermediaire, &QCheckBox::toggled, this,
            [](bool coche) { CommandesEdition().chkProfilIntermediaire_Click(coche); });
    connect(chkInsertionProfils, &QCheckBox::toggled, this,
            [](bool coche) { CommandesEdition().chkInsertionProfils_Click(coche); });

    // The command and index are captured by value, so each button carries its own pair. Single
    // buttons default to index 0.
    auto relier = [this](QPushButton* b, CommandeCPX c, int16_t index = 0) {
        connect(b, &QPushButton::clicked, this, [c, index] { CommandesEdition().Executer(c, index); });
    };
    relier(cmdCouper, CommandeCPX::cmdCouper);
    relier(cmdCopier, CommandeCPX::cmdCopier);
    relier(cmdColler, CommandeCPX::cmdColler);
    relier(cmdSupprimer, CommandeCPX::cmdSupprimer);
    relier(cmdInsererPoint, CommandeCPX::cmdInsererPoint);
    relier(cmdInverserSelection, CommandeCPX::cmdInverserSelection);
    relier(cmdIntersection, CommandeCPX::cmdIntersection);
    relier(cmdMesurerCPX, CommandeCPX::cmdMesurerCPX);
    relier(cmdRenumeroter, CommandeCPX::cmdRenumeroter);
    relier(cmdLisser, CommandeCPX::cmdLisser);
    relier(cmdAligner, CommandeCPX::cmdAligner);
    relier(cmdNettoyage, CommandeCPX::cmdNettoyage);
    relier(cmdSynchroOptimale, CommandeCPX::cmdSynchroOptimale);
    relier(cmdInverserProfilsES, CommandeCPX::cmdInverserProfilsES);
    relier(cmdIntermediaireToEmplanture, CommandeCPX::cmdIntermediaireToEmplanture);
    relier(cmdIntermediaireToSaumon, CommandeCPX::cmdIntermediaireToSaumon);
    // Index 0 and 1 follow frmPoints[0] "Emplanture" and frmPoints[1] "Saumon", as titled in
    // NouveauProjet4X.
    for (int16_t i = 0; i < 2; ++i) {
        relier(cmdSelectAll[i], CommandeCPX::cmdSelectAll, i);
        relier(cmdRAZSelection[i], CommandeCPX::cmdRAZSelection, i);
        relier(cmdUndoCPX[i], CommandeCPX::cmdUndoCPX, i);
        relier(cmdSymetrie[i], CommandeCPX::cmdSymetrie, i);
        relier(cmdFermerProfil[i], CommandeCPX::cmdFermerProfil, i);
        relier(cmdSelectionAngle[i], CommandeCPX::cmdSelectionAngle, i);
        relier(cmdDupliquer[i], CommandeCPX::cmdDupliquer, i);
    }
    for (int16_t i = 0; i < 4; ++i) relier(cmdSelectionAuto[i], CommandeCPX::cmdSelectionAuto, i);
    for (int16_t i = 0; i < 5; ++i) relier(cmdDiedre[i], CommandeCPX::cmdDiedre, i);
    for (int16_t i = 0; i < 3; ++i) relier(cmdFleche[i], CommandeCPX::cmdFleche, i);

    // The remaining wiring comes after the tool buttons.
    ConnecterSaisies();
    ConnecterCompteurs();
    ConnecterSouris();
    ConnecterClavier();
}

// The value boxes: the shared entry-box behaviour, Enter and LostFocus sent to
// the editing with the box's name and text; a paste the keys would not have
// typed gets the input error the box gives for text.
void frmCPX_Principale::ConnecterSaisies() {
    // texte reads the box when each handler runs, not when it is wired. nom and index identify the
    // box to the editing.
    auto relier = [this](QLineEdit* t, const char* nom, int16_t index, void (*filtre)(int16_t&)) {
        auto texte = [t] { return t->text().toStdString(); };
        RelierBoiteSaisie(t, {.filtre = filtre,
                              .entree = [=] { CommandesEdition().Saisie(nom, index, texte()); },
                              .sortie = [=] {
                                  // Without a design, leaving the box reports false without asking
                                  // the editing.
                                  return ConceptionPresente != 0 &&
                                         CommandesEdition().SortieAppliquee(nom, index, texte());
                              },
                              .refus = [=, this] { RefuserSaisieCPX(*this, nom, index); }});
    };
    for (int16_t i = 0; i < 2; ++i) {
        // Chord and stretch accept only positive decimals, while displacement also takes a sign.
        relier(txtCorde[i], "txtCorde", i, FiltrerToucheDecimalPositif);
        relier(txtEtirer[i], "txtEtirer", i, FiltrerToucheDecimalPositif);
        relier(txtDeplacer[i], "txtDeplacer", i, FiltrerToucheDecimalSigne);
    }
    relier(txtEcartementZ, "txtEcartementZ", 0, FiltrerToucheDecimalPositif);
    relier(txtFleche, "txtFleche", 0, FiltrerToucheDecimalSigne);
    relier(txtDiedreMm, "txtDiedreMm", 0, FiltrerToucheDecimalSigne);
    relier(txtDiedreDeg, "txtDiedreDeg", 0, FiltrerToucheDecimalSigne);
    relier(txtTourner, "txtTourner", 0, FiltrerToucheDecimalSigne);
    relier(txtDecaler, "txtDecaler", 0, FiltrerToucheDecimalSigne);
    relier(txtEcartementAiles, "txtEcartementAiles", 0, FiltrerToucheDecimalSigne);
    relier(txtEcartementIntermediaire, "txtEcartementIntermediaire", 0, FiltrerToucheDecimalSigne);
}

}  // namespace korvane
