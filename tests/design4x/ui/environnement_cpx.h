#pragma once
// The 4-axis design window as the program wires it, for the window tests: a
// fresh state, the container and the design window installed (and the 2D
// window, whose settings half forwards the 4-axis half to the design window),
// a 600 mm machine, French, "." as separator. With the resources a test class
// holds from its first test to its last, and the ways its tests reach the
// window: the container opened, a project fixture read into it, a box typed in.

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/fenetres_conception.h"
#include "core/gestion_ini.h"
#include "core/nombres.h"
#include "core/projet_lecture.h"
#include "core/tables_trigo.h"
#include "core/ui/bibliotheque_arbre.h"
#include "design2d/ui/frmKorvane2D.h"
#include "design4x/commandes_cpx.h"
#include "design4x/edition_cpx.h"
#include "design4x/etat.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "design4x/version_outils.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/ini/profil.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/zone_dessin.h"
#include "reinitialisation/reinitialisation.h"
#include "shell/enfants_conteneur.h"
#include "shell/etat.h"
#include "shell/fin_programme.h"
#include "shell/ouvreurs.h"
#include "shell/ui/ConteneurKRVN.h"
#include "support/dossier_temporaire.h"

namespace korvane::test {

// Deletes the windows whose deletion was posted (a closed container).
inline void Purger() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// source: the tools library's version seen by the window ({} the real one).
inline void PreparerConceptionCPX(std::function<void()> retourAuChoix = [] {},
                                  std::function<int32_t()> versionOutils = {}) {
    {
        // The bench's folders, set by the test before, outlive the reset.
        const std::array<std::string, 5> dossiers = {DossierRacine, DossierKorvane, DossierBibliotheque,
                                                     DossierDatas, DossierPlugins};
        ReinitialiserProgramme();
        DossierRacine = dossiers[0];
        DossierKorvane = dossiers[1];
        DossierBibliotheque = dossiers[2];
        DossierDatas = dossiers[3];
        DossierPlugins = dossiers[4];
    }
    InstallerConteneurKRVN();
    InstallerFenetreConceptionCPX();
    InstallerFenetre2D();
    InstallerOuvreur(FenetreMode::ChoixDuMode, std::move(retourAuChoix));
    MachineCourante.EcartementUtile = 600;
    Langue = "Francais";
    DefinirSeparateurDecimal(".");
    TraduireMessages({});
    InstallerSourceVersionOutils(std::move(versionOutils));
    // The editing's recording stand-in, unless a test installs the program's.
    InstallerCommandesEdition(nullptr);
}

// The same with the program's editing behind the window's commands.
inline void PreparerEditionCPX(std::function<void()> retourAuChoix = [] {}) {
    PreparerConceptionCPX(std::move(retourAuChoix));
    InstallerEditionCPX();
}

// Back to the chooser if the container is open (no design left to save), the
// closed windows deleted.
inline void RetournerAuChoixCPX() {
    ConceptionPresente = false;
    if (ConteneurKRVN::EstCharge()) ConteneurKRVN::Instance().RetournerAuChoix();
    Purger();
}

// Back to the chooser, then the installations undone.
inline void FermerConceptionCPX() {
    RetournerAuChoixCPX();
    InstallerCreateurFenetreConteneur(0, {});
    InstallerReglagesFenetres(nullptr);
}

// The wing project: root and tip of 5 points, chords of 200 mm, 600 mm apart.
inline const std::string kAile = CheminDonneesTest("design4x/aile_4x.kvx");

// What a test class of the window holds from its first test to its last: a
// temporary folder whose Korvane.ini is the program's INI, the scripted
// dialogs, an end-of-program hook and the trig tables. The library is the
// temporary folder, or its "bib" folder once a test empties that one.
struct BancCPX {
    std::unique_ptr<DossierTemporaire> dossier;
    std::unique_ptr<DialoguesDeTest> d;
    std::string bib;

    // In initTestCase; fin: what the end of the program does instead.
    void OuvrirBanc(std::function<void()> fin = [] {}) {
        dossier = std::make_unique<DossierTemporaire>();
        d = std::make_unique<DialoguesDeTest>();
        CheminINI = *dossier / "Korvane.ini";
        DossierBibliotheque = dossier->chemin().string();
        bib = *dossier / "bib";
        InstallerFinProgramme(std::move(fin));
        CalculerTablesTrigo();
    }
    // In cleanupTestCase.
    void FermerBanc() {
        InstallerFinProgramme({});
        d.reset();
        dossier.reset();
    }
    // In init: an empty INI, no dialog scripted or shown yet.
    void RemettreBanc() {
        dossier->ecrire("Korvane.ini", "");
        (*d)->Effacer();
    }
    // The "bib" folder emptied (with an empty sub-folder if asked) and made the library.
    void ViderBibliotheque(const std::string& sousDossier = {}) {
        std::filesystem::remove_all(bib);
        std::filesystem::create_directories(sousDossier.empty() ? bib : bib + "/" + sousDossier);
        DossierBibliotheque = bib;
    }
    // A file of the test data copied into the library under a name; its path.
    std::string Copier(const std::string& source, const std::string& nom) const {
        const std::string cible = bib + "/" + nom;
        std::filesystem::copy_file(CheminDonneesTest(source), cible,
                                   std::filesystem::copy_options::overwrite_existing);
        return cible;
    }
};

// The container opened as the chooser opens it; its design window.
inline frmCPX_Principale& Ouvrir4X() {
    Ouvrir(FenetreMode::Conteneur4X);
    frmCPX_Principale* f = frmCPX_Principale::InstanceChargee();
    if (!f) qFatal("no design window");
    return *f;
}

// The library tree's node of a file (its full path), or nullptr.
inline QTreeWidgetItem* NoeudBibliotheque(QTreeWidget* arbre, const std::string& chemin) {
    for (QTreeWidgetItemIterator it(arbre); *it; ++it)
        if (CleNoeud(*it) == chemin) return *it;
    return nullptr;
}

// A click on the file's node of the design window's library, as the user
// makes it, or the test run stopped when the tree has no such file.
inline void CliquerFichierBibliotheque(frmCPX_Principale& f, const std::string& chemin) {
    QTreeWidgetItem* n = NoeudBibliotheque(f.TreeBibliothequeCPX, chemin);
    if (!n) qFatal("no node %s", chemin.c_str());
    emit f.TreeBibliothequeCPX->itemClicked(n, 0);
}

// A whole design imported from the design window's library as the user
// imports it: the library refreshed, the file's node clicked, the whole design.
inline void ImporterConceptionCPX(frmCPX_Principale& f, const std::string& chemin) {
    f.cmdRafraichirCPX->click();
    CliquerFichierBibliotheque(f, chemin);
    f.cmdImporterDepuisVisionneuseCPX[2]->click();
}

// A project file read as the current design, or the test run stopped.
inline void LireFixtureCPX(const std::string& fichier) {
    if (LireProjet4Axes(fichier) != 1) qFatal("fixture %s not read", fichier.c_str());
}

// A project opened from the design window's open flyout, the dialog
// answering with the file.
inline void OuvrirProjetCPX(frmCPX_Principale& f, const std::string& fichier) {
    if (!f.chkOuvrirFichierCPX->isChecked()) f.chkOuvrirFichierCPX->click();
    dynamic_cast<DialoguesScriptes&>(dialogues()).fichiers = {fichier};
    QTest::mouseClick(f.cmdOuvrirProjet, Qt::LeftButton, {}, f.cmdOuvrirProjet->rect().center());
}

// A whole design read in the design window, from its library or through its
// open dialog, the question about the design in place answered OK; what the
// dialogs were given and did not use is dropped.
inline void LireConceptionCPX(frmCPX_Principale& f, const std::string& fichier, bool bibliotheque) {
    auto& d = dynamic_cast<DialoguesScriptes&>(dialogues());
    d.reponses = {vbOK};
    if (bibliotheque)
        ImporterConceptionCPX(f, fichier);
    else
        OuvrirProjetCPX(f, fichier);
    QCoreApplication::processEvents();
    d.reponses.clear();
    d.fichiers.clear();
}

// The container shown and made the active window, as the user has it.
inline void ActiverConteneur() {
    ConteneurKRVN& c = ConteneurKRVN::Instance();
    c.show();
    QApplication::setActiveWindow(&c);
    if (!QTest::qWaitForWindowActive(&c)) qFatal("container not active");
}

// The container open, shown and active, with a project file read in;
// memoriser: recorded once for undo as an opening does; retouche: run on the
// design read, before that recording (a selection...).
inline frmCPX_Principale& ChargerProjetCPX(const std::string& fichier = kAile, bool memoriser = true,
                                           const std::function<void(frmCPX_Principale&)>& retouche = {}) {
    frmCPX_Principale& f = Ouvrir4X();
    LireFixtureCPX(fichier);
    if (retouche) retouche(f);
    if (memoriser) CommandesEdition().MemoPourUndo();
    ActiverConteneur();
    return f;
}

// Types a text into the box as the user does: the focus (and the select-all
// some windows queue on it), everything selected, then the keys.
inline void Taper(QLineEdit* t, const QString& texte) {
    t->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    t->selectAll();
    QTest::keyClicks(t, texte);
}

inline void Entree(QLineEdit* t) { QTest::keyClick(t, Qt::Key_Return); }

// Typed, then Enter.
inline void Saisir(QLineEdit* t, const QString& texte) {
    Taper(t, texte);
    Entree(t);
}

// The pixels of an image in a colour.
inline int PixelsDeCouleur(const QImage& image, QRgb couleur) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == couleur) ++n;
    return n;
}

// A left click on the view at a screen point of the design.
inline void CliquerPoint(ZoneDessin* z, const TypePoint3D& p) {
    const QPointF pixel = z->VersPixels(p.X, p.Y);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, pixel, z->mapToGlobal(pixel), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(z, &e);
    }
}

// Root points (cote 0) or tip points (1) picked in the view one by one.
inline void Choisir(frmCPX_Principale& f, int cote, std::initializer_list<int> points) {
    for (int i : points) CliquerPoint(f.pctProfils, cote == 0 ? EcranE[i] : EcranS[i]);
}

}  // namespace korvane::test
