#pragma once
// frmKorvane2D, the window of the 2D mode: the design tab (library tree, tools,
// block) and the cut tab (entry and exit, material, procedures) on the left;
// the source preview, the project view with its entry band, or the cut view on
// the right; and the panels that cover the tabs while a cut is prepared, while
// it is stopped, and while the wire is driven by hand.
//
// Every control is a member named as the window names it, with that name as
// objectName ("name_N" for element N of a control array). Arrays are indexed
// by element number; elements that do not exist are null (optOutils has no 3,
// optDecalage starts at 1).
//
// The implementation is split by concern, one file each:
//   frmKorvane2D.cpp                 instance, load, activate, resize, unload, return to the chooser
//   frmKorvane2D_construction.cpp    the controls, at their places
//   frmKorvane2D_disposition.cpp     layout by window size, tab and interface mode
//   frmKorvane2D_vueprojet.cpp       the project view: redraw, zoom, view options
//   frmKorvane2D_projet.cpp          undo and redo, fitting to the block, block display
//   frmKorvane2D_initialisation.cpp  sliders, pictures, material list, fonts, heat sliders
//   frmKorvane2D_outils.cpp          tools, entry band and its typed values, block boxes
//   frmKorvane2D_commandes.cpp       automatic block, settings, board refresh, add-point marker, idle inhibition
//   frmKorvane2D_sources.cpp         library pick, source preview
//   frmKorvane2D_ajout.cpp           picking in the source preview, drops on the project view
//   frmKorvane2D_edition.cpp         edit commands on the selection
//   frmKorvane2D_pointeur.cpp        pointer tools on the project view, keys
//   frmKorvane2D_fichiers.cpp        open, new, save, export, close, library files
//   frmKorvane2D_decoupe.cpp         cut panel, the window as the cut's port
//   frmKorvane2D_lancement.cpp       launch (G-code or run), STOP, heat during the cut, resume panel
//   frmKorvane2D_fil.cpp             wire panel: origin, return, parking, manual moves, heating
//   frmKorvane2D_matieres.cpp        material panel: the material handlers bound to its controls
//   vue_decoupe_2d.cpp               the cut view and the film of the wire
// Each concern file connects its own controls in its Connecter... procedure,
// which the constructor calls once the controls exist.

#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/fenetres_conception.h"
#include "core/ui/bibliotheque_arbre.h"
#include "cut2d/options.h"
#include "platform/toolslib/toolslib.h"

class QCheckBox;
class QComboBox;
class QFont;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;
class QSlider;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace korvane {

class InterfaceFenetreDecoupe2D;
class Minuterie;
class PointeurVue2D;
struct Projet2DLu;
class SaisiesOutils2D;
class VueDecoupe2D;
class ZoneDessin;

class frmKorvane2D : public QWidget, public FenetreBibliotheque, public InterfaceFenetreKV2D {
    Q_OBJECT

public:
    // The single instance, created and loaded on first use.
    static frmKorvane2D& Instance();
    // The loaded instance, or nullptr.
    static frmKorvane2D* InstanceChargee();
    // The chooser's opener: loads the window if needed and shows it.
    static void Ouvrir();
    // Closes the window (its close request runs).
    static void Decharger();

    ~frmKorvane2D() override;

    // ---- top strip and status line ----
    QPushButton* cmdNouveauProjetKV2D;
    QPushButton* cmdOuvrirFichierKV2D;
    QPushButton* chkEnregistrerSousKV2D;  // graphical check box: unfolds cmdSauverKV2D
    QPushButton* cmdActualiserSauvegarde;
    std::array<QPushButton*, 2> cmdSauverKV2D;  // 0 save as, 1 export as DXF
    QPushButton* cmdImporterImage;
    QPushButton* cmdSettings;
    QPushButton* cmdInformation;
    QPushButton* cmd2Dto4X;
    QLabel* lblNomMachineINI;
    QLabel* lblInfoInterface;
    QLabel* lblCorrespondance;
    QPushButton* cmdRafraichirUsb;
    QLabel* lblTypeFichierKV2D;
    QLabel* lblCoeffNettoyage;

    // ---- the tab control ----
    QTabWidget* SSTab1;  // 0 "Création", 1 "Découpe"

    // Tab 0: library, tools, fitting, block.
    QTreeWidget* TreeBibliothequeKV2D;
    QPushButton* cmdRafraichir;
    QPushButton* cmdImporterProfil;
    QPushButton* cmdEffacerFichier;
    QLabel* lblBoiteOutils;
    std::array<QPushButton*, 7> optOutils;  // 0 move, 1 rotate, 2 stretch, 4 measure, 5 split, 6 entry point
    QPushButton* cmdPoubelle;
    QPushButton* cmdInsererPoint;
    QPushButton* cmdDupliquer;
    QPushButton* cmdMiroir;
    QPushButton* cmdInverser;
    std::array<QPushButton*, 2> cmdUndoKV2D;  // 0 undo, 1 redo
    QLabel* lblAlignerAjuster;
    std::array<QPushButton*, 3> chkCentrer;  // graphical check boxes: 0 scale, 1 centre across, 2 centre up
    QLabel* lblDimensionsBloc;
    std::array<QLineEdit*, 2> txtBloc;  // 0 height BlocY, 1 width BlocX
    std::array<QLabel*, 2> lblMm;
    QPushButton* cmdBlocAuto;

    // Tab 1: path, material, cut, wire.
    QLabel* lblTrajet;
    QGroupBox* frameEntreeBloc;
    std::array<QPushButton*, 3> optEntrerBloc;
    QGroupBox* frameSortieBloc;
    std::array<QPushButton*, 3> optSortirBloc;
    QGroupBox* frameApproche;
    std::array<QPushButton*, 2> optApproche;  // 0 at cutting speed, 1 rapid
    QGroupBox* frameRetour;
    std::array<QPushButton*, 2> optRetour;  // 0 at cutting speed, 1 rapid
    QLabel* lblTitreChauffe;
    QGroupBox* frameMateriaux;
    QLabel* imgChauffe;
    QScrollBar* hscChauffeDecoupe;  // half percents
    QLabel* lblChauffeDecoupe;
    QLabel* imgVitesse;
    QScrollBar* hscVitesseBDD;  // 0.1 mm/s
    QLabel* lblVitesseDecoupe;
    QLabel* imgReglageSaignee;
    QScrollBar* hscSaigneeBDD;  // 0.1 mm
    QLabel* lblValeurSaignee;
    QComboBox* comboMatieres;
    std::array<QPushButton*, 4> cmdGestionMatiere;  // new, update, delete, import
    QLabel* lblDecoupe;
    QPushButton* cmdDecouper;
    QGroupBox* frameSimulation;
    QPushButton* cmdSimulation;
    QLabel* lblFil;
    QGroupBox* frameProcedures;
    QPushButton* cmdRetourOrigine;
    QPushButton* cmdPlierLePortique;
    QGroupBox* frameManuel;
    QPushButton* cmdDeplacementsManuels;

    // ---- right side ----
    ZoneDessin* pctSequKV2D;  // source preview, pixels, origin at the bottom-left corner
    ZoneDessin* pctTransf;    // project view, mm, Y upwards
    ZoneDessin* pctDecoupe;   // cut view
    QFrame* pctBandeauSaisie;  // entry band under the project view
    std::array<QLabel*, 2> lblMesures;
    std::array<QLineEdit*, 2> txtMesures;
    QLabel* lblMetre;
    QLabel* lblDimensionSelection;
    QLabel* lblAvertissementSequ;
    QLabel* lblAvertissementTransf;
    QLabel* lblMesure;
    QPushButton* cmdAfficherSensSequ;
    QPushButton* cmdInverserSensSequ;
    QPushButton* cmdMiroirFichierSource;
    QPushButton* chkVoirPoints;      // graphical check boxes
    QPushButton* chkCouleurProfils;
    QPushButton* cmdAgrandirRetrecir;
    QPushButton* chkZoomProjet;
    QPushButton* chkZoomDecoupe;
    ZoneDessin* pctZoomInfo;
    ZoneDessin* pctAjoutPoint;  // 20 x 20 add-point marker
    QSlider* sliderZoom;        // -1 zoom in, +1 zoom out, at rest on 0; behind the project view

    // ---- panels over the tabs ----
    QFrame* pctMasquage;

    QFrame* pctValidationDecoupe;  // cut panel
    QLabel* lblCadreDecoupe;
    QLabel* imgCroixFermeDecoupe;
    QGroupBox* frameDecalage;
    std::array<QPushButton*, 4> optDecalage;  // 1 left, 2 none, 3 right
    QGroupBox* frameInformation;
    QLabel* lblInformationDecoupe;
    QLabel* lblAvertissementDecoupe;
    QProgressBar* progrbarChauffe;
    QGroupBox* frameChauffeEnCoursDecoupe;
    std::array<QPushButton*, 2> optChauffePendantDecoupe;
    QScrollBar* hscChauffePendantDecoupe;
    QLabel* lblChauffePendantDecoupe;
    QGroupBox* frameAction;
    QCheckBox* chkExportGcode2D;
    QPushButton* cmdLancerLaDecoupeKV2D;
    QGroupBox* frameAnnulationStop;
    QPushButton* cmdAnnulerDecoupe;
    QPushButton* cmdSTOP;

    QFrame* pctRepriseDecoupe;  // panel after a stopped cut
    QLabel* lblStopReprise;
    QGroupBox* frameInformationStop;
    QLabel* lblNumSegmentStop;
    QLabel* lblArretParBoutonStop;
    QGroupBox* frameModifierLaChauffe;
    QScrollBar* hscChauffeStop;
    QLabel* lblChauffeStop;
    QGroupBox* frameReprendre;
    QPushButton* cmdRepriseDecoupe;
    QGroupBox* frameRetourOrigine;
    QGroupBox* frameTrajetRetour;
    std::array<QPushButton*, 2> optTrajetRetour;  // 0 diagonal, 1 from the left
    QPushButton* cmdLancerRetourApresStop;
    QPushButton* cmdStopRetourApresReprise;
    QProgressBar* progrbarRetour;
    QGroupBox* frameAnnulationReprise;
    QPushButton* cmdAnnulerReprise;

    QFrame* pctFil;  // wire panel
    QLabel* lblPiloterLeFil;
    QGroupBox* frameFilManuel;
    QGroupBox* frameFleches;
    std::array<QPushButton*, 8> optManuel;  // the eight directions
    QLabel* imgVitesseManuel;
    QScrollBar* hscVitesseManuel;  // 0.1 mm/s
    QLabel* lblValeurVitesseManuel;
    std::array<QPushButton*, 2> optGoManuel;  // 0 GO, 1 STOP
    QGroupBox* frameOriginesManu;
    QPushButton* optNiduX;
    QPushButton* optNiduY;
    QPushButton* optAnnulerNidu;
    QGroupBox* frameChauffeFil;
    QLabel* PictureChauffe;
    std::array<QPushButton*, 2> optChauffe;  // 0 ON, 1 OFF
    QScrollBar* hscChauffeFilManuel;
    QLabel* lblChauffeManuel;
    QGroupBox* frameInformationFil;
    QProgressBar* progrbarChauffeManu;
    QLabel* lblProcedure;
    QLabel* lblAvertissementFil;
    QLabel* lblAvertissementFil2;
    QGroupBox* frameAnnulationFil;
    QPushButton* cmdAnnulerFil;
    QLabel* imgCroixFermeClair;

    // ---- timers ----
    Minuterie* TimerAffichageTypeFichier;  // 3000 ms
    Minuterie* TimerFermetureOutils;       // 4500 ms
    Minuterie* TimerScreenSaver;           // 30000 ms, started at load
    Minuterie* TimerTempoChauffeManu;      // 1000 ms
    Minuterie* TimerCoupureChauffe;        // 1000 ms, while a heat-off is owed
    Minuterie* TimerFilm;                  // 20 ms
    Minuterie* TimerClignotement;          // 500 ms

    // Set while the window is left for the mode chooser, so that its close
    // request does not end the program.
    bool RetourAuChoixDuMode = false;

    // ---- life cycle (frmKorvane2D.cpp) ----
    void DefinirTabStops();
    void cmd2Dto4X_Click();

    // ---- layout (frmKorvane2D_disposition.cpp) ----
    void PositionnerControles();
    void PositionEtAffichageDesControlesModeNormalOuExpert(const std::string& mode);
    void SSTab1_Click(int ongletPrecedent);
    void cmdAgrandirRetrecir_Click();

    // ---- project view (frmKorvane2D_vueprojet.cpp) ----
    // Redraws the project view; masquerSelection leaves out the selected
    // sequences, their joins and their start or end marks (a drag draws them).
    // Pushes an undo snapshot first when MemoriserUndo2D is set, and leaves it set.
    // The persistent image is redrawn and the temporary layer cleared; drawing
    // goes to the layer afterwards.
    void TracerProjet2D(bool masquerSelection);
    // Fits the rectangle (with 10 mm around it) into the project view; no redraw.
    void ZoomerVueProjet2D(float xmin, float xmax, float ymin, float ymax);
    // Fits the view on the table and the project unless chkZoomProjet is ticked; no redraw.
    void ZoomAutoToutVoir();
    void sliderZoom_Change();
    void chkZoomProjet_Click();
    void chkVoirPoints_Click();
    void chkCouleurProfils_Click();
    // The view options put the project view's pointer back to the arrow when
    // the mouse passes over them.
    void RetablirPointeurVueProjet();

    // ---- undo, fitting, block (frmKorvane2D_projet.cpp) ----
    void cmdUndoKV2D_Click(int index);
    void chkCentrer_Click(int index);
    void CentrerSelectionDansBloc();
    void AfficherDimensionsBloc();

    // ---- controls' first state (frmKorvane2D_initialisation.cpp) ----
    void InitialiserPolices2D();
    void InitialiserImagesEntreeSortie2D();
    void ControleImageHautBasEtRetourOrigine();
    // Brings the other three heat sliders to the value of the named one
    // ("ChauffeDecoupe", "ChauffeStop", "ChauffePendantDecoupe", "ChauffeFilManuel").
    void SynchroniserScrollBars(const std::string& nom);
    void hscChauffeDecoupe_Change();
    void hscChauffeStop_Change();
    void hscChauffePendantDecoupe_Change();
    void hscChauffeFilManuel_Change();

    // ---- tools, entry band, block boxes (frmKorvane2D_outils.cpp) ----
    void optOutils_Click(int index);
    // Resets what the tools have applied and shows the current tool's band,
    // active when the tool has something to work on.
    void InitialiserOutils();
    // The current tool's band, active or greyed; MasquerSaisieClavier hides it.
    void ActiverSaisieClavier();
    void DesactiverSaisieClavier();
    void MasquerSaisieClavier();
    void ActiverSaisieDeplacer();
    void DesactiverSaisieDeplacer();
    void ActiverSaisieTourner();
    void DesactiverSaisieTourner();
    void ActiverSaisieEtirer();
    void DesactiverSaisieEtirer();
    void ActiverSaisieMesurer();
    void DesactiverSaisieMesurer();
    void ActiverSaisieCouper();
    void DesactiverSaisieCouper();
    void ActiverSaisiePremierPoint();
    void DesactiverSaisiePremierPoint();
    // Events of txtMesures(index) and txtBloc(index). A key press sets
    // codeTouche to 0 to drop the key; KeyUp acts on Enter (13) only.
    void txtMesures_GotFocus(int index);
    void txtMesures_LostFocus(int index);
    void txtMesures_KeyPress(int index, int16_t& codeTouche);
    void txtMesures_KeyUp(int index, int codeTouche, int shift);
    void txtBloc_GotFocus(int index);
    void txtBloc_LostFocus(int index);
    void txtBloc_KeyPress(int index, int16_t& codeTouche);
    void txtBloc_KeyUp(int index, int codeTouche, int shift);

    // ---- window commands (frmKorvane2D_commandes.cpp) ----
    void cmdBlocAuto_Click();
    void cmdInformation_Click();
    void cmdSettings_Click();
    void cmdRafraichirUsb_Click();
    void pctZoomInfo_Click();
    void pctAjoutPoint_MouseDown(int bouton, int shift, double x, double y);
    void pctAjoutPoint_DragOver(ZoneDessin* source, double x, double y, int etat);
    // Keeps the session awake while the window exists.
    void TimerScreenSaver_Timer();

    // ---- library and source preview (frmKorvane2D_sources.cpp) ----
    // Reads the file of a library node into the source list and shows it.
    void TreeBibliothequeKV2D_NodeClick(QTreeWidgetItem* noeud);
    // Shows the kind of file just read for three seconds ("dxf", "kvx2d"...);
    // with what the read of a drawing has to tell below it, until the next file.
    void AfficherTypeFichier(const std::string& type, const AvisDessin& avis = {});
    static constexpr int LargeurLegendeTypeFichier = 400;
    void TimerAffichageTypeFichier_Timer();
    // Fits the source list into the preview (no drawing), then draws it.
    void CalculAffichageInitialKV2D();
    void TraceSequKV2D();
    void cmdMiroirFichierSource_Click();
    void cmdInverserSensSequ_Click();
    void cmdAfficherSensSequ_Click();

    // ---- adding to the project (frmKorvane2D_ajout.cpp) ----
    // The source preview's pointer: the sequence under it highlighted, a left
    // press drags it (or shows a hint), a drop inside the preview moves it,
    // a double click adds it to the project.
    void pctSequKV2D_MouseMove(int bouton, int shift, double x, double y);
    void pctSequKV2D_MouseDown(int bouton, int shift, double x, double y);
    void pctSequKV2D_DragOver(ZoneDessin* source, double x, double y, int etat);
    void pctSequKV2D_DragDrop(ZoneDessin* source, double x, double y);
    void pctSequKV2D_DblClick();
    // What lies under (x, y) in the preview: SequenceSourceSurvolee, and the
    // highlighted sequence, drawn again only when it changes.
    void SurvolerApercu2D(float x, float y);
    // The drags over and onto the project view, by their source: a sequence
    // of the preview or the add-point marker's point (the shape under the
    // pointer and its junction, then added at that end of the chain), or the
    // view itself (the pointer tools' drags).
    void pctTransf_DragOver(ZoneDessin* source, double x, double y, int etat);
    void pctTransf_DragDrop(ZoneDessin* source, double x, double y);

    // ---- edit commands on the selection (frmKorvane2D_edition.cpp) ----
    void cmdInsererPoint_Click();
    void cmdDupliquer_Click();
    void cmdInverser_Click();
    void cmdPoubelle_Click();
    void cmdMiroir_Click();
    // Deletes the selected sequences: the delete button and the Delete key.
    void SupprimerSequencesSelectionnees();

    // ---- pointer tools on the project view, keys (frmKorvane2D_pointeur.cpp) ----
    // The view's pointer events: button 1 left, 2 right, 4 middle; shift 1
    // Shift + 2 Ctrl + 4 Alt; x, y in mm, Y up. Click follows a left press and
    // release on the view that started no drag.
    void pctTransf_MouseDown(int bouton, int shift, double x, double y);
    void pctTransf_MouseMove(int bouton, int shift, double x, double y);
    void pctTransf_MouseUp(int bouton, int shift, double x, double y);
    void pctTransf_Click();
    // A tool drag (the view is the drag's source: move, rotate, stretch) over
    // the view, and its drop there. The view's drop dispatcher calls them.
    void pctTransf_DragOverVue(double x, double y, int etat);
    void pctTransf_DragDropVue(double x, double y);
    // The window sees the keys before the control that has the focus. Codes:
    // 17 Ctrl, 27 Escape, 46 Delete (the delete button's deletion).
    void Form_KeyDown(int codeTouche, int shift);
    void Form_KeyUp(int codeTouche, int shift);
    // The pointer over the window outside its drawing surfaces: their
    // temporary marks go.
    void Form_MouseMove(int bouton, int shift, double x, double y);

    // ---- files (frmKorvane2D_fichiers.cpp) ----
    // The commands that save or empty the project return false when the
    // project was kept (cancelled, refused or failed): what waited on them stops.
    bool cmdNouveauProjetKV2D_Click();
    void cmdOuvrirFichierKV2D_Click();
    bool cmdSauverKV2D_Click(int index);  // 0 save as, 1 export as DXF
    bool cmdActualiserSauvegarde_Click();
    void chkEnregistrerSousKV2D_Click();
    void TimerFermetureOutils_Timer();
    void cmdImporterProfil_Click();
    void cmdRafraichir_Click();
    void cmdEffacerFichier_Click();
    void cmdImporterImage_Click();
    // Asks whether to save a modified project; false when the user cancels or
    // the save did not happen, and the window stays.
    bool ProposerSauvegardeAvantDepart();
    // The close request: annuler keeps the window open.
    void Form_QueryUnload(bool& annuler);

    // ---- material panel (frmKorvane2D_matieres.cpp) ----
    // The management buttons: 0 new, 1 update (the cut runs it when the user
    // stores the values on screen), 2 delete, 3 import.
    void cmdGestionMatiere_Click(int index);
    // The panel's slider ranges and material list (the load, the settings and
    // the saving of a machine table run them again).
    void InitialiserCurseursVitesseSaignee2D();
    void InitialiserCurseursChauffe2D();
    void RemplirComboMatieres2D();

    // ---- the cut view (vue_decoupe_2d.h) ----
    VueDecoupe2D& VueDecoupe();

    // ---- the cut (frmKorvane2D_decoupe.cpp) ----
    // The option arrays of the cut tab and the mode in use.
    OptionsDecoupe2D OptionsDecoupe() const;

    // ---- FenetreBibliotheque ----
    std::string NomFenetre() const override { return "frmKorvane2D"; }
    QTreeWidget* ArbreBibliotheque() override { return TreeBibliothequeKV2D; }
    void NodeClick(QTreeWidgetItem* noeud) override { TreeBibliothequeKV2D_NodeClick(noeud); }

    // ---- InterfaceFenetreKV2D: the option groups the project file records ----
    int16_t BoutonChoisi(Groupe2D g) const override;

    // The two fonts of the window.
    static const QFont& PoliceNormale2D();
    static const QFont& PoliceGras2D();

    // What ends the program when the window is closed by its close box (tests
    // replace it). By default the application quits.

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    frmKorvane2D();

    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    void Form_Unload();
    static void FinDuProgramme();

    // Construction, by area (frmKorvane2D_construction.cpp).
    void ConstruireControles();
    void ConstruireBandeauHaut();
    void ConstruireOngletCreation(QWidget* onglet);
    void ConstruireOngletDecoupe(QWidget* onglet);
    void ConstruireZoneDroite();
    void ConstruireVolets();
    void ConstruireVoletDecoupe();
    void ConstruireVoletReprise();
    void ConstruireVoletFil();
    void ConstruireMinuteries();
    void ConnecterControles();

    // Each concern connects its own controls.
    void ConnecterOutils();
    void ConnecterCommandes();
    void ConnecterSources();
    void ConnecterEdition();
    void ConnecterPointeur();
    void ConnecterFichiers();
    void ConnecterDecoupe();
    void ConnecterLancement();
    void ConnecterFil();
    void ConnecterMatieres();

    // The fitting boxes' values for an undo snapshot (1 ticked, 0 unticked).
    std::array<int16_t, 3> ValeursCasesCentrer() const;
    void ColorerCasesCentrer();
    // A new undo history whose only state is the project as it stands (a
    // project just opened, or emptied by "Nouveau"): undo cannot bring back
    // another project.
    void RecommencerUndo2D();
    // The pictures that depend on where the machine's origin is, and the
    // return commands that depend on its settings.
    void AppliquerImagesOrigine();
    // The label of a heat slider for its value.
    static void AfficherChauffe(QLabel* etiquette, int valeur);
    // The project view's scale and pixel size, from the view's current scale.
    void AppliquerEchelleVueProjet(float gauche, float haut, float largeur, float hauteur);
    // Empties the project (no sequence, no file, nothing to save), the zoom
    // on the block unticked (frmKorvane2D_fichiers.cpp).
    void ViderProjet2D();
    // Adding to the project (frmKorvane2D_ajout.cpp): the hint of the preview
    // with its top-left corner at (gauche, haut) in the preview's units; the
    // drag-over and drop of a sequence or point coming from outside the view.
    void AfficherAvertissementSequ(const std::string& texte, double gauche, double haut);
    void pctTransf_DragOverAjout(double x, double y, int etat);
    void pctTransf_DragDropAjout(double x, double y);
    // A 2D project or .wvo file read by the open command made the project:
    // block, view of the shown tab, options, and the project's file.
    void OuvrirProjet2D(Projet2DLu lu, const std::string& chemin, const std::string& type);

    QWidget* ongletCreation_ = nullptr;
    QWidget* ongletDecoupe_ = nullptr;
    int ongletAffiche_ = 0;
    std::unique_ptr<VueDecoupe2D> vueDecoupe_;
    // The boxes' key and focus events.
    SaisiesOutils2D* saisies_ = nullptr;
    // What the cut and the wire procedures ask of the window.
    std::unique_ptr<InterfaceFenetreDecoupe2D> portDecoupe_;
    // The pointer tools' own state, the window's keys and the view's click.
    PointeurVue2D* pointeur_ = nullptr;
    // Activation: the window shown first, or coming back from another window of
    // the program that is not a message box or a chooser of the dialogs.
    bool activee_ = false;
    bool retourDepuisFenetre_ = false;
    bool dechargee_ = false;
};

// Installs the 2D window in the program: the chooser's opener of the 2D mode
// and the window the project writer reads its options from. main calls it once.
void InstallerFenetre2D();
// Part of it: the board's status labels and the settings window's refresh of
// the 2D window's controls.
void InstallerLiensFenetre2D();
// Part of it: the 2D window as the work window of the 2D mode, whose sliders
// and material list follow a saved machine table.
void InstallerFenetreTravail2D();

}  // namespace korvane
