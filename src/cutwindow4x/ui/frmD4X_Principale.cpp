// The cutting window's life: creation by the container's tab creator, the
// installation of what the logic reaches and its removal at destruction, the
// load, the activation, the layout, Ctrl+S and the enabling pass.

#include "cutwindow4x/ui/frmD4X_Principale.h"

#include <cstdlib>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/nombres.h"
#include "cut4x/decoupe_d4x.h"
#include "cut4x/etat.h"
#include "cutwindow4x/contour_table_d4x.h"
#include "cutwindow4x/fenetre_d4x.h"
#include "cutwindow4x/ui/choix_boutons_d4x.h"
#include "cutwindow4x/ui/vue_decoupe_d4x_qt.h"
#include "machine/carte_tenue.h"
#include "machine/etat.h"
#include "materials/charger_matieres.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/etat.h"
#include "shell/plantage.h"
#include "shell/ui/ConteneurKRVN.h"

namespace korvane {

// The crash path of a cut computation passes the result's description and failing procedure to the
// common crash handler, with 0 as its first argument.
void GererPlantageDecoupeD4X(const ResultatCalculD4X& r) { GererPlantage(0, r.Description, r.Procedure); }

namespace {

// Converts twips to pixels. T below multiplies pixels back, so a layout computed in twips from T
// values returns to pixels through P.
int P(int32_t twips) { return TwipsEnPixels(twips); }

// A caption wider than its button goes on two lines, cut at the space nearest its middle.
void LegendeSurDeuxLignes(QPushButton* b) {
    // simplified() merges runs of whitespace and turns an existing line break into a space, so the
    // caption is measured as a single line.
    const QString texte = b->text().simplified();
    // An 8-pixel allowance for the button's frame. A caption that fits is left as it is.
    if (b->fontMetrics().horizontalAdvance(texte) + 8 <= b->width()) return;
    int coupure = -1;
    // Keeps the space nearest the middle, or the first one on a tie. "Stop the cut" has 12
    // characters and spaces at 4 and 8, both 2 away from 6, so it becomes "Stop" over "the cut".
    for (int i = 0; i < texte.size(); ++i)
        if (texte[i] == ' ' && (coupure < 0 || std::abs(i - texte.size() / 2) < std::abs(coupure - texte.size() / 2)))
            coupure = i;
    // A caption with no space stays on one line even when it is too wide.
    if (coupure >= 0) b->setText(texte.left(coupure) + '\n' + texte.mid(coupure + 1));
}
int32_t T(int pixels) { return pixels * kTwipsParPixel; }

}  // namespace

// Construire builds the widgets first, because everything below reads them.
frmD4X_Principale::frmD4X_Principale() {
    Construire();
    setFocusPolicy(Qt::ClickFocus);
    ControlesVueD4X c;
    c.pctDecoupe4X = pctDecoupe4X;
    c.lblCotationDepouille = lblCotationDepouille;
    // The view pulls the current slider and check box values through this each time it asks,
    // rather than from a copy taken here.
    c.Reglages = [this] {
        ReglagesVueD4X r;
        r.hscOmegaD4X = static_cast<int16_t>(hscOmegaD4X->value());
        r.vscAlphaD4X = static_cast<int16_t>(vscAlphaD4X->value());
        r.chkGuillotine = chkGuillotine->isChecked() ? 1 : 0;
        r.chkDresser = chkDresser->isChecked() ? 1 : 0;
        for (int i = 0; i < 6; ++i) r.chkVoir[i] = chkVoir[i]->isChecked() ? 1 : 0;
        r.hscParcourir = hscParcourir->value();
        return r;
    };
    c.cmdZoomD4X2 = [this] { cmdZoomD4X_Click(2); };
    vue_ = std::make_unique<VueDecoupeD4XQt>(std::move(c));
    EchelleTwipsD4X(*pctDecoupe4X);
    ConnecterVue();
    ConnecterPlacement();
    ConnecterOptions();
    ConnecterParcours();
    ConnecterMatieres();
    ConnecterProjet();
    ConnecterDecoupe();
    // Ctrl+S whatever has the focus inside the window.
    auto* s = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    // The shortcut fires when the window or any of its children has the focus, and not from other
    // windows of the area.
    s->setContext(Qt::WidgetWithChildrenShortcut);
    connect(s, &QShortcut::activated, this, [this] {
        // A disabled save button also makes the shortcut do nothing.
        if (cmdActualiserEnregistrementD4X->isEnabled()) cmdActualiserEnregistrementD4X_Click();
    });
    // Installer and InstallerMatieres run before Form_Load, so the load runs with this window
    // already registered as the cutting window.
    Installer();
    InstallerMatieres();
    Form_Load();
}

frmD4X_Principale::~frmD4X_Principale() {
    // The materials seam is removed before the others, the reverse of the order in which they were
    // installed.
    DesinstallerMatieres();
    Desinstaller();
}

// The window that last ran Installer, cleared again by Desinstaller.
frmD4X_Principale* frmD4X_Principale::InstanceChargee() { return instance_.data(); }

// ---- installation -----------------------------------------------------------

namespace {

std::function<void()>& RemplirListePlugins() {
    // A function-local static, so the callback exists before any window does. It stays empty until
    // DefinirRemplirListePluginsD4X sets it.
    static std::function<void()> f;
    return f;
}

// InterfaceDecoupeConteneur for the window (its accessors are named like the
// check boxes, so they live here).
class DecoupeConteneurD4X : public InterfaceDecoupeConteneur {
public:
    // Forwards each call to the window it holds by reference. The window owns it through
    // conteneur_.
    explicit DecoupeConteneurD4X(frmD4X_Principale& f) : f_(f) {}
    void InitialiserControles4Axes() override { f_.InitialiserControles4Axes(); }
    // Check boxes are reported as 0 or 1, and any non-zero value checks them.
    int16_t chkDresser() const override { return f_.chkDresser->isChecked() ? 1 : 0; }
    void DefinirChkDresser(int16_t v) override { f_.chkDresser->setChecked(v != 0); }
    int16_t chkGuillotine() const override { return f_.chkGuillotine->isChecked() ? 1 : 0; }
    void DefinirChkGuillotine(int16_t v) override { f_.chkGuillotine->setChecked(v != 0); }
    // Returns -1 when neither side option is checked.
    int16_t optCoteD4X() const override { return Choisi(f_.optCoteD4X); }
    void ChoisirOptCoteD4X(int16_t i) override {
        // Only the two existing options can be selected; other indices are ignored.
        if (i == 0 || i == 1) f_.optCoteD4X[i]->setChecked(true);
    }
    void AfficherDecoupeImpossible(const std::string& t) override { f_.AfficherDecoupeImpossible(t); }
    void ActiverActualiserEnregistrement() override {
        // The run's end sets the file buttons again; until then they stay as the run set them.
        if (DecoupeTientLaCarte()) return;
        f_.cmdActualiserEnregistrementD4X->setEnabled(true);
    }
    void EffacerDessinTableD4X() override { f_.EffacerDessinTableD4X(); }

private:
    frmD4X_Principale& f_;
};

}  // namespace

void DefinirRemplirListePluginsD4X(std::function<void()> remplir) { RemplirListePlugins() = std::move(remplir); }

void RemplirListePluginsD4X() {
    // An empty callback leaves the list untouched.
    if (RemplirListePlugins()) RemplirListePlugins()();
}

void frmD4X_Principale::Installer() {
    // instance_ is set first, then each seam is pointed at this window or its adapter.
    // Desinstaller undoes them one by one.
    instance_ = this;
    conteneur_ = std::make_unique<DecoupeConteneurD4X>(*this);
    InstallerFenetreDecoupeD4X(this);
    InstallerFenetreD4X(this);
    InstallerDecoupeConteneur(conteneur_.get());
    InstallerFenetreTravail(ModeTravail::Axes4, this);
    InstallerListeMatieres4Axes(FenetreMatieres4Axes::Decoupe, this);
    // The labels are fetched through a callable at each use rather than stored.
    InstallerEtiquettesLienQTR5X(FenetreLienQTR5X::D4X, [this]() -> EtiquettesLienQTR5X* { return this; });
}

void frmD4X_Principale::Desinstaller() {
    // Only what is still this window's goes back to the stand-in (or nothing):
    // a newer window may already have taken a seam.
    if (InterfaceFenetreDecoupeD4X* f = InstallerFenetreDecoupeD4X(nullptr); f != this) InstallerFenetreDecoupeD4X(f);
    if (InterfaceFenetreD4X* f = InstallerFenetreD4X(nullptr); f != this) InstallerFenetreD4X(f);
    // The adapter is compared here, not the window, because the adapter is what was installed.
    if (InterfaceDecoupeConteneur* f = InstallerDecoupeConteneur(nullptr); f != conteneur_.get())
        InstallerDecoupeConteneur(f);
    if (FenetreTravail* f = InstallerFenetreTravail(ModeTravail::Axes4, nullptr); f != this)
        InstallerFenetreTravail(ModeTravail::Axes4, f);
    if (ListeMatieres4Axes* l = InstallerListeMatieres4Axes(FenetreMatieres4Axes::Decoupe, nullptr); l != this)
        InstallerListeMatieres4Axes(FenetreMatieres4Axes::Decoupe, l);
    // The link labels are cleared only when no other window has become the instance since.
    if (instance_ == this || !instance_) {
        InstallerEtiquettesLienQTR5X(FenetreLienQTR5X::D4X, {});
        instance_ = nullptr;
    }
}

// ---- load -------------------------------------------------------------------

void frmD4X_Principale::Form_Load() {
    // The captions are set in the chosen language before anything is measured from them.
    if (LangueAnglaise(Langue))
        Traduire_frmD4X_Principale_En(this);
    else
        Traduire_frmD4X_Principale(this);
    // Done after translation, because the wrap depends on the translated caption and the button's
    // width.
    for (QPushButton* b : {cmdPoursuivreD4X, cmdAnnulerD4X}) LegendeSurDeuxLignes(b);
    PlacerPlagesVitesseSaignee4Axes();
    InitialiserCurseursChauffe4Axes();
    AfficherValeursEnUsageD4X();
    // Until a drawing has been prepared, resizing lays out the controls without drawing.
    VueD4X.DessinD4XPret = false;
    // The zoom slider goes behind its sibling widgets in the stacking order.
    sliderZoomD4X->lower();
    chkDresser->setEnabled(false);
    chkSurfacer->setEnabled(false);
    chkBlocDresse->setEnabled(false);
    for (QLabel* l : lblCotationDepouille) l->hide();
    hscParcourir->setEnabled(false);
    // Only slots 1 and 2 are disabled, the same two that Options reads; slot 0 is sent as 0.
    for (int i = 1; i <= 2; ++i) {
        hscPositionSortieIntermediaire[i]->setEnabled(false);
        lblNumPtSortieIntermediaire[i]->setEnabled(false);
    }
    cmdStopDecoupeD4X->hide();
    // The stop frame takes the offset frame's left edge and keeps its own top, then stays hidden
    // until shown.
    frameArretD4X->move(frameDecalageD4X->x(), frameArretD4X->y());
    frameArretD4X->hide();
    cmdMemoBloc->setEnabled(false);
}

void frmD4X_Principale::InitialiserCurseursChauffe4Axes() {
    // rangesEnCours_ stays true while the range changes and returns to its prior value when the
    // function ends.
    const QScopedValueRollback r(rangesEnCours_, true);
    const CurseursMatiere c = CurseursMatiere4Axes(SaigneeMaxiSoft);
    hscChauffeDecoupe4X->setSingleStep(1);
    hscChauffeDecoupe4X->setPageStep(10);
    // Runs from 0 to the heating maximum derived from SaigneeMaxiSoft, with steps of 1 and pages
    // of 10.
    hscChauffeDecoupe4X->setRange(0, c.Chauffe.Max);
}

void frmD4X_Principale::PlacerPlagesVitesseSaignee4Axes() {
    const QScopedValueRollback r(rangesEnCours_, true);
    const CurseursMatiere c = CurseursMatiere4Axes(SaigneeMaxiSoft);
    // The speed bar starts at 1 and the two kerf bars at 0.
    hscVitesseBDD->setRange(1, c.Vitesse.Max);
    hscSaigneeBDD->setRange(0, c.Saignee.Max);
    hscSaigneeVsur2BDD->setRange(0, c.SaigneeVsur2.Max);
}

void frmD4X_Principale::InitialiserCurseursVitesseSaignee4Axes() {
    // Each bar is paired with its own change handler, called through a member function pointer.
    const std::pair<QScrollBar*, void (frmD4X_Principale::*)()> barres[] = {
        {hscVitesseBDD, &frmD4X_Principale::hscVitesseBDD_Change},
        {hscSaigneeBDD, &frmD4X_Principale::hscSaigneeBDD_Change},
        {hscSaigneeVsur2BDD, &frmD4X_Principale::hscSaigneeVsur2BDD_Change}};
    int avant[3];
    // Qt clamps a value into a new range. A value of 80 with a new maximum of 60 becomes 60 and
    // its handler runs, while a raised maximum leaves the value alone and calls nothing.
    for (int i = 0; i < 3; ++i) avant[i] = barres[i].first->value();
    PlacerPlagesVitesseSaignee4Axes();
    // A lowered maximum moved the bar to its end: what it stands for follows.
    for (int i = 0; i < 3; ++i)
        if (barres[i].first->value() != avant[i]) (this->*barres[i].second)();
}

// ---- activation -------------------------------------------------------------

bool frmD4X_Principale::event(QEvent* e) {
    // The activation follows the container's area: the window becomes the
    // active child after another child (every entry into the tab does that),
    // never on the return from a modal dialog (no other child in between).
    if (e->type() == QEvent::ParentChange || e->type() == QEvent::Show) {
        // Walks up the parents to the first MDI area, since reparenting or showing can place the
        // window in a new one.
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* zone = qobject_cast<QMdiArea*>(w)) {
                // The property marks the area as connected, so the slot is added once per area
                // rather than on every show.
                if (zone->property("activationD4X").toBool()) break;
                zone->setProperty("activationD4X", true);
                // Runs for every subwindow the area activates and records it as the previous
                // target.
                connect(zone, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* s) {
                    // A null subwindow changes nothing, not even the previous target.
                    if (!s) return;
                    // The activation runs only when this window follows a different child and the
                    // D4X tab is current. The same subwindow activated twice in a row, as when a
                    // modal dialog closes, is ignored.
                    const bool moi = s->widget() == this;
                    // After the container has shown the tab: the activation pumps
                    // events (board detection) and must not run inside its switch.
                    // A cut under way (its breakpoints open the tabs) keeps the window as
                    // it set it: no activation, the cut's end takes up the entry.
                    if (moi && ciblePrecedente_ && ciblePrecedente_ != s && OngletActif == "D4X")
                        QMetaObject::invokeMethod(
                            this,
                            [this] {
                                // Checked when the queued call runs, not when it is queued, so a
                                // cut started in the meantime still suppresses the activation.
                                if (!DecoupeD4XEnCours) Form_Activate();
                            },
                            Qt::QueuedConnection);
                    ciblePrecedente_ = s;
                });
                // Seeded with the area's current child, so the first switch to this window counts
                // as coming from another child.
                if (QMdiSubWindow* s = zone->activeSubWindow()) ciblePrecedente_ = s;
                break;
            }
    }
    // The event always goes on to QWidget.
    return QWidget::event(e);
}

// Takes a snapshot of the options for the cut computation. Each group gives -1 when none of its
// buttons is checked.
OptionsDecoupeD4X frmD4X_Principale::Options() const {
    OptionsDecoupeD4X o;
    o.optCoteD4X = Choisi(optCoteD4X);
    o.chkDresser = chkDresser->isChecked() ? 1 : 0;
    o.chkSurfacer = chkSurfacer->isChecked() ? 1 : 0;
    o.chkGuillotine = chkGuillotine->isChecked() ? 1 : 0;
    o.chkMonteeRapide = chkMonteeRapide->isChecked() ? 1 : 0;
    o.chkBlocDresse = chkBlocDresse->isChecked() ? 1 : 0;
    o.optCoteDecalageFilD4X = Choisi(optCoteDecalageFilD4X);
    o.optTypeDecalageFilD4X = Choisi(optTypeDecalageFilD4X);
    o.optEntrerBloc = Choisi(optEntrerBloc);
    o.optBFapproche = Choisi(optBFapproche);
    o.optSortirBloc = Choisi(optSortirBloc);
    o.optBFretour = Choisi(optBFretour);
    o.optSortieBA = Choisi(optSortieBA);
    // Slot 0 is always sent as 0.
    o.hscPositionSortieIntermediaire = {0, hscPositionSortieIntermediaire[1]->value(),
                                        hscPositionSortieIntermediaire[2]->value()};
    // The guillotine boxes are sent as typed, and the computation reads them.
    o.txtGuillotine = {txtGuillotine[0]->text().toStdString(), txtGuillotine[1]->text().toStdString()};
    return o;
}

void frmD4X_Principale::AppliquerAlignementZ() {
    const float d = ConceptionCourante.Ecartement;
    // The alignment is worked out from the selected option, the plate, the span and the current
    // offset.
    const AlignementZD4X a = AlignerBlocZD4X(Choisi(optAlignementBlocZ), MachineCourante.EcartementUtile,
                                             MachineCourante.EcartementY1Plateau, d, ParametresDecoupe4X.OffsetBlocZ);
    // On overflow the block cannot sit as asked: the message quotes the current offset, and edge 2
    // is selected instead.
    if (a.debordement) {
        MsgBox(Messages[110] + FormatFichier(ParametresDecoupe4X.OffsetBlocZ, "#####0.0##") + Messages[111],
               vbOKOnly + vbExclamation, Titres[110]);
        // Option 1's own handler applies the edge-2 row.
        optAlignementBlocZ[1]->setChecked(true);
        return;
    }
    // Nothing to apply leaves the offset, the tip face and both boxes as they were.
    if (!a.applique) return;
    ParametresDecoupe4X.OffsetBlocZ = a.OffsetBlocZ;
    // Only the tip face is set here; the caller derives the root face from it.
    ZFaceSaumonD4X = a.ZFaceS;
    txtPositionBloc[3]->setText(QString::fromStdString(a.txtPositionBloc3));
    txtPositionBloc[2]->setText(QString::fromStdString(a.txtPositionBloc2));
    // Otherwise the boxes keep the disabled state that Form_Activate gave them just before.
    if (a.boitesActives) {
        txtPositionBloc[2]->setEnabled(true);
        txtPositionBloc[3]->setEnabled(true);
    }
}

void frmD4X_Principale::Form_Activate() {
    // Counts every entry into the tab.
    ++NombreActivations;
    // A path too long for the browser is said once at each entry.
    OublierAvisParcoursD4X();
    CreerContourTableD4X();                                                  // 1
    RafraichirUsb("D4X");                                                    // 2
    OptionDecalageFilD4X = RegleOptionDecalageFilD4X(Choisi(optTypeDecalageFilD4X),  // 3
                                                     Choisi(optCoteDecalageFilD4X));
    if (ProjetD4XCharge) {  // 4
        // The exit scrollbars' maxima are reset only when the root side's point count has changed
        // since the last entry.
        if (ConceptionCourante.NombrePointsE != NbPointsEDecoupe4X) {
            NbPointsEDecoupe4X = ConceptionCourante.NombrePointsE;
            FenetreD4X().DefinirMaxisScrollBarsSortiesBA();
        }
        // The boxes are switched off before the alignment, and AppliquerAlignementZ turns them
        // back on when its rule allows it.
        txtPositionBloc[2]->setEnabled(false);
        txtPositionBloc[3]->setEnabled(false);
        AppliquerAlignementZ();
        // Comes after the alignment, which may move the tip face. A tip face at 60 and a span of
        // 800 put the root face at 860.
        ZFaceEmplantureD4X = ZFaceSaumonD4X + ConceptionCourante.Ecartement;
    }
    ReferenceZoomD4X = 10000;  // 5
    // The cut is computed with the controls' current options.
    const ResultatCalculD4X r = CalculerDecoupeD4X(Options());  // 6
    // A crash ends the activation: the crash handler runs and no enabling pass or drawing follows.
    // Other statuses go on.
    if (r.Statut == StatutCalculD4X::Plantage) {
        GererPlantageDecoupeD4X(r);
        return;
    }
    if (ProjetD4XCharge) {  // 7
        // All sixteen groups are enabled.
        ActualiserEtatControlesD4X({true, true, true, true, true, true, true, true, true, true, true, true, true,
                                    true, true, true});
        cmdMemoBloc->setEnabled(true);
        // Without a file, plain saving is off and only save-as applies.
        if (!ConceptionAvecFichier) cmdActualiserEnregistrementD4X->setEnabled(false);
        CalculerPerspectiveD4X(false, true, false);
        // The guillotine height defaults to the block thickness plus 5, so a 40 mm block gives 45.
        txtGuillotine[0]->setText(QString::fromStdString(
            FormatFichier(static_cast<double>(ConceptionCourante.Bloc.Epaisseur) + 5.0, "#####0.0##")));
        // Browsing restarts at point 1, whose speeds fill the status line.
        hscParcourir->setValue(1);
        const auto& m = TrajetMachineD4X;
        // The speeds are shown as 0 when either path lacks point 1.
        const bool point1 = m.NombrePointsE >= 1 && m.NombrePointsS >= 1;
        lblStatusBarD4X->setText(QString::fromStdString(LigneEtatD4X(
            Messages[112], 1, hscParcourir->maximum(), point1 ? m.PointsE[1].VitesseAxeX : 0.0f,
            point1 ? m.PointsE[1].VitesseAxeY : 0.0f, point1 ? m.PointsS[1].VitesseAxeX : 0.0f,
            point1 ? m.PointsS[1].VitesseAxeY : 0.0f)));
    } else {  // 8
        // Without a loaded project the refused-state table applies, and the memo and file buttons
        // are switched off.
        ActualiserEtatControlesD4X(EtatControlesDecalageRefuse);
        cmdMemoBloc->setEnabled(false);
        cmdEnregistrerSousD4X->setEnabled(false);
        cmdActualiserEnregistrementD4X->setEnabled(false);
        CalculerPerspectiveD4X(false, false, true);
        lblStatusBarD4X->clear();
    }
    DessinerDecoupeD4X();  // 9
    // 10: the mirror chosen before the tab was left, on the fresh cut.
    if (CoteD4XARegler && optCoteD4X[1]->isEnabled()) optCoteD4X[1]->setChecked(true);
}

// ---- layout -----------------------------------------------------------------

void frmD4X_Principale::resizeEvent(QResizeEvent* e) {
    // The base handler runs first so that width() and height() are already the new ones.
    QWidget::resizeEvent(e);
    Form_Resize();
}

void frmD4X_Principale::Form_Resize() {
    // The layout is computed in twips from pixel sizes converted with T, and each result is
    // brought back with P.
    const DispositionD4X d = CalculerDispositionD4X(T(width()), T(height()), T(pctDecoupe4X->x()),
                                                    T(pctDecoupe4X->y()), T(sliderZoomD4X->width()),
                                                    T(sliderZoomD4X->height()));
    // Moves a control horizontally only, keeping its top.
    auto gauche = [](QWidget* w, int32_t twips) { w->move(P(twips), w->y()); };
    for (QWidget* w : {static_cast<QWidget*>(frameVueD4X), static_cast<QWidget*>(frameDecalageD4X),
                       static_cast<QWidget*>(cmdDecouperD4X), static_cast<QWidget*>(frameArretD4X)})
        gauche(w, d.frameVueD4XLeft);
    gauche(chkBlocDresse, d.chkBlocDresseLeft);
    // The G-code check box shares the dressed-block box's left edge, and the memo button shares
    // the stop button's.
    gauche(chkExportGcode, d.chkBlocDresseLeft);
    gauche(imgAideBlocDresse, d.imgAideBlocDresseLeft);
    gauche(imgAideBlocDresseDesac, d.imgAideBlocDresseLeft);
    gauche(cmdStopDecoupeD4X, d.cmdStopDecoupeD4XLeft);
    gauche(cmdMemoBloc, d.cmdStopDecoupeD4XLeft);
    gauche(cmdMvtManuels, d.frameVueD4XLeft);
    // Placed 1020 twips to the right of the view frame's left edge.
    gauche(cmdNettoyageFil, d.frameVueD4XLeft + 1020);
    pctDecoupe4X->resize(P(d.pctDecoupe4XWidth), P(d.pctDecoupe4XHeight));
    EchelleTwipsD4X(*pctDecoupe4X);  // the mouse reads twips of the new size
    pctChoixTraitsD4X->move(P(d.pctChoixTraitsD4XLeft), pctChoixTraitsD4X->y());
    lblStatusBarD4X->setGeometry(lblStatusBarD4X->x(), P(d.lblStatusBarD4XTop), P(d.lblStatusBarD4XWidth),
                                 lblStatusBarD4X->height());
    sliderZoomD4X->move(P(d.sliderZoomD4XLeft), P(d.sliderZoomD4XTop));
    // The material and browse frames follow the picture's lower edge.
    const int bas = lblStatusBarD4X->y() + lblStatusBarD4X->height() + 4;
    frameMateriaux->move(frameMateriaux->x(), bas);
    frameParcourir->move(frameParcourir->x(), bas);
    lineBordureD4X->Placer(1, 0, 1, height());
    // The view size comes from the pixel size actually given to the picture, converted back to
    // twips, so it matches the widget after rounding.
    LargeurVue = static_cast<float>(P(d.pctDecoupe4XWidth) * kTwipsParPixel);
    HauteurVue = static_cast<float>(P(d.pctDecoupe4XHeight) * kTwipsParPixel);
    VueD4X.DemiLargeurVue = LargeurVue / 2;
    VueD4X.DemiHauteurVue = HauteurVue / 2;
    // A picture of no size shows nothing; before any drawing nothing is drawn.
    if (VueD4X.DessinD4XPret && d.pctDecoupe4XWidth > 0 && d.pctDecoupe4XHeight > 0) {
        vue_->PreparerDessinD4X();
        vue_->DessinerDecoupeD4X();
    }
}

// ---- the enabling pass ------------------------------------------------------

QWidget* frmD4X_Principale::Cible(const std::string& nom) const {
    // The window's own object name returns the window. Any other name is looked up among its
    // descendants and gives null when absent, which the enabling pass skips.
    const QString n = QString::fromStdString(nom);
    if (objectName() == n) return const_cast<frmD4X_Principale*>(this);
    return findChild<QWidget*>(n);
}

void frmD4X_Principale::GarderLeFocus() {
    // A control disabled with the focus hands it to the next one, which may be
    // in the design window: the area would bring that window back to the front.
    // The window itself, never disabled, keeps it meanwhile.
    focus_.Garder();
}

void frmD4X_Principale::RendreLeFocusApresRun(QWidget* bouton) {
    // The held focus is dropped first so that it is not restored over the button's.
    focus_.Oublier();
    // Inside the container, the container gives the keyboard to the button. Outside it, the button
    // takes the focus, or the window itself when the button cannot.
    if (ConteneurKRVN::EstCharge() && ConteneurKRVN::Instance().isAncestorOf(this))
        ConteneurKRVN::Instance().RendreLeClavier(bouton);
    else if (!DonnerLeFocusAUnControle(this, bouton))
        setFocus(Qt::OtherFocusReason);
}

void frmD4X_Principale::ActualiserEtatControlesD4X(const std::array<bool, 16>& actifs) {
    // The focus is held before any control is disabled.
    GarderLeFocus();
    // The groups' current choices go along with the flags, because the operations depend on them
    // as well.
    ChoixEtatD4X c;
    c.optEntrerBloc = Choisi(optEntrerBloc);
    c.optSortirBloc = Choisi(optSortirBloc);
    c.optSortieBA = Choisi(optSortieBA);
    c.optAlignementBlocZ = Choisi(optAlignementBlocZ);
    c.chkGuillotine = chkGuillotine->isChecked() ? 1 : 0;
    for (const OperationEtatD4X& o : OperationsEtatControlesD4X(actifs, c)) {
        QWidget* w = Cible(o.cible);
        if (!w) continue;
        switch (o.action) {
            case ActionEtatD4X::Activer: w->setEnabled(o.valeur != 0); break;
            // A frame is enabled or disabled together with its contents through ActiverCadre.
            case ActionEtatD4X::Cadre: ActiverCadre(this, w, o.valeur != 0); break;
            case ActionEtatD4X::Devant: {
                // The picture shows, its stacked twin hides behind it.
                w->show();
                w->raise();
                const QString n = w->objectName();
                static const std::pair<const char*, const char*> jumeaux[] = {
                    {"imgEpaisseurLest", "imgLestDesactive"},   {"imgGuillotine", "imgGuillotineDesactive"},
                    {"imgAideZoomD4X", "imgAideVueDesactivee"}, {"imgAideCoteDecalage", "imgAideCoteDesactive"},
                    {"imgAideTypeDecalage", "imgAideAlgoDesactive"},
                    {"imgAideBlocDresse", "imgAideBlocDresseDesac"},
                    {"imgSymboleRotationD4X", "imgRotationsDesactive"}, {"imgVitesse", "imgVDdesac"},
                    {"imgChauffe", "imgChauffeDesac"},          {"imgReglageSaignee_0", "imgSaigneeVDdesac"},
                    {"imgReglageSaignee_1", "imgSaigneeVDsur2desac"}};
                // Each pair is an active picture and its disabled twin. Whichever is brought
                // forward hides the other, checked in both directions.
                for (const auto& [a, b] : jumeaux) {
                    if (n == a)
                        if (QWidget* t = Cible(b)) t->hide();
                    if (n == b)
                        if (QWidget* t = Cible(a)) t->hide();
                }
                break;
            }
            case ActionEtatD4X::CouleurTitre: {
                QPalette p = w->palette();
                // The title takes the window's normal text colour only for the
                // CouleurTexteFenetreD4X value; any other value gives grey.
                p.setColor(QPalette::WindowText, o.valeur == CouleurTexteFenetreD4X
                                                     ? palette().color(QPalette::WindowText)
                                                     : QColor(0xA0, 0xA0, 0xA0));
                w->setPalette(p);
                break;
            }
            // Shows or hides the control according to the value.
            case ActionEtatD4X::Montrer: w->setVisible(o.valeur != 0); break;
        }
    }
    // A run gives the focus back at its end, once its controls are live again.
    if (!DecoupeD4XEnCours) focus_.Rendre();
}

}  // namespace korvane
