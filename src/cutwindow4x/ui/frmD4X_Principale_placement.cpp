// The block placement of the cutting window: the refresh sequence every
// change runs, the X, Y, Z and ballast boxes, the Z alignment, the automatic
// Z and X/Y, the mirror side, the trimmed block and the block memo; and what
// the project reader and writer reach (InterfaceFenetreD4X).

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>

#include <cmath>
#include <optional>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fichier_outils.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "cut4x/decoupe_d4x.h"
#include "cut4x/preparation_d4x.h"
#include "cutwindow4x/fenetre_d4x.h"
#include "cutwindow4x/placement_d4x.h"
#include "cutwindow4x/ui/choix_boutons_d4x.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "messages/ui/saisie_refusee.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/boite_saisie.h"
#include "platform/ui/qt/clavier.h"
#include "shell/etat.h"
#include "shell/plantage.h"

namespace korvane {

namespace {

// Converts a standard string for the Qt setters. Each file keeps its own copy in an unnamed
// namespace, so the copies do not clash when linked.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The value of a box as LostFocus compares it: a 32-bit float; nothing for a
// number beyond a double, never read as 0.
std::optional<float> ValeurBoite(const QLineEdit* boite) {
    const std::optional<double> v = LireNombreTolerant(boite->text().toStdString());
    if (!v) return std::nullopt;
    // The value is narrowed to float, the precision at which the comparison in Differe works.
    return static_cast<float>(*v);
}

// Leaving a box applies its text when it differs from the value in force, and
// when it holds a number beyond a double, which Enter then refuses.
bool Differe(const std::optional<float>& boite, double stocke) {
    // Returns true when the box holds no value. Otherwise it returns true at a gap of 0.0009 or
    // more: a box of 10.5 against a stored 10.5004 counts as equal, while against 10.501 it
    // differs.
    return !boite || std::fabs(static_cast<double>(*boite) - stocke) >= 0.0009;
}

}  // namespace

// ---- the refresh sequence ---------------------------------------------------

bool frmD4X_Principale::RecalculerDecoupeD4X() {
    // Counts every computation, including those that crash.
    ++NombreRafraichissements;
    const ResultatCalculD4X r = CalculerDecoupeD4X(Options());
    // Only a crash stops the caller. Every other status counts as done, and drawing goes on.
    if (r.Statut == StatutCalculD4X::Plantage) {
        GererPlantageDecoupeD4X(r);
        return false;
    }
    return true;
}

// The order is compute, perspective, draw, then the browse status line. The whole sequence is
// skipped on a crash.
void frmD4X_Principale::RafraichirDecoupeD4X() {
    if (!RecalculerDecoupeD4X()) return;
    CalculerPerspectiveD4X(false, false, false);
    DessinerDecoupeD4X();
    // hscParcourir_Change also returns by itself when the path is stale.
    if (hscParcourir->isEnabled()) hscParcourir_Change();
}

// ---- connections ------------------------------------------------------------

void frmD4X_Principale::ConnecterPlacement() {
    // Boxes 0 and 1 are X and Y. Boxes 2 and 3 are the two Z distances.
    for (int16_t i = 0; i < 4; ++i) {
        RelierBoiteSaisie(txtPositionBloc[i],
                          {.filtre = FiltrerToucheDecimalPositif,
                           .entree =
                               [this, i] {
                                   const QScopedValueRollback cle(toucheDansBoite_, true);
                                   // txtPositionBloc_KeyUp takes references, so the key data is
                                   // passed through locals.
                                   int16_t index = i, touche = 13, shift = 0;
                                   txtPositionBloc_KeyUp(index, touche, shift);
                               },
                           .sortie =
                               [this, i] {
                                   // With no project loaded, leaving a box never applies its text.
                                   if (!ProjetD4XCharge) return false;
                                   const double W = MachineCourante.EcartementUtile;
                                   const double d = ConceptionCourante.Ecartement;
                                   // Box 2 is compared with the distance from the other side. For
                                   // example, with W 1000, d 300 and OffsetBlocZ 200, box 2
                                   // expects 500 and box 3 expects 200.
                                   const double stocke[4] = {
                                       ParametresDecoupe4X.OffsetBlocX, ParametresDecoupe4X.OffsetBlocY,
                                       W - d - ParametresDecoupe4X.OffsetBlocZ, ParametresDecoupe4X.OffsetBlocZ};
                                   return Differe(ValeurBoite(txtPositionBloc[i]), stocke[i]);
                               },
                           .refus = [b = txtPositionBloc[i]] { RefuserNombreSaisi(b); }});
    }
    // The ballast box accepts only whole positive numbers and is compared with the stored ballast
    // thickness.
    RelierBoiteSaisie(txtEpaisseurLest, {.filtre = FiltrerToucheEntierPositif,
                                         .entree =
                                             [this] {
                                                 const QScopedValueRollback cle(toucheDansBoite_, true);
                                                 int16_t touche = 13, shift = 0;
                                                 txtEpaisseurLest_KeyUp(touche, shift);
                                             },
                                         .sortie =
                                             [this] {
                                                 return Differe(ValeurBoite(txtEpaisseurLest),
                                                                ParametresDecoupe4X.EpaisseurLests);
                                             },
                                         .refus = [this] { RefuserNombreSaisi(txtEpaisseurLest); }});
    for (int16_t i = 0; i < 4; ++i)
        connect(optAlignementBlocZ[i], &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche) optAlignementBlocZ_Click(i);
        });
    for (int16_t i = 0; i < 2; ++i)
        connect(optCoteD4X[i], &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche) optCoteD4X_Click(i);
        });
    connect(cmdPlacementAutoBlocZ, &QPushButton::clicked, this, [this] { cmdPlacementAutoBlocZ_Click(); });
    connect(cmdPositionnementAutomatique, &QPushButton::clicked, this,
            [this] { cmdPositionnementAutomatique_Click(); });
    connect(chkBlocDresse, &QCheckBox::toggled, this, [this] { chkBlocDresse_Click(); });
    connect(cmdMemoBloc, &QPushButton::clicked, this, [this] { cmdMemoBloc_Click(); });
}

// ---- the boxes --------------------------------------------------------------

void frmD4X_Principale::txtPositionBloc_KeyUp(int16_t& Index, int16_t& KeyCode, int16_t& /*Shift*/) {
    // Acts only on key code 13 and on box indexes 0 to 3.
    if (KeyCode != 13 || Index < 0 || Index > 3) return;
    QLineEdit* boite = txtPositionBloc[Index];
    const std::optional<double> v = LireSaisieD4X(boite->text().toStdString());
    // An unreadable text is refused. Nothing is stored and no refresh runs.
    if (!v) {
        RefuserNombreSaisi(boite);
        return;
    }
    const float W = MachineCourante.EcartementUtile;
    const float P = MachineCourante.EcartementY1Plateau;
    const float d = ConceptionCourante.Ecartement;
    switch (Index) {
        case 0:
            ParametresDecoupe4X.OffsetBlocX = *v;
            boite->setText(Q(FormatFichier(*v, "#####0.0##")));
            break;
        case 1:
            // Tab from the Y box leads back to the X box. The X box moves no focus.
            ParametresDecoupe4X.OffsetBlocY = *v;
            boite->setText(Q(FormatFichier(*v, "#####0.0##")));
            SuivreTabVers(txtPositionBloc[0]);
            break;
        default: {
            // The Z boxes store only under the typed distance.
            if (!optAlignementBlocZ[3]->isChecked()) break;
            // Box 3 goes through SaisirZ1D4X and box 2 through SaisirZ2D4X. Both boxes and both
            // face Z values are rewritten from the one result.
            const PlacementZD4X p = Index == 3 ? SaisirZ1D4X(*v, W, P, d) : SaisirZ2D4X(*v, W, P, d);
            // The message is shown first, and the result is then applied anyway.
            if (!p.Message.empty()) MsgBox(p.Message, vbOKOnly, "");
            ParametresDecoupe4X.OffsetBlocZ = p.OffsetBlocZ;
            txtPositionBloc[3]->setText(Q(p.txtPositionBloc3));
            txtPositionBloc[2]->setText(Q(p.txtPositionBloc2));
            ZFaceSaumonD4X = p.ZFaceS;
            ZFaceEmplantureD4X = p.ZFaceE;
            break;
        }
    }
    RafraichirDecoupeD4X();
}

void frmD4X_Principale::txtEpaisseurLest_KeyUp(int16_t& KeyCode, int16_t& /*Shift*/) {
    if (KeyCode != 13) return;
    const std::optional<double> v = LireSaisieD4X(txtEpaisseurLest->text().toStdString());
    if (!v) {
        RefuserNombreSaisi(txtEpaisseurLest);
        return;
    }
    ParametresDecoupe4X.EpaisseurLests = *v;
    // The thickness is formatted as a whole number, then shown and written to the INI file under
    // Parametres, EpaisseurLests.
    const std::string texte = FormatFichier(*v, "#####0");
    txtEpaisseurLest->setText(Q(texte));
    EcrireINI("Parametres", "EpaisseurLests", texte);
    SuivreTabVers(txtPositionBloc[0]);
    RafraichirDecoupeD4X();
}

void frmD4X_Principale::SuivreTabVers(QLineEdit* suivante) {
    // Tab held means the user's Tab left the box only when the handling came
    // from the box: the project reader and the automatic placements enter
    // values, and a focus given then would bring the window forward, shown
    // or not, whatever the keyboard holds. And only under the cutting tab:
    // Ctrl+Tab (Tab held too) leaves the box by changing the tab, and the
    // window left behind never takes the keys back.
    if (toucheDansBoite_ && OngletActif == "D4X" && EstToucheTabEnfoncee()) suivante->setFocus(Qt::TabFocusReason);
}

// ---- Z alignment ------------------------------------------------------------

void frmD4X_Principale::optAlignementBlocZ_Click(int16_t Index) {
    // Both Z boxes are disabled first. They are re-enabled only when the alignment is applied and
    // the result asks for it.
    for (QLineEdit* b : {txtPositionBloc[2], txtPositionBloc[3]}) {
        // The focus stays in the window (the next control may be in the design window).
        if (b->hasFocus()) setFocus(Qt::OtherFocusReason);
        b->setEnabled(false);
    }
    const float d = ConceptionCourante.Ecartement;
    const AlignementZD4X a = AlignerBlocZD4X(Index, MachineCourante.EcartementUtile,
                                             MachineCourante.EcartementY1Plateau, d, ParametresDecoupe4X.OffsetBlocZ,
                                             false);
    if (a.applique) {
        ParametresDecoupe4X.OffsetBlocZ = a.OffsetBlocZ;
        ZFaceSaumonD4X = a.ZFaceS;
        txtPositionBloc[3]->setText(Q(a.txtPositionBloc3));
        txtPositionBloc[2]->setText(Q(a.txtPositionBloc2));
        if (a.boitesActives) {
            txtPositionBloc[2]->setEnabled(true);
            txtPositionBloc[3]->setEnabled(true);
        }
    }
    // This is set even when the alignment is not applied. For example, a saumon face at 150 with a
    // spacing of 300 gives 450.
    ZFaceEmplantureD4X = ZFaceSaumonD4X + d;
    RafraichirDecoupeD4X();
}

// ---- automatic placements ---------------------------------------------------

void frmD4X_Principale::cmdPlacementAutoBlocZ_Click() {
    // p is declared outside the block so that s and the blocker are released before any message or
    // refresh.
    PlacementAutoZDecoupeD4X p;
    {
        // Nothing is drawn per candidate: the browse bar's range follows each
        // computation without its handler.
        Sablier s;
        // Blocks hscParcourir's signals, so its valueChanged does not run hscParcourir_Change for
        // each candidate.
        const QSignalBlocker bloque(hscParcourir);
        p = PlacementAutoZSurDecoupeD4X(Options());
    }
    if (!p.Resultat.Reussi) {
        // The failure once, and the placement as it was.
        if (p.Echec.Statut == StatutCalculD4X::Plantage) {
            GererPlantageDecoupeD4X(p.Echec);
            return;
        }
        // Only the insufficient-points case shows a message. Other failures just refresh.
        if (p.Resultat.PointsInsuffisants)
            MsgBox(TexteAjoute("d4x_placement_auto_z_impossible"), vbOKOnly + vbExclamation,
                   TitreAjoute("d4x_placement_auto_z_impossible"));
        RafraichirDecoupeD4X();
        return;
    }
    // Checking the fourth alignment runs optAlignementBlocZ_Click(3) if the choice changes. The
    // found Z then goes through box 3's Enter handling, which stores and refreshes again.
    optAlignementBlocZ[3]->setChecked(true);
    // QString::number writes the double with up to six significant digits.
    txtPositionBloc[3]->setText(QString::number(p.Resultat.Z));
    int16_t index = 3, touche = 13, shift = 0;
    txtPositionBloc_KeyUp(index, touche, shift);
}

void frmD4X_Principale::cmdPositionnementAutomatique_Click() {
    // X is set to 10 and Y to 0 through the Enter path, so each stores its value and refreshes
    // before the path's bounds are read.
    for (int16_t i = 0; i <= 1; ++i) {
        txtPositionBloc[i]->setText(Q(FormatFichier(i == 0 ? 10.0 : 0.0, "#####0.0##")));
        int16_t index = i, touche = 13, shift = 0;
        txtPositionBloc_KeyUp(index, touche, shift);
    }
    float xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    CalculerEncombrementD4X(TrajetMachineD4X, xMin, xMax, yMin, yMax);
    // Each offset is recomputed from its old value and the path's minimum on that axis.
    ParametresDecoupe4X.OffsetBlocX = OffsetAutoD4X(ParametresDecoupe4X.OffsetBlocX, xMin);
    ParametresDecoupe4X.OffsetBlocY = OffsetAutoD4X(ParametresDecoupe4X.OffsetBlocY, yMin);
    // The boxes are rewritten directly, without KeyUp, so this adds no extra refresh.
    txtPositionBloc[0]->setText(Q(FormatFichier(ParametresDecoupe4X.OffsetBlocX, "#####0.0##")));
    txtPositionBloc[1]->setText(Q(FormatFichier(ParametresDecoupe4X.OffsetBlocY, "#####0.0##")));
    // This is the same sequence as RafraichirDecoupeD4X, except that the second perspective
    // argument is true.
    if (!RecalculerDecoupeD4X()) return;
    CalculerPerspectiveD4X(false, true, false);
    DessinerDecoupeD4X();
    if (hscParcourir->isEnabled()) hscParcourir_Change();
}

// ---- mirror side, trimmed block, memo ---------------------------------------

void frmD4X_Principale::optCoteD4X_Click(int16_t Index) {
    const MiroirZD4X m =
        MiroirPlacementZD4X(Choisi(optAlignementBlocZ), MachineCourante.EcartementUtile,
                            MachineCourante.EcartementY1Plateau, ConceptionCourante.Ecartement,
                            ParametresDecoupe4X.OffsetBlocZ);
    // A non-negative Alignement selects an alignment button. Checking it runs that button's
    // handler if the choice changes.
    if (m.Alignement >= 0) {
        optAlignementBlocZ[m.Alignement]->setChecked(true);
    } else if (m.Placement) {
        ParametresDecoupe4X.OffsetBlocZ = m.Placement->OffsetBlocZ;
        ZFaceSaumonD4X = m.Placement->ZFaceS;
        ZFaceEmplantureD4X = m.Placement->ZFaceE;
        txtPositionBloc[3]->setText(Q(m.Placement->txtPositionBloc3));
        txtPositionBloc[2]->setText(Q(m.Placement->txtPositionBloc2));
    }
    if (Index == 1) {
        ActualiserEtatControlesD4X(EtatControlesSymetrieD4X);
    } else {
        // Returning to side 0 clears CoteD4XARegler and restores the full control state.
        CoteD4XARegler = false;
        ActualiserEtatControlesD4X(EtatControlesCompletD4X);
        if (!ConceptionAvecFichier) cmdActualiserEnregistrementD4X->setEnabled(false);
    }
    RafraichirDecoupeD4X();
}

void frmD4X_Principale::chkBlocDresse_Click() { RafraichirDecoupeD4X(); }

void frmD4X_Principale::cmdMemoBloc_Click() {
    // The memo text depends on whether the mirror side, button 1, is checked.
    MsgBox(TexteMemoBlocD4X(ConceptionCourante, optCoteD4X[1]->isChecked()), vbOKOnly,
           TexteAjoute("d4x_taille_bloc"));
}

// ---- InterfaceFenetreD4X ----------------------------------------------------

namespace {

template <typename Boutons>
QRadioButton* Bouton(const Boutons& b, int16_t index) {
    // Returns null for an out-of-range index, so ChoisirBouton then ignores the request.
    return index >= 0 && static_cast<size_t>(index) < b.size() ? b[index] : nullptr;
}

}  // namespace

int16_t frmD4X_Principale::BoutonChoisi(GroupeD4X g) const {
    switch (g) {
        case GroupeD4X::optEntrerBloc: return Choisi(optEntrerBloc);
        case GroupeD4X::optBFapproche: return Choisi(optBFapproche);
        case GroupeD4X::optSortirBloc: return Choisi(optSortirBloc);
        case GroupeD4X::optBFretour: return Choisi(optBFretour);
        case GroupeD4X::optSortieBA: return Choisi(optSortieBA);
        case GroupeD4X::optAlignementBlocZ: return Choisi(optAlignementBlocZ);
        case GroupeD4X::optCoteDecalageFilD4X: return Choisi(optCoteDecalageFilD4X);
        case GroupeD4X::optTypeDecalageFilD4X: return Choisi(optTypeDecalageFilD4X);
    }
    // Reached only for a value outside the enumeration.
    return -1;
}

void frmD4X_Principale::ChoisirBouton(GroupeD4X g, int16_t index) {
    QRadioButton* b = nullptr;
    switch (g) {
        case GroupeD4X::optEntrerBloc: b = Bouton(optEntrerBloc, index); break;
        case GroupeD4X::optBFapproche: b = Bouton(optBFapproche, index); break;
        case GroupeD4X::optSortirBloc: b = Bouton(optSortirBloc, index); break;
        case GroupeD4X::optBFretour: b = Bouton(optBFretour, index); break;
        case GroupeD4X::optSortieBA: b = Bouton(optSortieBA, index); break;
        case GroupeD4X::optAlignementBlocZ: b = Bouton(optAlignementBlocZ, index); break;
        case GroupeD4X::optCoteDecalageFilD4X: b = Bouton(optCoteDecalageFilD4X, index); break;
        case GroupeD4X::optTypeDecalageFilD4X: b = Bouton(optTypeDecalageFilD4X, index); break;
    }
    if (b) b->setChecked(true);  // its handler runs when the selection changes
}

std::string frmD4X_Principale::TexteEpaisseurLest() const { return txtEpaisseurLest->text().toStdString(); }
void frmD4X_Principale::DefinirTexteEpaisseurLest(const std::string& texte) { txtEpaisseurLest->setText(Q(texte)); }

std::string frmD4X_Principale::TextePositionBloc(int16_t index) const {
    // Only indexes 0 to 3 are valid. Any other index reads an empty string, and a write to it is
    // dropped.
    return index >= 0 && index < 4 ? txtPositionBloc[index]->text().toStdString() : std::string();
}
void frmD4X_Principale::DefinirTextePositionBloc(int16_t index, const std::string& texte) {
    if (index >= 0 && index < 4) txtPositionBloc[index]->setText(Q(texte));
}

}  // namespace korvane
