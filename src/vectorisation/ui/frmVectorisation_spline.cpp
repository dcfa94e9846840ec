// The spline tool: the curve over the image, its control points and settings.

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>

#include "core/nombres.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/zone_dessin.h"
#include "vectorisation/outil_spline.h"
#include "vectorisation/ui/frmVectorisation.h"

namespace korvane {

namespace {
const char* const MessageNbrePts = "Le nombre de points de la courbe doit être un nombre compris entre 5 et 1000";
const char* const TitreNbrePts = "Valeur inadaptée";
}  // namespace

// ReDim takes an upper bound, so both arrays get NbrePtsControle elements indexed from 0; the
// default points themselves are kept in PtsControleDefaut and PtsControleUnitaires.
void frmVectorisation::InitialiserCourbeParDefaut() {
    NbrePtsControle = NbrePtsControleDefaut;
    PtsControleDefaut = korvane::PtsControleDefaut();
    PtsControle.ReDim(NbrePtsControle - 1);
    PtsControleImage.ReDim(NbrePtsControle - 1);
    PtsControleUnitaires = PtsControleDefaut;
}

// Grows or shrinks the markers to nombre; new ones copy the look of shapePtGuide[0] and start
// hidden, so the list must already hold that first marker.
void frmVectorisation::ChargerReperes(int32_t nombre) {
    while (static_cast<int32_t>(shapePtGuide.size()) < nombre) {
        Forme* modele = shapePtGuide[0];
        auto* m = new Forme(pctCouleurRedim);
        m->setObjectName(QStringLiteral("shapePtGuide_%1").arg(shapePtGuide.size()));
        m->resize(modele->size());
        m->setShape(modele->Shape());
        m->setFillStyle(modele->FillStyle());
        m->setBorderColor(modele->BorderColor());
        m->setFillColor(modele->FillColor());
        m->hide();
        shapePtGuide.push_back(m);
    }
    // std::max keeps the first marker as a template; e.g. ChargerReperes(0) leaves one.
    while (static_cast<int32_t>(shapePtGuide.size()) > std::max(nombre, 1)) {
        delete shapePtGuide.back();
        shapePtGuide.pop_back();
    }
}

void frmVectorisation::ReglerOrdreBSpline() {
    // The maximum first: the slider would clamp the value to the old one.
    hscArrondiBspline->setMaximum(NbrePtsControle);
    // The starting order comes from the point count, and removal is offered only when
    // SuppressionPointPermise allows it for that count.
    hscArrondiBspline->setValue(OrdreBSplineInitial(NbrePtsControle));
    menuSupprimerPtControle->setEnabled(SuppressionPointPermise(NbrePtsControle));
}

void frmVectorisation::CalculerCourbeSpline() {
    // The curve array always takes NbrePtsCourbe elements; option 0 chooses the tension spline
    // with its own slider, any other choice the B-spline with the order slider.
    PtsCourbe.ReDim(NbrePtsCourbe - 1);
    if (NbrePtsControle >= 1 && NbrePtsCourbe >= 1) {
        if (optTypeSpline[0]->isChecked())
            CalculerSplineTension(PtsControle, hscArrondiTspline->value(), PtsCourbe);
        else
            CalculerBSpline(PtsControle, hscArrondiBspline->value(), PtsCourbe);
    }
    DessinerCourbeSpline();
}

void frmVectorisation::DessinerCourbeSpline() {
    ZoneDessin* z = pctCouleurRedim;
    // Widths 1, 2 or 3 from the three options; with none checked the current width stays.
    if (optEpaisseurTrait[0]->isChecked())
        z->setDrawWidth(1);
    else if (optEpaisseurTrait[1]->isChecked())
        z->setDrawWidth(2);
    else if (optEpaisseurTrait[2]->isChecked())
        z->setDrawWidth(3);
    if (PtsCourbe.empty()) return;
    // The first point is also set on its own, so a one-point curve still shows.
    z->PSet(static_cast<float>(PtsCourbe[0].X), static_cast<float>(PtsCourbe[0].Y), CouleurCourbe);
    QPolygonF trace;
    for (const TypePointSpline& p : PtsCourbe) trace << QPointF(static_cast<float>(p.X), static_cast<float>(p.Y));
    z->Polyline(trace, CouleurCourbe);
    if (chkVisuPointSpline->isChecked()) {
        // Curve points are dotted at width 4, and the width goes back to 1 at the end.
        z->setDrawWidth(4);
        for (const TypePointSpline& p : PtsCourbe)
            z->PSet(static_cast<float>(p.X), static_cast<float>(p.Y), CouleurPtsCourbe);
    }
    z->setDrawWidth(1);
}

Tableau<TypePointSpline, 0> frmVectorisation::CentresReperes() const {
    // Centres of the first NbrePtsControle markers, undoing the offsets of the drag; the marker
    // list must hold at least that many.
    Tableau<TypePointSpline, 0> c(NbrePtsControle - 1);
    for (int32_t i = 0; i < NbrePtsControle; ++i) {
        const Forme* m = shapePtGuide[static_cast<std::size_t>(i)];
        c[i] = {m->x() + DecalagePtGuideX, m->y() - DecalagePtGuideY};
    }
    return c;
}

void frmVectorisation::cmdReinitialisationSpline_Click() {
    if (MsgBox("Réinitialiser la courbe?", vbOKCancel, "Demande de réinitialisation") == vbCancel) return;
    // The zoom-1 button is clicked first so the display and points are back at zoom 1 before the
    // reset.
    cmdZoom[ZoomUn]->click();
    // All markers but the template go first, then the list grows again to the default count.
    ChargerReperes(1);
    InitialiserCourbeParDefaut();
    ChargerReperes(NbrePtsControle);
    PtsControleUnitaires = PtsControleDefaut;
    // Off then on makes the box change state twice, so whatever reacts to its change runs for both
    // and spline mode starts again with the new points.
    chkModeSpline->setChecked(false);
    chkModeSpline->setChecked(true);
    optTypeSpline[0]->setChecked(true);
    optEpaisseurTrait[0]->setChecked(true);
}

void frmVectorisation::hscArrondiTspline_Change() {
    if (!ModeSplineActif) return;
    // Outside spline mode the slider moves without touching the label or the curve.
    lblValeurArrondiSpline->setText(QString::number(hscArrondiTspline->value()));
    EffacerMarquesTemporaires();
    CalculerCourbeSpline();
}

void frmVectorisation::hscArrondiBspline_Change() {
    if (!ModeSplineActif) return;
    lblValeurArrondiSpline->setText(QString::number(hscArrondiBspline->value()));
    EffacerMarquesTemporaires();
    CalculerCourbeSpline();
}

void frmVectorisation::optTypeSpline_Click(int) {
    if (!ModeSplineActif) return;
    const bool tension = optTypeSpline[0]->isChecked();
    lblValeurArrondiSpline->setText(
        QString::number(tension ? hscArrondiTspline->value() : hscArrondiBspline->value()));
    // Only the slider of the chosen type stays visible, and the label shows its value.
    hscArrondiBspline->setVisible(!tension);
    hscArrondiTspline->setVisible(tension);
    EffacerMarquesTemporaires();
    CalculerCourbeSpline();
}

void frmVectorisation::txtNbrePtsSpline_GotFocus() { txtNbrePtsSpline->selectAll(); }

bool frmVectorisation::txtNbrePtsSpline_KeyPress(int16_t& codeTouche) {
    FiltrerToucheEntierPositif(codeTouche);
    // The key is kept only if the filter leaves a non-zero code.
    return codeTouche != 0;
}

void frmVectorisation::RefuserNbrePtsSpline() {
    MsgBox(MessageNbrePts, vbInformation, TitreNbrePts);
    txtNbrePtsSpline->selectAll();
}

// Only Return or Enter validates; a text that is not a number is refused and selected, one out of
// range is rewritten as r.Texte with a message and the count unchanged, and an accepted count
// recomputes the curve in spline mode.
void frmVectorisation::txtNbrePtsSpline_KeyUp(int codeTouche) {
    if (codeTouche != Qt::Key_Return && codeTouche != Qt::Key_Enter) return;
    const ResultatNbrePts r = VerifierNbrePtsCourbe(txtNbrePtsSpline->text().toStdString());
    if (r.Verdict == VerificationNbrePts::PasUnNombre) {
        RefuserNbrePtsSpline();
        return;
    }
    txtNbrePtsSpline->setText(QString::fromStdString(r.Texte));
    if (r.Verdict == VerificationNbrePts::HorsBornes) {
        MsgBox(MessageNbrePts, vbInformation, TitreNbrePts);
        return;
    }
    NbrePtsCourbe = r.Valeur;
    if (ModeSplineActif) {
        EffacerMarquesTemporaires();
        CalculerCourbeSpline();
    }
}

// Leaving the field validates it as Return would.
void frmVectorisation::txtNbrePtsSpline_LostFocus() { txtNbrePtsSpline_KeyUp(Qt::Key_Return); }

void frmVectorisation::menuAjouterPtControle_Click() {
    // A segment needs two points; the new point goes by the nearer of the two ends of the segment
    // nearest where the menu opened.
    if (!ModeSplineActif || NbrePtsControle < 2) return;
    int32_t i1 = 0, i2 = 0;
    TrouverSegmentProche(CentresReperes(), PositionMenuSplineX, PositionMenuSplineY, i1, i2);
    IndexPtControle = std::min(i1, i2);
    // The marker list grows first so it holds a marker for the inserted point, and the count is
    // read back from the array afterwards.
    ChargerReperes(NbrePtsControle + 1);
    InsererPointControle(PtsControle, PtsControleImage, IndexPtControle);
    NbrePtsControle = PtsControle.Count();
    // New markers start hidden, so the added one is shown here.
    shapePtGuide.back()->show();
    PlacerReperesPtsControle();
    ReglerOrdreBSpline();
    EffacerMarquesTemporaires();
    CalculerCourbeSpline();
}

void frmVectorisation::menuSupprimerPtControle_Click() {
    if (!ModeSplineActif || !SuppressionPointPermise(NbrePtsControle)) return;
    // The point nearest where the menu opened is removed, and the marker list then shrinks to the
    // new count.
    IndexPtControle = TrouverPointControleProche(CentresReperes(), PositionMenuSplineX, PositionMenuSplineY);
    SupprimerPointControle(PtsControle, PtsControleImage, IndexPtControle);
    NbrePtsControle = PtsControle.Count();
    ChargerReperes(NbrePtsControle);
    PlacerReperesPtsControle();
    ReglerOrdreBSpline();
    EffacerMarquesTemporaires();
    CalculerCourbeSpline();
}

void frmVectorisation::chkVisuPointSpline_Click() {
    if (!ModeSplineActif) return;
    EffacerMarquesTemporaires();
    DessinerCourbeSpline();
}

void frmVectorisation::cmdCouleursSpline_Click(int index) {
    // A cancelled chooser gives the colour last confirmed in it.
    const int32_t choisie = dialogues().ChoisirCouleur(CouleurChoisie);
    // A negative result keeps the previous colour; index 0 colours the curve, 1 the control point
    // markers, any other the curve points.
    if (choisie >= 0) CouleurChoisie = choisie;
    const int32_t couleur = CouleurChoisie;
    DefinirCouleurFond(cmdCouleursSpline[static_cast<std::size_t>(index)], couleur);
    if (index == 0) {
        CouleurCourbe = couleur;
    } else if (index == 1) {
        CouleurPtsControle = couleur;
        for (Forme* m : shapePtGuide) {
            m->setBorderColor(couleur);
            m->setFillColor(couleur);
        }
    } else {
        CouleurPtsCourbe = couleur;
    }
    if (ModeSplineActif) {
        EffacerMarquesTemporaires();
        DessinerCourbeSpline();
    }
}

}  // namespace korvane
