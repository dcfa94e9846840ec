// The mouse in the design view: a rectangle zoom (right drag, or left drag
// with chkZoomSelection ticked), the fit (middle button), the selection of
// points by click or rectangle (left), the pan (Shift), the move of the
// selected points in the side view (Ctrl) and the rotation (Alt, AltGr or
// Ctrl+Alt). The rubber rectangles go on the view's transient layer.

#include <QCheckBox>
#include <QEvent>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>

#include "core/dimensions_cpx.h"
#include "core/etat_projet.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/souris_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

// AltGr held during a mouse event of the view: the surface's own shift state
// knows Shift, Ctrl and Alt only; AltGr counts as Alt.
class AltGrSouris : public QObject {
public:
    using QObject::QObject;
    int Alt() const { return altGr_ || EstToucheEnfoncee(Qt::Key_AltGr) ? vbAltMask : 0; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        switch (e->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseMove:
            case QEvent::MouseButtonRelease:
                altGr_ = static_cast<QMouseEvent*>(e)->modifiers().testFlag(Qt::GroupSwitchModifier);
                break;
            default: break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool altGr_ = false;
};

}  // namespace

void frmCPX_Principale::ConnecterSouris() {
    // A click on the view takes the focus from a text box, so that the
    // shortcuts act on the points again.
    pctProfils->setFocusPolicy(Qt::ClickFocus);
    auto* altGr = new AltGrSouris(this);
    pctProfils->installEventFilter(altGr);
    connect(pctProfils, &ZoneDessin::MouseDown, this, [this, altGr](int b, int s, double x, double y) {
        pctProfils_MouseDown(b, s | altGr->Alt(), static_cast<float>(x), static_cast<float>(y));
    });
    connect(pctProfils, &ZoneDessin::MouseMove, this, [this, altGr](int b, int s, double x, double y) {
        pctProfils_MouseMove(b, s | altGr->Alt(), static_cast<float>(x), static_cast<float>(y));
    });
    connect(pctProfils, &ZoneDessin::MouseUp, this, [this, altGr](int b, int s, double x, double y) {
        pctProfils_MouseUp(b, s | altGr->Alt(), static_cast<float>(x), static_cast<float>(y));
    });
}

namespace {
bool EstVueCote(const QScrollBar* omega, const QScrollBar* alpha) {
    return omega->value() == VueCote.omega && alpha->value() == VueCote.alpha;
}
}  // namespace

void frmCPX_Principale::pctProfils_MouseDown(int Button, int Shift, float X, float Y) {
    OptionsSourisCPX o;
    o.conceptionPresente = ConceptionPresente;
    o.zoomSelection = chkZoomSelection->isChecked();
    o.outilsChoisi = optSelection[0]->isChecked();
    o.vueCote = EstVueCote(hscOmega, vscAlpha);
    ZoneDessin& z = *pctProfils;
    switch (AppuiSourisCPX(Button, Shift, X, Y, o)) {
        case SuiteAppuiCPX::RectangleZoom:
            z.DrawStyle = vbDot;
            z.setAutoRedraw(false);
            break;
        case SuiteAppuiCPX::RectangleSelection:
            z.DrawStyle = vbDash;
            z.setAutoRedraw(false);
            break;
        case SuiteAppuiCPX::Ajuster: cmdZoomAll_Click(); break;
        case SuiteAppuiCPX::Pan: z.setCursor(Qt::ClosedHandCursor); break;
        case SuiteAppuiCPX::MessageOutils: MsgBox(TexteDeplacementCtrl, vbOKOnly + vbCritical, TitreDeplacementCtrl); break;
        case SuiteAppuiCPX::PasserVueCote:
            // The side view, refitted; then the press again (once: the view is now the side view).
            Preselection(VueCote);
            if (EstVueCote(hscOmega, vscAlpha)) pctProfils_MouseDown(Button, Shift, X, Y);
            break;
        default: break;
    }
}

void frmCPX_Principale::pctProfils_MouseMove(int Button, int, float X, float Y) {
    const SuiteDeplacementCPX s =
        DeplacementSourisCPX(Button, X, Y, chkZoomSelection->isChecked(), EstVueCote(hscOmega, vscAlpha));
    ZoneDessin& z = *pctProfils;
    switch (s.genre) {
        case SuiteDeplacementCPX::Rectangle:
            // Only ever on the transient layer, so the design's image stays.
            z.setAutoRedraw(false);
            z.Cls();
            z.LineB(s.x1, s.y1, s.x2, s.y2, vbBlack);
            break;
        case SuiteDeplacementCPX::Redessiner: DessinerProfilsCPX(); break;
        case SuiteDeplacementCPX::Rotation:
            // Each bar's change recomputes the projection and refreshes.
            hscOmega->setValue(AngleApresRotation(hscOmega->value(), SourisDepartX, X));
            SourisDepartX = X;
            vscAlpha->setValue(AngleApresRotation(vscAlpha->value(), SourisDepartY, Y));
            SourisDepartY = Y;
            break;
        default: break;
    }
}

void frmCPX_Principale::pctProfils_MouseUp(int Button, int, float X, float Y) {
    DemiCoteSelectionClic = 60.0f;
    ZoneDessin& z = *pctProfils;
    auto finCalque = [&z] {
        z.setAutoRedraw(false);
        z.Cls();
        z.DrawStyle = vbSolid;
        z.setAutoRedraw(true);
    };
    const bool zoomSelection = chkZoomSelection->isChecked();
    switch (ModeGlisser) {
        case GlisserRectangle:
            if (ConditionZoomCPX(Button, zoomSelection)) {
                z.unsetCursor();
                finCalque();
                // No width or no height: abandoned, the origin moved, nothing redrawn.
                if (!ZoomRectangleCPX(X, Y)) return;
                CalculerCoordonneesEcranCPX();
                chkZoomSelection->setChecked(false);
            } else if (Button == vbLeftButton && !zoomSelection) {
                finCalque();
                const SelectionSourisCPX r =
                    SelectionSourisRelache(X, Y, chkAfficherPoints[0]->isChecked(), chkAfficherPoints[1]->isChecked());
                if (r.modifiee) CommandesEdition().MemoPourUndo();
                if (MasqueSelection == PointCorde) {
                    ActualiserAffichageCPX();
                    if (chkVoirBlocCPX->isChecked()) CalculerCoordonneesPerspectiveCPX(true);
                }
                if (r.nouveauE) PlacerCompteursSurPoint(0, IndexPointE);
                if (r.nouveauS) PlacerCompteursSurPoint(1, IndexPointS);
            }
            break;
        case GlisserPan:
            z.unsetCursor();
            FinPanCPX(X, Y);
            break;
        case GlisserPoints:
            if (EstVueCote(hscOmega, vscAlpha)) {
                DeplacerPointsSelectionnesCPX(X, Y);
                ActualiserAffichageCPX();
                ActualiserAffichage();
                CommandesEdition().MemoPourUndo();
            }
            break;
        default: break;
    }
    CalculerCoordonneesEcranCPX();
    AfficheCompteurs();
    ModeGlisser = GlisserAucun;
}

}  // namespace korvane
