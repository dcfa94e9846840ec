// The view controls of the cutting window: the zoom bar and its recentring
// timer, the keyboard zoom slider, the mouse gestures on the picture, the
// rotation bars, the preset views, the fit buttons, the show options and the
// help pictures.

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

#include "cut4x/etat.h"
#include "cutwindow4x/fenetre_d4x.h"
#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "cutwindow4x/ui/vue_decoupe_d4x_qt.h"
#include "messages/messages.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

// Every control is tied to its handler here. The preset buttons pass their stored omega, alpha and
// fit button to Preset_Click, and all the show boxes share one redraw.
void frmD4X_Principale::ConnecterVue() {
    // Arrow and page clicks are actions; the thumb is refused on press.
    connect(hscZoomD4X, &QScrollBar::valueChanged, this, [this] { hscZoomD4X_Change(); });
    // A press on the thumb goes to hscZoomD4X_Scroll, which refuses it and resynchronises the
    // reference value.
    connect(hscZoomD4X, &QScrollBar::sliderPressed, this, [this] { hscZoomD4X_Scroll(); });
    // The timer moves the bar back to 10000 after zoom actions, so the arrows keep room on both
    // sides.
    connect(TimerZoomD4X, &Minuterie::Timer, this, [this] { TimerZoomD4X_Timer(); });
    connect(sliderZoomD4X, &QSlider::valueChanged, this, [this] { sliderZoomD4X_Change(); });
    connect(pctDecoupe4X, &ZoneDessin::MouseDown, this,
            [this](int b, int s, double x, double y) { pctDecoupe4X_MouseDown(b, s, x, y); });
    connect(pctDecoupe4X, &ZoneDessin::MouseMove, this,
            [this](int b, int s, double x, double y) { pctDecoupe4X_MouseMove(b, s, x, y); });
    connect(pctDecoupe4X, &ZoneDessin::MouseUp, this,
            [this](int b, int s, double x, double y) { pctDecoupe4X_MouseUp(b, s, x, y); });
    connect(hscOmegaD4X, &QScrollBar::valueChanged, this, [this] { Rotation_Change(); });
    connect(vscAlphaD4X, &QScrollBar::valueChanged, this, [this] { Rotation_Change(); });
    for (int16_t i = 0; i < 3; ++i)
        connect(cmdZoomD4X[i], &QPushButton::clicked, this, [this, i] { cmdZoomD4X_Click(i); });
    connect(cmdRAZPerspectiveD4X, &QPushButton::clicked, this,
            [this] { Preset_Click(PresetPerspectiveD4X.omega, PresetPerspectiveD4X.alpha, PresetPerspectiveD4X.bouton); });
    connect(cmdRAZVueCoteD4X, &QPushButton::clicked, this,
            [this] { Preset_Click(PresetCoteD4X.omega, PresetCoteD4X.alpha, PresetCoteD4X.bouton); });
    connect(cmdVueDessusBloc, &QPushButton::clicked, this,
            [this] { Preset_Click(PresetDessusD4X.omega, PresetDessusD4X.alpha, PresetDessusD4X.bouton); });
    for (QCheckBox* c : chkVoir) connect(c, &QCheckBox::clicked, this, [this] { chkVoir_Click(); });
}

// ---- zoom bar ---------------------------------------------------------------

void frmD4X_Principale::hscZoomD4X_Change() {
    const int valeur = hscZoomD4X->value();
    // While the timer is moving the bar back to 10000, the new value only becomes the reference:
    // there is no zoom and no redraw.
    if (RecentrageZoom != 0) {
        ReferenceZoomD4X = static_cast<int16_t>(valeur);
        return;
    }
    // The timer is off while the zoom and the drawing run, and back on at the end.
    TimerZoomD4X->setEnabled(false);
    // Only a move of exactly one from the reference zooms. With the reference at 10000, a value of
    // 10001 steps ZoomVue by +1 and 9999 steps it by -1. Any bigger jump just redraws at the same
    // zoom.
    if (valeur == ReferenceZoomD4X + 1 || valeur == ReferenceZoomD4X - 1) {
        VueD4X.ZoomVue = ZoomPasD4X(VueD4X.ZoomVue, valeur > ReferenceZoomD4X ? 1 : -1);
        vue_->PreparerDessinD4X();
    }
    vue_->DessinerDecoupeD4X();
    // Stored after the drawing, so the next change is compared with where the bar now stands.
    ReferenceZoomD4X = static_cast<int16_t>(valeur);
    TimerZoomD4X->setEnabled(true);
}

void frmD4X_Principale::hscZoomD4X_Scroll() {
    // The reference is resynchronised so that the next arrow click is still compared with the
    // bar's real value.
    MsgBox(Messages[7], vbOKOnly + vbCritical, Titres[7]);
    ReferenceZoomD4X = static_cast<int16_t>(hscZoomD4X->value());
}

void frmD4X_Principale::TimerZoomD4X_Timer() {
    // The flag must be set before setValue, because its valueChanged runs hscZoomD4X_Change at
    // once and must only record 10000. If the bar is already at 10000, no change is sent.
    RecentrageZoom = -1;
    hscZoomD4X->setValue(10000);
    RecentrageZoom = 0;
    TimerZoomD4X->setEnabled(false);
}

void frmD4X_Principale::sliderZoomD4X_Change() {
    const int v = sliderZoomD4X->value();
    // Zero is the slider's rest. Resetting it below re-enters this handler, and this return keeps
    // that second call from zooming again.
    if (v == 0) return;
    // A negative value zooms by step +1 and a positive one by -1: one step per change, whatever
    // its size.
    VueD4X.ZoomVue = ZoomPasD4X(VueD4X.ZoomVue, v < 0 ? 1 : -1);
    vue_->PreparerDessinD4X();
    vue_->DessinerDecoupeD4X();
    sliderZoomD4X->setValue(0);
}

// ---- mouse on the picture ---------------------------------------------------

void frmD4X_Principale::pctDecoupe4X_MouseDown(int bouton, int shift, double x, double y) {
    const float X = static_cast<float>(x), Y = static_cast<float>(y);
    const float H = static_cast<float>(pctDecoupe4X->ScaleHeight());
    // The modifier keys give the drag mode. Modes 2 and 4 start from this press point, mode 1 uses
    // the buttons below, and other modes do nothing.
    ModeGlisser = ModeGlisserD4X(shift);
    if (ModeGlisser == 2 || ModeGlisser == 4) {
        // SourisDepart follows the mouse during the drag, while PanDepart stays at the press point
        // for TerminerPanD4X.
        SourisDepartX = PanDepartX = X;
        SourisDepartY = PanDepartY = Y;
        return;
    }
    if (ModeGlisser != 1) return;
    if (bouton == vbLeftButton) {
        // A left click recentres on the clicked point, moves the cursor to the picture's centre
        // and gives the slider the focus for keyboard zoom.
        RecentrerVueD4X(VueD4X, X, Y, H);
        vue_->PreparerDessinD4X();
        vue_->DessinerDecoupeD4X();
        // Refused on Wayland: the view recentres all the same.
        PlacerCurseurSouris(pctDecoupe4X, static_cast<int32_t>(pctDecoupe4X->ScaleWidth() / 2),
                            static_cast<int32_t>(H / 2));
        sliderZoomD4X->setValue(0);
        sliderZoomD4X->setFocus();
    } else if (bouton == vbRightButton) {
        // A right press starts a zoom frame. It is dotted, unfilled and drawn on the temporary
        // layer, so each Cls during the drag spares the persistent image.
        CadreZoomX1 = X;
        CadreZoomY1 = Y;
        pctDecoupe4X->DrawStyle = vbDot;
        pctDecoupe4X->FillStyle = vbFSTransparent;
        pctDecoupe4X->setAutoRedraw(false);
    } else if (bouton == vbMiddleButton) {
        // The middle button acts as the third fit button.
        cmdZoomD4X_Click(2);
    }
}

void frmD4X_Principale::pctDecoupe4X_MouseMove(int bouton, int, double x, double y) {
    const float X = static_cast<float>(x), Y = static_cast<float>(y);
    switch (ModeGlisser) {
        case 1:
            // Here bouton is a mask of held buttons. While the right button is down, each move
            // clears the temporary layer and redraws the frame from the press point.
            if (bouton & vbRightButton) {
                pctDecoupe4X->Cls();
                pctDecoupe4X->LineB(CadreZoomX1, CadreZoomY1, X, Y, 0);
            }
            break;
        case 2:
            // The pan uses the movement since the previous event, because the start point moves on
            // after each step.
            DecalerImageD4X(ImageD4X, SourisDepartX - X, SourisDepartY - Y);
            vue_->DessinerDecoupeD4X();
            SourisDepartX = X;
            SourisDepartY = Y;
            break;
        case 4: {
            // Horizontal movement turns the omega bar and vertical movement the alpha bar. Each
            // setValue that changes a value fires Rotation_Change, which recomputes and redraws.
            const int16_t omega = RotationSourisD4X(static_cast<int16_t>(hscOmegaD4X->value()), SourisDepartX, X);
            SourisDepartX = X;
            hscOmegaD4X->setValue(omega);
            const int16_t alpha = RotationSourisD4X(static_cast<int16_t>(vscAlphaD4X->value()), SourisDepartY, Y);
            SourisDepartY = Y;
            vscAlphaD4X->setValue(alpha);
            break;
        }
        default: break;
    }
}

void frmD4X_Principale::pctDecoupe4X_MouseUp(int bouton, int, double x, double y) {
    const float X = static_cast<float>(x), Y = static_cast<float>(y);
    const int16_t mode = ModeGlisser;
    // Cleared first so that a later move without a press does nothing, whichever branch returns.
    ModeGlisser = 0;
    if (mode == 2) {
        // The pan ends from the fixed press point, not from the last move.
        TerminerPanD4X(VueD4X, X, Y, PanDepartX, PanDepartY, HauteurVue);
        return;
    }
    if (mode == 1 && bouton == vbRightButton) {
        pctDecoupe4X->Cls();
        // The frame's layer is wiped and solid, persistent drawing restored even when the frame is
        // refused below; the fill stays transparent.
        pctDecoupe4X->DrawStyle = vbSolid;
        pctDecoupe4X->setAutoRedraw(true);
        const float H = static_cast<float>(pctDecoupe4X->ScaleHeight());
        // A refused frame leaves the view as it was, with no new drawing.
        if (!ZoomCadreD4X(VueD4X, CadreZoomX1, CadreZoomY1, X, Y, H, LargeurVue, HauteurVue)) return;
        vue_->PreparerDessinD4X();
        vue_->DessinerDecoupeD4X();
        sliderZoomD4X->setValue(0);
        sliderZoomD4X->setFocus();
    }
}

// ---- rotation, presets, fits, show options ----------------------------------

void frmD4X_Principale::Rotation_Change() {
    // A new angle recomputes the perspective without fitting the view, carriages or table.
    vue_->CalculerPerspectiveD4X(false, false, false);
    vue_->DessinerDecoupeD4X();
}

void frmD4X_Principale::Preset_Click(int16_t omega, int16_t alpha, int16_t bouton) {
    // Each bar fires Rotation_Change only if its value changes. The fit button then recomputes and
    // redraws in any case.
    hscOmegaD4X->setValue(omega);
    vscAlphaD4X->setValue(alpha);
    cmdZoomD4X_Click(bouton);
}

void frmD4X_Principale::cmdZoomD4X_Click(int16_t index) {
    // The fit flags depend on the button, on whether a 4X project is loaded and on the guillotine
    // box.
    const CadrageD4X c = CadrageBoutonZoomD4X(index, ProjetD4XCharge, chkGuillotine->isChecked());
    vue_->CalculerPerspectiveD4X(c.CadrerVue, c.CadrerAvecChariots, c.CadrerAvecTable);
    vue_->DessinerDecoupeD4X();
}

void frmD4X_Principale::chkVoir_Click() { vue_->DessinerDecoupeD4X(); }

void frmD4X_Principale::imgVoir_Click(int i) {
    // On becomes off, any other state on; the check box's click redraws.
    chkVoir[i]->setChecked(!chkVoir[i]->isChecked());
    // setChecked does not emit clicked, so the redraw is called here directly.
    chkVoir_Click();
}

void frmD4X_Principale::AideImage_Click(QObject* image) {
    // An object that is none of the help pictures leaves n at 0 and shows nothing.
    int n = 0;
    if (image == imgAideBlocDresse) n = 134;
    if (image == imgAideCoteDecalage) n = 135;
    if (image == imgAideTypeDecalage) n = 136;
    if (image == imgAideZoomD4X) n = 137;
    if (n) MsgBox(Messages[n], vbOKOnly + vbInformation, Titres[n]);
}

bool frmD4X_Principale::eventFilter(QObject* o, QEvent* e) {
    // A release on a show picture toggles its box, and a release on a help picture shows its
    // message. The event is always passed on to QWidget.
    if (e->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < 6; ++i)
            if (o == imgVoir[i]) imgVoir_Click(i);
        AideImage_Click(o);
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace korvane
