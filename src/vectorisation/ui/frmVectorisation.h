#pragma once
// The vectorisation window: an image opened from a file or pasted, shown
// fitted to the work area, turned into contours (vectorisation mode) or used
// as the backdrop of a spline drawn over it (spline mode). Opened modally by
// the 2D window's image import and by the 4-axis design window; a new window
// for each opening, destroyed when it closes.
//
// The window's files, by concern: _construction (the controls at their
// places), this one's .cpp (load, activation, keyboard, modes and groups,
// smoothing, help, opening), _image (opening, pasting, scaled redraw, zoom),
// _spline (the spline tool), _contours (black-and-white preview, vectorise,
// the drawn contours, their save, the spline export, closing and the
// hand-over to the 2D window), _edition (crop, straightening, mirrors, quarter
// turns, scrolling and the pointer on the picture).

#include <QDialog>

#include <array>
#include <optional>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/tableau.h"
#include "vectorisation/affichage_image.h"
#include "vectorisation/edition_image.h"
#include "vectorisation/noir_blanc.h"
#include "vectorisation/splines.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QToolButton;

namespace korvane {

class FocusControleEteint;
class Forme;
class ImageTravail;
class ZoneDessin;

class frmVectorisation : public QDialog {
    Q_OBJECT

public:
    frmVectorisation();
    ~frmVectorisation() override;

    // The window being shown, nullptr when none.
    static frmVectorisation* Courante();

    // Places the window's frame (screen twips).
    void PlacerCadre(const RectangleTwips& cadre);

    // --- Image (frame frmImporterImage) ---
    QGroupBox* frmImporterImage;
    std::array<QPushButton*, 2> cmdOuvrirOuCollerImage;
    QPushButton* cmdRecadrer;
    QCheckBox* chkDefinirHorizontale;
    std::array<QPushButton*, 2> cmdRotation;
    std::array<QPushButton*, 2> cmdFlip;
    QToolButton* imgAideTravailImage;
    QLabel* imgSelectionerUneZone;

    // --- Vectorisation ---
    QGroupBox* frmLisserTransferer;
    QGroupBox* frmApercu;
    QGroupBox* frameInterieurExterieur;
    QLabel* lbl1Convertir;
    QLabel* lbl2ChercherFrontiere;
    QLabel* lblSensibilite;
    std::array<QRadioButton*, 2> optApercu;
    std::array<QRadioButton*, 2> optInterieur;
    QScrollBar* hscSensibilite;
    QScrollBar* hscLissageVecto;
    QPushButton* cmdDefautLissageVecto;
    QPushButton* cmdContoursLissageTransfert;
    QPushButton* cmdSauverVecto;
    QCheckBox* chkVoirPointsVecto;

    // --- Spline ---
    QGroupBox* frameSpline;
    QGroupBox* frameEpaisseurTrait;
    QCheckBox* chkModeSpline;
    std::array<QRadioButton*, 2> optTypeSpline;
    std::array<QRadioButton*, 3> optEpaisseurTrait;
    QLabel* lblArrondiCourbe;
    QLabel* lblValeurArrondiSpline;
    QLabel* lblCouleursSpline;
    QLabel* lblEpaisseurTrait;
    QLabel* lblPoints;
    QScrollBar* hscArrondiTspline;
    QScrollBar* hscArrondiBspline;
    QPushButton* cmdReinitialisationSpline;
    std::array<QPushButton*, 2> cmdExport;
    std::array<QPushButton*, 3> cmdCouleursSpline;
    QCheckBox* chkVisuPointSpline;
    QLineEdit* txtNbrePtsSpline;
    QToolButton* imgAideSpline;
    std::vector<Forme*> shapePtGuide;
    QMenu* menuSpline;
    QAction* menuAjouterPtControle;
    QAction* menuSupprimerPtControle;

    // --- Work area ---
    QWidget* pctConteneur;
    ZoneDessin* pctCouleurRedim;
    ImageTravail* pctCouleurOriginale;
    ImageTravail* pctCouleurOriginaleCopie;
    ImageTravail* pctCouleurOriginaleRecadree;
    ZoneDessin* pctNoirBlancRedim;
    ZoneDessin* pctVisuVecto;
    QScrollBar* hscBougerImage;
    QScrollBar* vscBougerImage;
    std::array<QPushButton*, 3> cmdZoom;
    QProgressBar* pbConvertir;
    Forme* Shape1;

    // --- Top strip and closing ---
    QLabel* lblCouleur;
    QPushButton* cmdQuitterImpConv;

    // --- Window-wide state ---
    bool ModeSplineActif = false;
    float ZoomImage = 0;
    int32_t LargeurZoneVisible = 0;
    int32_t HauteurZoneVisible = 0;
    bool AffichageValide = false;
    bool ZoneSelectionnee = false;
    bool ImageRecadree = false;
    float EchelleAffichageImage = 0;
    bool EncombrementVectoCalcule = false;
    // A black-and-white conversion is running (it lets events through): the
    // commands that would free or replace its arrays are refused meanwhile,
    // and a close asked for then waits for its end.
    bool ConversionEnCours = false;
    // The zone on the displayed picture (its pixels) and the pointer's state.
    int16_t ZoneGauche = 0;
    int16_t ZoneHaut = 0;
    int16_t ZoneDroite = 0;
    int16_t ZoneBas = 0;
    int16_t ZoneDepartX = 0;
    int16_t ZoneDepartY = 0;
    int16_t BordZoneSurvole = 0;
    bool ModeHorizontale = false;
    float HorizontaleDepartX = 0;
    float HorizontaleDepartY = 0;
    bool FermetureDemandee = false;

    // --- The spline tool ---
    int32_t NbrePtsControle = 0;
    Tableau<TypePointSpline, 0> PtsControleDefaut;
    Tableau<TypePointSpline, 0> PtsControleUnitaires;
    Tableau<TypePointSpline, 0> PtsControleImage;
    Tableau<TypePointSpline, 0> PtsControle;
    int32_t NbrePtsCourbe = 0;
    Tableau<TypePointSpline, 0> PtsCourbe;
    Tableau<TypePointSpline, 0> PtsCourbeExport;
    float PositionMenuSplineX = 0;
    float PositionMenuSplineY = 0;
    float DecalagePtGuideX = 0;
    float DecalagePtGuideY = 0;
    int32_t IndexPtControle = 0;
    int32_t CouleurCourbe = 0;
    int32_t CouleurPtsControle = 0;
    int32_t CouleurPtsCourbe = 0;
    bool CourbeExportee = false;
    // The colour last confirmed in the colour chooser since the window loaded.
    int32_t CouleurChoisie = 0;

    // --- Handlers and operations ---
    void Form_Load();
    void Form_Activate();
    void Form_Resize();
    // True when the key was taken here.
    bool Form_KeyDown(int codeTouche, Qt::KeyboardModifiers shift);
    void Form_MouseMove();
    void chkModeSpline_Click();
    void hscLissageVecto_Change();
    void cmdDefautLissageVecto_Click();
    void optEpaisseurTrait_Click(int index);
    void imgAideSpline_Click();
    void imgAideTravailImage_Click();
    void cmdQuitterImpConv_Click();

    void DesactiverOutilsImage();
    void ActiverOutilsImage();
    void DesactiverCommandesVectorisation();
    void DesactiverCommandesSpline();
    void ActiverCommandesSpline();
    void PlacerReperesPtsControle();
    // Erases what is drawn over the displayed picture, never the picture.
    void EffacerMarquesTemporaires();

    void cmdOuvrirOuCollerImage_Click(int index);
    // False when the redraw could not be done (no image, or a size it cannot take).
    bool AfficherImageRedimensionnee(float facteur);
    void cmdZoom_Click(int index);

    void InitialiserCourbeParDefaut();
    void CalculerCourbeSpline();
    void DessinerCourbeSpline();
    // The marker centres, as the hit tests read them.
    Tableau<TypePointSpline, 0> CentresReperes() const;
    void cmdReinitialisationSpline_Click();
    void hscArrondiTspline_Change();
    void hscArrondiBspline_Change();
    void optTypeSpline_Click(int index);
    void txtNbrePtsSpline_GotFocus();
    // False when the key is dropped.
    bool txtNbrePtsSpline_KeyPress(int16_t& codeTouche);
    void txtNbrePtsSpline_KeyUp(int codeTouche);
    // The box's message for a value it refuses, its text selected.
    void RefuserNbrePtsSpline();
    void txtNbrePtsSpline_LostFocus();
    void menuAjouterPtControle_Click();
    void menuSupprimerPtControle_Click();
    void chkVisuPointSpline_Click();
    void cmdCouleursSpline_Click(int index);

    // --- Contours (frmVectorisation_contours.cpp) ---
    void optApercu_Click(int index);
    void hscSensibilite_Change();
    void cmdContoursLissageTransfert_Click();
    void DessinerVectorisation();
    void MettreAEchelleVectorisation();
    void chkVoirPointsVecto_Click();
    void cmdSauverVecto_Click();
    void cmdExport_Click(int index);
    // The close request: false keeps the window open.
    bool Form_QueryUnload();
    // The hand-over to the 2D window and the release of the data.
    void Form_Unload();

    // --- Image editing and the pointer (frmVectorisation_edition.cpp) ---
    void cmdRecadrer_Click();
    void RedresserImage(float xA, float yA, float xB, float yB);
    void cmdFlip_Click(int index);
    void cmdRotation_Click(int index);
    void chkDefinirHorizontale_Click();
    void hscBougerImage_Change();
    void vscBougerImage_Change();
    void pctCouleurRedim_MouseDown(int bouton, int shift, float x, float y);
    void pctCouleurRedim_MouseMove(int boutons, int shift, float x, float y);
    void pctCouleurRedim_MouseUp(int bouton, int shift, float x, float y);

    // The background colour a colour button shows (0x00BBGGRR).
    static int32_t CouleurFond(const QPushButton* bouton);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool focusNextPrevChild(bool suivant) override;

private:
    void Construire();
    void ConstruireImage();
    void ConstruireVectorisation();
    void ConstruireSpline();
    void ConstruireZoneTravail();
    void Connecter();
    void ChargerReperes(int32_t nombre);
    void ReglerOrdreBSpline();
    static void DefinirCouleurFond(QPushButton* bouton, int32_t couleur);
    QString TexteTaille() const;
    void DefinirImageTravail(const QImage& image);
    void ErreurAffichageImage();
    // Drops the work on the current picture (drawings, arrays, contours,
    // selected zone) once a new picture has been accepted.
    void EffacerTravailImage();
    void ConnecterContours();
    void ConnecterEdition();
    void PlacerShape1();
    // A pointer event on the zone, its state kept in the window's fields;
    // the zone's frame placed again when the event moved it.
    ReponseZone EvenementZoneFenetre(EvenementPointeur evenement, int boutons, float x, float y);
    // The working picture replaced, shown again at zoom 1.
    void RemplacerImageTravail(ImageBitmap image);
    // Runs a conversion step with the progress bar and the re-entry guard.
    void Convertir(const std::function<void(const ProgressionConversion&)>& etape);
    void EtatApercu(bool noirEtBlanc);
    void FermerSiDemande();

    bool active_ = false;
    // A control switched off with the focus (the preview's option once
    // chosen) leaves it to the window, not to the next control.
    FocusControleEteint* focusEteint_;
    // An Enter went down in the point-count box: its release there applies the count.
    bool entreeNbrePts_ = false;
    std::optional<RectangleTwips> cadre_;
};

// Opens a new vectorisation window over its caller, whose frame (screen
// twips) is cadreAppelant, and returns once it is closed. From the 4-axis
// design window VectorisationSauvee is cleared first.
void OuvrirFenetreVectorisation(const RectangleTwips& cadreAppelant, AppelantVectorisation appelant);

// The same at a place already computed by the caller (the 2D window's import
// places the window itself).
void OuvrirFenetreVectorisationPlacee(const RectangleTwips& place, AppelantVectorisation appelant);

// Installs the window behind the 2D window's image import and the 4-axis
// design window's vectorisation button.
void InstallerFenetreVectorisation();
// The 4-axis design window's half of it.
void InstallerOuvreurVectorisationConception();

}  // namespace korvane
