// The library panel of the design window: a click on the tree previews the
// file in the viewer and offers its imports; the imports of a root, a tip or
// a whole design; the copy of files into the library, the refresh, the
// deletion of the viewed file, and the panel's two sizes.

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "core/apercu.h"
#include "core/chemins.h"
#include "core/copie_bibliotheque.h"
#include "core/dimensions_cpx.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/fichier_cpx.h"
#include "core/fichier_kv.h"
#include "core/gestion_ini.h"
#include "core/import_dessin.h"
#include "core/import_profil.h"
#include "core/projet_lecture.h"
#include "core/ui/bibliotheque_arbre.h"
#include "design2d/ui/frmImages.h"
#include "design4x/bibliotheque_cpx.h"
#include "design4x/commandes_cpx.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "machine/carte_tenue.h"
#include "messages/messages.h"
#include "platform/shell/services_shell.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/etat.h"

namespace korvane {

namespace {

int P(int32_t twips) { return TwipsEnPixels(twips); }

void Placer(QWidget* w, const RectTwips& r) { w->setGeometry(P(r.gauche), P(r.haut), P(r.largeur), P(r.hauteur)); }

std::string Minuscules(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void MessageLecture() { MsgBox(MessagesEtTitres[1][10], vbOKOnly + vbCritical, MessagesEtTitres[2][10]); }

// What the read of a previewed drawing has to tell goes to the status bar
// and the viewer's tip, and leaves them at the next file that has nothing to
// tell (the status bar only when it still shows it).
void AfficherAvisApercu(frmCPX_Principale& f, const std::string& avis) {
    static QString affiche;
    const QString texte = QString::fromStdString(avis);
    if (!texte.isEmpty()) {
        f.DefinirStatut(avis);
    } else if (!affiche.isEmpty() && f.lblStatusBarCPX->text() == affiche) {
        f.DefinirStatut("");
    }
    f.pctVisionneuseCPX->setToolTip(texte);
    affiche = texte;
}

}  // namespace

void frmCPX_Principale::ConnecterBibliotheque() {
    connect(TreeBibliothequeCPX, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* noeud) { TreeBibliothequeCPX_NodeClick(noeud); });
    for (int16_t i = 0; i < 3; ++i)
        connect(cmdImporterDepuisVisionneuseCPX[i], &QPushButton::clicked, this,
                [this, i] { cmdImporterDepuisVisionneuseCPX_Click(i); });
    connect(cmdImporterProfilDansBibliothequeCPX, &QPushButton::clicked, this,
            [this] { cmdImporterProfilDansBibliothequeCPX_Click(); });
    connect(cmdRafraichirCPX, &QPushButton::clicked, this, [this] { cmdRafraichirCPX_Click(); });
    connect(cmdEffacerFichierCPX, &QPushButton::clicked, this, [this] { cmdEffacerFichierCPX_Click(); });
    // Enlarged, the panel covers what lies under it.
    frameProfilsCPX->setAutoFillBackground(true);
    // The size box is drawn as its picture only.
    chkTailleVisuCPX->setStyleSheet("QCheckBox::indicator { width: 0px; height: 0px; }");
    chkTailleVisuCPX->setIconSize(QSize(16, 16));
    // The panel starts small; the box's Click runs on changes made by code too.
    AppliquerPanneauBibliotheque(0);
    connect(chkTailleVisuCPX, &QCheckBox::toggled, this, [this] { chkTailleVisuCPX_Click(); });
}

// ---- the viewer -------------------------------------------------------------

void frmCPX_Principale::EffacerVisionneuse() {
    pctVisionneuseCPX->setAutoRedraw(true);
    pctVisionneuseCPX->Cls();
}

bool frmCPX_Principale::DessinerApercu() {
    return DessinerVisionneuseCPX(*pctVisionneuseCPX, ExtensionApercuCPX, chkTailleVisuCPX->isChecked());
}

void frmCPX_Principale::TreeBibliothequeCPX_NodeClick(QTreeWidgetItem* noeud) {
    SequencesImportees.Erase();
    for (QPushButton* b : cmdImporterDepuisVisionneuseCPX) b->setEnabled(false);
    ApercuCPXValide = false;
    CheminApercuCPX = CleNoeud(noeud);
    ExtensionApercuCPX = Minuscules(ExtraireExtension(CheminApercuCPX));

    const std::string onglet =
        ExtensionApercuCPX == "kvx" ? LireValeurFichierINI("TypeProjet", "Onglet", CheminApercuCPX, "") : "";
    const ApercuExtensionCPX a = ApercuPourExtension(ExtensionApercuCPX, onglet);
    if (a.lecteur == LecteurApercuCPX::Aucun) {
        EffacerVisionneuse();
        return;
    }
    if (!LireApercuCPX(a.lecteur, CheminApercuCPX, ExtensionApercuCPX)) {
        MessageLecture();
        for (QPushButton* b : cmdImporterDepuisVisionneuseCPX) b->setEnabled(false);
        EffacerVisionneuse();
        return;
    }
    if (!a.typeProjet.empty()) TypeProjetApercu = a.typeProjet;
    auto boutons = [&] {
        cmdImporterDepuisVisionneuseCPX[0]->setEnabled(a.importsProfils);
        cmdImporterDepuisVisionneuseCPX[1]->setEnabled(a.importsProfils);
        QPushButton* b2 = cmdImporterDepuisVisionneuseCPX[2];
        if (a.bouton2 == EtatBoutonConception::Montre) {
            b2->show();
            b2->setEnabled(true);
        } else if (a.bouton2 == EtatBoutonConception::Cache) {
            b2->hide();
            b2->setEnabled(false);
        }
        switch (a.libelle) {
            case EtatLibelleApercu::Cache: lbl2Dou4x->hide(); break;
            case EtatLibelleApercu::Montre: lbl2Dou4x->show(); break;
            case EtatLibelleApercu::Fichier2D:
                lbl2Dou4x->setText(LibelleFichier2D);
                lbl2Dou4x->show();
                break;
            case EtatLibelleApercu::Inchange: break;
        }
    };
    if (!a.dessinAvantBoutons) boutons();
    DessinerApercu();
    ApercuCPXValide = true;
    if (a.dessinAvantBoutons) boutons();
    AfficherAvisApercu(*this, a.lecteur == LecteurApercuCPX::Dessin ? TexteAvisDessin(AvisPointsBruts) : "");
}

// ---- imports ----------------------------------------------------------------

void frmCPX_Principale::cmdImporterDepuisVisionneuseCPX_Click(int16_t index) {
    if (index == 0 || index == 1) {
        // Every result but a success leaves the design as it was.
        if (!ImporterProfilDansConceptionCPX(index, CheminApercuCPX, 65)) return;
        CommandesEdition().MemoPourUndo();
        cmdZoomAll->click();
        if (chkTailleVisuCPX->isChecked()) chkTailleVisuCPX->setChecked(false);
        return;
    }
    if (index != 2) return;
    // The whole design replaced: not under a cut, its breakpoints included.
    if (RefuserPendantDecoupe()) return;
    const bool projet = ExtensionApercuCPX == "cpx" || ExtensionApercuCPX == "kvx" || ExtensionApercuCPX == "kv";
    if (projet && RefuserProjetPendantInsertion()) return;
    if (ConceptionPresente && MsgBox(Messages[64], vbOKCancel + vbInformation, Titres[64]) == vbCancel) return;
    int16_t r;
    std::string raison;
    if (ExtensionApercuCPX == "cpx") {
        r = LireFichierCPX(CheminApercuCPX);
    } else if (ExtensionApercuCPX == "kvx") {
        // The file may have changed since it was viewed: only a 4-axis project
        // read from it gives the design its name and path, so that a later
        // save never writes over a file that was not read.
        bool projetLu = false;
        r = LireProjet4Axes(CheminApercuCPX, &raison, &projetLu);
        if (r != -101 && !projetLu) {
            r = -101;
            raison = TexteAjoute("projet_pas_4_axes");
        }
    } else if (ExtensionApercuCPX == "kv") {
        TypeConception4X lue;
        r = LireFichierKV(CheminApercuCPX, lue);
    } else {
        CommandesEdition().MemoPourUndo();
        return;
    }
    if (r == -101) {
        MsgBox(Messages[65] + (raison.empty() ? "" : "\r\n" + raison), vbOKOnly + vbCritical, Titres[65]);
        return;
    }
    cmdZoomAll->click();
    if (ExtensionApercuCPX == "kvx") {
        ConceptionAvecFichier = true;
        ConceptionCourante.CheminFichier = CheminApercuCPX;
        cmdSauverCPX->setEnabled(true);
    }
    ConceptionOuverte();
}

// ---- files of the library ---------------------------------------------------

void frmCPX_Principale::cmdImporterProfilDansBibliothequeCPX_Click() {
    DemandeFichier d;
    d.titre = Messages[66];
    d.filtre = "Korvane (*.kvx)|*.kvx|DAO (*.dxf)|*.dxf|" + Messages[67] +
               " (*.txt)|*.txt|Profil (*.dat)|*.dat|Plotter (*.plt)|*.plt|Encapsulated PostScript (*.eps)|*.eps|"
               "Complexes (*.cpx)|*.cpx|ZOLM (*.kv)|*.kv|Tous les fichiers connus|*.kvx;*.wvo;*.dxf;*.txt;*.dat;"
               "*.plt;*.cpx;*.kv|Tous les fichiers |*.*";
    d.dossierInitial = RepertoireSpecial(CSIDL_PERSONAL);
    d.plusieurs = true;
    const std::vector<std::string> fichiers = FichiersChoisis(dialogues().ChoisirFichierOuvrir(d));
    if (fichiers.empty()) return;
    const std::string dossier = ChoisirDossier(NormaliserCheminDossier(DossierBibliotheque));
    const auto copier = [](const std::string& source, const std::string& destination) {
        return CopierFichier(source, destination, true);
    };
    // A file of the same name is replaced only after its question.
    if (!CopierDansBibliotheque(fichiers, dossier, copier).Copies.empty())
        RemplirArbreBibliotheque(*this, DossierBibliotheque, "");
}

void frmCPX_Principale::cmdRafraichirCPX_Click() { RemplirArbreBibliotheque(*this, DossierBibliotheque, ""); }

void frmCPX_Principale::cmdEffacerFichierCPX_Click() {
    if (CheminApercuCPX.empty()) {
        MsgBox(Messages[68], vbOKOnly + vbInformation, Titres[68]);
        return;
    }
    // The trash takes files only: a folder, the library's included, is refused.
    switch (EnvoyerDansCorbeille(CheminApercuCPX)) {
        case IssueCorbeille::Deplace: break;
        case IssueCorbeille::Declinee: return;  // the file stays, and nothing more is said
        case IssueCorbeille::Echec: MsgBox(Messages[70], vbOKOnly + vbCritical, Titres[70]); return;
    }
    MsgBox(Messages[69], vbOKOnly + vbInformation, Titres[69]);
    cmdRafraichirCPX->click();
}

// ---- the panel's size -------------------------------------------------------

void frmCPX_Principale::AppliquerPanneauBibliotheque(int valeur) {
    if (valeur != 0 && valeur != 1) return;
    const DispositionBibliothequeCPX d = DispositionBibliotheque(
        valeur, TreeBibliothequeCPX->x() * kTwipsParPixel, TreeBibliothequeCPX->y() * kTwipsParPixel);
    if (d.grande) {
        frameProfilsCPX->resize(P(d.largeurCadre), P(d.hauteurCadre));
        frameProfilsCPX->raise();
    }
    Placer(TreeBibliothequeCPX, d.arbre);
    // The three file buttons sit in the tree's upper right corner.
    const int haut = TreeBibliothequeCPX->y() + 2;
    cmdRafraichirCPX->setGeometry(P(d.gaucheRafraichir), haut, P(300), P(300));
    cmdEffacerFichierCPX->setGeometry(P(d.gaucheEffacer), haut, P(300), P(300));
    cmdImporterProfilDansBibliothequeCPX->setGeometry(P(d.gaucheImporter), haut, P(300), P(300));
    Placer(pctVisionneuseCPX, d.visionneuse);
    chkTailleVisuCPX->move(P(d.gaucheTaille), P(d.hautTaille));
    const QLabel* image = d.grande ? frmImages::Instance().imgRetrecir : frmImages::Instance().imgAgrandir;
    chkTailleVisuCPX->setIcon(QIcon(frmImages::Image(image)));
    for (int i = 0; i < 3; ++i)
        cmdImporterDepuisVisionneuseCPX[i]->move(P(d.gaucheImports[i]), P(d.hautImports));
    lbl2Dou4x->move(P(d.gaucheImports[2] + 525), P(d.hautImports));
    if (!d.grande) frameProfilsCPX->resize(P(d.largeurCadre), P(d.hauteurCadre));
    for (QWidget* w : {static_cast<QWidget*>(cmdRafraichirCPX), static_cast<QWidget*>(cmdEffacerFichierCPX),
                       static_cast<QWidget*>(cmdImporterProfilDansBibliothequeCPX),
                       static_cast<QWidget*>(chkTailleVisuCPX)})
        w->raise();
}

void frmCPX_Principale::chkTailleVisuCPX_Click() {
    AppliquerPanneauBibliotheque(chkTailleVisuCPX->isChecked() ? 1 : 0);
    // The viewer measures upwards from its bottom edge.
    pctVisionneuseCPX->Scale(0, pctVisionneuseCPX->height() * kTwipsParPixel, pctVisionneuseCPX->width() * kTwipsParPixel,
                             0);
    if (ApercuCPXValide) DessinerApercu();
}

}  // namespace korvane
