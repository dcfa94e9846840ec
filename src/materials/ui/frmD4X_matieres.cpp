// The materials window of the 4-axis mode: its controls, load and activation,
// the material list and sliders, the heat test, the motors, the help and the
// leaving. The calibration panel's handlers are in frmD4X_matieres_calibrage.cpp.

#include "materials/ui/frmD4X_matieres.h"

#include <QCloseEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <filesystem>
#include <optional>
#include <system_error>

#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "machine/carte_tenue.h"
#include "machine/essais_table.h"
#include "machine/etat.h"
#include "machine/manuel.h"
#include "machine/memoires_qtr5x.h"
#include "machine/ui/controles_machine.h"
#include "materials/calibration.h"
#include "materials/charger_matieres.h"
#include "materials/etat.h"
#include "materials/gestion_matieres.h"
#include "materials/ui/frmImporterMatiere.h"
#include "materials/ui/pictogrammes_matieres.h"
#include "messages/messages.h"
#include "messages/ui/saisie_refusee.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/shell/services_shell.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/activation.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/boite_saisie.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/fenetres_enfants.h"
#include "platform/ui/qt/garde_focus.h"
#include "platform/ui/qt/groupes_options.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A slider whose Change comes when its value is set or a drag ends, and whose
// Scroll follows the drag.
QScrollBar* Barre(QWidget* parent, const QString& nom, int x, int y, int l, int petit, int grand) {
    auto* b = Controle<QScrollBar>(parent, nom, x, y, l, 18);
    b->setOrientation(Qt::Horizontal);
    b->setSingleStep(petit);
    b->setPageStep(grand);
    // With tracking off, valueChanged (the Change handlers) fires only on setValue or at the end
    // of a drag; sliderMoved still reports each drag position, which Connecter uses for the live
    // labels.
    b->setTracking(false);
    return b;
}

// The slider's range and scale, as the material rules take them.
Curseur CurseurDe(const QScrollBar* b, float echelle) { return {b->minimum(), b->maximum(), echelle}; }

// Qt buttons do not wrap their captions: the blanks that padded a caption to
// wrap become a line break.
void CouperLegendeAuxBlancs(QAbstractButton* b) {
    // For example, a caption padded as "Tension  moteurs   permanente" becomes
    // "Tension\nmoteurs\npermanente"; single blanks stay, and the leading and trailing blanks are
    // trimmed first.
    b->setText(b->text().trimmed().replace(QRegularExpression(" {2,}"), "\n"));
}

// The kerf sliders' largest kerf until the 4-axis initialisation gives them
// the setting's: that of a new settings file, in mm.
constexpr int16_t kSaigneeMaxiParDefaut = 6;

}  // namespace

// ------------------------------------------------------------------ instance

frmD4X_matieres& frmD4X_matieres::Instance() {
    // Built lazily, and Form_Load runs exactly once, right after construction. The first caller of
    // Instance therefore always gets a window already filled from the machine and the material
    // base.
    if (!instance_) {
        instance_ = new frmD4X_matieres;
        instance_->Form_Load();
    }
    return *instance_;
}

bool frmD4X_matieres::EstChargee() { return instance_ != nullptr; }

// Deleting runs the destructor, which withdraws this window from the 4-axis lists before its
// widgets go.
void frmD4X_matieres::Decharger() { delete instance_.data(); }

frmD4X_matieres::~frmD4X_matieres() {
    // Without this, a later RemplirCombosMatieres4Axes would call Remplir on a destroyed window.
    InstallerListeMatieres4Axes(FenetreMatieres4Axes::Matieres, nullptr);
}

// The controls must all exist before Connecter wires them and before the design texts are applied.
// Machine and material values come later, in Form_Load.
frmD4X_matieres::frmD4X_matieres() : focusEteint_(new FocusControleEteint(this)) {
    setObjectName("frmD4X_matieres");
    resize(980, 560);  // the opener gives it the cutting window's place and size
    ConstruireMatieres();
    ConstruireCalibrage();
    Connecter();
    AppliquerTextesDeConception(this, "frmD4X_matieres");
}

void frmD4X_matieres::ConstruireMatieres() {
    frameBaseMatieresD4X = Controle<QGroupBox>(this, "frameBaseMatieresD4X", 8, 8, 460, 304);
    frameBaseMatieresD4X->setTitle("Voir et créer les matières");
    QGroupBox* b = frameBaseMatieresD4X;
    lblNomTable = Controle<QLabel>(b, "lblNomTable", 10, 24, 70, 20);
    lblNomTable->setText("Machine :");
    lblNomMachine = Controle<QLabel>(b, "lblNomMachine", 84, 24, 340, 20);
    QFont gras = lblNomMachine->font();
    gras.setBold(true);
    lblNomMachine->setFont(gras);
    lblListeDesMatieres = Controle<QLabel>(b, "lblListeDesMatieres", 10, 52, 70, 20);
    lblListeDesMatieres->setText("Liste :");
    comboMatieres = Controle<QComboBox>(b, "comboMatieres", 84, 50, 320, 24);
    imgAideImportMatiere = Controle<QLabel>(b, "imgAideImportMatiere", 412, 52, 20, 20);
    imgAideImportMatiere->setPixmap(Pastille(20, QColor(40, 100, 200), "?"));
    imgAideImportMatiere->setCursor(Qt::PointingHandCursor);
    const char* legendes[4] = {"Nouvelle matière", "Remplacer valeur", "Supprimer", "Importer"};
    // Each pair is {x, width}, all at y 84, side by side with a 2 to 4 pixel gap: 8+121=129 then
    // 131, 131+127=258 then 262, 262+92=354 then 358. The last ends at 452, inside the 460-wide
    // frame.
    const int places[4][2] = {{8, 121}, {131, 127}, {262, 92}, {358, 94}};
    for (int i = 0; i < 4; ++i) {
        cmdGestionMatiere[i] =
            Controle<QPushButton>(b, NomElement("cmdGestionMatiere", i), places[i][0], 84, places[i][1], 28);
        cmdGestionMatiere[i]->setText(legendes[i]);
    }

    // The four material sliders, one row each; the speed's row also shows V/2.
    struct Ligne {
        // Each caption member is an array of one label, so the loop writes its element 0.
        std::array<QLabel*, 1>* legende;
        const char* nomLegende;
        const char* texte;
        QScrollBar** barre;
        const char* nomBarre;
        // The page step: 5 positions for the speed, 10 for the heat, 50 for each kerf.
        int grand;
        QLabel** valeur;
        const char* nomValeur;
    };
    const Ligne lignes[4] = {
        {&lblVdecoupe, "lblVdecoupe_0", "Vdécoupe", &hscVitesseBDD, "hscVitesseBDD", 5, &lblVitesseDecoupe,
         "lblVitesseDecoupe"},
        {&lblCHdecoupe, "lblCHdecoupe_0", "Chauffe fil", &hscChauffeDecoupeMat, "hscChauffeDecoupeMat", 10,
         &lblChauffeDecoupe, "lblChauffeDecoupe"},
        {&lblSaigneeV, "lblSaigneeV_0", "Saignée ( V ; CH )", &hscSaigneeBDD, "hscSaigneeBDD", 50, &lblValeurSaignee,
         "lblValeurSaignee"},
        {&lblSaigneeVsur2, "lblSaigneeVsur2_0", "Saignée ( V / 2 ; CH )", &hscSaigneeVsur2BDD, "hscSaigneeVsur2BDD",
         50, &lblValeurSaigneeVsur2, "lblValeurSaigneeVsur2"},
    };
    // The rows' y positions. The gap from 128 to 188 leaves y 152 free for the V/2 line built just
    // below.
    const int hauts[4] = {128, 188, 224, 260};
    for (int i = 0; i < 4; ++i) {
        const Ligne& l = lignes[i];
        const int y = hauts[i];
        (*l.legende)[0] = Controle<QLabel>(b, l.nomLegende, 10, y, 150, 20);
        (*l.legende)[0]->setText(l.texte);
        *l.barre = Barre(b, l.nomBarre, 164, y + 1, 170, 1, l.grand);
        *l.valeur = Controle<QLabel>(b, l.nomValeur, 342, y, 96, 20);
    }
    lblVdecoupeSur2 = Controle<QLabel>(b, "lblVdecoupeSur2", 164, 152, 130, 20);
    lblVdecoupeSur2->setText("(Vdécoupe) / 2 = ");
    lblValeurVDecoupeSur2 = Controle<QLabel>(b, "lblValeurVDecoupeSur2", 296, 152, 140, 20);

    frameExplication = Controle<QGroupBox>(this, "frameExplication", 8, 320, 460, 62);
    frameExplication->setTitle("Aide au calibrage");
    cmdExplications[0] = Controle<QPushButton>(frameExplication, "cmdExplications_0", 10, 24, 220, 28);
    cmdExplications[0]->setText("Explication complète (.pdf)");
    cmdExplications[1] = Controle<QPushButton>(frameExplication, "cmdExplications_1", 240, 24, 120, 28);
    cmdExplications[1]->setText("Résumé");

    chkDesactiverTimeOutMoteurs = Controle<QCheckBox>(this, "chkDesactiverTimeOutMoteurs", 12, 390, 250, 24);
    chkDesactiverTimeOutMoteurs->setText("Tension moteurs permanente");
    imgAideZoomD4X = Controle<QLabel>(this, "imgAideZoomD4X", 266, 392, 20, 20);
    imgAideZoomD4X->setPixmap(Pastille(20, QColor(40, 100, 200), "?"));
    imgAideZoomD4X->setCursor(Qt::PointingHandCursor);
    lblWarningRangementFil = Controle<QLabel>(this, "lblWarningRangementFil", 12, 420, 444, 48);
    lblWarningRangementFil->setWordWrap(true);
    cmdValiderMatieres = Controle<QPushButton>(this, "cmdValiderMatieres", 12, 480, 200, 36);
    cmdValiderMatieres->setText("Valider et sortir");
    imgCroixRougeMatieres = Controle<QLabel>(this, "imgCroixRougeMatieres", 955, 3, 22, 22);
    imgCroixRougeMatieres->setPixmap(Pastille(22, QColor(200, 0, 0), "✕"));
    imgCroixRougeMatieres->setCursor(Qt::PointingHandCursor);
    // These three pictures act as buttons: eventFilter handles their mouse release.
    for (QLabel* image : {imgAideImportMatiere, imgAideZoomD4X, imgCroixRougeMatieres}) image->installEventFilter(this);
}

void frmD4X_matieres::ConstruireCalibrage() {
    framePilotageManuelD4X = Controle<QGroupBox>(this, "framePilotageManuelD4X", 476, 8, 476, 540);
    framePilotageManuelD4X->setTitle("Procédure de calibrage");
    QGroupBox* p = framePilotageManuelD4X;

    frameChauffeEnCoursDecoupe = Controle<QGroupBox>(p, "frameChauffeEnCoursDecoupe", 8, 20, 226, 112);
    frameChauffeEnCoursDecoupe->setTitle("Chauffe");
    for (int i = 0; i < 2; ++i) {
        auto* o = Controle<QPushButton>(frameChauffeEnCoursDecoupe, NomElement("optChauffeMatieres", i), 10 + 70 * i,
                                        24, 64, 30);
        o->setText(i == 0 ? "ON" : "OFF");
        o->setCheckable(true);
        optChauffeMatieres[i] = o;
    }
    // OFF starts checked, so the window is built with the heat test off.
    optChauffeMatieres[1]->setChecked(true);
    ChoixSansFleches(GrouperOptions(this, optChauffeMatieres));
    hscChauffeParam = Barre(frameChauffeEnCoursDecoupe, "hscChauffeParam", 84, 28, 132, 1, 10);
    lblChauffeParamSoft = Controle<QLabel>(frameChauffeEnCoursDecoupe, "lblChauffeParamSoft", 84, 50, 132, 20);
    lblChauffeParamSoft->setAlignment(Qt::AlignCenter);
    lblWarningManu = Controle<QLabel>(frameChauffeEnCoursDecoupe, "lblWarningManu", 10, 80, 206, 24);
    lblWarningManu->setText("LE FIL CHAUFFE");
    lblWarningManu->setAlignment(Qt::AlignCenter);
    lblWarningManu->setStyleSheet("color: rgb(255, 0, 0); font-weight: bold;");

    frmVitesseManu = Controle<QGroupBox>(p, "frmVitesseManu", 242, 20, 226, 112);
    frmVitesseManu->setTitle("Vitesse");
    optVitesseManuMatieres[0] = Controle<QRadioButton>(frmVitesseManu, "optVitesseManuMatieres_0", 10, 24, 54, 22);
    optVitesseManuMatieres[0]->setText("V =");
    txtVitesseChoisieMatieres = Controle<QLineEdit>(frmVitesseManu, "txtVitesseChoisieMatieres", 66, 24, 70, 22);
    txtVitesseChoisieMatieres->setText("4.0");
    lblUniteVitesseMatieres = Controle<QLabel>(frmVitesseManu, "lblUniteVitesseMatieres", 142, 24, 60, 22);
    lblUniteVitesseMatieres->setText("mm/s");
    optVitesseManuMatieres[1] = Controle<QRadioButton>(frmVitesseManu, "optVitesseManuMatieres_1", 10, 52, 216, 22);
    optVitesseManuMatieres[1]->setText("V/2 = 2.0 mm/s");
    optVitesseManuMatieres[2] = Controle<QRadioButton>(frmVitesseManu, "optVitesseManuMatieres_2", 10, 80, 216, 22);
    // The first option, the typed speed, is the default choice.
    optVitesseManuMatieres[0]->setChecked(true);
    GrouperOptions(this, optVitesseManuMatieres);

    // The move buttons: arrows of the wire's move.
    const auto fleche = [this](QWidget* parent, int i, int x, int y, const char* signe) {
        auto* b = Controle<QPushButton>(parent, NomElement("cmdMvtTranches", i), x, y, 44, 40);
        b->setText(QString::fromUtf8(signe));
        QFont f = b->font();
        f.setPointSize(f.pointSize() + 6);
        b->setFont(f);
        cmdMvtTranches[i] = b;
    };
    // Label and box i of the dimensions: 0 is X and 1 is Y of the slices, 2 is Y of the approach.
    const auto dimension = [this](QWidget* parent, int i, int x, int y, const char* lettre) {
        lblDimensionsTranches[i] = Controle<QLabel>(parent, NomElement("lblDimensionsTranches", i), x, y, 18, 22);
        lblDimensionsTranches[i]->setText(lettre);
        txtDimensionsTranches[i] =
            Controle<QLineEdit>(parent, NomElement("txtDimensionsTranches", i), x + 20, y, 70, 22);
    };
    frameTranchesD4X[1] = Controle<QGroupBox>(p, "frameTranchesD4X_1", 8, 140, 130, 190);
    frameTranchesD4X[1]->setTitle("Approche / Retour");
    fleche(frameTranchesD4X[1], 0, 10, 28, "↑");
    fleche(frameTranchesD4X[1], 1, 10, 76, "↓");
    dimension(frameTranchesD4X[1], 2, 10, 130, "Y");
    frameTranchesD4X[2] = Controle<QGroupBox>(p, "frameTranchesD4X_2", 146, 140, 322, 190);
    frameTranchesD4X[2]->setTitle("Tranches");
    fleche(frameTranchesD4X[2], 2, 10, 28, "→");
    fleche(frameTranchesD4X[2], 3, 58, 28, "↓");
    fleche(frameTranchesD4X[2], 4, 58, 76, "↑");
    fleche(frameTranchesD4X[2], 5, 10, 76, "←");
    dimension(frameTranchesD4X[2], 0, 10, 130, "X");
    dimension(frameTranchesD4X[2], 1, 10, 158, "Y");
    cmdStopMatieres = Controle<QPushButton>(frameTranchesD4X[2], "cmdStopMatieres", 112, 130, 80, 50);
    cmdStopMatieres->setText("STOP");
    cmdStopMatieres->setStyleSheet("font-weight: bold; color: rgb(200, 0, 0);");
    imgDecoupeTranchesD4X = Controle<QLabel>(frameTranchesD4X[2], "imgDecoupeTranchesD4X", 200, 24, 120, 156);
    imgDecoupeTranchesD4X->setPixmap(DessinTranches(120, 156));

    frameCalculRayonnement = Controle<QGroupBox>(p, "frameCalculRayonnement", 8, 338, 460, 192);
    frameCalculRayonnement->setTitle("Calcul de la saignée du fil");
    QGroupBox* c = frameCalculRayonnement;
    lblCalculTranches[0] = Controle<QLabel>(c, "lblCalculTranches_0", 10, 28, 170, 22);
    lblCalculTranches[0]->setText(" Epaisseur mesurée E ");
    txtCalculSaignee[0] = Controle<QLineEdit>(c, "txtCalculSaignee_0", 184, 28, 70, 22);
    lblCalculTranches[3] = Controle<QLabel>(c, "lblCalculTranches_3", 258, 28, 40, 22);
    lblCalculTranches[3]->setText(" mm ");
    lblCalculTranches[1] = Controle<QLabel>(c, "lblCalculTranches_1", 10, 60, 170, 22);
    lblCalculTranches[1]->setText("Déplacement Y");
    lblCalculTranches[4] = Controle<QLabel>(c, "lblCalculTranches_4", 184, 60, 200, 22);
    lblCalculTranches[2] = Controle<QLabel>(c, "lblCalculTranches_2", 10, 96, 448, 26);
    QFont resultat = lblCalculTranches[2]->font();
    resultat.setBold(true);
    resultat.setPointSize(resultat.pointSize() + 2);
    lblCalculTranches[2]->setFont(resultat);
    cmdEnvoyerSaignee = Controle<QPushButton>(c, "cmdEnvoyerSaignee", 10, 140, 280, 36);
    cmdEnvoyerSaignee->setText("Transférer la valeur de la saignée");

    for (QLineEdit* t : {txtVitesseChoisieMatieres, txtDimensionsTranches[0], txtDimensionsTranches[1],
                         txtDimensionsTranches[2], txtCalculSaignee[0]}) {
        // The filter sends these boxes' key events through FiltrerSaisie in eventFilter.
        t->installEventFilter(this);
        // A paste or a drop passes the box's keys, with the box's input error.
        const bool signe = t == txtVitesseChoisieMatieres || t == txtCalculSaignee[0];
        // The speed box and the measured thickness accept a sign; the three dimensions only
        // positive decimals.
        FiltrerCollages(t, signe ? FiltrerToucheDecimalSigne : FiltrerToucheDecimalPositif,
                        [t] { RefuserNombreSaisi(t); });
    }
}

void frmD4X_matieres::Connecter() {
    // The user's choice in the list; the program's selections call the Click.
    connect(comboMatieres, &QComboBox::activated, this, [this] { comboMatieres_Click(); });
    for (int i = 0; i < 4; ++i)
        connect(cmdGestionMatiere[i], &QPushButton::clicked, this, [this, i] { cmdGestionMatiere_Click(i); });

    const auto barre = [this](QScrollBar* b, void (frmD4X_matieres::*change)(), QLabel* etiquette, float echelle,
                              const char* motif, const char* unite) {
        // The Change handler runs when the value settles. During a drag, only the label follows,
        // showing position / scale; for example, speed position 45 at scale 10 reads "4.5 mm/s".
        connect(b, &QScrollBar::valueChanged, this, [this, change] { (this->*change)(); });
        connect(b, &QScrollBar::sliderMoved, this, [=](int v) {
            etiquette->setText(Q(Format(static_cast<float>(v) / echelle, motif) + unite));
        });
    };
    barre(hscVitesseBDD, &frmD4X_matieres::hscVitesseBDD_Change, lblVitesseDecoupe, 10, "#####0.0##", " mm/s");
    barre(hscChauffeDecoupeMat, &frmD4X_matieres::hscChauffeDecoupeMat_Change, lblChauffeDecoupe, 2, "#####0.0##",
          " %");
    barre(hscSaigneeBDD, &frmD4X_matieres::hscSaigneeBDD_Change, lblValeurSaignee, 100, "##0.00", " mm");
    barre(hscSaigneeVsur2BDD, &frmD4X_matieres::hscSaigneeVsur2BDD_Change, lblValeurSaigneeVsur2, 100, "##0.00",
          " mm");
    // The test heat uses scale 2 like the material heat: position 90 reads 45.0 %.
    barre(hscChauffeParam, &frmD4X_matieres::hscChauffeParam_Change, lblChauffeParamSoft, 2, "##0.0", " %");

    // The manual-heat helper is given the ON/OFF buttons and the warning label that it shows or
    // hides.
    chauffeManuelle_ =
        new ChauffeManuelleFenetre(this, {optChauffeMatieres[0], optChauffeMatieres[1]}, lblWarningManu);
    for (int i = 0; i < 2; ++i)
        connect(optChauffeMatieres[i], &QPushButton::toggled, this, [this, i](bool coche) {
            // Both grouped buttons emit toggled on a switch; only the newly checked one runs the
            // Click, so each switch runs it once.
            if (coche) optChauffeMatieres_Click(i);
        });
    connect(chkDesactiverTimeOutMoteurs, &QCheckBox::toggled, this, [this] { chkDesactiverTimeOutMoteurs_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmdExplications[i], &QPushButton::clicked, this, [this, i] { cmdExplications_Click(i); });
    connect(cmdValiderMatieres, &QPushButton::clicked, this, [this] { cmdValiderMatieres_Click(); });

    for (int i = 0; i < NombreBoutonsTranches; ++i)
        connect(cmdMvtTranches[i], &QPushButton::clicked, this, [this, i] { cmdMvtTranches_Click(i); });
    // STOP only raises DemandeStopTranches here; Form_Activate lowers it again.
    connect(cmdStopMatieres, &QPushButton::clicked, this, [this] { DemandeStopTranches = true; });
    for (int i = 0; i < 3; ++i)
        connect(optVitesseManuMatieres[i], &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche) optVitesseManuMatieres_Click(i);
        });
    connect(cmdEnvoyerSaignee, &QPushButton::clicked, this, [this] { cmdEnvoyerSaignee_Click(); });
}

// ------------------------------------------------------------------ load

void frmD4X_matieres::Form_Load() {
    // The two heat buttons lie one over the other; the one in front offers the
    // action not in force.
    optChauffeMatieres[1]->move(optChauffeMatieres[0]->pos());
    // At load the heat is off, so ON is the action offered and goes in front.
    optChauffeMatieres[0]->raise();
    // The warning is hidden while the wire does not heat.
    lblWarningManu->hide();

    // The calibration fields' first values, with "." whatever the locale.
    const auto texte = [](double v) { return Q(VirguleEnPoint(Format(v, "#####0.0##"))); };
    txtDimensionsTranches[0]->setText(texte(70));
    txtDimensionsTranches[1]->setText(texte(10));
    txtDimensionsTranches[2]->setText(texte(80));
    txtCalculSaignee[0]->setText(texte(8.6));
    // The Y move shown is the slices' Y box, 10 mm at load.
    lblCalculTranches[4]->setText("= " + txtDimensionsTranches[1]->text() + " mm");
    // SaigneeTranches takes Y and E as texts. With the first values the label reads Y - E = 10 -
    // 8.6 = 1.4 mm; when no kerf is computed, 0 is shown.
    const float saignee =
        SaigneeTranches(txtDimensionsTranches[1]->text().toStdString(), txtCalculSaignee[0]->text().toStdString())
            .value_or(0);
    lblCalculTranches[2]->setText(" Saignée = Y - E = " + texte(saignee) + " mm ");

    lblNomMachine->setText(Q(MachineCourante.Nom));
    if (LangueAnglaise(Langue))
        Traduire_frmD4X_matieres_En(this);
    else
        Traduire_frmD4X_matieres(this);
    // Runs after the translation, so the caption that gets cut is the translated one.
    CouperLegendeAuxBlancs(chkDesactiverTimeOutMoteurs);
    setWindowTitle(Q(Titres[254]));

    // Until the 4-axis initialisation sets them from the setting, the kerf
    // sliders take the default largest kerf.
    InitialiserCurseursChauffe4Axes();
    // The heat ranges are set before the list is filled, so later slider positions fall within
    // them.
    InitialiserCurseursVitesseSaignee4Axes(kSaigneeMaxiParDefaut);
    // The list of the current machine's materials, showing the one in use.
    {
        const QSignalBlocker b(comboMatieres);
        for (const TypeMatiere& m : MatieresMachine) comboMatieres->addItem(Q(TexteEntreeMatiere4Axes(m)));
        // Signals are blocked and nothing calls comboMatieres_Click here. The sliders are set
        // later, when OuvrirMatieres4Axes selects an entry.
        comboMatieres->setCurrentIndex(MatieresMachine.empty() ? -1 : IndexMatiereMachine(MatiereUtilisee.Nom));
    }
    // Installed only once the list is filled; from now on RemplirCombosMatieres4Axes refills this
    // window's list too.
    InstallerListeMatieres4Axes(FenetreMatieres4Axes::Matieres, this);
}

void frmD4X_matieres::InitialiserCurseursChauffe4Axes() {
    // Scale 2 means half-percent steps. For example, ChauffeMaxiSur100 = 100 gives positions 0 to
    // 200, and position 90 is 45 %.
    const int maxi = 2 * MachineCourante.ChauffeMaxiSur100;
    for (QScrollBar* b : {hscChauffeParam, hscChauffeDecoupeMat}) {
        b->setSingleStep(1);
        b->setPageStep(10);
        b->setRange(0, maxi);
    }
}

void frmD4X_matieres::InitialiserCurseursVitesseSaignee4Axes(int16_t saigneeMaxiSoft) {
    // CurseursMatiere4Axes derives the speed and both kerf ranges from the largest kerf given.
    const CurseursMatiere c = CurseursMatiere4Axes(saigneeMaxiSoft);
    hscVitesseBDD->setRange(c.Vitesse.Min, c.Vitesse.Max);
    hscSaigneeBDD->setRange(c.Saignee.Min, c.Saignee.Max);
    hscSaigneeVsur2BDD->setRange(c.SaigneeVsur2.Min, c.SaigneeVsur2.Max);
}

// ------------------------------------------------------------------ activation

bool frmD4X_matieres::event(QEvent* e) {
    // activation_ decides which events count as an activation; Form_Activate runs before the event
    // reaches QWidget's own handling.
    if (activation_.Activation(this, e)) Form_Activate();
    return QWidget::event(e);
}

void frmD4X_matieres::Form_Activate() {
    ++activations;
    const TypeMachine& m = MachineCourante;
    lblWarningRangementFil->setText(
        Q(Messages[99] + Format(m.DistanceRangementFilSousOrigine, "##0.0") + "mm.").replace("\r\n", "\n"));
    // The container's tabs stay disabled while this window is open; cmdValiderMatieres_Click
    // enables them again.
    Conteneur4X().ActiverOnglets(false);
    // Both heat sliders are placed from ChauffeUtilisee with the same scale 2.
    const int chauffe = PositionCurseur(ChauffeUtilisee, CurseurDe(hscChauffeParam, 2));
    hscChauffeParam->setValue(chauffe);
    hscChauffeDecoupeMat->setValue(PositionCurseur(ChauffeUtilisee, CurseurDe(hscChauffeDecoupeMat, 2)));
    // A stop asked during an earlier visit must not stop the next move.
    DemandeStopTranches = false;
    optVitesseManuMatieres[2]->setText(Q(Messages[100] + " (" + Format(m.VitesseRapide, "#####0.0##") + " mm/s)"));

    // The heat test and the motors need the board; the moves also need a
    // board table that matches the current machine.
    const bool carte = InterfaceQTR5XPresente;
    // The heat test and the motor box need only the board; the slice moves also need the board
    // table found.
    mouvementsPermis_ = carte && TableTrouveeDansQTR5X;
    ActiverCadre(this, frameChauffeEnCoursDecoupe, carte);
    chkDesactiverTimeOutMoteurs->setEnabled(carte);
    ActiverCadre(this, frameTranchesD4X[1], mouvementsPermis_);
    ActiverCadre(this, frameTranchesD4X[2], mouvementsPermis_);

    // A box left refused (a number beyond a double) gives no kerf: the one shown stays.
    const std::optional<float> saignee =
        SaigneeTranches(txtDimensionsTranches[1]->text().toStdString(), txtCalculSaignee[0]->text().toStdString());
    // Placed last, so a missing kerf skips only the kerf update.
    if (!saignee) return;
    SaigneeCalculee = *saignee;
    lblCalculTranches[2]->setText(
        Q(" " + Messages[101] + " = Y - E = " + Format(SaigneeCalculee, "#####0.0#") + " mm "));
}

void frmD4X_matieres::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The closing cross stays at the right edge, 40 twips in.
    imgCroixRougeMatieres->move(width() - imgCroixRougeMatieres->width() - 40 / TwipsPerPixelX(),
                                imgCroixRougeMatieres->y());
}

bool frmD4X_matieres::focusNextPrevChild(bool suivant) {
    // When Prendre reports true, the Tab key is consumed and Qt's focus chain is not walked.
    return focusEteint_->Prendre() || QWidget::focusNextPrevChild(suivant);
}

// ------------------------------------------------------------------ material list

void frmD4X_matieres::Remplir(const std::vector<std::string>& entrees, int selection) {
    {
        // The blocker keeps clear and addItem from emitting index changes while the list is
        // rebuilt.
        const QSignalBlocker b(comboMatieres);
        comboMatieres->clear();
        for (const std::string& e : entrees) comboMatieres->addItem(Q(e));
    }
    // With no selection, rename and delete are disabled and no Click runs, so the sliders keep
    // their values.
    if (selection < 0) {
        cmdGestionMatiere[1]->setEnabled(false);
        cmdGestionMatiere[2]->setEnabled(false);
        return;
    }
    SelectionnerEntree(selection);
}

void frmD4X_matieres::SelectionnerEntree(int index) {
    {
        const QSignalBlocker b(comboMatieres);
        comboMatieres->setCurrentIndex(index);
    }
    // Called once the blocker is gone, because setCurrentIndex never emits activated.
    comboMatieres_Click();
}

void frmD4X_matieres::comboMatieres_Click() {
    const int i = comboMatieres->currentIndex();
    // Ignores an index beyond the base, and -1 from an empty list.
    if (i < 0 || i > MatieresMachine.UBound()) return;
    // Entry 0 is the default material, never stored, so it cannot be replaced or deleted.
    cmdGestionMatiere[1]->setEnabled(i != 0);
    cmdGestionMatiere[2]->setEnabled(i != 0);
    // The scales match Connecter's labels: heat 2, speed 10, kerfs 100. For example, kerf position
    // 120 reads 1.20 mm.
    const CurseursMatiere c{CurseurDe(hscChauffeDecoupeMat, 2), CurseurDe(hscVitesseBDD, 10),
                            CurseurDe(hscSaigneeBDD, 100), CurseurDe(hscSaigneeVsur2BDD, 100)};
    // In this order; each slider's Change runs when its position changes.
    const TypeMatiere m = MatieresMachine[i];
    hscChauffeDecoupeMat->setValue(PositionCurseur(m.ChauffeDecoupe, c.Chauffe));
    hscVitesseBDD->setValue(PositionCurseur(m.VitesseDecoupe, c.Vitesse));
    hscSaigneeBDD->setValue(PositionCurseur(m.SaigneeVD, c.Saignee));
    hscSaigneeVsur2BDD->setValue(PositionCurseur(m.SaigneeVDsur2, c.SaigneeVsur2));
    // The index and the scales then go to SelectionnerMatiere4Axes.
    SelectionnerMatiere4Axes(i, c);
}

void frmD4X_matieres::hscVitesseBDD_Change() {
    // The speed in use is derived from the slider position at scale 10: position 45 gives 4.5
    // mm/s.
    VitesseUtilisee = ValeurCurseur(hscVitesseBDD->value(), CurseurDe(hscVitesseBDD, 10));
    lblVitesseDecoupe->setText(Q(Format(VitesseUtilisee, "#####0.0##") + " mm/s"));
    lblValeurVDecoupeSur2->setText(Q(Format(VitesseUtilisee / 2, "#####0.0##") + " mm/s"));
    // The calibration's speed follows: its box and the V/2 option, with ".".
    txtVitesseChoisieMatieres->setText(Q(VirguleEnPoint(Format(VitesseUtilisee, "#####0.0##"))));
    // The V/2 option is derived by reading back the box just written, always with ".". For
    // example, 4.5 gives "V/2 = 2.25 mm/s".
    const double v = ValeurNombre(NormaliserNombre(txtVitesseChoisieMatieres->text().toStdString()));
    optVitesseManuMatieres[1]->setText(Q("V/2 = " + VirguleEnPoint(Format(v / 2, "#####0.0##")) + " mm/s"));
}

void frmD4X_matieres::hscChauffeDecoupeMat_Change() {
    ChauffeUtilisee = ValeurCurseur(hscChauffeDecoupeMat->value(), CurseurDe(hscChauffeDecoupeMat, 2));
    lblChauffeDecoupe->setText(Q(Format(ChauffeUtilisee, "#####0.0##") + " %"));
    // While the test does not heat, the test heat follows the material's.
    if (optChauffeMatieres[1]->isChecked()) hscChauffeParam->setValue(hscChauffeDecoupeMat->value());
}

void frmD4X_matieres::hscSaigneeBDD_Change() {
    SaigneeUtilisee = ValeurCurseur(hscSaigneeBDD->value(), CurseurDe(hscSaigneeBDD, 100));
    lblValeurSaignee->setText(Q(Format(SaigneeUtilisee, "##0.00") + " mm"));
}

void frmD4X_matieres::hscSaigneeVsur2BDD_Change() {
    SaigneeVsur2Utilisee = ValeurCurseur(hscSaigneeVsur2BDD->value(), CurseurDe(hscSaigneeVsur2BDD, 100));
    lblValeurSaigneeVsur2->setText(Q(Format(SaigneeVsur2Utilisee, "##0.00") + " mm"));
}

// ------------------------------------------------------------------ material commands

void frmD4X_matieres::cmdGestionMatiere_Click(int index) {
    switch (index) {
        case 0: {
            const std::string nom = DemanderNomNouvelleMatiere();
            if (nom.empty()) return;
            // The new entry's position is the list's count before the refill.
            const int p = comboMatieres->count();
            AjouterMatiere(nom, ValeursEnUsage4Axes());
            TerminerGestion(p);
            return;
        }
        case 1: {
            const int i = comboMatieres->currentIndex();
            // False for entry 0, for -1 or for an index beyond the base; then nothing is refilled.
            if (!RemplacerMatiere(i, ValeursEnUsage4Axes())) return;
            TerminerGestion(i);
            return;
        }
        case 2:
            // Both lists then select the default material, now in use.
            if (SupprimerMatiereEnUsage()) RemplirCombosMatieres4Axes();
            return;
        case 3:
            // When ImportPossible is false, its message has already been shown and no dialog
            // opens.
            if (ImportPossible()) frmImporterMatiere::Afficher();
            return;
        default: return;
    }
}

void frmD4X_matieres::TerminerGestion(int p) {
    if (p < 0 || p > MatieresMachine.UBound()) return;
    // Set before the refill, because RemplirCombosMatieres4Axes selects the entry named like
    // MatiereUtilisee.
    MatiereUtilisee = MatieresMachine[p];
    // Both lists select the material in use, entry p, and run their Click.
    RemplirCombosMatieres4Axes();
}

// ------------------------------------------------------------------ heat test

float frmD4X_matieres::PourcentChauffeParam() const {
    // The test heat percent, at scale 2 like in the label.
    return ValeurCurseur(hscChauffeParam->value(), CurseurDe(hscChauffeParam, 2));
}

// Checking a button emits toggled, which runs optChauffeMatieres_Click for it, but only when its
// state changes.
void frmD4X_matieres::ChoisirChauffe(int index) { optChauffeMatieres[index]->setChecked(true); }

void frmD4X_matieres::optChauffeMatieres_Click(int index) {
    // The heat goes on under the window's own calibration move, never under
    // another motion.
    if (index == 0 && chauffeManuelle_->RefuserAllumage(mouvementPropre_)) return;
    // Switching the heat off while it heats: a move at cutting speed stops with
    // its heat, a calibration move here as a test move of the parameter window;
    // a rapid move goes on.
    if (index == 1 && ChauffeManuelleActive && OptionVitesse() != static_cast<int>(VitesseTranches::Rapide)) {
        DemandeStopTranches = true;
        StopMouvementTest = true;
    }
    // Refused (106, 107) or the link failed, ON chooses OFF again; the window
    // shows the heat off, or the stop the board is still owed.
    chauffeManuelle_->Choisir(index, PourcentChauffeParam());
    // On OFF, the material heat takes the test heat position, so a tested level is kept.
    if (index == 1) hscChauffeDecoupeMat->setValue(hscChauffeParam->value());
}

void frmD4X_matieres::hscChauffeParam_Change() {
    // The material heat follows the test heat; its own Change then writes ChauffeUtilisee.
    hscChauffeDecoupeMat->setValue(hscChauffeParam->value());
    lblChauffeParamSoft->setText(Q(Format(PourcentChauffeParam(), "##0.0") + " %"));
    // While heating the new level goes to the board at once, repeated until it
    // says it heats (within the link's bound).
    if (ChauffeSelectionnee() && !ChangerChauffeManuelle(PourcentChauffeParam())) ChoisirChauffe(1);
}

void frmD4X_matieres::CouperChauffe() { chauffeManuelle_->Couper(); }

// ------------------------------------------------------------------ motors, help, leaving

void frmD4X_matieres::chkDesactiverTimeOutMoteurs_Click() {
    // Never under a move, the window's own included: the box goes back as it was.
    if (RefuserCarteTenue({TenueCarte::ChauffeManuelle})) {
        const QSignalBlocker b(chkDesactiverTimeOutMoteurs);
        // The state is restored under a blocker, so restoring it does not run this handler again.
        chkDesactiverTimeOutMoteurs->setChecked(!chkDesactiverTimeOutMoteurs->isChecked());
        return;
    }
    TensionMoteursPermanente(chkDesactiverTimeOutMoteurs->isChecked());
}

void frmD4X_matieres::cmdExplications_Click(int index) {
    if (index == 0) {
        // The documents lie in the data folder, beside the main INI.
        const std::string document =
            LangueAnglaise(Langue) ? "Explications_matiere_En.pdf" : "Explications_matiere_Fr.pdf";
        // The PDF is derived from CheminINI's folder and the language: English gets the _En file,
        // any other language the _Fr one.
        const std::filesystem::path chemin = std::filesystem::path(CheminINI).parent_path() / document;
        // Missing, or no program to open it: said, naming the file.
        std::error_code ec;
        const char* refus = nullptr;
        // The error_code overload reports an unreadable path as false instead of throwing.
        if (!std::filesystem::is_regular_file(chemin, ec))
            refus = "matieres_explication_absente";
        else if (!OuvrirAvecProgrammeParDefaut(chemin.string()))
            refus = "matieres_explication_sans_lecteur";
        if (refus)
            MsgBox(TexteAjoute(refus) + "\r\n" + chemin.string(), vbOKOnly + vbExclamation, TitreAjoute(refus));
        return;
    }
    // Index 1 only shows the summary message.
    MsgBox(Messages[95], vbOKOnly + vbInformation, Titres[95]);
}

bool frmD4X_matieres::eventFilter(QObject* objet, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease) {
        if (objet == imgCroixRougeMatieres) {
            // The cross leaves exactly as the button does, with the same refusals.
            cmdValiderMatieres->click();
            return true;
        }
        if (objet == imgAideImportMatiere) {
            MsgBox(Messages[102], vbOKOnly + vbInformation, Titres[102]);
            return true;
        }
        if (objet == imgAideZoomD4X) {
            MsgBox(Messages[103], vbOKOnly + vbInformation, Titres[103]);
            return true;
        }
    }
    // FiltrerSaisie returning true stops the event; otherwise Qt's filtering goes on.
    if (auto* t = qobject_cast<QLineEdit*>(objet)) return FiltrerSaisie(t, e) || QWidget::eventFilter(objet, e);
    return QWidget::eventFilter(objet, e);
}

PositionsMatieres4Axes frmD4X_matieres::Positions() const {
    // The fields in PositionsMatieres4Axes order: list index, test heat, kerf, kerf at V/2, speed.
    return {comboMatieres->currentIndex(), hscChauffeParam->value(), hscSaigneeBDD->value(),
            hscSaigneeVsur2BDD->value(), hscVitesseBDD->value()};
}

void frmD4X_matieres::cmdValiderMatieres_Click() {
    // The window cannot be left while the wire moves, its calibration move
    // included: STOP ends that first. Said, in a box that leaves it going.
    if (RefuserSortiePendantMouvement()) return;
    // Leaving must not leave the wire heating.
    CouperChauffe();
    // Unchecking emits toggled, so the click handler switches the permanent motor tension off.
    if (chkDesactiverTimeOutMoteurs->isChecked()) chkDesactiverTimeOutMoteurs->setChecked(false);
    // The cutting window takes over this window's list and slider positions.
    DecoupeMatieres().ReprendreMatiere(Positions());
    Conteneur4X().DefinirLegendeOnglet(1, Messages[98]);
    Conteneur4X().ActiverOnglets(true);
    // A zero heat in use is replaced by 2 % on leaving.
    if (ChauffeUtilisee == 0) ChauffeUtilisee = 2.0f;
    // Only hidden: the instance and its state stay for the next opening.
    hide();
}

void frmD4X_matieres::closeEvent(QCloseEvent* e) {
    // Closed as a window of its own: it is left as by "Valider et sortir", and only hidden.
    e->ignore();
    cmdValiderMatieres_Click();
}

// ------------------------------------------------------------------ opener

void OuvrirMatieres4Axes(const QRect& place, const PositionsMatieres4Axes& positions) {
    frmD4X_matieres& f = frmD4X_matieres::Instance();
    // The selection first sets the sliders from the material; the saved positions then override
    // them, in this order.
    f.SelectionnerEntree(positions.Liste);
    f.hscChauffeParam->setValue(positions.Chauffe);
    f.hscSaigneeBDD->setValue(positions.Saignee);
    f.hscSaigneeVsur2BDD->setValue(positions.SaigneeVsur2);
    f.hscVitesseBDD->setValue(positions.Vitesse);
    Conteneur4X().DefinirLegendeOnglet(1, Titres[254]);
    // Shown before Form_Activate, which runs here in place of an activation event.
    AfficherFenetreEnfant(&f, place);
    // Its opening is its activation, whether the container hosts it or it
    // shows as a window of its own.
    f.Form_Activate();
}

void FermerMatieresAvecConteneur() {
    if (!frmD4X_matieres::EstChargee()) {
        // The window was never built: the manual heat is cut without creating it.
        CouperChauffeManuelle();
        return;
    }
    frmD4X_matieres& f = frmD4X_matieres::Instance();
    f.CouperChauffe();
    // Unchecking runs the box's handler, which ends the permanent motor tension unless a move
    // refuses it.
    if (f.chkDesactiverTimeOutMoteurs->isChecked()) f.chkDesactiverTimeOutMoteurs->setChecked(false);
}

}  // namespace korvane
