#pragma once
// frmD4X_Principale, the 4-axis cutting window, on tab 1 of the 4-axis
// container: block placement and path options on the left, the perspective
// view pctDecoupe4X in the middle with its status line, the material sliders
// and the path browser below it, the view controls, the wire offset and the
// cut commands on the right.
//
// Every control is a member named as the window's text table names it, with
// that name as objectName ("name_N" for element N of a control array).
//
// The container's tab creator makes the window; while it lives it is the
// cutting window the logic reaches (InterfaceFenetreDecoupeD4X,
// InterfaceDecoupeConteneur, the 4-axis FenetreTravail, the material list and
// the board labels), and its destruction gives those back.
//
// The implementation is split by concern:
//   frmD4X_Principale.cpp               creation, installation, load, activation, resize, Ctrl+S, enabling pass
//   frmD4X_Principale_construction.cpp  the controls at their places
//   frmD4X_Principale_vue.cpp           the view controls: zoom bar and timer, slider, mouse gestures,
//                                       rotation bars, presets, fit buttons, show options, help pictures
//   frmD4X_Principale_interfaces.cpp    what the logic and the container reach, InitialiserControles4Axes
//   frmD4X_Principale_placement.cpp     the refresh sequence, the block placement, what the project reader
//                                       reaches (InterfaceFenetreD4X)
//   frmD4X_Principale_options.cpp       the path options, the intermediate exits, the trimming and
//                                       guillotine tools
//   frmD4X_Principale_parcours.cpp      browsing the computed path
//   frmD4X_Principale_matieres.cpp      the material bars and list, the materials and manual-moves windows
//   frmD4X_Principale_projet.cpp        new, open, save as, save, machine tables, back to the chooser
//   frmD4X_Principale_decoupe.cpp       the cut, its STOP and breakpoint buttons, G-code, wire cleaning

#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

#include "core/fenetres_conception.h"
#include "cut4x/etat.h"
#include "cutwindow4x/projet_d4x.h"
#include "cutwindow4x/options_d4x.h"
#include "machine/fenetres_travail.h"
#include "machine/memoires_qtr5x.h"
#include "materials/decoupe_matieres_4axes.h"
#include "materials/listes_matieres_4axes.h"
#include "platform/ui/qt/garde_focus.h"
#include "shell/enfants_conteneur.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;

namespace korvane {

class Minuterie;
class Trait;
class ZoneDessin;
class VueDecoupeD4XQt;

// The design window's plug-in list (RemplirListeFichiersCPX): the cutting
// window's InitialiserControles4Axes runs it between the design window's
// steps and its own. Set by main.
void DefinirRemplirListePluginsD4X(std::function<void()> remplir);

// A cut computation that crashed goes to the crash handler (the computations
// report no error number of their own).
struct ResultatCalculD4X;
void GererPlantageDecoupeD4X(const ResultatCalculD4X& r);

class frmD4X_Principale : public QWidget,
                          public InterfaceFenetreDecoupeD4X,
                          public InterfaceFenetreD4X,
                          public FenetreTravail,
                          public ListeMatieres4Axes,
                          public EtiquettesLienQTR5X {
    Q_OBJECT

public:
    // Made by the container's tab creator: built, installed and loaded.
    frmD4X_Principale();
    ~frmD4X_Principale() override;
    static frmD4X_Principale* InstanceChargee();

    // ---- left column ----
    QGroupBox* frameEntreeBloc;
    std::array<QRadioButton*, 3> optEntrerBloc{};
    QWidget* pctBoutonsTypeBF;
    std::array<QRadioButton*, 3> optBFapproche{};
    QGroupBox* frameSortieBloc;
    std::array<QRadioButton*, 3> optSortirBloc{};
    QWidget* pctBoutonsTypeBFRetour;
    std::array<QRadioButton*, 3> optBFretour{};
    QGroupBox* frameSortieIntermediaire;
    std::array<QRadioButton*, 3> optSortieBA{};
    std::array<QScrollBar*, 3> hscPositionSortieIntermediaire{};  // 1, 2
    std::array<QLabel*, 3> lblNumPtSortieIntermediaire{};         // 1, 2
    std::array<QGroupBox*, 3> framePositionBlocD4X{};
    std::array<QLineEdit*, 4> txtPositionBloc{};
    QPushButton* cmdPositionnementAutomatique;
    std::array<QRadioButton*, 4> optAlignementBlocZ{};
    QPushButton* cmdPlacementAutoBlocZ;
    QLineEdit* txtEpaisseurLest;
    QLabel* imgEpaisseurLest;
    QLabel* imgLestDesactive;
    QGroupBox* frameCote1ou2;
    std::array<QRadioButton*, 2> optCoteD4X{};
    QGroupBox* frameDressage;
    QCheckBox* chkDresser;
    QCheckBox* chkSurfacer;
    QGroupBox* frameGuillotine;
    QCheckBox* chkGuillotine;
    QCheckBox* chkMonteeRapide;
    std::array<QLineEdit*, 2> txtGuillotine{};
    QLabel* imgGuillotine;
    QLabel* imgGuillotineDesactive;
    QWidget* pctBoutonsFichiersEtParametres;
    QPushButton* cmdNouveauProjetD4X;
    QPushButton* cmdOuvrirFichierD4X;
    QPushButton* cmdEnregistrerSousD4X;
    QPushButton* cmdActualiserEnregistrementD4X;
    QPushButton* cmdRafraichirUsbD4X;
    QLabel* lblNomMachineIniD4X;
    QLabel* lblInfoInterfaceD4X;
    QLabel* lblCorrespondanceD4X;
    QPushButton* cmdSettingsD4X;
    QPushButton* cmd4Xto2D_D4X;

    // ---- middle ----
    ZoneDessin* pctDecoupe4X;
    QWidget* pctChoixTraitsD4X;
    std::array<QLabel*, 2> lblCotationDepouille{};
    QSlider* sliderZoomD4X;
    QLabel* lblStatusBarD4X;
    QLabel* lblDecoupeImpossible;
    QGroupBox* frameMateriaux;
    QComboBox* comboMatieres;
    QScrollBar* hscChauffeDecoupe4X;
    QLabel* lblChauffeDecoupe;
    QScrollBar* hscVitesseBDD;
    QLabel* lblVitesseDecoupe;
    QScrollBar* hscSaigneeBDD;
    QLabel* lblValeurSaignee;
    QScrollBar* hscSaigneeVsur2BDD;
    QLabel* lblValeurSaigneeVsur2;
    QFrame* shapeChauffe;
    QLabel* imgChauffe;
    QLabel* imgChauffeDesac;
    QLabel* imgVitesse;
    QLabel* imgVDdesac;
    std::array<QLabel*, 2> imgReglageSaignee{};
    QLabel* imgSaigneeVDdesac;
    QLabel* imgSaigneeVDsur2desac;
    QPushButton* cmdDefinirMatieres;
    QGroupBox* frameParcourir;
    QScrollBar* hscParcourir;
    std::array<QPushButton*, 2> cmdParcourirAuto{};

    // ---- right column ----
    QGroupBox* frameVueD4X;
    QScrollBar* hscZoomD4X;
    QLabel* lblZoomD4X;
    QScrollBar* hscOmegaD4X;
    QScrollBar* vscAlphaD4X;
    std::array<QPushButton*, 3> cmdZoomD4X{};
    QPushButton* cmdRAZPerspectiveD4X;
    QPushButton* cmdRAZVueCoteD4X;
    QPushButton* cmdVueDessusBloc;
    std::array<QCheckBox*, 6> chkVoir{};
    std::array<QLabel*, 6> imgVoir{};
    QLabel* imgAideZoomD4X;
    QLabel* imgAideVueDesactivee;
    QLabel* imgSymboleRotationD4X;
    QLabel* imgRotationsDesactive;
    QGroupBox* frameDecalageD4X;
    QGroupBox* frameCoteDecalage;
    std::array<QRadioButton*, 3> optCoteDecalageFilD4X{};
    QLabel* imgAideCoteDecalage;
    QLabel* imgAideCoteDesactive;
    QGroupBox* frameAlgo;
    std::array<QRadioButton*, 2> optTypeDecalageFilD4X{};
    QLabel* imgAideTypeDecalage;
    QLabel* imgAideAlgoDesactive;
    QCheckBox* chkBlocDresse;
    QLabel* imgAideBlocDresse;
    QLabel* imgAideBlocDresseDesac;
    QCheckBox* chkExportGcode;
    QPushButton* cmdDecouperD4X;
    QPushButton* cmdStopDecoupeD4X;
    QPushButton* cmdMemoBloc;
    QGroupBox* frameArretD4X;
    QPushButton* cmdPoursuivreD4X;
    QPushButton* cmdAnnulerD4X;
    QPushButton* cmdMvtManuels;
    QPushButton* cmdNettoyageFil;
    Trait* lineBordureD4X;
    Minuterie* TimerZoomD4X;
    Minuterie* tmrParcourir;

    // ---- window state ----
    int16_t ReferenceZoomD4X = 10000;
    float LargeurVue = 0, HauteurVue = 0;
    int32_t RecentrageZoom = 0;
    int16_t ModeGlisser = 0;
    float SourisDepartX = 0, SourisDepartY = 0, PanDepartX = 0, PanDepartY = 0;
    float CadreZoomX1 = 0, CadreZoomY1 = 0;
    int NombreActivations = 0;  // runs of the activation (tests)
    int NombreRecalculsMatiere = 0;  // cuts recomputed by a speed or kerf change (tests)

    // Load, activation, resize.
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    // The options of the cut as the controls hold them.
    OptionsDecoupeD4X Options() const;
    // The view's operations.
    VueDecoupeD4XQt& Vue() { return *vue_; }

    // The view controls' handlers.
    void hscZoomD4X_Change();
    void hscZoomD4X_Scroll();
    void TimerZoomD4X_Timer();
    void sliderZoomD4X_Change();
    void pctDecoupe4X_MouseDown(int bouton, int shift, double x, double y);
    void pctDecoupe4X_MouseMove(int bouton, int shift, double x, double y);
    void pctDecoupe4X_MouseUp(int bouton, int shift, double x, double y);
    void Rotation_Change();
    void cmdZoomD4X_Click(int16_t index);
    void Preset_Click(int16_t omega, int16_t alpha, int16_t bouton);
    void chkVoir_Click();
    void imgVoir_Click(int i);
    void AideImage_Click(QObject* image);

    // InterfaceFenetreDecoupeD4X
    void ActualiserEtatControlesD4X(const std::array<bool, 16>& actifs) override;
    void ActiverEnregistrementD4X(bool actif) override;
    void CalculerPerspectiveD4X(bool a, bool b, bool c) override;
    void DefinirStatusBarD4X(const std::string& texte) override;
    void DessinerDecoupeD4X() override;
    void DefinirMaxParcourir(int32_t maximum) override;
    void EffacerCalqueTemporaireD4X() override;
    void DessinerPositionFilD4X(int32_t i) override;
    int32_t ValeurChauffeD4X() override;
    void DessinerFilD4X(int32_t k, float f) override;
    void AfficherStopD4X(bool visible) override;
    void AfficherCadreArretD4X(bool visible) override;
    void ArreterParcoursAutoD4X() override;
    void AfficherPointParcoursD4X(int32_t i) override;
    void MasquerAffichagesD4X() override;
    void RetablirAffichagesD4X() override;
    void ActiverMemoBlocD4X(bool actif) override;
    void ActiverVueD4X(bool actif) override;
    void ActiverOngletsD4X(bool actif) override;
    void ActiverRafraichirUsbD4X(bool actif) override;
    void ActiverDecoupeD4X(bool actif) override;
    void DefinirBlocDresseD4X(EtatBlocDresseD4X etat) override;
    void ActiverActualiserEnregistrementD4X(bool actif) override;

    // What the container reaches (InterfaceDecoupeConteneur, through a member:
    // its accessors share the names of the check boxes).
    void InitialiserControles4Axes();
    void AfficherDecoupeImpossible(const std::string& texte);
    void EffacerDessinTableD4X() override;

    // FenetreTravail (4 axes)
    void InitialiserCurseursChauffe() override;
    void InitialiserCurseursVitesseSaignee() override;
    void RemplirMatieres() override;
    void PlacerBlocParDefaut(const PlacementBlocParDefaut& placement) override;

    // ListeMatieres4Axes (comboMatieres)
    void Remplir(const std::vector<std::string>& entrees, int selection) override;

    // EtiquettesLienQTR5X
    void NomMachine(const std::string& nom) override;
    void CouleurInterface(int32_t couleurBGR) override;
    void CouleurCorrespondance(int32_t couleurBGR) override;

    // ---- placement, path options, tools and browsing ----
    // The refresh sequence after a change: the cut, the projection with the
    // zoom kept, the drawing and the browsed point.
    void RafraichirDecoupeD4X();
    // The cut computed again with the window's options, counted as a refresh;
    // false when the computation crashed (the crash handler has it).
    bool RecalculerDecoupeD4X();
    int NombreRafraichissements = 0;  // refresh sequences run (tests)
    MemoOptionsDressageD4X MemoOptionsDressage;
    void optAlignementBlocZ_Click(int16_t Index);
    void cmdPlacementAutoBlocZ_Click();
    void cmdPositionnementAutomatique_Click();
    void optCoteD4X_Click(int16_t Index);
    void chkBlocDresse_Click();
    void cmdMemoBloc_Click();
    void optEntrerBloc_Click(int16_t Index);
    void optBFapproche_Click(int16_t Index);
    void optSortirBloc_Click(int16_t Index);
    void optBFretour_Click(int16_t Index);
    void optSortieBA_Click(int16_t Index);
    void hscPositionSortieIntermediaire_Change(int16_t Index);
    void optTypeDecalageFilD4X_Click(int16_t Index);
    void optCoteDecalageFilD4X_Click(int16_t Index);
    void chkDresser_Click();
    void chkSurfacer_Click();
    void chkGuillotine_Click();
    void chkMonteeRapide_Click();
    void txtGuillotine_KeyUp(int16_t Index, int16_t KeyCode);
    void hscParcourir_Change();
    void cmdParcourirAuto_Click(int16_t Index);
    void tmrParcourir_Timer();

    // InterfaceFenetreD4X (the project reader and writer, the design window's reset)
    int16_t BoutonChoisi(GroupeD4X g) const override;
    void ChoisirBouton(GroupeD4X g, int16_t index) override;
    std::string TexteEpaisseurLest() const override;
    void DefinirTexteEpaisseurLest(const std::string& texte) override;
    std::string TextePositionBloc(int16_t index) const override;
    void DefinirTextePositionBloc(int16_t index, const std::string& texte) override;
    void txtEpaisseurLest_KeyUp(int16_t& KeyCode, int16_t& Shift) override;
    void txtPositionBloc_KeyUp(int16_t& Index, int16_t& KeyCode, int16_t& Shift) override;
    void DefinirMaxisScrollBarsSortiesBA() override;
    int32_t PositionSortieIntermediaire(int16_t element) const override;
    int32_t MaxPositionSortieIntermediaire(int16_t element) const override;
    void DefinirPositionSortieIntermediaire(int16_t element, int32_t valeur) override;
    void DefinirMaxPositionSortieIntermediaire(int16_t element, int32_t maximum) override;
    std::string LegendeNumPtSortieIntermediaire(int16_t element) const override;
    void DefinirLegendeNumPtSortieIntermediaire(int16_t element, const std::string& legende) override;
    // ---- the material frame ----
    void hscChauffeDecoupe4X_Change();
    void hscVitesseBDD_Change();
    void hscSaigneeBDD_Change();
    void hscSaigneeVsur2BDD_Change();
    // A thumb dragged: only the bar's label follows.
    void BarreMatiere_Scroll(QScrollBar* barre, int valeur);
    void comboMatieres_Click();
    void cmdDefinirMatieres_Click();
    void cmdMvtManuels_Click();
    // "Valider et sortir" of the materials window: the list entry, then the bars.
    void ReprendreMatiere(const PositionsMatieres4Axes& p);

    // ---- the project commands (the saves say whether the design now has its file) ----
    void cmdNouveauProjetD4X_Click();
    bool cmdOuvrirFichierD4X_Click();
    bool cmdEnregistrerSousD4X_Click();
    bool cmdActualiserEnregistrementD4X_Click();
    void cmdSettingsD4X_Click();
    void cmd4Xto2D_D4X_Click();

    // ---- the run ----
    // "Découper" and "Exporter" act only on a path computed from the design
    // as it is now: one computed for an earlier design is never cut or
    // written; the window takes the design in instead (shown through its tab).
    void cmdDecouperD4X_Click();
    // After a cut, what a visit to the design tab at a breakpoint left undone:
    // the cutting tab's entry, when the design changed since the cut was computed.
    void FinirVisiteConceptionD4X();
    // The design on screen taken in as an entry into the tab takes it: checked
    // for the cut, the tools put down, the activation (the cut computed).
    void PrendreConceptionD4X();
    // The ranges alone, no change run (the load, before the values in use are shown).
    void PlacerPlagesVitesseSaignee4Axes();
    void chkExportGcode_Click();
    void cmdNettoyageFil_Click();

    // The step the slider ranges come from (InitialiserCurseursChauffe4Axes,
    // InitialiserCurseursVitesseSaignee4Axes).
    void InitialiserCurseursChauffe4Axes();
    // The speed and kerf bars' ranges; a bar whose value the new range takes
    // in runs its change, so that its label and the value in use follow it.
    void InitialiserCurseursVitesseSaignee4Axes();

protected:
    bool event(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Construire();
    void ConstruireGauche();
    void ConstruireMilieu();
    void ConstruireDroite();
    void ConnecterVue();
    void ConnecterPlacement();
    void ConnecterOptions();
    void ConnecterParcours();
    // The enabling by the side option after a tool is released (design loaded).
    void EtatApresOutilD4X();
    // The enabling without a design, after a tool is released.
    void EtatSansConceptionApresOutilD4X();
    // The trimming and the guillotine exclude each other. The end of ticking
    // one: the other released (its release clears the label, which names the
    // ticked tool again), the tool's enabling, no trimmed block, the tabs locked.
    void FinirOutilCocheD4X(QCheckBox* autre, const std::string& legende, const std::array<bool, 16>& etat);
    // The start of releasing a tool: its caption back, the tabs free, the label cleared.
    void DebuterOutilRelacheD4X(QCheckBox* outil);
    void Installer();
    void Desinstaller();
    void AppliquerAlignementZ();
    // Before controls are disabled: the window itself holds the focus, and the
    // control that had it is kept until it is given back after an enabling
    // pass outside a run, unless the user has chosen another control since.
    void GarderLeFocus();
    // A run that asked first is over (a cut, the trimming, the cleaning): the
    // window in use has the keys again, on the button that started it, else
    // where the user left them, else on the first control that can take them.
    void RendreLeFocusApresRun(QWidget* bouton);
    // After the Enter handling of a block position or ballast box: the Tab
    // that left it carries the focus on to `suivante`, only when the handling
    // came from a key in the box.
    void SuivreTabVers(QLineEdit* suivante);
    void ConnecterMatieres();
    void ConnecterProjet();
    void ConnecterDecoupe();
    void InstallerMatieres();
    void DesinstallerMatieres();
    // The four bars on material m, entry `liste` of the list (0 for values of
    // no entry): their handlers run unless rangesEnCours_ is set.
    void PlacerBarresMatiereD4X(const TypeMatiere& m, int liste);
    // The values in use, and the labels, from the bars.
    void PrendreValeursDesBarresD4X();
    void LegendesBarresMatiereD4X();
    // The bars and labels show the values in use, without running their handlers.
    void AfficherValeursEnUsageD4X();
    // The opening of the mode: the bars take the material the list shows and
    // the values in use follow them, without running the bars' handlers.
    void PrendreMatiereDeLaListeD4X();
    // The cut recomputed and drawn again after a speed or kerf change.
    void RecalculerMatiereD4X();
    QWidget* Cible(const std::string& nom) const;

    std::unique_ptr<VueDecoupeD4XQt> vue_;
    std::unique_ptr<InterfaceDecoupeConteneur> conteneur_;
    // What MasquerAffichagesD4X hid, for RetablirAffichagesD4X.
    bool decoupeImpossibleVisible_ = false;
    bool voir5Coche_ = false;
    // The wire the running cut drew last (segment, fraction), for its end.
    struct FilDecoupe {
        int32_t k = 0;
        float f = 0;
        bool dessine = false;
    } filDecoupe_;
    QPointer<QWidget> ciblePrecedente_;
    GardeFocus focus_{this};
    std::unique_ptr<DecoupeMatieres4Axes> matieres_;
    std::unique_ptr<CommandesProjetD4X> projet_;
    // The bars' ranges are being set: a value the range moves is no choice of the user.
    bool rangesEnCours_ = false;
    // A box's own Enter or leaving runs its handler: a value the program
    // enters (the project reader, the automatic placements) moves no focus.
    bool toucheDansBoite_ = false;
    static inline QPointer<frmD4X_Principale> instance_;
};

// The container's tab 1 makes the cutting window.
void InstallerFenetreDecoupeD4X();

}  // namespace korvane
