/*
 * Builds the start-up window and runs the start-up through it. Charger unloads any previous
 * window, installs the chooser's opener and calls Form_Load. Form_Load disables the buttons and
 * runs Demarrer, which sends texts, detection and version results to this window through its
 * FenetreDemarrage overrides; it then enables the buttons and shows the chooser. The mode buttons
 * hide the window so it stays loaded for FenetreMode::ChoixDuMode. Closing it ends the program
 * unless Decharger is doing the closing, which the file-wide dechargement flag tells closeEvent.
 */
#include "shell/ui/frmSplashScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "core/etat_projet.h"
#include "messages/messages.h"
#include "platform/ui/qt/controles.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/shell/services_shell.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/dialogues_qt.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "shell/version.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Labels take a colour written #RRGGBB.
void Colorer(QLabel* l, int32_t rrggbb) {
    QPalette p = l->palette();
    // QColor::fromRgb takes the value as a QRgb and ignores its alpha byte, so 0xFF0000 gives
    // opaque red.
    p.setColor(QPalette::WindowText, QColor::fromRgb(static_cast<QRgb>(rrggbb)));
    l->setPalette(p);
}

// A check box that only shows a state: the user cannot change it.
void AffichageSeul(QCheckBox* c) {
    // Clicks pass through and the box takes no focus, so neither mouse nor keyboard can toggle it;
    // only code sets its check.
    c->setAttribute(Qt::WA_TransparentForMouseEvents);
    c->setFocusPolicy(Qt::NoFocus);
}

// True only while Decharger closes the window, so closeEvent can tell an unload from the user's
// close.
bool dechargement = false;

}  // namespace

frmSplashScreen::frmSplashScreen() {
    setObjectName("frmSplashScreen");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(520, 370);
    setWindowTitle("Bienvenue !");

    for (int i = 0; i < 2; ++i) {
        cmdContinuer[i] = Controle<QPushButton>(this, NomElement("cmdContinuer", i), 20 + 250 * i, 16, 230, 52);
        connect(cmdContinuer[i], &QPushButton::clicked, this, [this, i] { cmdContinuer_Click(i); });
    }
    frameInterface = Controle<QGroupBox>(this, "frameInterface", 20, 80, 480, 196);
    lblDetectionInterface = Controle<QLabel>(frameInterface, "lblDetectionInterface", 12, 24, 200, 36);
    lblDerniereMachine = Controle<QLabel>(frameInterface, "lblDerniereMachine", 12, 66, 170, 18);
    chkDerniereMachine = Controle<QCheckBox>(frameInterface, "chkDerniereMachine", 12, 86, 160, 22);
    chkDerniereMachine->setChecked(true);
    AffichageSeul(chkDerniereMachine);
    lblNomMachinesMemoire = Controle<QLabel>(frameInterface, "lblNomMachinesMemoire", 280, 24, 190, 18);
    for (int i = 0; i < 3; ++i) {
        const int y = 46 + 30 * i;
        chkMemoiresQTR5X[i] = Controle<QCheckBox>(frameInterface, NomElement("chkMemoiresQTR5X", i), 280, y, 190, 22);
        AffichageSeul(chkMemoiresQTR5X[i]);
        // The link from the current machine to memory i, and its cross.
        const int x1 = 176, y1 = 97, x2 = 276, y2 = y + 11;
        lineCorrespondance[i] = new Trait(frameInterface);
        lineCorrespondance[i]->setObjectName(NomElement("lineCorrespondance", i));
        lineCorrespondance[i]->setBorderWidth(2);
        lineCorrespondance[i]->Placer(x1, y1, x2, y2);
        // The red cross sits at the link's midpoint as two 14-pixel diagonals: for i = 0, y2 = 57,
        // so xm = 226, ym = 77, and the strokes run (219, 70)-(233, 84) and (219, 84)-(233, 70).
        const int xm = (x1 + x2) / 2, ym = (y1 + y2) / 2;
        for (int k = 0; k < 2; ++k) {
            Trait* t = new Trait(frameInterface);
            t->setObjectName(NomElement("lineRouge", 2 * i + k));
            t->setBorderColor(RGB(255, 0, 0));
            t->setBorderWidth(2);
            t->Placer(xm - 7, ym + (k == 0 ? -7 : 7), xm + 7, ym + (k == 0 ? 7 : -7));
            // Crosses are stored in pairs: entries 2i and 2i + 1 belong to memory i, the layout
            // AfficherDetection relies on.
            lineRouge[2 * i + k] = t;
        }
    }
    lblPasDeCorrespondance = Controle<QLabel>(frameInterface, "lblPasDeCorrespondance", 12, 146, 456, 40);
    lblPasDeCorrespondance->setWordWrap(true);

    lblNouvelleVersion = Controle<QLabel>(this, "lblNouvelleVersion", 20, 284, 300, 24);
    cmdMiseAJour = Controle<QPushButton>(this, "cmdMiseAJour", 330, 282, 170, 28);
    cmdLancerSiteWeb = Controle<QPushButton>(this, "cmdLancerSiteWeb", 20, 326, 230, 30);
    cmdWhatsUp = Controle<QPushButton>(this, "cmdWhatsUp", 270, 326, 110, 30);
    cmdAnnuler = Controle<QPushButton>(this, "cmdAnnuler", 390, 326, 110, 30);
    // Enter presses the button that has the focus: the mode used last is one key away.
    for (QPushButton* b : {cmdContinuer[0], cmdContinuer[1], cmdLancerSiteWeb, cmdWhatsUp, cmdAnnuler, cmdMiseAJour}) {
        b->setFocusPolicy(Qt::StrongFocus);
        b->setAutoDefault(true);
    }
    connect(cmdAnnuler, &QPushButton::clicked, this, [this] { cmdAnnuler_Click(); });
    connect(cmdWhatsUp, &QPushButton::clicked, this, [this] { cmdWhatsUp_Click(); });
    connect(cmdLancerSiteWeb, &QPushButton::clicked, this, [this] { cmdLancerSiteWeb_Click(); });
    connect(cmdMiseAJour, &QPushButton::clicked, this, [this] { cmdMiseAJour_Click(); });
}

frmSplashScreen& frmSplashScreen::Instance() {
    if (!instance_) instance_ = new frmSplashScreen;
    return *instance_;
}

bool frmSplashScreen::Charger(const EnvironnementDemarrage& env) {
    // Closing any loaded window first, through Decharger, keeps that close from ending the
    // program.
    Decharger();
    // The windows of the modes come back here.
    InstallerChoixDuMode();
    instance_ = new frmSplashScreen;
    return instance_->Form_Load(env);
}

void frmSplashScreen::Decharger() {
    if (!instance_) return;
    dechargement = true;
    // close runs closeEvent right away, which sees the flag set and skips TerminerProgramme.
    instance_->close();
    dechargement = false;
}

bool frmSplashScreen::Form_Load(const EnvironnementDemarrage& env) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The detection area shows only what the board test finds.
    lblNomMachinesMemoire->hide();
    lblPasDeCorrespondance->hide();
    for (QCheckBox* c : chkMemoiresQTR5X) c->hide();
    for (Trait* t : lineCorrespondance) t->hide();
    for (Trait* t : lineRouge) t->hide();
    lblNouvelleVersion->hide();
    cmdMiseAJour->hide();
    // The window shows itself during the start-up: its buttons wait for the end.
    ActiverBoutons(false);
    // Demarrer may call AppliquerTextes, AfficherDetection and AfficherVersion on this window, and
    // AfficherDetection may already show it.
    const SuiteDemarrage suite = Demarrer(env, *this);
    QApplication::restoreOverrideCursor();
    // On Terminer the window is unloaded without ending the program here, and false tells
    // Charger's caller not to go on.
    if (suite == SuiteDemarrage::Terminer) {
        Decharger();
        return false;
    }
    ActiverBoutons(true);
    // Shown only if no detection result showed it during Demarrer.
    if (!isVisible()) show();
    Form_Activate();
    return true;
}

void frmSplashScreen::ActiverBoutons(bool actifs) {
    // A mode button is enabled only when an opener is installed for its window. With actifs false,
    // all six buttons are off.
    cmdContinuer[0]->setEnabled(actifs && OuvreurInstalle(FenetreMode::Fenetre2D));
    cmdContinuer[1]->setEnabled(actifs && OuvreurInstalle(FenetreMode::Conteneur4X));
    cmdWhatsUp->setEnabled(actifs && OuvreurInstalle(FenetreMode::ListeModifications));
    cmdAnnuler->setEnabled(actifs);
    cmdLancerSiteWeb->setEnabled(actifs);
    cmdMiseAJour->setEnabled(actifs);
}

void frmSplashScreen::AppliquerTextes(bool anglais) {
    TraduireTextesQt(anglais);
    if (anglais)
        Traduire_frmSplashScreen_En(this);
    else
        Traduire_frmSplashScreen(this);
    // After the texts change, the version label and button are hidden; only a later
    // AfficherVersion shows them.
    lblNouvelleVersion->hide();
    cmdMiseAJour->hide();
}

void frmSplashScreen::AfficherDetection(const AffichageDetection& a) {
    // The first detection result shows the window centred on the primary screen's available area;
    // without a primary screen it is shown where it is.
    if (!isVisible()) {
        if (const QScreen* ecran = QGuiApplication::primaryScreen())
            move(ecran->availableGeometry().center() - rect().center());
        show();
    }
    chkDerniereMachine->setText(Q(a.DerniereMachine));
    lblDetectionInterface->setText(Q(a.Detection));
    Colorer(lblDetectionInterface, a.CouleurDetection);
    lblNomMachinesMemoire->setVisible(a.MemoiresVisibles);
    for (int i = 0; i < 3; ++i) {
        chkMemoiresQTR5X[i]->setVisible(a.MemoiresVisibles);
        if (a.MemoiresVisibles) chkMemoiresQTR5X[i]->setText(Q(a.NomsMemoires[i]));
        chkMemoiresQTR5X[i]->setChecked(a.Cochees[i]);
        lineCorrespondance[i]->setVisible(a.Liens[i]);
        lineRouge[2 * i]->setVisible(a.Croix[i]);
        lineRouge[2 * i + 1]->setVisible(a.Croix[i]);
    }
    lblPasDeCorrespondance->setVisible(a.VerdictVisible);
    if (a.VerdictVisible) {
        lblPasDeCorrespondance->setText(Q(a.Verdict));
        Colorer(lblPasDeCorrespondance, a.CouleurVerdict);
    }
}

void frmSplashScreen::AfficherVersion(const AffichageVersion& v) {
    lblNouvelleVersion->setVisible(v.LabelVisible);
    if (v.LabelVisible) lblNouvelleVersion->setText(Q(v.Label));
    cmdMiseAJour->setVisible(v.BoutonVisible);
}

void frmSplashScreen::AfficherChoix() {
    show();
    raise();
    activateWindow();
    Form_Activate();
}

bool frmSplashScreen::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

void frmSplashScreen::closeEvent(QCloseEvent* e) {
    e->accept();
    // The chooser's close box ends the program as its Cancel button does.
    if (!dechargement) TerminerProgramme();
}

void frmSplashScreen::Form_Activate() {
    // OngletActif "KV2D" focuses the 2D button; any other value, empty included, focuses the
    // 4-axis one.
    QPushButton* b = cmdContinuer[OngletActif == "KV2D" ? 0 : 1];
    b->setFocus(Qt::ActiveWindowFocusReason);
}

void frmSplashScreen::cmdContinuer_Click(int index) {
    if (index == 0) {
        // Only the 2D choice writes OngletActif; the 4-axis button leaves it as it was.
        OngletActif = "KV2D";
        // hide, not close, so closeEvent does not end the program and the window stays loaded for
        // the chooser opener.
        hide();
        Ouvrir(FenetreMode::Fenetre2D);
    } else {
        hide();
        Ouvrir(FenetreMode::Conteneur4X);
    }
}

void frmSplashScreen::cmdAnnuler_Click() { TerminerProgramme(); }

void frmSplashScreen::cmdWhatsUp_Click() { Ouvrir(FenetreMode::ListeModifications); }

void frmSplashScreen::cmdLancerSiteWeb_Click() { OuvrirAvecProgrammeParDefaut(AdresseSiteWeb(Langue)); }

void frmSplashScreen::cmdMiseAJour_Click() {
    MsgBox(Messages[251], vbOKOnly + vbInformation, Titres[251]);
    OuvrirAvecProgrammeParDefaut(AdresseTelechargement(Langue));
    TerminerProgramme();
}

void InstallerChoixDuMode() {
    InstallerOuvreur(FenetreMode::ChoixDuMode, [] {
        // When the chooser is not loaded the opener does nothing, instead of building a window
        // that has not run the start-up.
        if (frmSplashScreen::EstChargee()) frmSplashScreen::Instance().AfficherChoix();
    });
}

}  // namespace korvane
