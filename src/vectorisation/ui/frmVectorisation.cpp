/*
 * Runs the vectorisation window, a dialog that works on an image and lets the user draw a B-spline
 * or a tension spline over it. The constructor builds the controls, translates them, wires the
 * signals and registers the window as the current one. It also installs an application-wide event
 * filter that routes Ctrl+V and the point-count box's keys to their handlers. The first show
 * places the frame and resets every setting through Form_Activate; chkModeSpline then switches
 * between the image tools and the spline commands. The free opening functions create a window
 * placed in twips and run it modally, and InstallerFenetreVectorisation registers them along with
 * the design window's library accessor.
 */
#include "vectorisation/ui/frmVectorisation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <optional>
#include <utility>

#include "core/arrondi.h"
#include "design2d/ui/ouvreur_vectorisation.h"
#include "messages/adresses.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/clavier.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/garde_focus.h"
#include "platform/ui/qt/zone_dessin.h"
#include "vectorisation/etat.h"
#include "vectorisation/outil_spline.h"
#include "vectorisation/ui/bibliotheques.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "vectorisation/ui/image_travail.h"
#include "vectorisation/vectoriser.h"

namespace korvane {

namespace {

// The window Courante() returns. Each constructor sets it, and the destructor clears it only while
// it still points to that window, so an older window's closing never clears a newer one.
frmVectorisation* courante = nullptr;

// The colour buttons of a disabled spline group: the system's inactive border.
constexpr int32_t CouleurBordInactif = RGB(180, 180, 180);

const char* const TitreAideSpline = "Mini-aide de l'outil Spline";
const char* const TexteAideSpline =
    "Une image doit être ouverte ou collée pour pouvoir activer l'outil Spline\r\n"
    "\r\n"
    "Déplacez les points de contrôle avec le bouton gauche de la souris. Pour plus de précision, cliquez "
    "juste, sans glisser.\r\n"
    "Bouton droit de la souris pour ajouter ou supprimer des points de contrôle.\r\n"
    "Zoom avec les boutons en haut de l'image.\r\n"
    "Tout le reste est intuitif, testez et appréciez.";

}  // namespace

// Order matters: Form_Load uses the controls Construire creates, and Connecter runs after
// Form_Load so the scroll bar values Form_Load sets reach none of the handlers Connecter wires.
frmVectorisation::frmVectorisation() : QDialog(nullptr), focusEteint_(new FocusControleEteint(this)) {
    // Qt deletes the dialog once it is closed, which is why the openers below create it with new
    // and never delete it.
    setAttribute(Qt::WA_DeleteOnClose);
    Construire();
    Form_Load();
    Connecter();
    courante = this;
    // The point-count box's Enter acts on its release: the keyboard's
    // tracking keeps from it the release of an Enter that answered a box.
    InstallerSuiviClavier();
    // Removed again in the destructor, so the application never filters through a deleted window.
    qApp->installEventFilter(this);
}

frmVectorisation::~frmVectorisation() {
    qApp->removeEventFilter(this);
    if (courante == this) courante = nullptr;
}

frmVectorisation* frmVectorisation::Courante() { return courante; }

// Kept in cadre_ so showEvent can place the window again once its frame borders are known.
void frmVectorisation::PlacerCadre(const RectangleTwips& cadre) {
    cadre_ = cadre;
    // The twips rectangle is the outer frame, while setGeometry places the client area, so the
    // frame borders are taken off. With borders 8, 31, 8, 8 (left, top, right, bottom), a frame at
    // (100, 100) sized 800 x 600 gives a client area at (108, 131) sized 784 x 561.
    const QRect f(TwipsEnPixels(cadre.Left), TwipsEnPixels(cadre.Top), TwipsEnPixels(cadre.Width),
                  TwipsEnPixels(cadre.Height));
    // The frame's borders as a shown window of the program has them (none
    // before the first window is decorated).
    QMargins bords;
    if (isVisible()) {
        const QRect fg = frameGeometry(), g = geometry();
        bords = QMargins(g.left() - fg.left(), g.top() - fg.top(), fg.right() - g.right(), fg.bottom() - g.bottom());
    } else if (QWidget* a = QApplication::activeWindow()) {
        const QRect fg = a->frameGeometry(), g = a->geometry();
        bords = QMargins(g.left() - fg.left(), g.top() - fg.top(), fg.right() - g.right(), fg.bottom() - g.bottom());
    }
    setGeometry(f.marginsRemoved(bords));
}

// ---- load and activation ------------------------------------------------------

void frmVectorisation::Form_Load() {
    if (LangueAnglaise(Langue))
        Traduire_frmVectorisation_En(this);
    else
        Traduire_frmVectorisation(this);
    Shape1->setGeometry(1, 1, 1, 1);
    // The zoom buttons and scroll bars stay hidden until spline mode shows the buttons.
    for (QPushButton* b : cmdZoom) b->hide();
    vscBougerImage->hide();
    hscBougerImage->hide();
    InitialiserCourbeParDefaut();
    shapePtGuide[0]->resize(TailleRepere, TailleRepere);
    // Half the marker width: with markers 8 pixels wide, a marker is moved to X - 4 and Y - 4,
    // centring it on its control point.
    DecalagePtGuideX = static_cast<float>(Int(shapePtGuide[0]->width() / 2.0));
    DecalagePtGuideY = -DecalagePtGuideX;
    // The rounding label and both sliders share one place; which slider shows depends on the
    // spline type.
    lblArrondiCourbe->move(lblCouleur->pos());
    lblArrondiCourbe->hide();
    hscArrondiTspline->move(lblArrondiCourbe->x() + lblArrondiCourbe->width() + 4, hscArrondiTspline->y());
    hscArrondiTspline->hide();
    // Tension slider: 1..100, starting at 30. The B-spline slider starts at 2, and activation sets
    // its maximum to the number of control points.
    hscArrondiTspline->setRange(1, 100);
    hscArrondiTspline->setValue(30);
    hscArrondiBspline->move(hscArrondiTspline->x(), hscArrondiBspline->y());
    hscArrondiBspline->hide();
    hscArrondiBspline->setMinimum(2);
    lblValeurArrondiSpline->move(hscArrondiBspline->x() + 92, lblValeurArrondiSpline->y());
}

// Puts the window back in its starting state: default colours and zoom, the point count from its
// box, every picture but the working one hidden, and every command disabled.
void frmVectorisation::Form_Activate() {
    hscArrondiBspline->setMaximum(NbrePtsControle);
    pctConteneur->resize(width() - pctConteneur->x() - 5, height() - 26);
    ZoomImage = 1.0f;
    CouleurCourbe = RGB(0, 0, 0);
    CouleurPtsControle = RGB(255, 0, 0);
    CouleurPtsCourbe = RGB(255, 0, 255);
    NbrePtsCourbe = NbrePtsCourbeActivation(txtNbrePtsSpline->text().toStdString());
    // When the box's text gave the default count, the box is rewritten with that count.
    if (NbrePtsCourbe == NbrePtsCourbeDefaut) txtNbrePtsSpline->setText(QString::number(NbrePtsCourbeDefaut));
    ChargerReperes(NbrePtsControle);
    // The markers stay hidden until ActiverCommandesSpline shows those of the control points.
    for (Forme* m : shapePtGuide) m->hide();

    for (ZoneDessin* z : {pctCouleurRedim, pctNoirBlancRedim, pctVisuVecto}) z->setAutoRedraw(true);
    pctCouleurOriginale->hide();
    pctCouleurRedim->raise();
    pctCouleurOriginaleCopie->move(pctCouleurOriginale->pos());
    pctCouleurOriginaleCopie->hide();
    pctNoirBlancRedim->move(pctCouleurRedim->pos());
    pctNoirBlancRedim->hide();
    pctCouleurOriginaleRecadree->hide();
    pctVisuVecto->move(pctCouleurRedim->pos());
    pctVisuVecto->hide();
    pctVisuVecto->raise();
    // The vectorisation view counts y from the bottom: its scale starts at its height and runs
    // over minus its height.
    pctVisuVecto->setScaleTop(pctVisuVecto->height());
    pctVisuVecto->setScaleHeight(-pctVisuVecto->height());

    pbConvertir->hide();
    pbConvertir->move(pctCouleurRedim->x() + 5, pctCouleurRedim->y() + 5);
    pbConvertir->setValue(0);
    pbConvertir->raise();

    const int li = pctConteneur->width(), hi = pctConteneur->height();
    // Both scroll bars are 15 pixels thick along the right and bottom edges, each 15 pixels
    // shorter so they do not overlap in the corner.
    vscBougerImage->setGeometry(li - 15, pctCouleurRedim->y(), 15, hi - 15);
    hscBougerImage->setGeometry(pctCouleurRedim->x(), hi - 15, li - 15, 15);
    vscBougerImage->raise();
    hscBougerImage->raise();
    for (QPushButton* b : cmdZoom) b->raise();

    lblCouleur->setText(QString());
    pctCouleurRedim->hide();
    // Form_Resize recomputes these whenever the container changes size.
    LargeurZoneVisible = CoteZoneVisible(li);
    HauteurZoneVisible = CoteZoneVisible(hi);

    lblSensibilite->setText(QString::number(hscSensibilite->value()));
    cmdDefautLissageVecto->setText(QString::number(hscLissageVecto->value()));
    // The black-and-white threshold follows the sensitivity slider's value.
    SeuilNoirBlanc = static_cast<uint8_t>(hscSensibilite->value());

    // No image is cropped or selected yet, and every command below starts disabled.
    AffichageValide = true;
    ImageRecadree = false;
    ZoneSelectionnee = false;

    cmdRecadrer->setEnabled(false);
    DesactiverCommandesVectorisation();
    DesactiverCommandesSpline();
    chkModeSpline->setEnabled(false);
    cmdSauverVecto->setEnabled(false);
    DesactiverOutilsImage();
}

void frmVectorisation::Form_Resize() {
    LargeurZoneVisible = CoteZoneVisible(pctConteneur->width());
    HauteurZoneVisible = CoteZoneVisible(pctConteneur->height());
    // Only a vectorisation that is shown is redrawn for the new visible zone.
    if (pctVisuVecto->isVisible()) DessinerVectorisation();
}

void frmVectorisation::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Once, at the first show: message boxes and choosers bring the window
    // back to the front, which is no new activation.
    if (active_) return;
    active_ = true;
    // The frame's borders are known once the window is shown.
    if (cadre_) PlacerCadre(*cadre_);
    // Runs after the placement, so the sizes Form_Activate reads come from the placed window.
    Form_Activate();
}

void frmVectorisation::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    Form_Resize();
}

// ---- keyboard and pointer ------------------------------------------------------

bool frmVectorisation::Form_KeyDown(int codeTouche, Qt::KeyboardModifiers shift) {
    // Only Ctrl+V is handled, as a click on the paste button (index 1); true tells the caller the
    // key is used, and false lets it pass on.
    if (codeTouche != Qt::Key_V || !(shift & Qt::ControlModifier)) return false;
    cmdOuvrirOuCollerImage[1]->click();
    return true;
}

void frmVectorisation::Form_MouseMove() {
    // Outside spline mode, moving the pointer clears the temporary marks on the picture.
    if (!ModeSplineActif) EffacerMarquesTemporaires();
}

void frmVectorisation::keyPressEvent(QKeyEvent* e) {
    // Escape does not close the window: only its closing button and the
    // close box do.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

bool frmVectorisation::focusNextPrevChild(bool suivant) {
    // When focusEteint_ takes the Tab move, the focus stays where it is; otherwise Qt moves it as
    // usual.
    return focusEteint_->Prendre() || QDialog::focusNextPrevChild(suivant);
}

void frmVectorisation::mouseMoveEvent(QMouseEvent* e) {
    QDialog::mouseMoveEvent(e);
    Form_MouseMove();
}

bool frmVectorisation::eventFilter(QObject* objet, QEvent* e) {
    // Installed on the application: the window sees the keys before its
    // controls (Ctrl+V pastes an image whatever has the focus, but in a text
    // box, where it pastes text), and the point-count box's events.
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::ShortcutOverride) {
        auto* w = qobject_cast<QWidget*>(objet);
        if (w && w->window() == this && !qobject_cast<QLineEdit*>(w)) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_V && (k->modifiers() & Qt::ControlModifier)) {
                // The override only keeps the key from the shortcuts; the
                // press does the paste.
                if (e->type() == QEvent::ShortcutOverride) {
                    e->accept();
                    return true;
                }
                // The press is consumed only when Form_KeyDown handled it.
                return Form_KeyDown(k->key(), k->modifiers());
            }
        }
    }
    // The point-count box's events go to its handlers; none of them stops the event except a
    // rejected key.
    if (objet == txtNbrePtsSpline) {
        switch (e->type()) {
            case QEvent::FocusIn: txtNbrePtsSpline_GotFocus(); break;
            case QEvent::FocusOut: {
                // A box or a menu taking the focus is no leaving of the box.
                const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
                if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) txtNbrePtsSpline_LostFocus();
                break;
            }
            case QEvent::KeyPress: {
                auto* k = static_cast<QKeyEvent*>(e);
                // Keys pressed with Ctrl, Alt or Meta are left to the box and the shortcuts.
                if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) break;
                int16_t code = 0;
                if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                    // Only the first press of a held Enter arms the release handled below.
                    if (!k->isAutoRepeat()) entreeNbrePts_ = true;
                    code = 13;
                }
                else if (k->key() == Qt::Key_Backspace)
                    code = 8;
                else if (k->key() == Qt::Key_Tab)
                    code = 9;
                else if (k->text().size() == 1)
                    code = static_cast<int16_t>(k->text().at(0).unicode());
                else
                    break;  // arrows, Delete, Home...: the box's own
                // The codes are character codes (13 Enter, 8 Backspace, 9 Tab). When
                // txtNbrePtsSpline_KeyPress returns false, the event is stopped and the box never
                // receives the key.
                if (!txtNbrePtsSpline_KeyPress(code)) return true;
                break;
            }
            case QEvent::KeyRelease: {
                // Only the release of an Enter pressed here, once: neither the
                // repeats of a held Enter nor the Enter that answered a box
                // (pressed in the box, released over this one).
                auto* k = static_cast<QKeyEvent*>(e);
                const bool entree = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
                // std::exchange clears the flag, so one press gives at most one call.
                if (entree && !k->isAutoRepeat() && std::exchange(entreeNbrePts_, false))
                    txtNbrePtsSpline_KeyUp(k->key());
                break;
            }
            default: break;
        }
    }
    return QDialog::eventFilter(objet, e);
}

// ---- the two modes -------------------------------------------------------------

void frmVectorisation::chkModeSpline_Click() {
    // Turning spline mode on disables the image tools and vectorisation commands, lays out the
    // curve and enables the spline commands; turning it off reverses this.
    if (chkModeSpline->isChecked()) {
        DesactiverOutilsImage();
        ReglerOrdreBSpline();
        // Option 0 is the tension spline: its slider shows, and the B-spline slider hides.
        hscArrondiBspline->setVisible(!optTypeSpline[0]->isChecked());
        hscArrondiTspline->setVisible(optTypeSpline[0]->isChecked());
        DesactiverCommandesVectorisation();
        ModeSplineActif = true;
        CourbeExportee = false;
        for (QPushButton* b : cmdZoom) b->show();
        // The unit polygon is laid over the picture at its shown size in pixels.
        PtsControle = PoserPolygone(PtsControleUnitaires, pctCouleurRedim->width(), pctCouleurRedim->height());
        // The polygon is laid on the picture as shown: at zoom 1 it is where
        // the zoom factor puts it.
        PtsControleImage = PtsControle;
        for (TypePointSpline& p : PtsControleImage) {
            p.X /= ZoomImage;
            p.Y /= ZoomImage;
        }
        // The picture is cleared before the markers are placed and the curve is computed, and the
        // commands are enabled last.
        pctCouleurRedim->setAutoRedraw(false);
        pctCouleurRedim->Cls();
        PlacerReperesPtsControle();
        CalculerCourbeSpline();
        ActiverCommandesSpline();
    } else {
        DesactiverCommandesSpline();
        ActiverOutilsImage();
        ModeSplineActif = false;
        for (QPushButton* b : cmdZoom) b->hide();
        hscBougerImage->hide();
        vscBougerImage->hide();
        pctCouleurRedim->setAutoRedraw(false);
        pctCouleurRedim->Cls();
        // Drawing on the picture persists again outside spline mode, which is also how
        // EffacerMarquesTemporaires leaves it.
        pctCouleurRedim->setAutoRedraw(true);
        // Only the first vectorisation step comes back; the other vectorisation commands stay
        // disabled.
        lbl1Convertir->setEnabled(true);
        hscSensibilite->setEnabled(true);
        lblSensibilite->setEnabled(true);
        optApercu[0]->setEnabled(true);
    }
}

// This list and the one in ActiverOutilsImage name the same five controls, so switching modes
// leaves none of them behind.
void frmVectorisation::DesactiverOutilsImage() {
    for (QWidget* w : {static_cast<QWidget*>(cmdFlip[0]), static_cast<QWidget*>(cmdFlip[1]),
                       static_cast<QWidget*>(cmdRotation[0]), static_cast<QWidget*>(cmdRotation[1]),
                       static_cast<QWidget*>(chkDefinirHorizontale)})
        w->setEnabled(false);
}

void frmVectorisation::ActiverOutilsImage() {
    for (QWidget* w : {static_cast<QWidget*>(cmdFlip[0]), static_cast<QWidget*>(cmdFlip[1]),
                       static_cast<QWidget*>(cmdRotation[0]), static_cast<QWidget*>(cmdRotation[1]),
                       static_cast<QWidget*>(chkDefinirHorizontale)})
        w->setEnabled(true);
}

void frmVectorisation::DesactiverCommandesVectorisation() {
    lblCouleur->hide();
    for (QWidget* w :
         std::initializer_list<QWidget*>{hscSensibilite, lblSensibilite, lbl1Convertir, lbl2ChercherFrontiere,
                                         optApercu[0], optApercu[1], optInterieur[0], optInterieur[1],
                                         cmdDefautLissageVecto, hscLissageVecto, cmdContoursLissageTransfert,
                                         chkVoirPointsVecto})
        w->setEnabled(false);
}

void frmVectorisation::DesactiverCommandesSpline() {
    lblArrondiCourbe->hide();
    hscArrondiTspline->hide();
    hscArrondiBspline->hide();
    lblValeurArrondiSpline->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdReinitialisationSpline, optTypeSpline[0], optTypeSpline[1],
                                                      chkVisuPointSpline, optEpaisseurTrait[0], optEpaisseurTrait[1],
                                                      optEpaisseurTrait[2], txtNbrePtsSpline, cmdExport[0],
                                                      cmdExport[1]})
        w->setEnabled(false);
    for (QPushButton* b : cmdCouleursSpline) {
        b->setEnabled(false);
        // The colour buttons lose their colours while disabled; ActiverCommandesSpline paints them
        // again from CouleurCourbe, CouleurPtsControle and CouleurPtsCourbe.
        DefinirCouleurFond(b, CouleurBordInactif);
    }
    for (Forme* m : shapePtGuide) m->hide();
}

void frmVectorisation::ActiverCommandesSpline() {
    lblArrondiCourbe->show();
    const bool tension = optTypeSpline[0]->isChecked();
    hscArrondiTspline->setVisible(tension);
    hscArrondiBspline->setVisible(!tension);
    lblValeurArrondiSpline->setText(
        QString::number(tension ? hscArrondiTspline->value() : hscArrondiBspline->value()));
    lblValeurArrondiSpline->show();
    for (QWidget* w : std::initializer_list<QWidget*>{cmdReinitialisationSpline, optTypeSpline[0], optTypeSpline[1],
                                                      chkVisuPointSpline, optEpaisseurTrait[0], optEpaisseurTrait[1],
                                                      optEpaisseurTrait[2], txtNbrePtsSpline, cmdExport[0],
                                                      cmdExport[1], cmdCouleursSpline[0], cmdCouleursSpline[1],
                                                      cmdCouleursSpline[2]})
        w->setEnabled(true);
    DefinirCouleurFond(cmdCouleursSpline[0], CouleurCourbe);
    DefinirCouleurFond(cmdCouleursSpline[1], CouleurPtsControle);
    DefinirCouleurFond(cmdCouleursSpline[2], CouleurPtsCourbe);
    // Bounded by both the number of control points and the number of markers that exist.
    for (int32_t i = 0; i < NbrePtsControle && i < static_cast<int32_t>(shapePtGuide.size()); ++i)
        shapePtGuide[static_cast<std::size_t>(i)]->show();
}

void frmVectorisation::PlacerReperesPtsControle() {
    // Each marker is offset by DecalagePtGuideX and DecalagePtGuideY so that it is centred on its
    // control point.
    for (int32_t i = 0; i < NbrePtsControle && i <= PtsControle.UBound(); ++i)
        shapePtGuide[static_cast<std::size_t>(i)]->move(CLng(PtsControle[i].X - DecalagePtGuideX),
                                                        CLng(PtsControle[i].Y + DecalagePtGuideY));
}

void frmVectorisation::EffacerMarquesTemporaires() {
    pctCouleurRedim->setAutoRedraw(false);
    pctCouleurRedim->Cls();
    if (!ModeSplineActif) pctCouleurRedim->setAutoRedraw(true);
}

void frmVectorisation::DefinirCouleurFond(QPushButton* b, int32_t couleur) {
    // The colour is kept as the BackColor property for CouleurFond to read back, and the style
    // sheet shows it.
    b->setProperty("BackColor", couleur);
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(CouleurQt(couleur).name()));
}

// A button whose property was never set gives 0.
int32_t frmVectorisation::CouleurFond(const QPushButton* b) { return b->property("BackColor").toInt(); }

// ---- smoothing, line width, help, closing ----------------------------------------

void frmVectorisation::hscLissageVecto_Change() {
    cmdDefautLissageVecto->setText(QString::number(hscLissageVecto->value()));
}

// Setting the slider also updates the default button's text through hscLissageVecto_Change.
void frmVectorisation::cmdDefautLissageVecto_Click() { hscLissageVecto->setValue(LissageVectoDefaut); }

void frmVectorisation::optEpaisseurTrait_Click(int) {
    // The line width only matters for a drawn spline, which is redrawn at once.
    if (!ModeSplineActif) return;
    EffacerMarquesTemporaires();
    CalculerCourbeSpline();
}

void frmVectorisation::imgAideSpline_Click() { MsgBox(TexteAideSpline, vbInformation, TitreAideSpline); }

void frmVectorisation::imgAideTravailImage_Click() {
    const std::string texte =
        std::string("1 - Tous les calculs sont effectués sur l'image d'origine, même si elle est affichée plus "
                    "petite à cause de la taille de la fenêtre. ") +
        "Attention donc à ne pas utiliser d'image trop grande qui rendrait les calculs très lents. Une bonne "
        "façon de faire est d'afficher l'image en grand à l'écran" +
        " et d'appuyer sur la touche d'impression écran du clavier, puis sur le bouton Coller du logiciel. La "
        "résolution obtenue est généralement optimale." +
        "\r\n\r\n" +
        "2 - Si vous avez fait une erreur de modification de l'image, il suffit d'appuyer sur le bouton Coller "
        "pour récupérer la version originale." +
        "\r\n\r\n" +
        "3 - Si vous détectez un bug, voudriez-vous me le remonter? Accompagnez-le des fichiers et de la "
        "procédure pour le reproduire à " +
        std::string(AdresseCourrielSupport);
    MsgBox(texte, vbInformation, "Astuces");
}

void frmVectorisation::cmdQuitterImpConv_Click() { close(); }

// ---- wiring ------------------------------------------------------------------

void frmVectorisation::Connecter() {
    connect(chkModeSpline, &QCheckBox::toggled, this, [this] { chkModeSpline_Click(); });
    connect(hscLissageVecto, &QScrollBar::valueChanged, this, [this] { hscLissageVecto_Change(); });
    connect(cmdDefautLissageVecto, &QPushButton::clicked, this, [this] { cmdDefautLissageVecto_Click(); });
    // toggled also fires for the option being unchecked; only the newly checked option calls the
    // handler.
    for (int i = 0; i < 3; ++i)
        connect(optEpaisseurTrait[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool choisi) {
            if (choisi) optEpaisseurTrait_Click(i);
        });
    connect(imgAideSpline, &QToolButton::clicked, this, [this] { imgAideSpline_Click(); });
    connect(imgAideTravailImage, &QToolButton::clicked, this, [this] { imgAideTravailImage_Click(); });
    connect(cmdQuitterImpConv, &QPushButton::clicked, this, [this] { cmdQuitterImpConv_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmdOuvrirOuCollerImage[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdOuvrirOuCollerImage_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(cmdZoom[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdZoom_Click(i); });
    connect(cmdReinitialisationSpline, &QPushButton::clicked, this, [this] { cmdReinitialisationSpline_Click(); });
    connect(hscArrondiTspline, &QScrollBar::valueChanged, this, [this] { hscArrondiTspline_Change(); });
    connect(hscArrondiBspline, &QScrollBar::valueChanged, this, [this] { hscArrondiBspline_Change(); });
    for (int i = 0; i < 2; ++i)
        connect(optTypeSpline[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool choisi) {
            if (choisi) optTypeSpline_Click(i);
        });
    connect(menuAjouterPtControle, &QAction::triggered, this, [this] { menuAjouterPtControle_Click(); });
    connect(menuSupprimerPtControle, &QAction::triggered, this, [this] { menuSupprimerPtControle_Click(); });
    connect(chkVisuPointSpline, &QCheckBox::toggled, this, [this] { chkVisuPointSpline_Click(); });
    for (int i = 0; i < 3; ++i)
        connect(cmdCouleursSpline[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdCouleursSpline_Click(i); });
    ConnecterContours();
    ConnecterEdition();
}

// ---- opening -----------------------------------------------------------------

void OuvrirFenetreVectorisationPlacee(const RectangleTwips& place, AppelantVectorisation appelant) {
    auto* f = new frmVectorisation();
    // Placed before exec, so the first showEvent can place it again once its frame borders are
    // known.
    f->PlacerCadre(place);
    // Only the 4-axis design caller resets VectorisationSauvee before the window runs.
    if (appelant == AppelantVectorisation::Conception4Axes) VectorisationSauvee = false;
    // Modal: returns once the window is closed.
    f->exec();
}

void OuvrirFenetreVectorisation(const RectangleTwips& cadreAppelant, AppelantVectorisation appelant) {
    // The placement is derived from the caller's frame and from which caller it is.
    OuvrirFenetreVectorisationPlacee(PlacementFenetreVectorisation(cadreAppelant, appelant), appelant);
}

void InstallerFenetreVectorisation() {
    // Registers the openers used by the design and 2D windows, and the accessor through which
    // BibliothequeActive reaches the 4-axis design window's library.
    InstallerOuvreurVectorisationConception();
    InstallerBibliothequeConception([]() -> FenetreBibliotheque* { return frmCPX_Principale::InstanceChargee(); });
    InstallerOuvreurVectorisation([](const RectangleTwips& place) {
        OuvrirFenetreVectorisationPlacee(place, AppelantVectorisation::Fenetre2D);
    });
}

}  // namespace korvane
