// Taking sequences of the source drawing into the project: the pointer on the
// source preview (the sequence under it highlighted, the hints, the drag of a
// sequence and its move inside the preview, the double click that adds it),
// and what the project view does with a sequence of the preview or the
// add-point marker's point dragged over it: the shape follows the pointer
// with a magenta line to the end of the chain it will join, and the drop adds
// it there. The view's own drags belong to the pointer tools.
//
// The marks drawn while the pointer moves go onto the surfaces' temporary
// layers (calque_2d.h); the full drawings of the preview and the view clear them.

#include <QLabel>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "core/etat.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "design2d/jonction.h"
#include "design2d/placement.h"
#include "design2d/ui/calque_2d.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/carte_tenue.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

constexpr int32_t kBleu = RGB(0, 0, 255);
constexpr int32_t kMagenta = RGB(255, 0, 255);
// The cross of a dragged point: all but black (red 4).
constexpr int32_t kCroixPoint = RGB(4, 0, 0);

bool Est(const ZoneDessin* z, const char* nom) { return z && z->objectName() == QLatin1String(nom); }

// The sequence shifted by (dx, dy): its lines, or for a single point an X
// cross whose arms reach `bras` along each diagonal.
void TracerSequence(ZoneDessin& z, const TypeSequence& s, double dx, double dy, double bras, int32_t couleur,
                    int32_t couleurCroix) {
    const int32_t n = std::min(s.NombrePoints, static_cast<int32_t>(s.Points.UBound()));
    if (n < 1) return;
    if (n == 1) {
        const double x = s.Points[1].X + dx, y = s.Points[1].Y + dy;
        z.Line(x - bras, y - bras, x + bras, y + bras, couleurCroix);
        z.Line(x - bras, y + bras, x + bras, y - bras, couleurCroix);
        return;
    }
    QPolygonF lignes;
    lignes.reserve(n);
    for (int32_t j = 1; j <= n; ++j) lignes << QPointF(s.Points[j].X + dx, s.Points[j].Y + dy);
    z.Polyline(lignes, couleur);
}

// The source sequence of that index, when the index names one.
bool SourceValide(int32_t k) {
    return k >= 1 && k <= NbSequencesSource && k <= SequencesSource.UBound() && k <= SequencesApercu2D.UBound();
}

}  // namespace

// ---- the source preview ------------------------------------------------------------

void frmKorvane2D::pctSequKV2D_MouseMove(int bouton, int /*shift*/, double x, double y) {
    // The hint stays while the pointer only moves up or down.
    if (static_cast<float>(x) != XAppuiApercu2D) lblAvertissementSequ->hide();
    if (bouton == 0 && pctSequKV2D->cursor().shape() != Qt::PointingHandCursor)
        pctSequKV2D->setCursor(Qt::PointingHandCursor);
    EffacerCalque(*pctTransf);  // an outline left by a drag that went elsewhere
    SurvolerApercu2D(static_cast<float>(x), static_cast<float>(y));
}

void frmKorvane2D::SurvolerApercu2D(float x, float y) {
    const int32_t n = std::min(NbSequencesSource, static_cast<int32_t>(SequencesApercu2D.UBound()));
    const SurvolApercu survol = TesterSurvolApercu(SequencesApercu2D, std::max(n, 0), x, y);
    SequenceSourceSurvolee = survol.Nombre;
    if (survol.Nombre == 0) {
        EffacerCalque(*pctSequKV2D);
        SequenceSourceChoisie = 0;
        return;
    }
    // With overlapping boxes the highest index is highlighted.
    if (survol.Dernier == SequenceSourceChoisie) return;
    SequenceSourceChoisie = survol.Dernier;
    ZoneDessin& v = *pctSequKV2D;
    Calque2D calque(v);
    v.setDrawWidth(2);
    TracerSequence(v, SequencesApercu2D[SequenceSourceChoisie], 0, 0, 4, kBleu, kBleu);
    v.setDrawWidth(1);
}

void frmKorvane2D::pctSequKV2D_MouseDown(int bouton, int /*shift*/, double x, double y) {
    XAppuiApercu2D = static_cast<float>(x);
    if (bouton != vbLeftButton) return;
    if (NbSequencesSource == 0) {
        AfficherAvertissementSequ(Textes2D[6], x + 3, y + 20);
        return;
    }
    // The press takes what lies under it, also when the pointer has not moved
    // since a click let go of the highlight (the second click of a pair).
    SurvolerApercu2D(static_cast<float>(x), static_cast<float>(y));
    if (SequenceSourceSurvolee == 0) {
        AfficherAvertissementSequ(Textes2D[7], x + 3, y + 36);
        return;
    }
    if (SequenceSourceSurvolee > 1 || !SourceValide(SequenceSourceChoisie)) return;  // which one is not clear
    SequenceGlissee = CopieGlissee(SequencesSource[SequenceSourceChoisie], EchelleProjet2D);
    OrigineGlisserX = static_cast<float>(x);
    OrigineGlisserY = static_cast<float>(y);
    pctSequKV2D->Drag(vbBeginDrag);
}

void frmKorvane2D::AfficherAvertissementSequ(const std::string& texte, double gauche, double haut) {
    QLabel& l = *lblAvertissementSequ;
    l.setText(QString::fromStdString(texte).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    l.adjustSize();
    // Beside the pointer, kept whole inside the preview.
    const QRect apercu = pctSequKV2D->geometry();
    QPoint coin = pctSequKV2D->mapTo(this, pctSequKV2D->VersPixels(gauche, haut).toPoint());
    coin.setX(std::max(apercu.left(), std::min(coin.x(), apercu.right() + 1 - l.width())));
    coin.setY(std::max(apercu.top(), std::min(coin.y(), apercu.bottom() + 1 - l.height())));
    l.move(coin);
    l.show();
    l.raise();
}

void frmKorvane2D::pctSequKV2D_DragOver(ZoneDessin* source, double x, double y, int etat) {
    if (Est(source, "pctSequKV2D")) {
        ZoneDessin& v = *pctSequKV2D;
        EffacerCalque(*pctTransf);
        Calque2D calque(v);
        DecalageGlisserX = static_cast<float>(x) - OrigineGlisserX;
        DecalageGlisserY = static_cast<float>(y) - OrigineGlisserY;
        // Leaving the preview takes the outline away with it.
        if (etat != vbLeave && SourceValide(SequenceSourceChoisie)) {
            v.setDrawWidth(1);
            TracerSequence(v, SequencesApercu2D[SequenceSourceChoisie], DecalageGlisserX, DecalageGlisserY, 4, kBleu,
                           kBleu);
        }
    }
    EffacerCalque(*pctAjoutPoint);
}

void frmKorvane2D::pctSequKV2D_DragDrop(ZoneDessin* source, double x, double y) {
    if (Est(source, "pctSequKV2D")) {
        DecalageGlisserX = static_cast<float>(x) - OrigineGlisserX;
        DecalageGlisserY = static_cast<float>(y) - OrigineGlisserY;
        EffacerCalque(*pctSequKV2D);
        const int32_t k = SequenceSourceChoisie;
        if (SequenceSourceSurvolee > 0 && SourceValide(k)) {
            // Released where it was pressed: the sequence keeps its exact
            // coordinates (the way back from pixels would round them).
            if (DecalageGlisserX != 0 || DecalageGlisserY != 0)
                DeplacerSequenceSource(SequencesSource[k], SequencesApercu2D[k], DecalageGlisserX, DecalageGlisserY,
                                       pctSequKV2D->width(), pctSequKV2D->height(), CentreApercu2DX,
                                       CentreApercu2DY, EchelleApercu2D);
            CalculAffichageInitialKV2D();
            TraceSequKV2D();
        }
        SequenceSourceChoisie = 0;
        SequenceSourceSurvolee = 0;
    }
    EffacerCalque(*pctAjoutPoint);
}

void frmKorvane2D::pctSequKV2D_DblClick() {
    // While the wire is driven the project is the cut's.
    if (CarteTenue()) return;
    CodeJonction2D = "BC";
    if (!SourceValide(SequenceSourceChoisie)) return;
    SequenceGlissee = CopieGlissee(SequencesSource[SequenceSourceChoisie], EchelleProjet2D);
    const TypeMachine& m = MachineCourante;
    PlacerCopieDansProjet(SequencesTransf, NbSequencesTransf, SequenceGlissee, NbSequencesSelectionnees,
                          {m.CourseX, m.MargeOrigineBloc, m.MargeFilPlateau, MargesInterieuresBlocX,
                           MargesInterieuresBlocY});
    if (NbSequencesTransf < 1) return;
    CentrerSelectionDansBloc();
    TracerProjet2D(false);  // recorded for undo
}

// ---- drags over the project view -----------------------------------------------------

void frmKorvane2D::pctTransf_DragOver(ZoneDessin* source, double x, double y, int etat) {
    if (Est(source, "pctTransf"))
        pctTransf_DragOverVue(x, y, etat);
    else if (Est(source, "pctSequKV2D") || Est(source, "pctAjoutPoint"))
        pctTransf_DragOverAjout(x, y, etat);
}

void frmKorvane2D::pctTransf_DragDrop(ZoneDessin* source, double x, double y) {
    if (Est(source, "pctTransf"))
        pctTransf_DragDropVue(x, y);
    else if (Est(source, "pctSequKV2D") || Est(source, "pctAjoutPoint"))
        pctTransf_DragDropAjout(x, y);
}

void frmKorvane2D::pctTransf_DragOverAjout(double x, double y, int etat) {
    EffacerCalque(*pctSequKV2D);
    EffacerCalque(*pctAjoutPoint);
    ZoneDessin& v = *pctTransf;
    Calque2D calque(v);
    if (etat == vbLeave) return;  // the shape left the view: nothing of it stays there

    // The shape follows the pointer by the centre of its box.
    DecalageSurPointeur(SequenceGlissee, static_cast<float>(x), static_cast<float>(y), DecalageGlisserX,
                        DecalageGlisserY);
    v.setDrawWidth(1);
    v.DrawStyle = vbSolid;
    const double bras = 4 * std::abs(v.ScaleWidth()) / std::max(1, v.width());
    TracerSequence(v, SequenceGlissee, DecalageGlisserX, DecalageGlisserY, bras, kBleu, kCroixPoint);
    if (NbSequencesTransf == 0) return;

    // The ends that will meet; with a tie nothing is chosen and the last choice stays.
    ChoixJonction choix;
    if (!ChoisirJonction(SequenceGlissee, DecalageGlisserX, DecalageGlisserY, SequencesTransf, NbSequencesTransf,
                         choix))
        return;
    CodeJonction2D = choix.Code;
    v.Line(choix.X1, choix.Y1, choix.X2, choix.Y2, kMagenta);
}

void frmKorvane2D::pctTransf_DragDropAjout(double x, double y) {
    // A project that no drag-over could join yet (every choice a tie) takes
    // nothing, nor does the cut's project while the wire is driven.
    if (CarteTenue() || !DeposerSequence(SequencesTransf, NbSequencesTransf, SequenceGlissee,
                                         static_cast<float>(x), static_cast<float>(y), CodeJonction2D)) {
        EffacerCalque(*pctTransf);
        return;
    }
    CentrerSelectionDansBloc();
    TracerProjet2D(false);  // recorded for undo
}

}  // namespace korvane
