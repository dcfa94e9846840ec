// Files of the 2D window: new, open, save, save as, DXF export, the save-as
// panel, the library's files, and the close request of the window.

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>

#include <utility>

#include "core/chemins.h"
#include "core/echec_ecriture.h"
#include "core/etat.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/projet.h"
#include "design2d/bibliotheque2d.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "design2d/importation.h"
#include "design2d/projet2d.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design2d/ui/ouvreur_vectorisation.h"
#include "design2d/ui/vue_decoupe_2d.h"
#include "machine/carte_tenue.h"
#include "machine/etat.h"
#include "materials/etat.h"
#include "messages/messages.h"
#include "platform/board/board.h"
#include "platform/shell/services_shell.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/etat.h"

namespace korvane {

namespace {

constexpr const char* kCaptionSansFichier = "Korvane - 2D";

// The open command's dialog: its title and filter are the same in both languages.
constexpr const char* kTitreOuverture = "Choisissez un fichier (.dxf, .kvx, .wvo, .cpx, .dat, .plt, .eps, .txt)";
constexpr const char* kFiltreOuverture =
    "Korvane (*.kvx)|*.kvx|Trimora (*.wvo)|*.wvo|DAO (*.dxf)|*.dxf|Coordonnées et export SketchUp ou Scratch "
    "(*.txt)|*.txt|Profil (*.dat)|*.dat|Plotter (*.plt)|*.plt|Encapsulated PostScript (*.eps)|*.eps|Complexes "
    "(*.cpx)|*.cpx|ZOLM (*.kv)|*.kv|Tous les fichiers connus|*.wvo;*.dxf;*.txt;*.dat;*.plt;*.cpx;*.kv";

void MessageLectureImpossible() {
    MsgBox(MessagesEtTitres[1][10], vbOKOnly + vbCritical, MessagesEtTitres[2][10]);
}

}  // namespace

void frmKorvane2D::ConnecterFichiers() {
    connect(cmdNouveauProjetKV2D, &QPushButton::clicked, this, [this] { cmdNouveauProjetKV2D_Click(); });
    connect(cmdOuvrirFichierKV2D, &QPushButton::clicked, this, [this] { cmdOuvrirFichierKV2D_Click(); });
    connect(chkEnregistrerSousKV2D, &QPushButton::toggled, this, [this] { chkEnregistrerSousKV2D_Click(); });
    connect(TimerFermetureOutils, &Minuterie::Timer, this, [this] { TimerFermetureOutils_Timer(); });
    connect(cmdActualiserSauvegarde, &QPushButton::clicked, this, [this] { cmdActualiserSauvegarde_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmdSauverKV2D[i], &QPushButton::clicked, this, [this, i] { cmdSauverKV2D_Click(i); });
    connect(cmdImporterProfil, &QPushButton::clicked, this, [this] { cmdImporterProfil_Click(); });
    connect(cmdRafraichir, &QPushButton::clicked, this, [this] { cmdRafraichir_Click(); });
    connect(cmdEffacerFichier, &QPushButton::clicked, this, [this] { cmdEffacerFichier_Click(); });
    connect(cmdImporterImage, &QPushButton::clicked, this, [this] { cmdImporterImage_Click(); });
    // Images are imported through the vectorisation window, when the program has one.
    cmdImporterImage->setVisible(static_cast<bool>(OuvreurVectorisationInstalle()));
}

// ---- new project --------------------------------------------------------------

void frmKorvane2D::ViderProjet2D() {
    chkZoomProjet->setChecked(false);
    NbSequencesTransf = 0;
    NbSequencesSelectionnees = 0;
    EchelleProjet2D = 1;
    SequencesTransf.Erase();
    // An empty project draws no selection: its size goes with it.
    lblDimensionSelection->hide();
    Projet2DModifie = false;
    Projet2DAvecFichier = false;
    FichierProjet2D.clear();
    cmdActualiserSauvegarde->setEnabled(false);
    setWindowTitle(kCaptionSansFichier);
}

bool frmKorvane2D::cmdNouveauProjetKV2D_Click() {
    // While the wire is driven, its boxes and choosers would hold the loop
    // that drives it, and the project is the cut's.
    if (RefuserCarteTenue()) return false;
    if (NbSequencesTransf > 0) {
        switch (MsgBox(MessagesEtTitres[1][11], vbYesNoCancel + vbExclamation, MessagesEtTitres[2][11])) {
            case vbYes:
                // A project that has a file is saved into it without asking.
                if (!(Projet2DAvecFichier ? cmdActualiserSauvegarde_Click() : cmdSauverKV2D_Click(0))) return false;
                break;
            case vbNo:
                break;
            default:
                return false;
        }
    }
    ViderProjet2D();
    RecommencerUndo2D();
    ZoomerVueProjet2D(0, static_cast<float>(MachineCourante.CourseX), 0, static_cast<float>(MachineCourante.CourseY));
    MemoriserUndo2D = false;  // the empty project is already the history's first state
    TracerProjet2D(false);
    DesactiverSaisieClavier();
    SSTab1->setCurrentIndex(0);
    return true;
}

// ---- open ---------------------------------------------------------------------

void frmKorvane2D::cmdOuvrirFichierKV2D_Click() {
    if (RefuserCarteTenue()) return;
    DemandeFichier d;
    d.titre = kTitreOuverture;
    d.filtre = kFiltreOuverture;
    d.dossierInitial = LireINI("Fichiers", "DernierRepertoire", DossierBibliotheque);
    const std::string chemin = dialogues().ChoisirFichierOuvrir(d);
    if (chemin.empty()) return;

    const std::string type = TypeFichier2D(chemin);
    AvisDessin avis;
    switch (DestinationOuverture(type)) {
        case DestinationFichier2D::Inconnue:
            MsgBox(MessagesEtTitres[1][12], vbOKOnly + vbCritical, MessagesEtTitres[2][12]);
            return;
        case DestinationFichier2D::Projet: {
            // The file is checked whole before the project is given up, and read
            // again afterwards: saving the project may have written that file.
            Projet2DLu lu;
            if (!LireProjet2D(chemin, lu)) return MessageLectureImpossible();
            if (!cmdNouveauProjetKV2D_Click()) return;
            if (!LireProjet2D(chemin, lu)) return MessageLectureImpossible();
            OuvrirProjet2D(std::move(lu), chemin, type);
            break;
        }
        case DestinationFichier2D::Source: {
            Tableau<TypeSequence, 1> sequences;
            if (ImporterFichierSource(chemin, type, sequences, &avis) != ResultatSource::Lue)
                return MessageLectureImpossible();
            NbSequencesSource = sequences.Count();
            SequencesSource = std::move(sequences);
            // A text without point line empties the list: nothing is drawn over it.
            if (NbSequencesSource == 0) pctSequKV2D->Cls();
            break;
        }
    }

    lblTypeFichierKV2D->hide();
    lblCoeffNettoyage->hide();
    TimerAffichageTypeFichier->setEnabled(false);
    SequenceSourceChoisie = 0;
    SequenceSourceSurvolee = 0;
    EchelleProjet2D = 1;
    CalculAffichageInitialKV2D();
    TraceSequKV2D();
    AfficherTypeFichier(type, avis);
    EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(chemin));
    EcrireINI("Fichiers", "DernierProjet", chemin);
}

void frmKorvane2D::OuvrirProjet2D(Projet2DLu lu, const std::string& chemin, const std::string& type) {
    const int16_t entree = lu.TypeEntree;
    const int16_t sortie = lu.TypeSortie;
    AppliquerProjet2D(std::move(lu));
    RecommencerUndo2D();
    {
        // Showing the block is no typing in its boxes.
        const QSignalBlocker b0(txtBloc[0]);
        const QSignalBlocker b1(txtBloc[1]);
        txtBloc[0]->setText(QString::fromStdString(Format(BlocY, "##0")));
        txtBloc[1]->setText(QString::fromStdString(Format(BlocX, "##0")));
    }
    if (SSTab1->currentIndex() == 0) {
        MemoriserUndo2D = false;  // the project as opened is already the history's first state
        TracerProjet2D(false);
    } else {
        VueDecoupe().PreparerVueDecoupe2D();
    }
    // Selecting the options runs their handlers, which redraw the cut's entry
    // and exit while the cut tab is shown. A file without them keeps the window's.
    if (entree >= 0) optEntrerBloc[entree]->setChecked(true);
    if (sortie >= 0) optSortirBloc[sortie]->setChecked(true);

    if (type == "wvo") return;  // the project has no file of its own: a save asks for one
    EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(chemin));
    setWindowTitle(QString::fromStdString(ExtraireNomFichier(chemin)));
    FichierProjet2D = chemin;
    Projet2DModifie = true;
    Projet2DAvecFichier = true;
    cmdActualiserSauvegarde->setEnabled(true);
}

// ---- save ---------------------------------------------------------------------

bool frmKorvane2D::cmdActualiserSauvegarde_Click() {
    if (RefuserCarteTenue()) return false;
    if (!Projet2DAvecFichier) {
        MsgBox(Messages[192], vbOKOnly + vbCritical, Titres[192]);
        return false;
    }
    // Deleting every sequence can leave the project empty while it still has
    // its file: the file keeps its drawing, as the save-as refuses an empty
    // project too.
    if (NbSequencesTransf < 1) {
        MsgBox(Messages[198], vbOKOnly + vbInformation, Titres[198]);
        return false;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int16_t r = EnregistrerProjet(FichierProjet2D);
    QApplication::restoreOverrideCursor();
    if (r != 1) {
        MsgBox(Messages[203] + LigneEchecEcriture(FichierProjet2D), vbOKOnly + vbExclamation, Titres[203]);
        return false;
    }
    return true;
}

bool frmKorvane2D::cmdSauverKV2D_Click(int index) {
    if (RefuserCarteTenue()) return false;
    if (index == 0) {
        const ResultatSauvegarde2D r =
            SauverProjet2DSous(NbSequencesTransf, DossierBibliotheque, ConceptionCourante.CheminFichier);
        if (!r.Fait) return false;
        cmdActualiserSauvegarde->setEnabled(true);
        FichierProjet2D = r.Chemin;
        Projet2DAvecFichier = true;
        setWindowTitle(QString::fromStdString(ExtraireNomFichier(r.Chemin)));
    } else {
        if (!ExporterProjet2DDXF(SequencesTransf, NbSequencesTransf, DossierBibliotheque).Fait) return false;
    }
    // The file just written is listed.
    RemplirArbreBibliotheque(*this, DossierBibliotheque, "");
    if (SSTab1->currentIndex() == 1) VueDecoupe().RedessinerVueDecoupe();
    return true;
}

void frmKorvane2D::chkEnregistrerSousKV2D_Click() {
    const bool ouvert = chkEnregistrerSousKV2D->isChecked();
    for (QPushButton* b : cmdSauverKV2D) {
        b->setVisible(ouvert);
        if (ouvert) b->raise();
    }
    // Ticked again, the panel gets a full period before it folds.
    TimerFermetureOutils->setEnabled(false);
    TimerFermetureOutils->setEnabled(ouvert);
}

void frmKorvane2D::TimerFermetureOutils_Timer() {
    // Not under the pointer: a click aimed at a button would land on what the
    // fold uncovers. The panel folds at a later tick, once the pointer has left.
    const QPoint pointeur = QCursor::pos();
    for (QWidget* w : {static_cast<QWidget*>(chkEnregistrerSousKV2D), static_cast<QWidget*>(cmdSauverKV2D[0]),
                       static_cast<QWidget*>(cmdSauverKV2D[1])})
        if (w->isVisible() && w->rect().contains(w->mapFromGlobal(pointeur))) return;
    if (chkEnregistrerSousKV2D->isChecked()) chkEnregistrerSousKV2D->setChecked(false);
    TimerFermetureOutils->setEnabled(false);
}

// ---- library files ------------------------------------------------------------

void frmKorvane2D::cmdImporterProfil_Click() {
    const auto copier = [](const std::string& source, const std::string& destination) {
        return CopierFichier(source, destination, true);
    };
    if (ImporterDansBibliotheque(DossierBibliotheque, RepertoireSpecial(CSIDL_PERSONAL), copier)) cmdRafraichir_Click();
}

void frmKorvane2D::cmdRafraichir_Click() { RemplirArbreBibliotheque(*this, DossierBibliotheque, ""); }

void frmKorvane2D::cmdEffacerFichier_Click() {
    const QList<QTreeWidgetItem*> choisis = TreeBibliothequeKV2D->selectedItems();
    const std::string cle = choisis.isEmpty() ? std::string() : CleNoeud(choisis.front());
    if (SupprimerEntreeBibliotheque(cle, DossierBibliotheque,
                                    [](const std::string& chemin) { return EnvoyerDansCorbeille(chemin); }))
        cmdRafraichir_Click();
}

void frmKorvane2D::cmdImporterImage_Click() {
    const OuvreurVectorisation& ouvrir = OuvreurVectorisationInstalle();
    if (!ouvrir || RefuserCarteTenue()) return;
    const QRect g = frameGeometry();
    const RectangleTwips fenetre{g.x() * kTwipsParPixel, g.y() * kTwipsParPixel, g.width() * kTwipsParPixel,
                                 g.height() * kTwipsParPixel};
    ouvrir(PlacementVectorisation(fenetre));
}

// ---- closing --------------------------------------------------------------------

bool frmKorvane2D::ProposerSauvegardeAvantDepart() {
    if (!Projet2DModifie) return true;
    switch (MsgBox(Messages[5], vbYesNoCancel + vbExclamation, Titres[5])) {
        case vbYes:
            // A save that did not happen keeps the window open.
            return Projet2DAvecFichier ? cmdActualiserSauvegarde_Click() : cmdSauverKV2D_Click(0);
        case vbNo:
            return true;
        default:
            return false;
    }
}

void frmKorvane2D::Form_QueryUnload(bool& annuler) {
    annuler = false;
    // Asked first: "Annuler", or a save not done, leaves everything as it
    // was, the wire's heat included.
    if (!ProposerSauvegardeAvantDepart()) {
        annuler = true;
        return;
    }
    // The board is asked anew: it may have been plugged or unplugged since.
    if (QTR5X_IsConnected() == 1) {
        if (!pctFil->isHidden()) {
            // Their handlers stop the hand move and the hand heating.
            if (optGoManuel[0]->isChecked()) optGoManuel[1]->setChecked(true);
            if (optChauffe[0]->isChecked()) optChauffe[1]->setChecked(true);
        }
        ArreterCarteALaFermeture();
    }
    if (optChauffePendantDecoupe[0]->isChecked()) optChauffePendantDecoupe[1]->setChecked(true);

    const int matiere = comboMatieres->currentIndex();
    if (matiere >= 0 && matiere <= MatieresMachine.UBound()) {
        MatiereUtilisee.Nom = MatieresMachine[matiere].Nom;
        EcrireINI("Parametres", "MatiereUtilisee", MatiereUtilisee.Nom);
    }

    // Leaving for the mode chooser closes the window only; its close box ends
    // the program.
    if (RetourAuChoixDuMode) {
        RetourAuChoixDuMode = false;
        return;
    }
    FinDuProgramme();
}

}  // namespace korvane
