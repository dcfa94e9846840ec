// The point counters of the design window and its general refresh: the bars
// set for the design's counts, their change, the rows and their colours, a
// click on a row, the status bar, the tools enabled by the selection and the
// markers drawn over the view (current points, wire, synchronisation pairs).

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>

#include <exception>

#include "core/depassement.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "design4x/commandes_cpx.h"
#include "design4x/compteurs_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/plantage.h"

namespace korvane {

namespace {

// Converts a std::string to a QString, reading its bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// An unexpected error of a counter procedure goes to the crash handler.
void Plantage(const std::exception& e, const char* procedure) { GererPlantage(NumeroErreur(e), e.what(), procedure); }

// Clicks on the counter rows (a label's Click: the release over it).
class ClicsCompteurs : public QObject {
public:
    // The filter is parented to the window, so Qt deletes it with the window and the stored window
    // reference stays valid for as long as the filter exists.
    explicit ClicsCompteurs(frmCPX_Principale& f) : QObject(&f), f_(f) {}

protected:
    // Acts only on a left-button release that lands inside the label, so a press dragged off the
    // label before release does nothing. The static_cast to QLabel holds because
    // ConnecterCompteurs installs this filter on labels only. It returns the base result, so the
    // label still receives the event.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            auto* l = static_cast<QLabel*>(o);
            const auto* m = static_cast<QMouseEvent*>(e);
            if (m->button() == Qt::LeftButton && l->rect().contains(m->position().toPoint())) Clic(l);
        }
        return QObject::eventFilter(o, e);
    }

private:
    // Finds which array holds the label and passes its index on. Coordinate labels 0 to 4 are X
    // cells and 5 to 9 are Y cells; the raw index goes through unchanged. A label in no array is
    // ignored.
    void Clic(QLabel* l) {
        for (int i = 0; i < 10; ++i) {
            if (l == f_.lblCoordPtE[i]) return f_.lblCoordPtE_Click(i);
            if (l == f_.lblCoordPtS[i]) return f_.lblCoordPtS_Click(i);
        }
        for (int i = 0; i < 5; ++i) {
            if (l == f_.lblNumPtE[i]) return f_.lblNumPtE_Click(i);
            if (l == f_.lblNumPtS[i]) return f_.lblNumPtS_Click(i);
        }
    }
    frmCPX_Principale& f_;
};

}  // namespace

// Both bars of a side feed the same handler. One filter instance serves all 30 row labels: 10
// coordinate labels and 5 number labels on each side.
void frmCPX_Principale::ConnecterCompteurs() {
    // The bars track their thumb: a drag runs the change handling at each step.
    connect(vscPointsE[0], &QScrollBar::valueChanged, this, [this] { vscPointsE_change(); });
    connect(vscPointsE[1], &QScrollBar::valueChanged, this, [this] { vscPointsE_change(); });
    connect(vscPointsS[0], &QScrollBar::valueChanged, this, [this] { vscPointsS_Change(); });
    connect(vscPointsS[1], &QScrollBar::valueChanged, this, [this] { vscPointsS_Change(); });
    auto* clics = new ClicsCompteurs(*this);
    for (int i = 0; i < 10; ++i) lblCoordPtE[i]->installEventFilter(clics), lblCoordPtS[i]->installEventFilter(clics);
    for (int i = 0; i < 5; ++i) lblNumPtE[i]->installEventFilter(clics), lblNumPtS[i]->installEventFilter(clics);
}

// ---- the bars ---------------------------------------------------------------

void frmCPX_Principale::InitialiserScrollbarsSuivantNbPoints() {
    // Both sides restart on point 1 with the flag cleared. Each setRange or setValue that changes
    // a bar's value emits valueChanged, which runs ChangementCompteur and therefore
    // AfficheCompteurs.
    IndexPointE = 1;
    IndexPointS = 1;
    VueCPXDessinee = false;
    for (int cote = 0; cote < 2; ++cote) {
        auto& b = cote == 0 ? vscPointsE : vscPointsS;
        // Bar 0 picks the point within a block, from 1 to max0. Bar 1 picks the block, from 0 to
        // max1, and is shown only when the count needs blocks. The left positions are twips and
        // are converted to pixels.
        const BarresCompteur r =
            BarresPourNombrePoints(cote == 0 ? ConceptionCourante.NombrePointsE : ConceptionCourante.NombrePointsS);
        b[0]->setRange(1, r.max0);
        b[1]->setRange(0, r.max1);
        b[1]->setVisible(r.blocVisible);
        if (r.blocVisible) b[1]->move(TwipsEnPixels(r.gauche1), b[1]->y());
        b[0]->move(TwipsEnPixels(r.gauche0), b[0]->y());
        b[0]->setValue(1);
        b[1]->setValue(0);
    }
    // Refreshes explicitly only when the flag is still clear after the bar settings, so no refresh
    // is missed when none of the settings changed a value.
    if (!VueCPXDessinee) AfficheCompteurs();
}

void frmCPX_Principale::vscPointsE_change() { ChangementCompteur(0); }

void frmCPX_Principale::vscPointsS_Change() { ChangementCompteur(1); }

// On a user move, bar 0's maximum is recomputed from the side's point count and the block, and the
// current index is rebuilt from block and point. When the flag is set, PlacerCompteursSurPoint is
// driving the bars, so that recomputation is skipped. Any std::exception goes to the crash handler
// under the side's procedure name.
void frmCPX_Principale::ChangementCompteur(int cote) {
    try {
        auto& b = cote == 0 ? vscPointsE : vscPointsS;
        if (!CompteursPlacesParClic) {
            const int32_t n = cote == 0 ? ConceptionCourante.NombrePointsE : ConceptionCourante.NombrePointsS;
            // May clamp bar 0, whose change then runs first.
            b[0]->setMaximum(MaxBarrePoint(n, b[1]->value(), b[1]->maximum()));
            (cote == 0 ? IndexPointE : IndexPointS) = PointDesBarres(b[1]->value(), b[0]->value());
        }
        // Each change consumes the flag, which is why PlacerCompteursSurPoint sets it again before
        // every bar setting.
        CompteursPlacesParClic = false;
        // DessinerMarqueursCPX reads this side to choose whose index anchors the wire.
        CoteDernierCompteur = cote == 0 ? "E" : "S";
        AfficheCompteurs();
    } catch (const std::exception& e) {
        Plantage(e, cote == 0 ? "vscPointsE_change" : "vscPointsS_Change");
    }
}

// Sets the maximum first so the point fits, then the block, then the point.
void frmCPX_Principale::PlacerCompteursSurPoint(int cote, int32_t i) {
    auto& b = cote == 0 ? vscPointsE : vscPointsS;
    const int32_t n = cote == 0 ? ConceptionCourante.NombrePointsE : ConceptionCourante.NombrePointsS;
    // Each setting that moves a bar runs the change handling, which consumes
    // the flag, keeps the picked point and refreshes.
    if (n > PointsParBloc) {
        const PositionBarres p = BarresPourPoint(i, n);
        CompteursPlacesParClic = true;
        b[0]->setMaximum(p.max0);
        CompteursPlacesParClic = true;
        b[1]->setValue(p.bloc);
        CompteursPlacesParClic = true;
        b[0]->setValue(p.point);
    } else {
        CompteursPlacesParClic = true;
        b[0]->setValue(i);
    }
    // A setting that leaves a value unchanged emits no signal and so leaves the flag set. Clearing
    // it here keeps the next user move from skipping its recomputation.
    CompteursPlacesParClic = false;
}

// ---- the rows ---------------------------------------------------------------

void frmCPX_Principale::lblCoordPtE_Click(int index) { ClicLigneCompteur(0, index); }

void frmCPX_Principale::lblCoordPtS_Click(int index) { ClicLigneCompteur(1, index); }

// The label index gives a row, and the row plus the side's current index gives a point number.
// LigneAgit decides whether that point's selection toggles. The refresh and the undo memo run even
// when nothing toggled.
void frmCPX_Principale::ClicLigneCompteur(int cote, int index) {
    const int32_t ligne = LigneDuLabel(index);
    const int32_t point = PointDeLigne(ligne, cote == 0 ? IndexPointE : IndexPointS);
    const int32_t n = cote == 0 ? ConceptionCourante.NombrePointsE : ConceptionCourante.NombrePointsS;
    if (LigneAgit(ligne, point, n)) cote == 0 ? BasculerSelectionPointE(point) : BasculerSelectionPointS(point);
    AfficheCompteurs();
    CommandesEdition().MemoPourUndo();
}

// The side must be "E" or "S"; anything else shows message 9. Rows outside 0–4 or Y cells outside
// 5–9 return silently. Colours are applied before the point check, so an empty row still gets its
// colours. FondBoutonSysteme selects the window's button colour. For example, row 2 on S uses
// lblNumPtS[2], lblCoordPtS[2] and lblCoordPtS[7].
void frmCPX_Principale::AfficherPointCompteurCPX(const std::string& cote, int16_t ligne, int16_t ligneY, int32_t fond,
                                                 int32_t texte, int32_t numero) {
    if (cote != "E" && cote != "S") {
        MsgBox(Messages[9], vbOKOnly + vbCritical, Titres[9]);
        return;
    }
    if (ligne < 0 || ligne > 4 || ligneY < 5 || ligneY > 9) return;
    const bool racine = cote == "E";
    QLabel* num = racine ? lblNumPtE[ligne] : lblNumPtS[ligne];
    QLabel* x = racine ? lblCoordPtE[ligne] : lblCoordPtS[ligne];
    QLabel* y = racine ? lblCoordPtE[ligneY] : lblCoordPtS[ligneY];
    for (QLabel* l : {num, x, y}) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, fond == FondBoutonSysteme ? palette().color(QPalette::Button) : CouleurQt(fond));
        p.setColor(QPalette::WindowText, CouleurQt(texte));
        l->setPalette(p);
    }
    const int32_t n = racine ? ConceptionCourante.NombrePointsE : ConceptionCourante.NombrePointsS;
    const Tableau<TypePoint, 1>& points = racine ? ConceptionCourante.PointsE : ConceptionCourante.PointsS;
    // A point number outside 1..n, or beyond the stored array, blanks all three cells.
    if (numero < 1 || numero > n || numero > points.UBound()) {
        for (QLabel* l : {num, x, y}) l->clear();
        return;
    }
    const TextesLigne t = TextesLigneCompteur(points[numero], numero);
    num->setText(Q(t.numero));
    x->setText(Q(t.x));
    y->setText(Q(t.y));
}

// ---- the status bar ---------------------------------------------------------

void frmCPX_Principale::ActualiserMesure() {
    try {
        const TextesMesure t = CalculerActualiserMesure();
        frmPoints[0]->setTitle(Q(t.cadreE));
        frmPoints[1]->setTitle(Q(t.cadreS));
        lblStatusBarCPX->setText(Q(t.barreEtat));
    } catch (const std::exception& e) {
        Plantage(e, "ActualiserMesure");
    }
}

// ---- the general refresh ----------------------------------------------------

void frmCPX_Principale::AfficheCompteurs() {
    // Without a design nothing is refreshed, not even the markers.
    if (!ConceptionPresente) return;
    try {
        ++NombreRafraichissements;
        const TypeConception4X& c = ConceptionCourante;
        // The selected-point counts are recounted only while selection kind 0 is checked.
        // Otherwise the last stored counts feed the tool states.
        const bool outils = optSelection[0]->isChecked();
        if (outils) {
            NbPointsSelectionnesE = CompterPointsMarques(c.PointsE, c.NombrePointsE, SelectionOutils);
            NbPointsSelectionnesS = CompterPointsMarques(c.PointsS, c.NombrePointsS, SelectionOutils);
        }
        AppliquerEtats(ActivationParSelection(c.NombrePointsE == c.NombrePointsS, outils, NbPointsSelectionnesE,
                                              NbPointsSelectionnesS, chkInsertionProfils->isChecked()));

        DessinerProfilsCPX();
        ActualiserMesure();

        // Holds the highest checked selection kind, or -1 when none is checked.
        int16_t type = -1;
        for (int16_t k = 0; k < 5; ++k)
            if (optSelection[k]->isChecked()) type = k;
        const bool cordes = chkSelectionPointsCordes->isChecked();
        for (int cote = 0; cote < 2; ++cote) {
            const int32_t courant = cote == 0 ? IndexPointE : IndexPointS;
            // Capping by UBound keeps the array index inside the stored points even when the count
            // exceeds them.
            const int32_t n = std::min(cote == 0 ? c.NombrePointsE : c.NombrePointsS,
                                       (cote == 0 ? c.PointsE : c.PointsS).UBound());
            for (int16_t r = 0; r < 5; ++r) {
                const int32_t p = PointDeLigne(r, courant);
                CouleursLigne couleurs;
                // Rows without a point keep default-constructed colours, and
                // AfficherPointCompteurCPX then clears their text.
                if (p >= 1 && p <= n)
                    couleurs = CouleursLignePoint((cote == 0 ? c.PointsE : c.PointsS)[p].Drapeaux, type, cordes);
                AfficherPointCompteurCPX(cote == 0 ? "E" : "S", r, static_cast<int16_t>(r + 5), couleurs.fond,
                                         couleurs.texte, p);
            }
        }

        // Markers are drawn last, after the profiles and the rows.
        DessinerMarqueursCPX();
    } catch (const std::exception& e) {
        Plantage(e, "AfficheCompteurs");
    }
}

// Draws a square 140 units wide, ±70 around the current point of each side whose points checkbox
// is on. It then draws the wire and, under the synchronisation mask, dotted lines joining each
// synchronised pair. Indices beyond the count or the screen arrays are skipped.
void frmCPX_Principale::DessinerMarqueursCPX() {
    ZoneDessin& z = *pctProfils;
    z.setAutoRedraw(false);
    z.Cls();
    const TypeConception4X& c = ConceptionCourante;
    auto carre = [&z](const Tableau<TypePoint3D, 1>& ecran, int32_t i, int32_t n, int32_t couleur) {
        if (i < 1 || i > n || i > ecran.UBound()) return;
        z.LineB(ecran[i].X - 70, ecran[i].Y - 70, ecran[i].X + 70, ecran[i].Y + 70, couleur);
    };
    if (chkAfficherPoints[0]->isChecked()) carre(EcranE, IndexPointE, c.NombrePointsE, RGB(144, 26, 0));
    if (chkAfficherPoints[1]->isChecked()) carre(EcranS, IndexPointS, c.NombrePointsS, RGB(0, 6, 112));

    // Only NombrePointsE is used because the wire is drawn only when both counts are equal.
    const int32_t communs = std::min({c.NombrePointsE, EcranE.UBound(), EcranS.UBound()});
    if (chkFil->isChecked() && c.NombrePointsE == c.NombrePointsS) {
        // For example, when the last counter moved was "S" and IndexPointS is 12, the line joins
        // EcranE[12] to EcranS[12]. Any other side value gives 0, which draws nothing.
        const int32_t i = CoteDernierCompteur == "E" ? IndexPointE : CoteDernierCompteur == "S" ? IndexPointS : 0;
        if (i >= 1 && i <= communs) z.Line(EcranE[i].X, EcranE[i].Y, EcranS[i].X, EcranS[i].Y, vbBlack);
    }
    if (MasqueSelection == PointSynchro) {
        z.DrawStyle = vbDot;
        for (const auto& [e, s] : PairesSynchro(c))
            if (e <= EcranE.UBound() && s <= EcranS.UBound())
                z.Line(EcranE[e].X, EcranE[e].Y, EcranS[s].X, EcranS[s].Y, RGB(0, 112, 90));
        // Restores the solid style so later drawings are not dotted.
        z.DrawStyle = vbSolid;
    }
    z.setAutoRedraw(true);
}

}  // namespace korvane
