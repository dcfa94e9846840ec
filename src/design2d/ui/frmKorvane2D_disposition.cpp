// Layout of the 2D window: its areas by window size, the enlarged project
// view, the tab shown, and the normal and expert interface modes.

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>

#include "core/etat.h"
#include "cut2d/deplacements_2d.h"
#include "design2d/disposition_2d.h"
#include "design2d/etat.h"
#include "core/etat.h"
#include "shell/etat.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design2d/ui/vue_decoupe_2d.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

// Reads a widget's place as x, y, width and height; Placer below writes one back in the same
// order.
Rect2D Lire(const QWidget* w) { return {w->x(), w->y(), w->width(), w->height()}; }
void Placer(QWidget* w, const Rect2D& r) { w->setGeometry(r.x, r.y, r.l, r.h); }

}  // namespace

// Reads the current place of each linked control into one layout, has
// korvane::PositionnerControles recompute it for the window's size and the enlarged flag, and
// writes every place back. It then moves the labels, restores the stacking order, redraws the
// add-point cross, and rescales the view of the tab shown.
void frmKorvane2D::PositionnerControles() {
    // One table drives both the read and the write: each control is paired with a pointer to its
    // field in DispositionFenetre2D, so a control added here needs a matching field.
    struct Lien {
        QWidget* controle;
        Rect2D DispositionFenetre2D::*place;
    };
    const Lien liens[] = {
        {pctSequKV2D, &DispositionFenetre2D::pctSequKV2D},
        {pctTransf, &DispositionFenetre2D::pctTransf},
        {pctBandeauSaisie, &DispositionFenetre2D::pctBandeauSaisie},
        {pctDecoupe, &DispositionFenetre2D::pctDecoupe},
        {cmdAfficherSensSequ, &DispositionFenetre2D::cmdAfficherSensSequ},
        {cmdInverserSensSequ, &DispositionFenetre2D::cmdInverserSensSequ},
        {cmdMiroirFichierSource, &DispositionFenetre2D::cmdMiroirFichierSource},
        {chkVoirPoints, &DispositionFenetre2D::chkVoirPoints},
        {chkCouleurProfils, &DispositionFenetre2D::chkCouleurProfils},
        {cmdAgrandirRetrecir, &DispositionFenetre2D::cmdAgrandirRetrecir},
        {chkZoomProjet, &DispositionFenetre2D::chkZoomProjet},
        {pctZoomInfo, &DispositionFenetre2D::pctZoomInfo},
        {chkZoomDecoupe, &DispositionFenetre2D::chkZoomDecoupe},
        {pctAjoutPoint, &DispositionFenetre2D::pctAjoutPoint},
    };
    DispositionFenetre2D d;
    for (const Lien& l : liens) d.*l.place = Lire(l.controle);
    // The project view's scale before its size changes.
    const float taillePixel = TaillePixelProjet2D;
    const double centreX = pctTransf->ScaleLeft() + pctTransf->ScaleWidth() / 2;
    const double centreY = pctTransf->ScaleTop() + pctTransf->ScaleHeight() / 2;
    d = korvane::PositionnerControles(d, width(), height(), VueAgrandie2D);
    for (const Lien& l : liens) Placer(l.controle, d.*l.place);

    // The labels over the views follow them.
    const QRect P = pctSequKV2D->geometry();
    const QRect V = pctTransf->geometry();
    // In the enlarged layout the view lies over the preview, its add-point
    // marker in the corner where the labels start: they start past it.
    int xEtiquettes = P.x() + 6;
    // The two stacked labels take a box 36 pixels tall. If the marker overlaps that box, they
    // start 6 pixels past its right edge: a marker whose right edge is at 30 puts them at x = 36.
    const QRect etiquettes(xEtiquettes, P.y() + 3, lblTypeFichierKV2D->width(), 36);
    if (pctAjoutPoint->geometry().intersects(etiquettes)) xEtiquettes = pctAjoutPoint->geometry().right() + 6;
    lblTypeFichierKV2D->move(xEtiquettes, P.y() + 3);
    lblCoeffNettoyage->move(xEtiquettes, P.y() + 3 + lblTypeFichierKV2D->height());
    // The preview's warning sits 24 pixels above the preview's bottom edge.
    lblAvertissementSequ->move(P.x() + 6, P.y() + P.height() - 24);
    lblAvertissementTransf->move(V.x() + 28, V.y() + 3);

    // The view lies over the source preview in the enlarged layout; what is
    // drawn over the view stays in front of it.
    pctTransf->raise();
    for (QWidget* w : {static_cast<QWidget*>(pctAjoutPoint), static_cast<QWidget*>(chkVoirPoints),
                       static_cast<QWidget*>(chkCouleurProfils), static_cast<QWidget*>(cmdAgrandirRetrecir),
                       static_cast<QWidget*>(chkZoomProjet), static_cast<QWidget*>(pctZoomInfo),
                       static_cast<QWidget*>(lblAvertissementTransf), static_cast<QWidget*>(lblMesure)})
        w->raise();
    // Placed after the raises above and then lowered beneath its siblings, so what overlaps it is
    // drawn over it.
    sliderZoom->move(pctTransf->x() + 2, pctTransf->y() + 8);
    sliderZoom->lower();
    lblDimensionSelection->move(pctBandeauSaisie->width() - lblDimensionSelection->width() - 4,
                                lblDimensionSelection->y());

    // The add-point marker: a black cross in its own pixels.
    pctAjoutPoint->ScalePixels();
    pctAjoutPoint->setAutoRedraw(true);
    pctAjoutPoint->Cls();
    pctAjoutPoint->Line(4, 5, 13, 14, 0);
    pctAjoutPoint->Line(4, 13, 13, 4, 0);

    // Index 0 is the creation tab, whose preview and project view are rescaled and redrawn here.
    // Any other tab only redraws the cut view.
    if (SSTab1->currentIndex() == 0) {
        // The preview keeps its origin at its bottom-left corner.
        pctSequKV2D->Scale(0, pctSequKV2D->height(), pctSequKV2D->width(), 0);
        CalculAffichageInitialKV2D();
        TraceSequKV2D();
        if (chkZoomProjet->isChecked()) {
            ZoomerVueProjet2D(0, BlocX, 0, BlocY);
        } else {
            // The view keeps its centre and its millimetres per pixel: a larger
            // window shows more of the table, undistorted.
            const float largeur = taillePixel * static_cast<float>(pctTransf->width());
            // Negative because y runs upward. For example, with 0.5 mm per pixel and an
            // 800-pixel-wide view, largeur is 400 and the left edge is centreX - 200.
            const float hauteur = -taillePixel * static_cast<float>(pctTransf->height());
            AppliquerEchelleVueProjet(static_cast<float>(centreX - largeur / 2.0), static_cast<float>(centreY - hauteur / 2.0),
                                      largeur, hauteur);
        }
        // A change of layout is no edit: the redraw must not record an undo state.
        MemoriserUndo2D = false;
        TracerProjet2D(false);
    } else {
        VueDecoupe().RedessinerVueDecoupe();
    }
}

// Each entry names a child widget, and names with no matching child are skipped. For the chosen
// mode, a negative top, height or visibility leaves that property as it is. Top and height are
// given in twips and converted to pixels.
void frmKorvane2D::PositionEtAffichageDesControlesModeNormalOuExpert(const std::string& mode) {
    const bool expert = ModeExpert(mode);
    for (const PlaceModeControle& p : DispositionModes2D()) {
        auto* c = findChild<QWidget*>(QString::fromUtf8(p.controle.data(), static_cast<qsizetype>(p.controle.size())));
        if (!c) continue;
        const int16_t haut = expert ? p.hautExpert : p.hautNormal;
        const int16_t hauteur = expert ? p.hauteurExpert : p.hauteurNormal;
        const int8_t visible = expert ? p.visibleExpert : p.visibleNormal;
        if (haut >= 0) c->move(c->x(), TwipsEnPixels(haut));
        if (hauteur >= 0) c->resize(c->width(), TwipsEnPixels(hauteur));
        // 1 shows the control and 0 hides it.
        if (visible >= 0) c->setVisible(visible == 1);
    }
    // The info button's icon tells which mode is in force.
    const QLabel* image = expert ? frmImages::Instance().imgBoutonInfoExpert : frmImages::Instance().imgBoutonInfoNormal;
    cmdInformation->setIcon(QIcon(frmImages::Image(image)));
}

void frmKorvane2D::SSTab1_Click(int /*ongletPrecedent*/) {
    QWidget* creation[] = {cmdMiroirFichierSource, cmdInverserSensSequ, cmdAfficherSensSequ, chkVoirPoints,
                           chkCouleurProfils,      cmdAgrandirRetrecir, chkZoomProjet,       pctZoomInfo,
                           pctSequKV2D,            pctTransf,           pctBandeauSaisie};
    if (SSTab1->currentIndex() == 0) {
        for (QWidget* w : creation) w->show();
        for (QWidget* w : {static_cast<QWidget*>(chkZoomDecoupe), static_cast<QWidget*>(cmdSimulation),
                           static_cast<QWidget*>(pctDecoupe)})
            w->hide();
        // The enlarged view covers the preview; its buttons stay hidden then.
        if (VueAgrandie2D)
            for (QWidget* w : {cmdMiroirFichierSource, cmdInverserSensSequ, cmdAfficherSensSequ}) w->hide();
        MemoriserUndo2D = false;
        // Coming back to the creation tab always chooses tool 0 again.
        optOutils[0]->setChecked(true);
        pctAjoutPoint->show();
        // The tab is 0 here, so this call also redraws the preview and the project.
        PositionnerControles();
    } else {
        for (QWidget* w : creation) w->hide();
        pctAjoutPoint->hide();
        lblDimensionSelection->hide();
        chkZoomDecoupe->show();
        cmdSimulation->show();
        VueDecoupe().PreparerVueDecoupe2D();
    }
}

// Toggles the enlarged project view. The icon then shows what the next click does: enlarged, it
// offers to shrink.
void frmKorvane2D::cmdAgrandirRetrecir_Click() {
    lblMesure->hide();
    const bool agrandir = !VueAgrandie2D;
    const QLabel* image = agrandir ? frmImages::Instance().imgRetrecir : frmImages::Instance().imgAgrandir;
    cmdAgrandirRetrecir->setIcon(QIcon(frmImages::Image(image)));
    // Set before PositionnerControles, which reads the flag to lay the window out.
    VueAgrandie2D = agrandir;
    for (QWidget* w : {cmdMiroirFichierSource, cmdInverserSensSequ, cmdAfficherSensSequ}) w->setVisible(!agrandir);
    PositionnerControles();
    // Runs after the new layout, so the fit is made on the view as it is now placed.
    ZoomAutoToutVoir();
    // The zoom and redraw after a resize are no edit, so no undo state is recorded.
    MemoriserUndo2D = false;
    TracerProjet2D(false);
}

}  // namespace korvane
