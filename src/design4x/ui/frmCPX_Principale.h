#pragma once
// frmCPX_Principale, the 4-axis design window, on tab 0 of the 4-axis
// container: the toolbar and its two flyouts, the library frame and the
// selection and editing tools on the left, chords, span and sweep on top, the
// view strip (file names, undo, zoom and angles) over the oblique view
// pctProfils with its status bar, the right column (heights, dihedral, block,
// display options, the "Plus..." switch) and the "Plus..." panel that slides
// in under the view.
//
// Every control is a member named as the window's text table names it, with
// that name as objectName ("name_N" for element N of a control array).
//
// The container's tab creator makes the window; while it lives it is the
// design window the logic reaches (InterfaceFenetreCPX, the dimension display,
// the settings window's 4-axis half), and its destruction gives those back.
//
// The implementation is split by concern:
//   frmCPX_Principale.cpp               creation, installation, load, resize, panel, flyouts, help images
//   frmCPX_Principale_construction.cpp  the controls at their places
//   frmCPX_Principale_vue.cpp           projection, screen coordinates, angle and zoom bars, presets
//   frmCPX_Principale_dessin.cpp        the drawing of the view and the display check boxes
//   frmCPX_Principale_outils.cpp        the tool set (Desactiver, Activer), counters and refresh entry points,
//                                       the editing commands' wiring, the value boxes
//   frmCPX_Principale_interfaces.cpp    what the logic reaches: InterfaceFenetreEditionCPX, the dimensions, settings
//   frmCPX_Principale_vue3d.cpp         the 3D preview's button
//   frmCPX_Principale_lanceurs.cpp      settings, machine tables, vectorisation and block windows, plug-ins
//   frmCPX_Principale_compteurs.cpp     the point counters, the general refresh, the status bar, the markers
//   frmCPX_Principale_souris.cpp        the mouse in the view: zoom, selection, pan, point move, rotation
//   frmCPX_Principale_clavier.cpp       the keyboard shortcuts, seen before the focused control
//   frmCPX_Principale_bibliotheque.cpp  the library panel: tree, viewer, imports, copy, refresh, delete, size
//   frmCPX_Principale_exports.cpp       the save buttons: profile and design exports, the project save-as
//   frmCPX_Principale_projets.cpp       new, open, save, comments, leaving the 4-axis mode
// Each concern file connects its own controls in its Connecter... procedure.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/dimensions_cpx.h"
#include "core/fenetres_conception.h"
#include "core/ui/bibliotheque_arbre.h"
#include "design4x/disposition_cpx.h"
#include "design4x/fenetre_edition_cpx.h"
#include "design4x/vue_oblique.h"
#include "platform/ui/qt/garde_focus.h"
#include "shell/enfants_conteneur.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvane {

class Minuterie;
class Trait;
class ZoneDessin;
struct OptionsDessinCPX;
struct EtatControle;

class frmCPX_Principale : public QWidget,
                          public InterfaceFenetreEditionCPX,
                          public AffichageDimensionsCPX,
                          public FenetreBibliotheque,
                          public InterfaceConceptionConteneur {
    Q_OBJECT

public:
    // Made by the container's tab creator: built, installed and loaded.
    frmCPX_Principale();
    ~frmCPX_Principale() override;
    // The window alive, or nullptr.
    static frmCPX_Principale* InstanceChargee();

    // ---- toolbar and flyouts ----
    QPushButton* cmdNouveauProjetCPX;
    QPushButton* chkOuvrirFichierCPX;    // check button: shows the open flyout
    QPushButton* chkEnregistrerSousCPX;  // check button: shows the save flyout
    QPushButton* cmdSauverCPX;
    QPushButton* cmdSettingsCPX;
    QPushButton* cmdInformationCPX;
    QPushButton* cmd4Xto2D_C4X;
    std::array<QPushButton*, 2> cmdOuvrirProfil{};  // 0 root, 1 tip
    QPushButton* cmdOuvrirProjet;
    std::array<QPushButton*, 4> cmdSauveProfil{};  // 0..2 the save flyout, 3 the intermediate profile

    // ---- library frame ----
    QGroupBox* frameProfilsCPX;
    QTreeWidget* TreeBibliothequeCPX;
    ZoneDessin* pctVisionneuseCPX;
    std::array<QPushButton*, 3> cmdImporterDepuisVisionneuseCPX{};
    QPushButton* cmdImporterProfilDansBibliothequeCPX;
    QPushButton* cmdEffacerFichierCPX;
    QPushButton* cmdRafraichirCPX;
    QCheckBox* chkTailleVisuCPX;
    QLabel* lbl2Dou4x;

    // ---- selection and editing ----
    QGroupBox* frmSelection;
    std::array<QRadioButton*, 5> optSelection{};
    QCheckBox* chkSelectionPointsCordes;
    std::array<QGroupBox*, 2> frmPoints{};  // 0 root (below), 1 tip (above)
    std::array<QScrollBar*, 2> vscPointsE{};
    std::array<QScrollBar*, 2> vscPointsS{};
    std::array<QLabel*, 5> lblNumPtE{};
    std::array<QLabel*, 5> lblNumPtS{};
    std::array<QLabel*, 10> lblCoordPtE{};
    std::array<QLabel*, 10> lblCoordPtS{};
    std::array<QLabel*, 6> Label3{};  // counter headings
    std::array<QPushButton*, 2> cmdSelectAll{};
    std::array<QPushButton*, 2> cmdRAZSelection{};
    std::array<QPushButton*, 2> cmdSelectionAngle{};
    std::array<QPushButton*, 4> cmdSelectionAuto{};
    QPushButton* cmdCouper;
    QPushButton* cmdCopier;
    QPushButton* cmdColler;
    QPushButton* cmdSupprimer;
    QPushButton* cmdInsererPoint;
    std::array<QPushButton*, 2> cmdSymetrie{};
    QPushButton* cmdInverserSelection;
    QPushButton* cmdIntersection;
    QPushButton* cmdMesurerCPX;
    QPushButton* cmdRenumeroter;
    QPushButton* cmdAligner;
    QPushButton* cmdSynchroOptimale;
    QPushButton* cmdInverserProfilsES;
    QCheckBox* chkInsertionProfils;
    QGroupBox* frmDeplacer;
    std::array<QLineEdit*, 2> txtDeplacer{};
    QLabel* Image2;  // along X
    QLabel* Image4;  // along Y
    QGroupBox* frmEtirer;
    std::array<QLineEdit*, 2> txtEtirer{};
    std::array<QLabel*, 2> imgEtirer{};
    QGroupBox* frmTourner;
    QLineEdit* txtTourner;
    std::array<QLabel*, 3> Image3{};  // element 2: rotation of the selection
    QGroupBox* frmDecaler;
    QLineEdit* txtDecaler;
    QGroupBox* frmNettoyer;
    QPushButton* cmdNettoyage;
    QLabel* imgAideNettoyer;
    QLabel* lblCoeffNett;

    // ---- top row ----
    QGroupBox* frameCordes;
    std::array<QLineEdit*, 2> txtCorde{};
    std::array<QLabel*, 2> imgCorde{};
    QGroupBox* frmEcartement;
    QLineEdit* txtEcartementZ;
    QGroupBox* frmFleche;
    QLineEdit* txtFleche;
    QLabel* lblFleche;
    QLabel* lblFlecheBA;
    QLabel* lblFlecheBF;
    std::array<QPushButton*, 3> cmdFleche{};

    // ---- view strip ----
    QWidget* pctNomProfilsEtZoomCPX;
    std::array<QLabel*, 2> lblNomFichier{};
    std::array<QPushButton*, 2> cmdUndoCPX{};
    std::array<QPushButton*, 2> cmdFermerProfil{};
    QLabel* imgAideSouris;
    QScrollBar* hscZoom;
    QLabel* lblZoom;
    QCheckBox* chkZoomSelection;
    QPushButton* cmdZoomAll;
    QPushButton* cmdRAZVueCote;
    QPushButton* cmdVueDessus;
    QPushButton* cmdRAZPerspective;
    QScrollBar* hscOmega;
    QLabel* imgSymboleRotation;
    QScrollBar* vscAlpha;
    QPushButton* cmdVisu3DOpenGL;

    // ---- view, status bar, comments ----
    ZoneDessin* pctProfils;
    QLineEdit* txtTitreCommentaire;
    QPlainTextEdit* txtCommentaire;
    QLabel* lblInsertionProfils;
    QFrame* pctStatusBarCPX;
    QLabel* lblStatusBarCPX;
    QCheckBox* chkVoirCommentaires;

    // ---- "Plus..." panel ----
    QWidget* pctConteneurOutilsPlus;
    QGroupBox* frmAiles;
    QLineEdit* txtEcartementAiles;
    std::array<QPushButton*, 2> cmdDupliquer{};
    QLabel* Image1;
    QGroupBox* frameProfilIntermediaire;
    QCheckBox* chkProfilIntermediaire;
    QLineEdit* txtEcartementIntermediaire;
    QPushButton* cmdIntermediaireToEmplanture;
    QPushButton* cmdIntermediaireToSaumon;
    QGroupBox* frameBoutonVectorisation;
    QPushButton* cmdVectorisation;
    QPushButton* cmdLisser;
    QGroupBox* framePlugins;
    QComboBox* comboPlugins;
    QPushButton* cmdLancerPlugin;

    // ---- right column ----
    QGroupBox* frameHauteurs;
    std::array<QLabel*, 2> lblHauteur{};
    std::array<QLabel*, 2> imgHauteur{};
    QGroupBox* frmDiedre;
    QLineEdit* txtDiedreMm;
    QLineEdit* txtDiedreDeg;
    QLabel* lblDiedre;
    std::array<QPushButton*, 5> cmdDiedre{};
    QGroupBox* frameBlocCPX;
    QPushButton* cmdDefinirBloc;
    QCheckBox* chkVoirBlocCPX;
    QGroupBox* frameVisu;
    std::array<QCheckBox*, 2> chkAfficherProfil{};
    std::array<QCheckBox*, 2> chkAfficherPoints{};
    QCheckBox* chkFil;
    QCheckBox* chkSurface;
    QCheckBox* chkAfficheSensSegments;
    QGroupBox* framePlus;
    QPushButton* chkPlusCPX;  // check button

    // ---- the border line and the timers ----
    Trait* lineBordureCPX;
    Minuterie* TimerFermetureOutils;
    Minuterie* TimerZoom;

    // ---- window state ----
    bool CoordonneesEcranCalculees = false;
    bool AfficherSensSegments = false;
    // Complete drawings made since the window was created (tests).
    int NombreDessins = 0;
    // The layout as last computed (twips).
    DispositionCPX disposition;

    // ---- handlers and procedures ----
    void Form_Load();
    void Form_Resize();
    void chkPlusCPX_Click();
    void chkOuvrirFichierCPX_Click();
    void chkEnregistrerSousCPX_Click();
    void TimerFermetureOutils_Timer();
    void imgAideNettoyer_Click();
    void imgAideSouris_Click();
    // The container's set-up of the window: its size, the border line along its
    // left edge, lbl2Dou4x hidden.
    void InitialiserControles4Axes(QSize taille);

    // The oblique view (frmCPX_Principale_vue.cpp).
    void CalculerCoordonneesPerspectiveCPX(bool ajusterZoom) override;
    void CalculerCoordonneesEcranCPX();
    void ActualiserAffichage() override;
    OptionsVueCPX OptionsVue() const;
    void hscZoom_Change(int valeur);
    void TimerZoom_Timer();
    void cmdZoomAll_Click() override;
    void chkVoirBlocCPX_Click();
    void Preselection(AnglesVue angles);

    // The drawing (frmCPX_Principale_dessin.cpp).
    void DessinerProfilsCPX() override;
    OptionsDessinCPX OptionsDessin() const;
    void chkAfficherProfil_Click(int index);
    void chkAfficherPoints_Click(int index);
    void chkFil_Click();
    void chkSurface_Click();

    // The tool set and the refresh (frmCPX_Principale_outils.cpp).
    void Desactiver() override;
    void Activer() override;
    void InitialiserScrollbarsSuivantNbPoints() override;
    void AfficheCompteurs() override;
    // The controls Desactiver switches off.
    std::vector<QWidget*> JeuOutils() const;
    // Sets each named control's enabled state.
    void AppliquerEtats(const std::vector<EtatControle>& etats);
    // Switches a control on or off, or shows or hides it, the focus kept on
    // the window meanwhile when the control had it (focus_).
    void ChangerEtatControle(QWidget* w, bool actif);
    void ChangerVisibiliteControle(QWidget* w, bool visible);

    // The point counters and the status bar (frmCPX_Principale_compteurs.cpp).
    void AfficherPointCompteurCPX(const std::string& cote, int16_t ligne, int16_t ligneY, int32_t fond, int32_t texte,
                                  int32_t numero);
    void ActualiserMesure();
    void vscPointsE_change();
    void vscPointsS_Change();
    void lblCoordPtE_Click(int index);
    void lblCoordPtS_Click(int index);
    void lblNumPtE_Click(int index) { lblCoordPtE_Click(index); }
    void lblNumPtS_Click(int index) { lblCoordPtS_Click(index); }
    void chkAfficheSensSegments_Click();
    // General refreshes made since the window was created (tests).
    int NombreRafraichissements = 0;

    // The mouse in the view (frmCPX_Principale_souris.cpp).
    void pctProfils_MouseDown(int Button, int Shift, float X, float Y);
    void pctProfils_MouseMove(int Button, int Shift, float X, float Y);
    void pctProfils_MouseUp(int Button, int Shift, float X, float Y);

    // The keyboard (frmCPX_Principale_clavier.cpp): a key release of the window.
    void Form_KeyUp(int16_t KeyCode, int16_t Shift);
    // The same when saisie tells whether the key went to a text box.
    void ToucheRelachee(int16_t KeyCode, int16_t Shift, bool saisie);

    // The 3D preview (frmCPX_Principale_vue3d.cpp).
    void cmdVisu3DOpenGL_Click();

    // The launchers of other windows and the plug-ins (frmCPX_Principale_lanceurs.cpp).
    void cmdInformationCPX_Click();
    void cmdSettingsCPX_Click();
    void cmdVectorisation_Click();
    void cmdDefinirBloc_Click();
    void cmdLancerPlugin_Click();
    // comboPlugins from the plug-ins folder, nothing chosen.
    void RemplirListeFichiersCPX();
    // The container's frame on the screen (twips): the other windows are placed over it.
    RectTwips RectangleConteneur() const;

    // The library panel (frmCPX_Principale_bibliotheque.cpp).
    void TreeBibliothequeCPX_NodeClick(QTreeWidgetItem* noeud);
    void cmdImporterDepuisVisionneuseCPX_Click(int16_t index);
    void cmdImporterProfilDansBibliothequeCPX_Click();
    void cmdRafraichirCPX_Click();
    void cmdEffacerFichierCPX_Click();
    void chkTailleVisuCPX_Click();

    // The save buttons (frmCPX_Principale_exports.cpp): index 0 root, 1 tip,
    // 2 the design, 3 the intermediate profile; the other arguments unused.
    void cmdSauveProfil_MouseUp(int16_t index, int16_t bouton = 1, int16_t shift = 0, float x = 0, float y = 0);
    // The save-as of the design (index 2): true when it was written as a
    // project and the design now has its file (also the container's).
    bool SauverConceptionSous() override;

    // The projects (frmCPX_Principale_projets.cpp).
    // The one reset of the design and the window: "C4X", "D4X" or "InsertionProfil".
    void NouveauProjet4X(const std::string& TypeProjet) override;
    void cmdNouveauProjetCPX_Click();
    // Index 0 root, 1 tip; the other arguments unused.
    void cmdOuvrirProfil_MouseUp(int16_t index, int16_t bouton = 1, int16_t shift = 0, float x = 0, float y = 0);
    // A profile file taken as the root (index 0) or the tip (1): on success the
    // design is shown with its perspective and bars, and true; a file that is
    // no profile changes nothing, any other failure says message messageEchec.
    bool ImporterProfilDansConceptionCPX(int16_t index, const std::string& fichier, int16_t messageEchec);
    void cmdOuvrirProjet_MouseUp(int16_t bouton = 1, int16_t shift = 0, float x = 0, float y = 0);
    // Save: true when the design is written to its file (through the save-as
    // when it has none of its own).
    bool cmdSauverCPX_Click();
    void chkVoirCommentaires_Click();
    void txtCommentaire_Click();
    void txtCommentaire_LostFocus();
    // KeyAscii set to 0 refuses the typed character.
    void txtCommentaire_KeyPress(int16_t& KeyAscii);
    void txtCommentaire_Change();
    // Back to the mode chooser, after the window's questions.
    void cmd4Xto2D_C4X_Click();
    // InterfaceConceptionConteneur (the container's closing and tab change).
    bool SauverConception() override { return cmdSauverCPX_Click(); }
    void ActiverSauvegarde() override;
    void MettreModeTemporaireDeCote() override;
    void ReprendreModeTemporaire() override;
    void TerminerModeTemporaire() override;
    void ViderConception() override;

    // InterfaceFenetreCPX (frmCPX_Principale_interfaces.cpp).
    int16_t Valeur(ControleCPX c, int16_t index = 0) const override;
    void DefinirValeur(ControleCPX c, int16_t index, int16_t valeur) override;
    bool Actif(ControleCPX c, int16_t index = 0) const override;
    void DefinirActif(ControleCPX c, int16_t index, bool actif) override;
    int32_t ValeurBarre(BarreCPX b) const override;
    void DefinirValeurBarre(BarreCPX b, int32_t valeur) override;
    std::string TexteCommentaire() const override;
    void DefinirTexteCommentaire(const std::string& texte) override;
    void DefinirCouleurVoirCommentaires(int32_t couleur) override;
    // InterfaceFenetreEditionCPX: the controls by name (frmCPX_Principale_interfaces.cpp).
    int16_t ValeurControle(const std::string& nom, int16_t index = 0) const override;
    void DefinirValeurControle(const std::string& nom, int16_t index, int16_t valeur) override;
    bool ControleActif(const std::string& nom, int16_t index = 0) const override;
    void ActiverControle(const std::string& nom, int16_t index, bool actif) override;
    std::string TexteBoite(const std::string& nom, int16_t index = 0) const override;
    void DefinirTexteBoite(const std::string& nom, int16_t index, const std::string& texte) override;
    void SelectionnerTexteBoite(const std::string& nom, int16_t index = 0) override;
    void AfficherControle(const std::string& nom, int16_t index, bool visible) override;
    // AffichageDimensionsCPX
    void AfficherDimensionsCPX(const TextesDimensionsCPX& textes) override;
    // FenetreBibliotheque
    std::string NomFenetre() const override { return "frmCPX_Principale"; }
    QTreeWidget* ArbreBibliotheque() override { return TreeBibliothequeCPX; }
    void NodeClick(QTreeWidgetItem* noeud) override;
    void DefinirStatut(const std::string& texte) override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Construire();
    void ConstruireBarreOutils();
    void ConstruireColonneGauche();
    void ConstruireHaut();
    void ConstruireVue();
    void ConstruireOutilsPlus();
    void ConstruireColonneDroite();
    void ConnecterFenetre();
    void ConnecterVue();
    void ConnecterDessin();
    void ConnecterOutils();
    void ConnecterVue3D();
    void ConnecterLanceurs();
    void ConnecterCompteurs();
    void ConnecterSouris();
    void ConnecterClavier();
    // The counter change of one side (0 root, 1 tip).
    void ChangementCompteur(int cote);
    // A click on a counter row of one side.
    void ClicLigneCompteur(int cote, int index);
    // The bars of one side put on point i, the change handling keeping it.
    void PlacerCompteursSurPoint(int cote, int32_t i);
    // The current points' squares, the wire and the synchronisation pairs.
    void DessinerMarqueursCPX();
    void ConnecterBibliotheque();
    void ConnecterExports();
    void ConnecterProjets();
    // Steps of a 2D project's conversion once read: the design in, the view and the window.
    void AppliquerConversionProjet2D(TypeConception4X conception);
    // A project read over the design (opened, or imported whole): the caption
    // names the file the next save writes (none for an older format), and the
    // undo history starts again from the design as read.
    void ConceptionOuverte();
    // During the profile insertion a whole project would take the profile
    // being built's place, while the project's saves write the design set
    // aside: its opens are refused with a message (true then).
    bool RefuserProjetPendantInsertion();
    void AppliquerPanneauBibliotheque(int valeur);
    void EffacerVisionneuse();
    bool DessinerApercu();
    bool SauverProfil(int16_t index);
    void Installer();
    void Desinstaller();
    // Places the moving regions from the layout.
    void AppliquerDisposition();
    QWidget* ControleDe(ControleCPX c, int16_t index) const;
    // The control named nom ("name_index" for an element of an array).
    QWidget* ControleParNom(const std::string& nom, int16_t index) const;
    // The value boxes' Enter and LostFocus sent to the editing.
    void ConnecterSaisies();

    // The edit of txtCommentaire its document reported since its last text
    // change: at position, retires characters taken out and ajoutes put in.
    struct EditionCommentaire {
        bool rapportee = false;
        int position = 0, retires = 0, ajoutes = 0;
    };
    EditionCommentaire editionCommentaire_;
    InterfaceFenetreCPX* fenetrePrecedente_ = nullptr;
    InterfaceFenetreEditionCPX* editionPrecedente_ = nullptr;
    AffichageDimensionsCPX* affichagePrecedent_ = nullptr;
    InterfaceConceptionConteneur* conceptionPrecedente_ = nullptr;
    // The focus of a control the editing switches off (the section, the
    // profile insertion), kept on the window until the control is on again;
    // a box's stays with the window, as leaving the box acts (the distance
    // box would show its section again).
    GardeFocus focus_{this, false};
    static inline QPointer<frmCPX_Principale> instance_;
};

// Installs the design window: the container's tab-0 creator, and the settings
// window's 4-axis half (to install before the 2D window's, which forwards it).
void InstallerFenetreConceptionCPX();
// The settings window's 4-axis half alone: lblCoeffNett, and the speed and
// kerf sliders of the cutting window and of the loaded materials window.
void InstallerReglagesFenetres4Axes();

}  // namespace korvane
