// The design window's life: creation by the container's tab creator, the
// installation of what the logic reaches and its removal at destruction, the
// load, the layout, the "Plus..." panel, the flyouts' timer and the help images.

#include "design4x/ui/frmCPX_Principale.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/etat.h"
#include "core/apercu.h"
#include "core/etat_projet.h"
#include "core/nombres.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "design4x/version_outils.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/etat.h"
#include "shell/ui/ConteneurKRVN.h"
#include "shell/ui/frmInformations.h"

namespace korvane {

namespace {

// Converts twips to pixels. The layout computes in twips and the widgets are placed in pixels.
int P(int32_t twips) { return TwipsEnPixels(twips); }

void PlacerTwips(QWidget* w, const RectTwips& r) { w->setGeometry(P(r.gauche), P(r.haut), P(r.largeur), P(r.hauteur)); }

// Moves a control horizontally only; its current pixel y is kept.
void Deplacer(QWidget* w, int32_t gauche) { w->move(P(gauche), w->y()); }

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

// The first layout uses the design size with the "Plus..." panel closed. Each concern's
// connections are made before Installer, and Installer runs before Form_Load, so the window is
// already the one the logic reaches by the time Form_Load runs.
frmCPX_Principale::frmCPX_Principale() {
    Construire();
    disposition = CalculerDispositionCPX(LargeurConceptionCPX, HauteurConceptionCPX, false);
    AppliquerDisposition();
    ConnecterFenetre();
    ConnecterVue();
    ConnecterDessin();
    ConnecterOutils();
    ConnecterVue3D();
    ConnecterLanceurs();
    ConnecterBibliotheque();
    ConnecterExports();
    ConnecterProjets();
    Installer();
    Form_Load();
}

// Gives back what Installer took over.
frmCPX_Principale::~frmCPX_Principale() { Desinstaller(); }

frmCPX_Principale* frmCPX_Principale::InstanceChargee() { return instance_.data(); }

void frmCPX_Principale::Installer() {
    instance_ = this;
    // A window of a container still closing is never given back later.
    fenetrePrecedente_ = InstallerFenetreCPX(this);
    // Each installer returns what it replaced. A previous design window is dropped here, so
    // Desinstaller never reinstalls a window that is being destroyed.
    if (dynamic_cast<frmCPX_Principale*>(fenetrePrecedente_)) fenetrePrecedente_ = nullptr;
    editionPrecedente_ = InstallerFenetreEditionCPX(this);
    if (dynamic_cast<frmCPX_Principale*>(editionPrecedente_)) editionPrecedente_ = nullptr;
    affichagePrecedent_ = InstallerAffichageDimensionsCPX(this);
    if (dynamic_cast<frmCPX_Principale*>(affichagePrecedent_)) affichagePrecedent_ = nullptr;
    conceptionPrecedente_ = InstallerConceptionConteneur(this);
    if (dynamic_cast<frmCPX_Principale*>(conceptionPrecedente_)) conceptionPrecedente_ = nullptr;
    // The refresh callback captures this; Desinstaller clears it only while this window is still
    // the current instance.
    InstallerRafraichissementCPX([this] { AfficheCompteurs(); });
}

void frmCPX_Principale::Desinstaller() {
    // Only what is still this window's goes back (the stand-in or nothing).
    if (InterfaceFenetreCPX* f = InstallerFenetreCPX(fenetrePrecedente_); f != this) InstallerFenetreCPX(f);
    if (InterfaceFenetreEditionCPX* f = InstallerFenetreEditionCPX(editionPrecedente_); f != this)
        InstallerFenetreEditionCPX(f);
    if (AffichageDimensionsCPX* a = InstallerAffichageDimensionsCPX(affichagePrecedent_); a != this)
        InstallerAffichageDimensionsCPX(a);
    if (InterfaceConceptionConteneur* c = InstallerConceptionConteneur(conceptionPrecedente_); c != this)
        InstallerConceptionConteneur(c);
    // During the destructor the QPointer still points at this window. A newer window's callback
    // and instance are left alone.
    if (instance_ == this || !instance_) {
        InstallerRafraichissementCPX({});
        instance_ = nullptr;
    }
}

void frmCPX_Principale::ConnecterFenetre() {
    connect(chkPlusCPX, &QPushButton::toggled, this, [this] { chkPlusCPX_Click(); });
    connect(chkOuvrirFichierCPX, &QPushButton::toggled, this, [this] { chkOuvrirFichierCPX_Click(); });
    connect(chkEnregistrerSousCPX, &QPushButton::toggled, this, [this] { chkEnregistrerSousCPX_Click(); });
    connect(TimerFermetureOutils, &Minuterie::Timer, this, [this] { TimerFermetureOutils_Timer(); });
}

// ---- load -------------------------------------------------------------------

void frmCPX_Principale::Form_Load() {
    if (LangueAnglaise(Langue))
        Traduire_frmCPX_Principale_En(this);
    else
        Traduire_frmCPX_Principale(this);
    lblInsertionProfils->hide();
    lblStatusBarCPX->clear();
    lblCoeffNett->setText(Q(Format(DistNettoyage, "0.000")));
    // Until screen coordinates exist, Form_Resize and the "Plus..." switch draw nothing.
    CoordonneesEcranCalculees = false;

    // The viewer measures upwards from its bottom edge.
    const double lv = pctVisionneuseCPX->width() * kTwipsParPixel;
    const double hv = pctVisionneuseCPX->height() * kTwipsParPixel;
    // The viewer's user units are twips, with y = 0 at the bottom edge and y = hv at the top.
    pctVisionneuseCPX->Scale(0, hv, lv, 0);

    MargeApercuCPX = 60;
    TypeBloc4X& bloc = ConceptionCourante.Bloc;
    // The default block is 40 thick with all its margins set to 10.
    bloc.Epaisseur = 40.0f;
    bloc.MargeBaE = bloc.MargeBaS = bloc.MargeBfE = bloc.MargeBfS = bloc.DistProfilDessousE = 10.0f;

    // The flyout buttons stay hidden until their check buttons open them.
    for (QPushButton* b : {cmdSauveProfil[0], cmdSauveProfil[1], cmdSauveProfil[2], cmdOuvrirProfil[0],
                           cmdOuvrirProfil[1], cmdOuvrirProjet})
        b->hide();
    FenetreVue3D = 0;

    // Clears a counter label and gives it the button background with black text.
    auto blanchir = [](QLabel* e) {
        e->clear();
        QPalette p = e->palette();
        p.setColor(QPalette::Window, p.color(QPalette::Button));
        p.setColor(QPalette::WindowText, Qt::black);
        e->setPalette(p);
    };
    // Each side has 5 point-number rows and 10 coordinate rows.
    for (int r = 0; r < 5; ++r) blanchir(lblNumPtE[r]), blanchir(lblNumPtS[r]);
    for (int r = 0; r < 10; ++r) blanchir(lblCoordPtE[r]), blanchir(lblCoordPtS[r]);

    CommandesEdition().ReinitialiserUndo();
    PressePapierPointsCPX = TypeConception4X{};
    CouperSelection = false;
    DessinCPXEnCours = false;
    SelectionModifiee = false;

    ZoomCPX = 1.0f;
    ValeurReferenceZoom = MilieuBarreZoom;
    // RecentrageZoom is -1 only while the bar is set to its middle, and 0 afterwards.
    RecentrageZoom = -1;
    hscZoom->setValue(MilieuBarreZoom);
    RecentrageZoom = 0;

    LargeurVueCPX = static_cast<float>(disposition.pctProfils.largeur);
    HauteurVueCPX = static_cast<float>(disposition.pctProfils.hauteur);
    // Both offsets are half the view's size in twips, which puts the origin at the view's centre.
    DecalageEcranX = LargeurVueCPX / 2;
    MargeVueCPX = 180.0f;
    CoinZoomX1 = CoinZoomY1 = 0;
    ConceptionPresente = false;
    CommandesEdition().DefinirDistanceProfilIntermediaire(0);
    DecalageEcranY = HauteurVueCPX / 2;

    lblNomFichier[0]->clear();
    lblNomFichier[1]->clear();
    // VirguleEnPoint turns a decimal comma into a point, so every box shows the same separator
    // whatever the language.
    const QString zero = Q(VirguleEnPoint(Format(0.0, "#####0.0#")));
    for (QLineEdit* b : {txtFleche, txtEcartementZ, txtEcartementIntermediaire, txtDiedreMm, txtCorde[0], txtCorde[1],
                         txtDeplacer[0], txtDeplacer[1], txtTourner, txtDecaler, txtEcartementAiles})
        b->setText(zero);
    txtDiedreDeg->setText(Q(VirguleEnPoint(Format(0.0, "##0.0#"))));
    // Both stretch boxes start at 100 and the other value boxes at zero.
    txtEtirer[0]->setText(Q(VirguleEnPoint(Format(100.0, "#####0.0#"))));
    txtEtirer[1]->setText(txtEtirer[0]->text());
    lblFleche->clear();
    lblHauteur[0]->clear();
    lblHauteur[1]->clear();

    vscPointsE[1]->hide();
    vscPointsS[1]->hide();
    chkVoirCommentaires->setChecked(false);
    txtCommentaire->hide();
    txtTitreCommentaire->hide();

    MasqueSelection = SelectionOutils;
    optSelection[0]->setChecked(true);
    // The tools are switched off, along with the viewer's import buttons and the save button,
    // until a design is present.
    Desactiver();
    for (QPushButton* b : cmdImporterDepuisVisionneuseCPX) b->setEnabled(false);
    cmdSauverCPX->setEnabled(false);

    VerifierVersionOutils();
    RemplirArbreBibliotheque(*this, DossierBibliotheque, "");
}

void frmCPX_Principale::InitialiserControles4Axes(QSize taille) {
    // An invalid size, which is what the tab creator passes, keeps the window's current size.
    if (taille.isValid()) resize(taille);
    lineBordureCPX->setGeometry(0, 0, 2, height());
    lineBordureCPX->Placer(0, 0, 0, height());
    lbl2Dou4x->hide();
    RemplirListeFichiersCPX();
}

// ---- layout -----------------------------------------------------------------

void frmCPX_Principale::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmCPX_Principale::AppliquerDisposition() {
    const DispositionCPX& d = disposition;
    // These regions get the whole rectangle from the layout. The controls after the loop only take
    // the layout's left edge and keep their y.
    for (auto [w, r] : {std::pair<QWidget*, const RectTwips*>{frameHauteurs, &d.frameHauteurs},
                        {frmDiedre, &d.frmDiedre},
                        {frameBlocCPX, &d.frameBlocCPX},
                        {frameVisu, &d.frameVisu},
                        {framePlus, &d.framePlus},
                        {frmFleche, &d.frmFleche},
                        {frmEcartement, &d.frmEcartement},
                        {pctProfils, &d.pctProfils},
                        {pctNomProfilsEtZoomCPX, &d.pctNomProfilsEtZoomCPX},
                        {pctStatusBarCPX, &d.pctStatusBarCPX},
                        {chkVoirCommentaires, &d.chkVoirCommentaires},
                        {txtCommentaire, &d.txtCommentaire},
                        {txtTitreCommentaire, &d.txtTitreCommentaire},
                        {pctConteneurOutilsPlus, &d.pctConteneurOutilsPlus}})
        PlacerTwips(w, *r);
    Deplacer(cmdVisu3DOpenGL, d.cmdVisu3DOpenGL);
    Deplacer(vscAlpha, d.vscAlpha);
    Deplacer(imgSymboleRotation, d.imgSymboleRotation);
    Deplacer(hscOmega, d.hscOmega);
    Deplacer(cmdRAZPerspective, d.cmdRAZPerspective);
    Deplacer(cmdVueDessus, d.cmdVueDessus);
    Deplacer(cmdRAZVueCote, d.cmdRAZVueCote);
    Deplacer(cmdZoomAll, d.cmdZoomAll);
    Deplacer(chkZoomSelection, d.chkZoomSelection);
    Deplacer(lblZoom, d.lblZoom);
    Deplacer(hscZoom, d.hscZoom);
    Deplacer(imgAideSouris, d.imgAideSouris);
    // The view's user scale is its size in twips, as the layout computes it.
    pctProfils->Scale(0, 0, d.pctProfils.largeur, d.pctProfils.hauteur);
}

void frmCPX_Principale::Form_Resize() {
    const int32_t W = width() * kTwipsParPixel;
    const int32_t H = height() * kTwipsParPixel;
    // Passing the "Plus..." state keeps the panel open across a resize.
    disposition = CalculerDispositionCPX(W, H, chkPlusCPX->isChecked());
    AppliquerDisposition();
    lineBordureCPX->setGeometry(0, 0, 2, height());
    lineBordureCPX->Placer(0, 0, 0, height());
    LargeurVueCPX = static_cast<float>(disposition.pctProfils.largeur);
    HauteurVueCPX = static_cast<float>(disposition.pctProfils.hauteur);
    DecalageEcranX = LargeurVueCPX / 2;
    DecalageEcranY = HauteurVueCPX / 2;
    if (CoordonneesEcranCalculees) {
        CalculerCoordonneesEcranCPX();
        DessinerProfilsCPX();
    }
}

void frmCPX_Principale::chkPlusCPX_Click() {
    const bool ouvrir = chkPlusCPX->isChecked();
    // When closing, the panel is hidden before the layout slides it away. When opening, it is
    // shown and raised after the layout, so it sits above the view.
    if (!ouvrir) pctConteneurOutilsPlus->hide();
    GlisserOutilsPlus(disposition, ouvrir);
    AppliquerDisposition();
    // Only the height changes with the panel, so only the vertical offset is recentred.
    HauteurVueCPX = static_cast<float>(disposition.pctProfils.hauteur);
    DecalageEcranY = HauteurVueCPX / 2;
    if (ouvrir) {
        pctConteneurOutilsPlus->show();
        pctConteneurOutilsPlus->raise();
    }
    // The perspective is recomputed with zoom adjustment, and only when a design is present.
    if (CoordonneesEcranCalculees && ConceptionPresente) {
        CalculerCoordonneesPerspectiveCPX(true);
        DessinerProfilsCPX();
    }
}

// ---- flyouts ----------------------------------------------------------------

void frmCPX_Principale::chkOuvrirFichierCPX_Click() {
    const bool ouvert = chkOuvrirFichierCPX->isChecked();
    for (QPushButton* b : {cmdOuvrirProfil[0], cmdOuvrirProfil[1], cmdOuvrirProjet}) {
        b->setVisible(ouvert);
        // Raised so the flyout buttons lie over the controls under them.
        if (ouvert) b->raise();
    }
    // While a flyout is open the timer runs, and its tick closes both flyouts.
    TimerFermetureOutils->setEnabled(ouvert);
}

void frmCPX_Principale::chkEnregistrerSousCPX_Click() {
    const bool ouvert = chkEnregistrerSousCPX->isChecked();
    for (QPushButton* b : {cmdSauveProfil[2], cmdSauveProfil[1], cmdSauveProfil[0]}) {
        b->setVisible(ouvert);
        if (ouvert) b->raise();
    }
    TimerFermetureOutils->setEnabled(ouvert);
}

void frmCPX_Principale::TimerFermetureOutils_Timer() {
    // Unchecking fires toggled, and the click handlers then hide the buttons.
    if (chkOuvrirFichierCPX->isChecked()) chkOuvrirFichierCPX->setChecked(false);
    if (chkEnregistrerSousCPX->isChecked()) chkEnregistrerSousCPX->setChecked(false);
    TimerFermetureOutils->setEnabled(false);
}

// ---- help images ------------------------------------------------------------

void frmCPX_Principale::imgAideNettoyer_Click() { MsgBox(Messages[62], vbOKOnly + vbInformation, Titres[62]); }

void frmCPX_Principale::imgAideSouris_Click() { MsgBox(Messages[63], vbOKOnly + vbInformation, Titres[63]); }

bool frmCPX_Principale::eventFilter(QObject* o, QEvent* e) {
    // The help images are labels, so a mouse release on them stands in for a click. The event is
    // still passed on to QWidget::eventFilter afterwards.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == imgAideNettoyer) imgAideNettoyer_Click();
        if (o == imgAideSouris) imgAideSouris_Click();
    }
    return QWidget::eventFilter(o, e);
}

// ---- installation -----------------------------------------------------------

void InstallerFenetreConceptionCPX() {
    InstallerCreateurFenetreConteneur(0, []() -> QWidget* {
        auto* f = new frmCPX_Principale;
        // QSize() is invalid, so the window keeps its size until the container resizes it.
        f->InitialiserControles4Axes(QSize());
        return f;
    });
    // Installed after the tab creator, in the order the header asks: before the 2D window's half.
    InstallerReglagesFenetres4Axes();
}

}  // namespace korvane
