// Editing the working picture (crop, straightening along a horizon, mirrors,
// quarter turns), scrolling the display, and the pointer on the displayed
// picture: spline points dragged, the horizon line drawn, the zone dragged out.

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <utility>

#include "core/arrondi.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/zone_dessin.h"
#include "vectorisation/edition_image.h"
#include "vectorisation/outil_spline.h"
#include "vectorisation/ui/frmVectorisation.h"
#include "vectorisation/ui/image_travail.h"

namespace korvane {

namespace {
// Colour of the temporary marks: the horizon line while it is drawn and the crosshair guides that
// follow the pointer during zone selection.
constexpr int32_t CouleurMarques = RGB(255, 0, 0);
}  // namespace

// Mouse tracking is turned on further down so MouseMove also arrives with no button held, which
// the zone cursor and guides need; pointer coordinates come as doubles and are narrowed to float
// for the handlers.
void frmVectorisation::ConnecterEdition() {
    connect(cmdRecadrer, &QPushButton::clicked, this, [this] { cmdRecadrer_Click(); });
    for (int i = 0; i < 2; ++i) {
        // i is captured by value, so each button of a pair hands its own index, 0 or 1, to the
        // handler.
        connect(cmdFlip[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdFlip_Click(i); });
        connect(cmdRotation[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdRotation_Click(i); });
    }
    connect(chkDefinirHorizontale, &QCheckBox::toggled, this, [this] { chkDefinirHorizontale_Click(); });
    // valueChanged comes at a change and at each step of a thumb drag.
    connect(hscBougerImage, &QScrollBar::valueChanged, this, [this] { hscBougerImage_Change(); });
    connect(vscBougerImage, &QScrollBar::valueChanged, this, [this] { vscBougerImage_Change(); });
    pctCouleurRedim->setMouseTracking(true);
    connect(pctCouleurRedim, &ZoneDessin::MouseDown, this, [this](int b, int s, double x, double y) {
        pctCouleurRedim_MouseDown(b, s, static_cast<float>(x), static_cast<float>(y));
    });
    connect(pctCouleurRedim, &ZoneDessin::MouseMove, this, [this](int b, int s, double x, double y) {
        pctCouleurRedim_MouseMove(b, s, static_cast<float>(x), static_cast<float>(y));
    });
    connect(pctCouleurRedim, &ZoneDessin::MouseUp, this, [this](int b, int s, double x, double y) {
        pctCouleurRedim_MouseUp(b, s, static_cast<float>(x), static_cast<float>(y));
    });
}

// ---- the working picture ---------------------------------------------------------

void frmVectorisation::RemplacerImageTravail(ImageBitmap image) {
    // Replacing the working picture always redraws it at its fitted size (factor 1), which also
    // resets ZoomImage to 1 and the display points to their zoom-1 positions.
    pctCouleurOriginale->Definir(std::move(image));
    AfficherImageRedimensionnee(1.0f);
}

void frmVectorisation::PlacerShape1() {
    // normalized() orders the corners whatever way the zone was dragged; e.g. a drag from (50,40)
    // back to (10,20) gives x 10, y 20 and the inclusive size 41 by 21.
    const QRect r = QRect(QPoint(ZoneGauche, ZoneHaut), QPoint(ZoneDroite, ZoneBas)).normalized();
    // One less than the inclusive QRect size, so for the example above the outline is 40 by 20,
    // exactly right minus left by bottom minus top.
    Shape1->setGeometry(r.x(), r.y(), r.width() - 1, r.height() - 1);
}

// Crops only with a selected zone and no conversion running; in every case ZoneSelectionnee ends
// false, so a second click does nothing until a new zone is released.
void frmVectorisation::cmdRecadrer_Click() {
    if (ZoneSelectionnee && !ConversionEnCours) {
        const ImageBitmap& travail = pctCouleurOriginale->Image();
        // Picture pixels per displayed pixel, which turns the zone's display coordinates into
        // picture ones; e.g. an 1800-pixel-wide picture shown 600 wide gives 3, so a zone edge at
        // 100 maps to column 300.
        EchelleAffichageImage = static_cast<float>(travail.Largeur) / static_cast<float>(pctCouleurRedim->width());
        // A zone reaching past the image is cut to it; one wholly outside
        // crops nothing.
        std::optional<ImageBitmap> r =
            RecadrerImageBitmap(travail, ZoneGauche, ZoneHaut, ZoneDroite, ZoneBas, EchelleAffichageImage);
        if (r) {
            pctCouleurRedim->setAutoRedraw(true);
            pctCouleurRedim->Cls();
            // The cropped picture is kept apart first; the move into the working picture comes
            // last because *r is not to be read once it has been moved from.
            pctCouleurOriginaleRecadree->Definir(*r);
            RemplacerImageTravail(std::move(*r));
            ImageRecadree = true;
            // Cropping stays off until a zone is released again or a new picture is opened.
            cmdRecadrer->setEnabled(false);
        }
        // The outline is hidden by shrinking it to a 1-pixel box, and the zone corners go back to
        // zero.
        Shape1->setGeometry(1, 1, 1, 1);
        ZoneGauche = ZoneHaut = ZoneDroite = ZoneBas = 0;
    }
    ZoneSelectionnee = false;
}

void frmVectorisation::RedresserImage(float xA, float yA, float xB, float yB) {
    // The rotation reads from a separate copy of the current picture, so the picture being
    // replaced is not also the rotation's source; the angle comes from the line A to B in display
    // coordinates.
    pctCouleurOriginaleCopie->Definir(pctCouleurOriginale->Image());
    RemplacerImageTravail(
        TournerImageBitmap(pctCouleurOriginaleCopie->Image(), AngleRedressement(xA, yA, xB, yB)));
    // Unchecking fires toggled, which clears ModeHorizontale through chkDefinirHorizontale_Click,
    // so each straightening ends the horizon mode.
    if (chkDefinirHorizontale->isChecked()) chkDefinirHorizontale->setChecked(false);
}

void frmVectorisation::cmdFlip_Click(int index) {
    if (ConversionEnCours) return;
    ImageBitmap travail = pctCouleurOriginale->Image();
    MiroirImageBitmap(travail, static_cast<int16_t>(index));
    pctCouleurOriginale->Definir(std::move(travail));
    // The display is mirrored in place: its zoom, zone and marks stay.
    const bool persistant = pctCouleurRedim->AutoRedraw();
    pctCouleurRedim->setAutoRedraw(true);
    // The display is mirrored horizontally for index 0 and vertically for index 1.
    const QImage vue = pctCouleurRedim->Image().mirrored(index == 0, index == 1);
    pctCouleurRedim->DefinirImage(vue);
    // AutoRedraw was forced on so the mirrored view becomes the persistent picture; its earlier
    // setting is then put back.
    pctCouleurRedim->setAutoRedraw(persistant);
}

void frmVectorisation::cmdRotation_Click(int index) {
    if (ConversionEnCours) return;
    // The turned picture becomes both the kept cropped copy and the working picture, shown
    // refitted at zoom 1.
    const ImageBitmap tournee = QuartDeTourImageBitmap(pctCouleurOriginale->Image(), static_cast<int16_t>(index));
    pctCouleurOriginaleRecadree->Definir(tournee);
    RemplacerImageTravail(tournee);
}

// The mouse handlers test spline mode before this flag, so horizon drawing only takes the pointer
// when spline mode is off.
void frmVectorisation::chkDefinirHorizontale_Click() { ModeHorizontale = chkDefinirHorizontale->isChecked(); }

void frmVectorisation::hscBougerImage_Change() {
    // The scroll value shifts the picture left by that many pixels inside its visible area; the
    // curve is drawn again after each move.
    pctCouleurRedim->move(-hscBougerImage->value(), pctCouleurRedim->y());
    DessinerCourbeSpline();
}

void frmVectorisation::vscBougerImage_Change() {
    pctCouleurRedim->move(pctCouleurRedim->x(), -vscBougerImage->value());
    DessinerCourbeSpline();
}

// ---- the pointer -----------------------------------------------------------------

ReponseZone frmVectorisation::EvenementZoneFenetre(EvenementPointeur evenement, int boutons, float x, float y) {
    // The zone state lives in separate form fields; it is packed into an EtatZone for
    // EvenementZone and every field is copied back, since the shared logic may change any of them.
    EtatZone zone{ZoneGauche, ZoneHaut, ZoneDroite, ZoneBas, ZoneDepartX, ZoneDepartY, BordZoneSurvole,
                  ZoneSelectionnee};
    const ReponseZone r = EvenementZone(zone, evenement, boutons, x, y, AffichageValide);
    ZoneGauche = zone.Gauche, ZoneHaut = zone.Haut, ZoneDroite = zone.Droite, ZoneBas = zone.Bas;
    ZoneDepartX = zone.DepartX, ZoneDepartY = zone.DepartY;
    BordZoneSurvole = zone.BordSurvole;
    ZoneSelectionnee = zone.Selectionnee;
    // The outline is moved only when the response asks for it.
    if (r.PlacerForme) PlacerShape1();
    return r;
}

// Spline mode first, then horizon mode, then zone selection; each branch returns, so only one of
// them handles a press.
void frmVectorisation::pctCouleurRedim_MouseDown(int bouton, int shift, float x, float y) {
    if (ModeSplineActif) {
        if (bouton == 1) {
            if (NbrePtsControle < 1) return;  // no point left to pick
            // The nearest marker is picked from the marker centres, and an immediate move at the
            // same point drags that control point under the pointer.
            IndexPtControle = TrouverPointControleProche(CentresReperes(), x, y);
            pctCouleurRedim_MouseMove(1, shift, x, y);
        } else if (bouton == 2) {
            // The press position is kept so the add and remove entries of the menu act near where
            // it was opened.
            PositionMenuSplineX = x;
            PositionMenuSplineY = y;
            // VersPixels turns drawing coordinates into widget pixels before they are mapped to
            // the screen.
            menuSpline->popup(pctCouleurRedim->mapToGlobal(pctCouleurRedim->VersPixels(x, y).toPoint()));
        }
        return;
    }
    if (ModeHorizontale) {
        if (bouton != 1) return;
        HorizontaleDepartX = x;
        HorizontaleDepartY = y;
        // A move at the press point draws a zero-length line, and later moves stretch it from this
        // start.
        pctCouleurRedim_MouseMove(1, shift, x, y);
        return;
    }
    const ReponseZone r = EvenementZoneFenetre(EvenementPointeur::Appui, bouton, x, y);
    if (r.EffacerMarques) EffacerMarquesTemporaires();
}

void frmVectorisation::pctCouleurRedim_MouseMove(int boutons, int, float x, float y) {
    ZoneDessin* z = pctCouleurRedim;
    if (ModeSplineActif) {
        const int32_t i = IndexPtControle;
        // Drags only with the left button alone (boutons exactly 1) and an index inside the count,
        // both point arrays and the marker list; an index of -1 or one left stale by a removal is
        // ignored.
        if (boutons != 1 || i < 0 || i >= NbrePtsControle || i > PtsControle.UBound() ||
            i > PtsControleImage.UBound() || i >= static_cast<int32_t>(shapePtGuide.size()))
            return;
        // The marker is offset so its centre sits on the pointer; CentresReperes adds the same
        // offsets back, giving x and y again.
        shapePtGuide[static_cast<std::size_t>(i)]->move(CLng(x - DecalagePtGuideX), CLng(y + DecalagePtGuideY));
        PtsControle[i] = {x, y};
        // The image position divides by the zoom; e.g. display x 300 at zoom 2 is stored as 150,
        // which cmdZoom_Click scales back.
        PtsControleImage[i] = {x / ZoomImage, y / ZoomImage};
        EffacerMarquesTemporaires();
        CalculerCourbeSpline();
        return;
    }
    if (ModeHorizontale) {
        if (boutons != 1) return;
        EffacerMarquesTemporaires();
        // Drawn with AutoRedraw off, the line is temporary, and clearing the marks before each new
        // one gives a rubber-band line from the press point.
        z->setAutoRedraw(false);
        z->Line(HorizontaleDepartX, HorizontaleDepartY, x, y, CouleurMarques);
        z->setAutoRedraw(true);
        return;
    }
    const ReponseZone r = EvenementZoneFenetre(EvenementPointeur::Deplacement, boutons, x, y);
    switch (r.Curseur) {
        case CurseurZone::Croix: z->setCursor(Qt::CrossCursor); break;
        case CurseurZone::FlecheVerticale: z->setCursor(Qt::SizeVerCursor); break;
        case CurseurZone::FlecheHorizontale: z->setCursor(Qt::SizeHorCursor); break;
        case CurseurZone::Inchange: break;
    }
    if (r.EffacerMarques) EffacerMarquesTemporaires();
    // Crosshair guides across the whole display through the pointer, drawn as temporary marks.
    if (r.Guides) {
        z->setAutoRedraw(false);
        z->Line(0, y, z->width(), y, CouleurMarques);
        z->Line(x, 0, x, z->height(), CouleurMarques);
        z->setAutoRedraw(true);
    }
}

void frmVectorisation::pctCouleurRedim_MouseUp(int bouton, int, float x, float y) {
    if (ModeSplineActif) {
        // On any release in spline mode the marks are cleared and the curve recomputed from the
        // final point positions.
        EffacerMarquesTemporaires();
        CalculerCourbeSpline();
        return;
    }
    if (ModeHorizontale) {
        // Only a left-button release straightens; the line from press to release sets the angle.
        if (bouton == 1) RedresserImage(HorizontaleDepartX, HorizontaleDepartY, x, y);
        return;
    }
    const ReponseZone r = EvenementZoneFenetre(EvenementPointeur::Relachement, bouton, x, y);
    // Cropping becomes available once the zone logic reports a finished zone.
    if (r.ActiverRecadrer) cmdRecadrer->setEnabled(true);
}

}  // namespace korvane
