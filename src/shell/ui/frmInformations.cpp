/*
 * A modal settings and about dialog, deleted when it closes, whose controls sit at fixed pixel
 * places set in the constructor. Instance builds the dialog and sets its folder text and
 * translations. The first show then fills the controls from the stored settings through
 * Form_Activate. OK passes the typed values to ValiderReglages inside a batch of INI writes, and
 * closes only when no write failed; closing any other way shows a notice. Numeric boxes filter
 * each typed key and each paste, and a second dialog records a new documents folder in
 * UserChoice.ini.
 */
#include "shell/ui/frmInformations.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include "core/chemins.h"
#include "core/echec_ecriture.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/etat_projet.h"
#include "machine/carte_tenue.h"
#include "messages/messages.h"
#include "platform/ui/qt/boite_saisie.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/groupes_options.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/http/lire_texte_url.h"
#include "platform/shell/services_shell.h"
#include "platform/ui/dialogues.h"
#include "shell/etat.h"
#include "shell/version.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

// The key a text box's KeyPress filter sees: the character typed, or
// Backspace and Enter. Other keys (arrows, Delete, Tab) are not typed characters.
int16_t CodeTouche(const QKeyEvent* k) {
    // Example: Backspace gives 8 and Enter gives 13, the codes the key filters expect; 'a' gives
    // 97; an arrow has no text and gives -1, so it passes unfiltered.
    if (k->key() == Qt::Key_Backspace) return 8;
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) return 13;
    const QString t = k->text();
    if (t.size() == 1 && t[0].unicode() >= 32 && t[0].unicode() < 256) return static_cast<int16_t>(t[0].unicode());
    return -1;
}

// Sets the option; index -1 (or any other outside the array) leaves none selected.
template <std::size_t N>
void Selectionner(std::array<QRadioButton*, N>& options, int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < N) {
        options[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // Every button of the array is cleared, so a stored language outside the array shows no
    // language chosen.
    for (QRadioButton* o : options) DecocherOption(o);
}

}  // namespace

frmInformations::frmInformations() {
    setObjectName("frmInformations");
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setFixedSize(620, 560);
    setWindowTitle("Korvane");

    frmAPropos = Controle<QGroupBox>(this, "frmAPropos", 10, 8, 600, 150);
    lblTitle = Controle<QLabel>(frmAPropos, "lblTitle", 10, 22, 580, 18);
    lblVersion = Controle<QLabel>(frmAPropos, "lblVersion", 10, 46, 200, 18);
    cmdControleNumeroVersion = Controle<QPushButton>(frmAPropos, "cmdControleNumeroVersion", 220, 42, 200, 26);
    lblNumeroVersionEnLigne = Controle<QLabel>(frmAPropos, "lblNumeroVersionEnLigne", 430, 46, 150, 18);
    // Example: lblTraduction[0] sits at x=10 and is 100 wide, and lblTraduction[1] starts at x=110
    // and is 480 wide, so the two read as one line.
    for (int i = 0; i < 2; ++i)
        lblTraduction[i] =
            Controle<QLabel>(frmAPropos, NomElement("lblTraduction", i), 10 + 100 * i, 74, i == 0 ? 100 : 480, 18);
    // Three labels side by side at x=10, 200 and 390; the last is 210 wide, the others 185.
    for (int i = 0; i < 3; ++i)
        lblSitesInternet[i] =
            Controle<QLabel>(frmAPropos, NomElement("lblSitesInternet", i), 10 + 190 * i, 98, i < 2 ? 185 : 210, 18);
    lblAjouterTraduction = Controle<QLabel>(frmAPropos, "lblAjouterTraduction", 10, 122, 580, 18);

    frmParametres = Controle<QGroupBox>(this, "frmParametres", 10, 166, 600, 344);
    frmReglageNettoyage = Controle<QGroupBox>(frmParametres, "frmReglageNettoyage", 10, 22, 290, 110);
    for (int i = 0; i < 2; ++i) {
        imgVecto[i] = Controle<QLabel>(frmReglageNettoyage, NomElement("imgVecto", i), i == 0 ? 10 : 232, 28, 48, 18);
        imgVecto[i]->setText(i == 0 ? "+" : "-");
        imgVecto[i]->setAlignment(Qt::AlignCenter);
    }
    hscNettoyageDXF = Controle<QScrollBar>(frmReglageNettoyage, "hscNettoyageDXF", 60, 28, 170, 18);
    hscNettoyageDXF->setOrientation(Qt::Horizontal);
    // The bar's range bounds the cleaning value; the setValue in Form_Activate clamps a stored
    // value that lies outside it.
    hscNettoyageDXF->setRange(NettoyageMini, NettoyageMaxi);
    hscNettoyageDXF->setSingleStep(5);
    hscNettoyageDXF->setPageStep(10);
    lblForceDuNettoyage = Controle<QLabel>(frmReglageNettoyage, "lblForceDuNettoyage", 60, 52, 170, 18);
    lblForceDuNettoyage->setAlignment(Qt::AlignCenter);
    cmdNettoyageValeurDefaut = Controle<QPushButton>(frmReglageNettoyage, "cmdNettoyageValeurDefaut", 95, 76, 100, 26);
    imgAideForceNettoyage = Controle<QLabel>(frmReglageNettoyage, "imgAideForceNettoyage", 250, 78, 24, 22);
    imgAideForceNettoyage->setText("?");
    imgAideForceNettoyage->setAlignment(Qt::AlignCenter);
    imgAideForceNettoyage->setFrameShape(QFrame::Box);
    imgAideForceNettoyage->setCursor(Qt::PointingHandCursor);
    // The filter turns a mouse release on this label into the help message; see eventFilter.
    imgAideForceNettoyage->installEventFilter(this);

    frameSaigneeMaxiSoft = Controle<QGroupBox>(frmParametres, "frameSaigneeMaxiSoft", 306, 22, 96, 58);
    txtMaxiScrollBarsSaignee = Controle<QLineEdit>(frameSaigneeMaxiSoft, "txtMaxiScrollBarsSaignee", 10, 26, 70, 22);
    frameEpaisseurLests = Controle<QGroupBox>(frmParametres, "frameEpaisseurLests", 408, 22, 182, 58);
    txtEpaisseurLestsParDefaut = Controle<QLineEdit>(frameEpaisseurLests, "txtEpaisseurLestsParDefaut", 10, 26, 70, 22);
    imgEpaisseurLest = Controle<QLabel>(frameEpaisseurLests, "imgEpaisseurLest", 88, 26, 36, 22);
    imgEpaisseurLest->setText("mm");

    frameModeExpert = Controle<QGroupBox>(frmParametres, "frameModeExpert", 306, 86, 284, 80);
    chkActiverLeChangementDeMode =
        Controle<QCheckBox>(frameModeExpert, "chkActiverLeChangementDeMode", 10, 22, 260, 20);
    for (int i = 0; i < 2; ++i)
        optNormalExpert[i] =
            Controle<QRadioButton>(frameModeExpert, NomElement("optNormalExpert", i), 10 + 135 * i, 48, 130, 20);
    GrouperOptions(this, optNormalExpert);

    frameMargesInterieures2D = Controle<QGroupBox>(frmParametres, "frameMargesInterieures2D", 10, 138, 290, 58);
    for (int i = 0; i < 2; ++i) {
        txtMargesInterieures[i] = Controle<QLineEdit>(frameMargesInterieures2D, NomElement("txtMargesInterieures", i),
                                                      10 + 140 * i, 26, 70, 22);
        imgMargesInterieures[i] =
            Controle<QLabel>(frameMargesInterieures2D, NomElement("imgMargesInterieures", i), 86 + 140 * i, 26, 40, 22);
        imgMargesInterieures[i]->setText(i == 0 ? "X" : "Y");
    }
    frameEmplacementDocumentsKorvane =
        Controle<QGroupBox>(frmParametres, "frameEmplacementDocumentsKorvane", 10, 202, 580, 60);
    txtEmplacementBibliotheque =
        Controle<QLineEdit>(frameEmplacementDocumentsKorvane, "txtEmplacementBibliotheque", 10, 26, 450, 22);
    txtEmplacementBibliotheque->setReadOnly(true);
    cmdChoixRepBibliotheque =
        Controle<QPushButton>(frameEmplacementDocumentsKorvane, "cmdChoixRepBibliotheque", 470, 24, 100, 26);
    frmLangue = Controle<QGroupBox>(frmParametres, "frmLangue", 10, 270, 580, 62);
    for (int i = 0; i < 4; ++i)
        optLangue[i] = Controle<QRadioButton>(frmLangue, NomElement("optLangue", i), 10 + 140 * i, 30, 130, 20);
    GrouperOptions(this, optLangue);
    cmdOK = Controle<QPushButton>(this, "cmdOK", 510, 522, 100, 28);
    // Enter in a box validates; a button with the focus still takes its own Enter.
    cmdOK->setDefault(true);

    // Each numeric box gets two guards: eventFilter for typed keys, and FiltrerCollages for pasted
    // or dropped text. The two margins take decimals and the others take whole numbers. The filter
    // also selects a box's text when it gets the focus.
    for (QLineEdit* t :
         {txtMaxiScrollBarsSaignee, txtEpaisseurLestsParDefaut, txtMargesInterieures[0], txtMargesInterieures[1]}) {
        t->installEventFilter(this);
        // A paste or a drop passes the box's keys; a refusal says nothing, as
        // the window's refused numbers.
        const bool decimal = t == txtMargesInterieures[0] || t == txtMargesInterieures[1];
        FiltrerCollages(t, decimal ? FiltrerToucheDecimalPositif : FiltrerToucheEntierPositif);
    }
    connect(hscNettoyageDXF, &QScrollBar::valueChanged, this,
            [this](int v) { lblForceDuNettoyage->setText(Q(TexteForceNettoyage(v))); });
    connect(cmdNettoyageValeurDefaut, &QPushButton::clicked, this,
            [this] { hscNettoyageDXF->setValue(NettoyageParDefaut); });
    connect(chkActiverLeChangementDeMode, &QCheckBox::toggled, this, [this] { chkActiverLeChangementDeMode_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(optNormalExpert[i], &QRadioButton::toggled, this, [this, i](bool coche) {
            if (coche) optNormalExpert_Click(i);
        });
    connect(cmdChoixRepBibliotheque, &QPushButton::clicked, this, [this] { cmdChoixRepBibliotheque_Click(); });
    connect(cmdControleNumeroVersion, &QPushButton::clicked, this, [this] { cmdControleNumeroVersion_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    AppliquerTextesDeConception(this, "frmInformations");
}

// Form_Load runs only when a new dialog is built, so the folder box and the translations are set
// once for each dialog.
frmInformations& frmInformations::Instance() {
    if (!instance_) {
        instance_ = new frmInformations;
        instance_->Form_Load();
    }
    return *instance_;
}

void frmInformations::Afficher() {
    // Modal, it would hold the loop that feeds the board under whatever holds
    // it (a cut, a cleaning, a hand move): the wire would stand, heat on.
    if (RefuserCarteTenue()) return;
    // exec runs the dialog's own event loop and returns once the dialog closes.
    Instance().exec();
}

void frmInformations::Form_Load() {
    txtEmplacementBibliotheque->setText(Q(DossierKorvane));
    if (LangueAnglaise(Langue))
        Traduire_frmInformations_En(this);
    else
        Traduire_frmInformations(this);
}

void frmInformations::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Form_Activate runs on the first show only. A later show keeps what the user changed. Only
    // the folder dialog's return calls Form_Activate again.
    if (!dejaActivee_) {
        dejaActivee_ = true;
        Form_Activate();
    }
}

void frmInformations::Form_Activate() {
    const SaisieReglages s = LireReglages();
    hscNettoyageDXF->setValue(s.nettoyage);
    lblForceDuNettoyage->setText(Q(TexteForceNettoyage(hscNettoyageDXF->value())));
    txtMaxiScrollBarsSaignee->setText(Q(s.saigneeMaxi));
    txtEpaisseurLestsParDefaut->setText(Q(s.epaisseurLests));
    for (int i = 0; i < 2; ++i) txtMargesInterieures[i]->setText(Q(s.marges[i]));
    // OngletActif names the window the dialog was opened from; only when it is "KV2D" may the
    // normal or expert mode change.
    const bool depuis2D = OngletActif == "KV2D";
    // The flag stops optNormalExpert_Click from showing its message while the stored mode is
    // checked here; the dialog is already visible in showEvent.
    RemplissageEnCours = true;
    optNormalExpert[s.expert ? 1 : 0]->setChecked(true);
    chkActiverLeChangementDeMode->setChecked(s.expert);
    // Example: with expert mode stored and opened from the 2D cut, both buttons are enabled. With
    // normal mode stored, they stay disabled until the check box is ticked.
    for (QRadioButton* o : optNormalExpert) o->setEnabled(s.expert && depuis2D);
    RemplissageEnCours = false;
    // Opened from a 4-axis window, the mode of the 2D cut is not for changing.
    frameModeExpert->setEnabled(depuis2D);
    chkActiverLeChangementDeMode->setEnabled(depuis2D);
    // A stored language outside 0..3 leaves no language button checked.
    Selectionner(optLangue, s.langue);
}

SaisieReglages frmInformations::Saisie() const {
    SaisieReglages s;
    s.saigneeMaxi = S(txtMaxiScrollBarsSaignee->text());
    s.epaisseurLests = S(txtEpaisseurLestsParDefaut->text());
    for (int i = 0; i < 2; ++i) s.marges[i] = S(txtMargesInterieures[i]->text());
    // With no language checked, s.langue keeps the value a new SaisieReglages starts with.
    for (int16_t i = 0; i < 4; ++i)
        if (optLangue[i]->isChecked()) {
            s.langue = i;
            break;
        }
    s.nettoyage = hscNettoyageDXF->value();
    // Index 1 is the expert button; with neither button checked the mode reads as normal.
    s.expert = optNormalExpert[1]->isChecked();
    return s;
}

void frmInformations::cmdOK_Click() {
    // A setting that could not be written is told once, naming the file, and
    // the window stays open with what was typed.
    LotEcrituresINI lot;
    // ValiderReglages runs while the batch is alive, so lot.Echec() sees every INI write it made.
    const SaisieReglages s = ValiderReglages(Saisie());
    if (lot.Echec()) return;
    // The boxes are refilled with the validated values, which can differ from what was typed.
    txtMaxiScrollBarsSaignee->setText(Q(s.saigneeMaxi));
    txtEpaisseurLestsParDefaut->setText(Q(s.epaisseurLests));
    for (int i = 0; i < 2; ++i) txtMargesInterieures[i]->setText(Q(s.marges[i]));
    // Set before close, so that closeEvent skips its notice.
    ValeursValidees = true;
    close();
}

void frmInformations::optNormalExpert_Click(int index) {
    // The message shows only for expert mode chosen on the visible dialog, never while
    // Form_Activate fills the buttons.
    if (index == 1 && isVisible() && !RemplissageEnCours) MsgBox(Messages[216], vbOKOnly, "");
}

void frmInformations::chkActiverLeChangementDeMode_Click() {
    // Opened from a 4-axis window, the buttons stay as Form_Activate left them, whatever the check
    // box says.
    if (OngletActif != "KV2D") return;
    for (QRadioButton* o : optNormalExpert) o->setEnabled(chkActiverLeChangementDeMode->isChecked());
}

void frmInformations::cmdChoixRepBibliotheque_Click() {
    frmModificationDossier d(this);
    // Form_Activate then rereads the stored settings, which replaces whatever was typed in the
    // boxes and not yet validated.
    d.exec();
    // Back from our own window: the window is active again.
    Form_Activate();
}

void frmInformations::cmdControleNumeroVersion_Click() {
    // When VersionEnLigne finds no version in the fetched text, the error message shows and the
    // label keeps its text.
    if (const auto v = VersionEnLigne(LireTexteURL(AdresseVersionPubliee())))
        lblNumeroVersionEnLigne->setText(Q(*v));
    else
        MsgBox(Messages[213], vbOKOnly + vbCritical, Titres[213]);
}

bool frmInformations::eventFilter(QObject* o, QEvent* e) {
    if (o == imgAideForceNettoyage && e->type() == QEvent::MouseButtonRelease) {
        MsgBox(Messages[215], vbOKOnly + vbInformation, Titres[215]);
        // The release is consumed, so the label does nothing else with it.
        return true;
    }
    if (auto* t = qobject_cast<QLineEdit*>(o)) {
        if (e->type() == QEvent::FocusIn) {
            // Posted, so the selection runs after the focus change is over; selected at once, it
            // could be undone by the click that brought the focus.
            QMetaObject::invokeMethod(t, &QLineEdit::selectAll, Qt::QueuedConnection);
        } else if (e->type() == QEvent::KeyPress) {
            int16_t code = CodeTouche(static_cast<QKeyEvent*>(e));
            // A filter refuses a key by setting code to 0, and the key is then swallowed; a code
            // of -1 (arrows, Delete) never reaches the filters.
            if (code >= 0) {
                if (t == txtMargesInterieures[0] || t == txtMargesInterieures[1])
                    FiltrerToucheDecimalPositif(code);
                else
                    FiltrerToucheEntierPositif(code);
                if (code == 0) return true;
            }
        }
    }
    return QDialog::eventFilter(o, e);
}

void frmInformations::closeEvent(QCloseEvent* e) {
    // Any close that did not pass through a successful OK shows notice 214, and the close still
    // goes on.
    if (!ValeursValidees) MsgBox(Messages[214], vbOKOnly + vbInformation, Titres[214]);
    e->accept();
}

// ---------------------------------------------------------------------------

frmModificationDossier::frmModificationDossier(QWidget* proprietaire) : QDialog(proprietaire) {
    setObjectName("frmModificationDossier");
    setModal(true);
    setFixedSize(640, 420);
    txtChoixEmplacement = Controle<QLineEdit>(this, "txtChoixEmplacement", 10, 10, 620, 22);
    txtChoixEmplacement->setReadOnly(true);
    lblInstructionsChangerDossier = Controle<QLabel>(this, "lblInstructionsChangerDossier", 10, 40, 620, 320);
    lblInstructionsChangerDossier->setWordWrap(true);
    lblInstructionsChangerDossier->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    cmdChercherChemin = Controle<QPushButton>(this, "cmdChercherChemin", 10, 374, 470, 30);
    cmdAnnuler = Controle<QPushButton>(this, "cmdAnnuler", 530, 374, 100, 30);
    if (LangueAnglaise(Langue))
        Traduire_frmModificationDossier_En(this);
    else
        Traduire_frmModificationDossier(this);
    // The box shows DossierRacine, while the folder picker starts from DossierBibliotheque.
    txtChoixEmplacement->setText(Q(DossierRacine));
    lblInstructionsChangerDossier->setText(Q(Messages[217]));
    connect(cmdChercherChemin, &QPushButton::clicked, this, [this] { cmdChercherChemin_Click(); });
    connect(cmdAnnuler, &QPushButton::clicked, this, &QDialog::close);
}

void frmModificationDossier::cmdChercherChemin_Click() {
    const std::string choisi = ChoisirDossier(NormaliserCheminDossier(DossierBibliotheque));
    // An empty choice returns before anything is written.
    if (choisi.empty()) return;
    const std::string fichier = DossierDatas + "/UserChoice.ini";
    LotEcrituresINI lot;
    // The batch stays silent because this method reports a failed write itself, with the file's
    // line from LigneEchecEcriture.
    lot.NePasSignaler();
    // A result of 0 counts as a failed write, and the path is stored with AjouterBarreFinale
    // applied.
    if (EcrireValeurFichierINI("ChoixUtilisateur", "EmplacementDossierKorvane", AjouterBarreFinale(choisi), fichier) ==
        0) {
        // Nothing was recorded: the box keeps the folder in use.
        MsgBox(TexteAjoute("fichier_non_enregistre") + LigneEchecEcriture(fichier), vbOKOnly + vbCritical,
               TitreAjoute("fichier_non_enregistre"));
        return;
    }
    // Only this dialog's box shows the new folder; no folder variable of the program changes here.
    txtChoixEmplacement->setText(Q(choisi));
}

}  // namespace korvane
