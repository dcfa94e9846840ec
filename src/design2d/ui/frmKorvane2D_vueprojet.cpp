// The project view pctTransf: its redraw, its zoom and its view options.

#include <QLabel>
#include <QPolygonF>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>

#include "core/etat.h"
#include "design2d/bloc_projet.h"
#include "design2d/etat.h"
#include "design2d/trace_projet.h"
#include "design2d/undo_2d.h"
#include "design2d/zoom_projet.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/etat.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

// Redraws the whole view onto the persistent layer, and records an undo snapshot first unless the
// caller cleared MemoriserUndo2D; with masquerSelection set, selected sequences are left out of
// the drawing.
void frmKorvane2D::TracerProjet2D(bool masquerSelection) {
    ZoneDessin& v = *pctTransf;
    const TypeMachine& m = MachineCourante;
    // p1 is one screen pixel in scale units and p3 is three, so marks keep their screen size at
    // any zoom: a ScaleWidth of 600 over 300 pixels gives p1 = 2 and p3 = 6; the max keeps a
    // zero-width view from dividing by zero.
    const double largeurPixels = std::max(1, v.width());
    const double p1 = v.ScaleWidth() / largeurPixels;
    const double p3 = 3 * v.ScaleWidth() / largeurPixels;

    v.setAutoRedraw(true);  // the whole drawing, the pointer's marks cleared with it
    v.FillStyle = vbFSTransparent;
    v.DrawMode = vbCopyPen;
    v.setDrawWidth(1);
    v.DrawStyle = vbSolid;
    v.setAutoRedraw(true);
    v.Cls();  // the temporary layer too

    // The machine's working zone, then the block (drawn whatever its size).
    v.DrawStyle = vbDot;
    v.LineB(0, m.MargeFilPlateau, m.CourseX, m.CourseY, kCouleurZoneTravail);
    v.DrawStyle = vbSolid;
    v.LineB(m.MargeOrigineBloc, 0, m.MargeOrigineBloc + BlocX, BlocY, kCouleurBloc);

    // View-only changes (zoom, display options, an undo restore) clear the flag before calling, so
    // they never push a snapshot; resetting it at once means the next drawing records again.
    if (MemoriserUndo2D) {
        BoutonsUndo2D boutons{cmdUndoKV2D[0]->isEnabled(), cmdUndoKV2D[1]->isEnabled()};
        SauverEtatUndo(ValeursCasesCentrer(), boutons);
        cmdUndoKV2D[0]->setEnabled(boutons.annuler);
        cmdUndoKV2D[1]->setEnabled(boutons.refaire);
    }
    MemoriserUndo2D = true;

    // Clamped to the array's upper bound so a stale count never reads past the 1-based array.
    const int32_t n = std::min(NbSequencesTransf, static_cast<int32_t>(SequencesTransf.UBound()));
    if (n > 0) {
        // Any redraw with at least one sequence marks the project modified, view-only redraws
        // included.
        Projet2DModifie = true;
        const bool alterner = chkCouleurProfils->isChecked();
        const bool voirPoints = chkVoirPoints->isChecked();
        auto sautee = [&](int32_t i) { return masquerSelection && EstSelectionnee(SequencesTransf[i]); };
        bool alterne = false;
        for (int32_t i = 1; i <= n; ++i) {
            const TypeSequence& s = SequencesTransf[i];
            const int32_t np = std::min(s.NombrePoints, static_cast<int32_t>(s.Points.UBound()));
            const StyleSequence2D style = StyleSequenceProjet(alterner, alterne, EstSelectionnee(s));
            // Toggling before the skip means a sequence keeps its colour when the sequences before
            // it are hidden.
            if (alterner) alterne = !alterne;  // skipped sequences count too
            if (sautee(i) || np < 1) continue;

            v.setDrawWidth(style.Largeur);
            // A lone point gets an X spanning 8 pixels each way, sized with p1 so it stays that
            // size on screen.
            if (np == 1) {
                const TypePoint& p = s.Points[1];
                v.Line(p.X - 4 * p1, p.Y - 4 * p1, p.X + 4 * p1, p.Y + 4 * p1, style.Couleur);
                v.Line(p.X - 4 * p1, p.Y + 4 * p1, p.X + 4 * p1, p.Y - 4 * p1, style.Couleur);
            } else {
                QPolygonF lignes;
                lignes.reserve(np);
                for (int32_t j = 1; j <= np; ++j) lignes << QPointF(s.Points[j].X, s.Points[j].Y);
                v.Polyline(lignes, style.Couleur);
            }
            v.setDrawWidth(1);

            // The direction of the cut, from the start of the first sequence.
            if (i == 1 && np >= 2) {
                const TypePoint& a = s.Points[1];
                const TypePoint& b = s.Points[2];
                if (a.X != b.X || a.Y != b.Y) {
                    double xf, yf;
                    FinMarqueSens(a.X, a.Y, b.X, b.Y, 10 * p1, xf, yf);
                    v.setDrawWidth(2);
                    // Mask-pen mode blends the stub with what lies under it; copy pen is restored
                    // right after, because the following marks rely on it.
                    v.DrawMode = vbMaskPen;
                    v.Line(a.X, a.Y, xf, yf, kCouleurSens);
                    v.setDrawWidth(1);
                    v.DrawMode = vbCopyPen;
                }
            }
            // Each point gets an open circle with a radius of 3 pixels.
            if (voirPoints)
                for (int32_t j = 1; j <= np; ++j) v.Circle(s.Points[j].X, s.Points[j].Y, p3, kCouleurPoints);

            // The join to the next sequence, where they do not meet exactly.
            if (i < n && !sautee(i + 1)) {
                const TypeSequence& suivante = SequencesTransf[i + 1];
                if (suivante.NombrePoints >= 1 && suivante.Points.UBound() >= 1) {
                    const TypePoint& fin = s.Points[np];
                    const TypePoint& debut = suivante.Points[1];
                    if (fin.X != debut.X || fin.Y != debut.Y) v.Line(fin.X, fin.Y, debut.X, debut.Y, kCouleurJonction);
                }
            }
        }

        // Start and end of the cut.
        const TypeSequence& premiere = SequencesTransf[1];
        // The start is a filled circle of radius p3, and the end an open circle of 1.5 × p3, so a
        // start and end that coincide both stay visible.
        if (!sautee(1) && premiere.NombrePoints >= 1 && premiere.Points.UBound() >= 1) {
            v.FillStyle = vbFSSolid;
            v.FillColor = kCouleurDebut;
            v.Circle(premiere.Points[1].X, premiere.Points[1].Y, p3, kCouleurDebut);
            v.FillStyle = vbFSTransparent;
        }
        const TypeSequence& derniere = SequencesTransf[n];
        const int32_t nd = std::min(derniere.NombrePoints, static_cast<int32_t>(derniere.Points.UBound()));
        if (!sautee(n) && nd >= 1) v.Circle(derniere.Points[nd].X, derniere.Points[nd].Y, 1.5 * p3, kCouleurFin);
    }

    // The selection: its frame, its size and the aids of the tool. An empty
    // project leaves the selection label as it is.
    BoiteSelection2D b;
    // With no selected sequence the box is never computed, and the shared selection values below
    // keep their last contents.
    const bool selection = NbSequencesSelectionnees > 0 && CalculerBoiteSelection(SequencesTransf, n, b);
    if (n > 0 && !selection) lblDimensionSelection->hide();
    if (selection) {
        // These shared values feed the pointer tools: the rotation centre and the half sizes come
        // from the frame box B*, not from the X/Y extents.
        XminSelection = b.Xmin, XmaxSelection = b.Xmax, YminSelection = b.Ymin, YmaxSelection = b.Ymax;
        LargeurSelection = b.Largeur;
        HauteurSelection = b.Hauteur;
        BoiteSelectionXmin = b.BXmin, BoiteSelectionXmax = b.BXmax;
        BoiteSelectionYmin = b.BYmin, BoiteSelectionYmax = b.BYmax;
        CentreRotationX = (b.BXmin + b.BXmax) / 2.0f;
        CentreRotationY = (b.BYmin + b.BYmax) / 2.0f;
        DemiLargeurSelection = (b.BXmax - b.BXmin) / 2.0f;
        DemiHauteurSelection = (b.BYmax - b.BYmin) / 2.0f;
        lblDimensionSelection->setText(QString::fromStdString(TexteDimensionSelection(b.Largeur, b.Hauteur)));
        lblDimensionSelection->show();

        // The frame sits one scale unit outside the box, not one pixel, so its gap changes with
        // the zoom.
        v.LineB(b.BXmin - 1, b.BYmin - 1, b.BXmax + 1, b.BYmax + 1, kCouleurCadreSelection);
        if (OutilCourant2D == 2) {
            // The stretch handles, where the stretch tool finds them.
            const double h = 3 * v.ScaleWidth() / largeurPixels;
            const double xm = (b.Xmin + b.Xmax) / 2.0, ym = (b.Ymin + b.Ymax) / 2.0;
            const double poignees[8][2] = {{b.Xmin, b.Ymin}, {b.Xmin, ym}, {b.Xmin, b.Ymax}, {xm, b.Ymin},
                                           {xm, b.Ymax},     {b.Xmax, b.Ymax}, {b.Xmax, ym}, {b.Xmax, b.Ymin}};
            v.FillStyle = vbFSSolid;
            v.FillColor = kCouleurPoigneeFond;
            v.DrawMode = vbMaskPen;
            for (const auto& p : poignees) v.LineB(p[0] - h, p[1] - h, p[0] + h, p[1] + h, kCouleurPoigneeBord);
            v.FillStyle = vbFSTransparent;
            v.DrawMode = vbCopyPen;
        } else if (OutilCourant2D == 1) {
            // For tool 1, a dash-dot cross through the rotation centre spans the frame box; the
            // solid style is restored afterwards for later drawing.
            v.DrawStyle = vbDashDot;
            v.Line(b.BXmin, CentreRotationY, b.BXmax, CentreRotationY, kCouleurCadreSelection);
            v.Line(CentreRotationX, b.BYmin, CentreRotationX, b.BYmax, kCouleurCadreSelection);
            v.DrawStyle = vbSolid;
        }
    }

    // The measuring tool shows the corners of the zone and of the block.
    if (optOutils[4]->isChecked() && chkVoirPoints->isChecked()) {
        // Four corners of the working zone, then four of the block, each given an open circle of
        // radius p3.
        const double coins[8][2] = {{0, m.MargeFilPlateau},
                                    {static_cast<double>(m.CourseX), static_cast<double>(m.CourseY)},
                                    {0, static_cast<double>(m.CourseY)},
                                    {static_cast<double>(m.CourseX), m.MargeFilPlateau},
                                    {m.MargeOrigineBloc, 0},
                                    {m.MargeOrigineBloc + BlocX, BlocY},
                                    {m.MargeOrigineBloc + BlocX, 0},
                                    {m.MargeOrigineBloc, BlocY}};
        for (const auto& c : coins) v.Circle(c[0], c[1], p3, kCouleurPoints);
    }
    // What the pointer tools draw from now on goes onto the temporary layer.
    v.setAutoRedraw(false);
}

void frmKorvane2D::AppliquerEchelleVueProjet(float gauche, float haut, float largeur, float hauteur) {
    // Right and bottom are summed in double so the float operands add without float rounding; the
    // pixel size is recomputed with every scale change so it never lags the scale.
    pctTransf->Scale(gauche, haut, static_cast<double>(gauche) + largeur, static_cast<double>(haut) + hauteur);
    TaillePixelProjet2D = TaillePixel({gauche, haut, largeur, hauteur}, pctTransf->width());
}

// The free function computes the new scale; an empty result leaves pctTransf untouched.
void frmKorvane2D::ZoomerVueProjet2D(float xmin, float xmax, float ymin, float ymax) {
    // A view without size (a minimised window) keeps the scale it has.
    if (auto e = korvane::ZoomerVueProjet2D(xmin, xmax, ymin, ymax, pctTransf->width(), pctTransf->height()))
        AppliquerEchelleVueProjet(e->Gauche, e->Haut, e->Largeur, e->Hauteur);
}

// Does nothing while the block zoom is checked; otherwise it joins the project extent with the
// origin and the machine travel, e.g. a project from -20 to 300 with CourseX 1000 gives -20 to
// 1000.
void frmKorvane2D::ZoomAutoToutVoir() {
    if (chkZoomProjet->isChecked()) return;
    CalculerEncombrementProjet();
    ZoomerVueProjet2D(std::min(XminProjet, 0.0f), std::max(XmaxProjet, static_cast<float>(MachineCourante.CourseX)),
                      std::min(YminProjet, 0.0f), std::max(YmaxProjet, static_cast<float>(MachineCourante.CourseY)));
}

// A value of -1 or 1 is one zoom step around CentreZoomX/Y; any other value skips the step but
// still refreshes the pixel size and redraws.
void frmKorvane2D::sliderZoom_Change() {
    const int valeur = sliderZoom->value();
    if (valeur == -1 || valeur == 1) {
        const EchelleVue2D actuelle{static_cast<float>(pctTransf->ScaleLeft()), static_cast<float>(pctTransf->ScaleTop()),
                                    static_cast<float>(pctTransf->ScaleWidth()),
                                    static_cast<float>(pctTransf->ScaleHeight())};
        const EchelleVue2D e = PasZoomVueProjet2D(actuelle, valeur, CentreZoomX, CentreZoomY);
        AppliquerEchelleVueProjet(e.Gauche, e.Haut, e.Largeur, e.Hauteur);
        // Back at rest; the redraw below is the only one.
        const QSignalBlocker bloque(sliderZoom);
        sliderZoom->setValue(0);
    }
    // Recomputed from the view's current scale, so the value is current on both paths.
    TaillePixelProjet2D = TaillePixel({static_cast<float>(pctTransf->ScaleLeft()), static_cast<float>(pctTransf->ScaleTop()),
                                       static_cast<float>(pctTransf->ScaleWidth()),
                                       static_cast<float>(pctTransf->ScaleHeight())},
                                      pctTransf->width());
    // A zoom changes only the view, so no undo snapshot is taken.
    MemoriserUndo2D = false;
    TracerProjet2D(false);
}

void frmKorvane2D::chkZoomProjet_Click() {
    // Unchecking runs ZoomAutoToutVoir after the box is already unchecked, so its early return
    // does not trigger and the fit takes place.
    if (chkZoomProjet->isChecked())
        ZoomerVueProjet2D(0, BlocX, 0, BlocY);
    else
        ZoomAutoToutVoir();
    MemoriserUndo2D = false;
    TracerProjet2D(false);
}

void frmKorvane2D::chkVoirPoints_Click() {
    // A display option changes only the drawing, so this redraw takes no undo snapshot.
    MemoriserUndo2D = false;
    TracerProjet2D(false);
}

void frmKorvane2D::chkCouleurProfils_Click() {
    // As with the points option, a colour change takes no undo snapshot.
    MemoriserUndo2D = false;
    TracerProjet2D(false);
}

// Unsetting lets the view fall back to the cursor its parent widget shows.
void frmKorvane2D::RetablirPointeurVueProjet() { pctTransf->unsetCursor(); }

}  // namespace korvane
