// The controls of the 2D window, built at their places (pixels of the client
// area, or of their container), and the connections of the handlers of the
// frame: tabs, view options, undo, fitting boxes, heat sliders.

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

#include "design2d/etat.h"
#include "design2d/ui/frmImages.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/coupure_chauffe.h"
#include "platform/ui/qt/pictogrammes.h"
#include "messages/messages.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/groupes_options.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

// The client area the window is designed at.
constexpr int kLargeurConception = 1016;
constexpr int kHauteurConception = 673;
// The left column: the tab control and the panels that cover it.
constexpr int kLargeurColonne = 272;

// A button showing a picture of its own.
QPushButton* Bouton(QWidget* parent, const QString& nom, int x, int y, int l, int h, const QString& image) {
    auto* b = Controle<QPushButton>(parent, nom, x, y, l, h);
    if (!image.isEmpty()) {
        const int cote = std::min(l, h) - 6;
        b->setIcon(QIcon(Pictogramme(image, cote, cote)));
        b->setIconSize(QSize(cote, cote));
    }
    return b;
}

// A check box or an option button drawn as a button that stays pressed.
QPushButton* BoutonBascule(QWidget* parent, const QString& nom, int x, int y, int l, int h, const QString& image) {
    auto* b = Bouton(parent, nom, x, y, l, h, image);
    b->setCheckable(true);
    return b;
}

QLabel* Etiquette(QWidget* parent, const QString& nom, int x, int y, int l, int h, const QString& texte = {}) {
    auto* e = Controle<QLabel>(parent, nom, x, y, l, h);
    e->setTextFormat(Qt::PlainText);
    e->setText(texte);
    return e;
}

// A section title: a light band with the title in it.
QLabel* Titre(QWidget* parent, const QString& nom, int x, int y, int l) {
    auto* t = Etiquette(parent, nom, x, y, l, 18);
    t->setAlignment(Qt::AlignCenter);
    t->setAutoFillBackground(true);
    QPalette p = t->palette();
    p.setColor(QPalette::Window, QColor(210, 222, 236));
    t->setPalette(p);
    return t;
}

// A picture standing for a value beside its slider.
QLabel* Image(QWidget* parent, const QString& nom, int x, int y, int cote, const QString& image) {
    auto* e = Controle<QLabel>(parent, nom, x, y, cote, cote);
    e->setPixmap(Pictogramme(image, cote, cote));
    return e;
}

QScrollBar* BarreHorizontale(QWidget* parent, const QString& nom, int x, int y, int l) {
    auto* b = Controle<QScrollBar>(parent, nom, x, y, l, 18);
    b->setOrientation(Qt::Horizontal);
    // Change when the value is settled (released, or set by code); the scroll
    // while dragging is followed separately.
    b->setTracking(false);
    return b;
}

QFrame* Volet(QWidget* parent, const QString& nom, int x, int y, int l, int h) {
    auto* v = Controle<QFrame>(parent, nom, x, y, l, h);
    v->setFrameShape(QFrame::Panel);
    v->setFrameShadow(QFrame::Raised);
    v->setAutoFillBackground(true);
    return v;
}

}  // namespace

void frmKorvane2D::ConstruireControles() {
    resize(kLargeurConception, kHauteurConception);
    setWindowTitle("Korvane - 2D");
    ConstruireBandeauHaut();

    // The tab control starts under the 52-pixel top band and fills the rest of the column, 673 -
    // 52 = 621 pixels high.
    SSTab1 = Controle<QTabWidget>(this, "SSTab1", 0, 52, kLargeurColonne, kHauteurConception - 52);
    // The two pages are made without a parent; addTab makes the tab control their parent, so they
    // are deleted with it.
    ongletCreation_ = new QWidget;
    ongletDecoupe_ = new QWidget;
    SSTab1->addTab(ongletCreation_, "Création");
    SSTab1->addTab(ongletDecoupe_, "Découpe");
    // The pages must exist and be in the tab control before they are filled, because every control
    // in them is made with its page as parent.
    ConstruireOngletCreation(ongletCreation_);
    ConstruireOngletDecoupe(ongletDecoupe_);

    // The save-as buttons unfold over the tabs.
    for (QPushButton* b : cmdSauverKV2D) b->raise();

    // The right area sits at x 273 and beyond, so it never overlaps the column.
    ConstruireZoneDroite();
    // The covering panels are made after the tab control and the top band, so as later children of
    // the window they stack above them, and above the raised save-as buttons, over the whole left
    // column.
    ConstruireVolets();
    // The timers come last; they place no control.
    ConstruireMinuteries();
}

// Two rows: labels and the USB button on y 0 to 20, then file and window buttons 27 pixels high on
// y 22; the two save-as buttons hang below the save-as toggle at x 73 to 74, from y 50, over the
// top edge of the tab control at 52.
void frmKorvane2D::ConstruireBandeauHaut() {
    lblNomMachineINI = Etiquette(this, "lblNomMachineINI", 2, 2, 128, 18);
    lblInfoInterface = Etiquette(this, "lblInfoInterface", 132, 2, 62, 18, "Interface");
    lblCorrespondance = Etiquette(this, "lblCorrespondance", 196, 2, 34, 18, "<=>");
    for (QLabel* l : {lblInfoInterface, lblCorrespondance}) {
        l->setAlignment(Qt::AlignCenter);
        l->setAutoFillBackground(true);
        l->setFrameShape(QFrame::Box);
    }
    // The refresh button is only 21 high, so Bouton gives it a 15x15 icon (21 - 6).
    cmdRafraichirUsb = Bouton(this, "cmdRafraichirUsb", 236, 0, 34, 21, "rafraichir_usb");

    cmdNouveauProjetKV2D = Bouton(this, "cmdNouveauProjetKV2D", 1, 22, 35, 27, "nouveau");
    cmdOuvrirFichierKV2D = Bouton(this, "cmdOuvrirFichierKV2D", 37, 22, 35, 27, "ouvrir");
    chkEnregistrerSousKV2D = BoutonBascule(this, "chkEnregistrerSousKV2D", 73, 22, 35, 27, "enregistrer_sous");
    cmdActualiserSauvegarde = Bouton(this, "cmdActualiserSauvegarde", 110, 22, 48, 27, "enregistrer");
    cmdImporterImage = Bouton(this, "cmdImporterImage", 160, 22, 27, 27, "importer_image");
    cmdSettings = Bouton(this, "cmdSettings", 188, 22, 27, 27, "parametres");
    cmdInformation = Bouton(this, "cmdInformation", 216, 22, 27, 27, "info_normal");
    cmd2Dto4X = Bouton(this, "cmd2Dto4X", 244, 22, 27, 27, "retour_choix");
    // Each element of a control array gets its own object name, built by NomElement from the array
    // name and the index.
    cmdSauverKV2D[0] = Bouton(this, NomElement("cmdSauverKV2D", 0), 74, 50, 52, 29, "enregistrer_sous");
    cmdSauverKV2D[1] = Bouton(this, NomElement("cmdSauverKV2D", 1), 74, 80, 52, 29, "dxf");
}

// The creation page: library tree and file buttons, tool options, edit commands, undo and redo,
// centring toggles and the block size fields, in rows from top to bottom.
void frmKorvane2D::ConstruireOngletCreation(QWidget* o) {
    // The page content is 262 wide, 5 pixels short of the column on each side of the 3-pixel
    // margin.
    const int l = kLargeurColonne - 10;
    TreeBibliothequeKV2D = Controle<QTreeWidget>(o, "TreeBibliothequeKV2D", 3, 3, l, 262);
    TreeBibliothequeKV2D->setHeaderHidden(true);
    cmdRafraichir = Bouton(o, "cmdRafraichir", 3, 268, 30, 28, "rafraichir");
    cmdImporterProfil = Bouton(o, "cmdImporterProfil", 35, 268, 30, 28, "importer");
    // At x l - 27 = 235 with width 30, the delete button ends at 265, the right edge of the tree
    // (3 + 262).
    cmdEffacerFichier = Bouton(o, "cmdEffacerFichier", l - 27, 268, 30, 28, "corbeille");

    lblBoiteOutils = Titre(o, "lblBoiteOutils", 3, 304, l);
    // Each tool option joins this group with its index as id, so the id equals the slot in
    // optOutils.
    auto* outils = GrouperOptions(this, {});
    // Slot 3 has no image and so no button: the loop skips it and place only counts the buttons
    // made, so the six tools sit side by side at x 3, 47, 91, 135, 179 and 223.
    const char* images[] = {"outil_deplacer", "outil_tourner", "outil_etirer", nullptr,
                            "outil_mesurer", "outil_couper", "outil_premier_point"};
    // Clearing the array first leaves slot 3 null; ConnecterControles relies on that to skip it.
    optOutils = {};
    for (int i = 0, place = 0; i < 7; ++i) {
        if (!images[i]) continue;
        optOutils[i] = BoutonBascule(o, NomElement("optOutils", i), 3 + 44 * place++, 324, 40, 36, images[i]);
        outils->addButton(optOutils[i], i);
    }
    const char* commandes[] = {"cmdPoubelle", "cmdInsererPoint", "cmdDupliquer", "cmdMiroir", "cmdInverser"};
    const char* imagesCommandes[] = {"supprimer", "inserer_point", "dupliquer", "miroir", "inverser"};
    // Pointers to the member pointers let one loop fill five separately named fields, at x 3, 40,
    // 77, 114 and 151.
    QPushButton** boutons[] = {&cmdPoubelle, &cmdInsererPoint, &cmdDupliquer, &cmdMiroir, &cmdInverser};
    for (int i = 0; i < 5; ++i) *boutons[i] = Bouton(o, commandes[i], 3 + 37 * i, 364, 35, 34, imagesCommandes[i]);
    // Undo goes at 3 + 185 + 4 = 192 and redo at 229, the extra 4 pixels setting them apart from
    // the five commands.
    cmdUndoKV2D[0] = Bouton(o, NomElement("cmdUndoKV2D", 0), 3 + 37 * 5 + 4, 364, 35, 34, "defaire");
    cmdUndoKV2D[1] = Bouton(o, NomElement("cmdUndoKV2D", 1), 3 + 37 * 6 + 4, 364, 35, 34, "refaire");
    for (QPushButton* b : cmdUndoKV2D) b->setEnabled(false);

    lblAlignerAjuster = Titre(o, "lblAlignerAjuster", 3, 410, l);
    const char* imagesCentrer[] = {"echelle_bloc", "centrer_h", "centrer_v"};
    for (int i = 0; i < 3; ++i) {
        // The centring toggles sit at x 3, 47 and 91; filling the background keeps their pressed
        // look visible.
        chkCentrer[i] = BoutonBascule(o, NomElement("chkCentrer", i), 3 + 44 * i, 430, 40, 36, imagesCentrer[i]);
        chkCentrer[i]->setAutoFillBackground(true);
    }

    lblDimensionsBloc = Titre(o, "lblDimensionsBloc", 3, 476, l);
    for (int i = 0; i < 2; ++i) {
        // The two size fields sit at x 8 and 100, each followed 60 pixels further by its "mm"
        // label, at 68 and 160.
        txtBloc[i] = Controle<QLineEdit>(o, NomElement("txtBloc", i), 8 + 92 * i, 500, 56, 22);
        txtBloc[i]->setAlignment(Qt::AlignRight);
        // The tooltip text comes from the message table by key: index 0 is the block height, index
        // 1 the width.
        txtBloc[i]->setToolTip(QString::fromStdString(TexteAjoute(i == 0 ? "kv2d_hauteur_bloc" : "kv2d_largeur_bloc")));
        lblMm[i] = Etiquette(o, NomElement("lblMm", i), 68 + 92 * i, 503, 26, 18, "mm");
    }
    // The automatic size button gets no picture here.
    cmdBlocAuto = Controle<QPushButton>(o, "cmdBlocAuto", 196, 496, 64, 30);
}

// The cutting page: entry and exit options, approach and return speeds, the material panel with
// its three sliders, the cut and simulation buttons, then the wire procedures.
void frmKorvane2D::ConstruireOngletDecoupe(QWidget* o) {
    const int l = kLargeurColonne - 10;
    // Half width for side-by-side boxes: (262 - 4) / 2 = 129, so the left box spans 3 to 132 and
    // the right one 136 to 265, with a 4-pixel gap.
    const int demi = (l - 4) / 2;
    lblTrajet = Titre(o, "lblTrajet", 3, 2, l);
    frameEntreeBloc = Controle<QGroupBox>(o, "frameEntreeBloc", 3, 22, demi, 62);
    frameSortieBloc = Controle<QGroupBox>(o, "frameSortieBloc", 7 + demi, 22, demi, 62);
    auto* entree = GrouperOptions(this, {});
    auto* sortie = GrouperOptions(this, {});
    for (int i = 0; i < 3; ++i) {
        // The entry and exit options are made without a picture; at x 4, 45 and 86 and 39 wide,
        // the third ends at 125, inside the 129-wide box.
        optEntrerBloc[i] = BoutonBascule(frameEntreeBloc, NomElement("optEntrerBloc", i), 4 + 41 * i, 18, 39, 39, {});
        optSortirBloc[i] = BoutonBascule(frameSortieBloc, NomElement("optSortirBloc", i), 4 + 41 * i, 18, 39, 39, {});
        // With no picture given, Bouton sets no icon size, so the 33x33 size is set here for both
        // buttons.
        for (QPushButton* b : {optEntrerBloc[i], optSortirBloc[i]}) b->setIconSize(QSize(33, 33));
        entree->addButton(optEntrerBloc[i], i);
        sortie->addButton(optSortirBloc[i], i);
    }
    frameApproche = Controle<QGroupBox>(o, "frameApproche", 3, 88, demi, 56);
    frameRetour = Controle<QGroupBox>(o, "frameRetour", 7 + demi, 88, demi, 56);
    auto* approche = GrouperOptions(this, {});
    auto* retour = GrouperOptions(this, {});
    const char* imagesApproche[] = {"approche_lente", "approche_rapide"};
    const char* imagesRetour[] = {"retour_lent", "retour_rapide"};
    for (int i = 0; i < 2; ++i) {
        // The two speed options sit at x 6 and 66, 56 wide, so the second ends at 122 inside the
        // 129-wide box.
        optApproche[i] =
            BoutonBascule(frameApproche, NomElement("optApproche", i), 6 + 60 * i, 18, 56, 32, imagesApproche[i]);
        optRetour[i] = BoutonBascule(frameRetour, NomElement("optRetour", i), 6 + 60 * i, 18, 56, 32, imagesRetour[i]);
        approche->addButton(optApproche[i], i);
        retour->addButton(optRetour[i], i);
    }
    // The options the window is designed with.
    optEntrerBloc[0]->setChecked(true);
    optSortirBloc[0]->setChecked(true);
    optApproche[1]->setChecked(true);
    optRetour[1]->setChecked(true);

    // The material panel (the interface mode moves its rows, see the layout).
    lblTitreChauffe = Titre(o, "lblTitreChauffe", 3, 184, l);
    // All rows of the material panel are children of the box, so their places count from its top
    // left corner, not the page.
    frameMateriaux = Controle<QGroupBox>(o, "frameMateriaux", 3, 200, l, 158);
    imgChauffe = Image(frameMateriaux, "imgChauffe", 6, 16, 20, "chauffe");
    // Each value row is a 20-pixel picture at x 6, a 156-wide slider at x 30 and a value label at
    // x 192 that ends at 256, inside the 262-wide box.
    hscChauffeDecoupe = BarreHorizontale(frameMateriaux, "hscChauffeDecoupe", 30, 16, 156);
    lblChauffeDecoupe = Etiquette(frameMateriaux, "lblChauffeDecoupe", 192, 18, 64, 16);
    imgVitesse = Image(frameMateriaux, "imgVitesse", 6, 38, 20, "vitesse");
    hscVitesseBDD = BarreHorizontale(frameMateriaux, "hscVitesseBDD", 30, 38, 156);
    lblVitesseDecoupe = Etiquette(frameMateriaux, "lblVitesseDecoupe", 192, 40, 64, 16);
    imgReglageSaignee = Image(frameMateriaux, "imgReglageSaignee", 6, 62, 20, "saignee");
    hscSaigneeBDD = BarreHorizontale(frameMateriaux, "hscSaigneeBDD", 30, 60, 156);
    lblValeurSaignee = Etiquette(frameMateriaux, "lblValeurSaignee", 192, 62, 64, 16);
    comboMatieres = Controle<QComboBox>(frameMateriaux, "comboMatieres", 6, 86, l - 12, 24);
    const char* imagesMatiere[] = {"nouveau", "enregistrer", "supprimer", "importer"};
    // The four material buttons sit at x 6, 50, 94 and 138, 40 wide each.
    for (int i = 0; i < 4; ++i)
        cmdGestionMatiere[i] =
            Bouton(frameMateriaux, NomElement("cmdGestionMatiere", i), 6 + 44 * i, 116, 40, 32, imagesMatiere[i]);

    lblDecoupe = Titre(o, "lblDecoupe", 3, 366, l);
    // The cut button gets an icon size here but no picture.
    cmdDecouper = Controle<QPushButton>(o, "cmdDecouper", 3, 388, demi, 56);
    cmdDecouper->setIconSize(QSize(40, 40));
    frameSimulation = Controle<QGroupBox>(o, "frameSimulation", 7 + demi, 382, demi, 62);
    // The simulation button is centred in its box: (129 - 44) / 2 = 42.
    cmdSimulation = Controle<QPushButton>(frameSimulation, "cmdSimulation", (demi - 44) / 2, 18, 44, 38);
    // Its picture comes from the shared image store, not from the named pictograms used by Bouton.
    cmdSimulation->setIcon(QIcon(frmImages::Image(frmImages::Instance().imgSimuler)));
    cmdSimulation->setIconSize(QSize(28, 28));

    lblFil = Titre(o, "lblFil", 3, 452, l);
    frameProcedures = Controle<QGroupBox>(o, "frameProcedures", 3, 472, demi, 62);
    cmdRetourOrigine = Bouton(frameProcedures, "cmdRetourOrigine", 6, 18, 56, 38, "retour_origine");
    cmdPlierLePortique = Bouton(frameProcedures, "cmdPlierLePortique", 66, 18, 56, 38, "rangement");
    frameManuel = Controle<QGroupBox>(o, "frameManuel", 7 + demi, 472, demi, 62);
    // Centred the same way: (129 - 56) / 2 = 36.
    cmdDeplacementsManuels = Bouton(frameManuel, "cmdDeplacementsManuels", (demi - 56) / 2, 18, 56, 38, "piloter");
}

// Right area: starts at x 273 and is 1016 - 274 = 742 wide, so it ends at the last column, 1015.
void frmKorvane2D::ConstruireZoneDroite() {
    const int x = kLargeurColonne + 1;
    const int l = kLargeurConception - 274;
    // The preview takes rows 1 to 321, the transform view 322 to 646 and the input band 647 to
    // 671; the cutting view spans that same place, rows 1 to 671.
    pctSequKV2D = Controle<ZoneDessin>(this, "pctSequKV2D", x, 1, l, 321);
    pctSequKV2D->setBackColor(0xFCF8F6);  // a light tint sets the preview apart from the project view
    pctTransf = Controle<ZoneDessin>(this, "pctTransf", x, 322, l, 325);
    pctDecoupe = Controle<ZoneDessin>(this, "pctDecoupe", x, 1, l, kHauteurConception - 2);
    pctBandeauSaisie = Controle<QFrame>(this, "pctBandeauSaisie", x, 647, l, 25);
    pctBandeauSaisie->setFrameShape(QFrame::StyledPanel);

    // The band's places are given in twips (15 per pixel).
    lblMesures[0] = Etiquette(pctBandeauSaisie, NomElement("lblMesures", 0), 13, 4, 48, 17);
    txtMesures[0] = Controle<QLineEdit>(pctBandeauSaisie, NomElement("txtMesures", 0), 63, 3, 47, 19);
    lblMesures[1] = Etiquette(pctBandeauSaisie, NomElement("lblMesures", 1), 134, 4, 40, 17);
    txtMesures[1] = Controle<QLineEdit>(pctBandeauSaisie, NomElement("txtMesures", 1), 175, 3, 47, 19);
    for (QLineEdit* t : txtMesures) t->setAlignment(Qt::AlignRight);
    lblMetre = Etiquette(pctBandeauSaisie, "lblMetre", 11, 4, 420, 17);
    // At l - 264 = 478 with width 260, the selection label ends at 738, 4 pixels inside the band's
    // right edge.
    lblDimensionSelection = Etiquette(pctBandeauSaisie, "lblDimensionSelection", l - 264, 4, 260, 17);
    lblDimensionSelection->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    // The warnings lie over the views: one near the bottom of the preview (ends at 321), the other
    // just under the top of the transform view (starts at 322).
    lblAvertissementSequ = Etiquette(this, "lblAvertissementSequ", x + 6, 296, 600, 18);
    lblAvertissementTransf = Etiquette(this, "lblAvertissementTransf", x + 6, 326, 600, 18);
    lblMesure = Etiquette(this, "lblMesure", x + 30, 340, 220, 18);
    // Only the text colour of the palette changes, to red.
    for (QLabel* e : {lblAvertissementSequ, lblAvertissementTransf}) {
        QPalette p = e->palette();
        p.setColor(QPalette::WindowText, QColor(200, 0, 0));
        e->setPalette(p);
    }
    // The file type label takes its width from LargeurLegendeTypeFichier.
    lblTypeFichierKV2D = Etiquette(this, "lblTypeFichierKV2D", x + 6, 4, LargeurLegendeTypeFichier, 18);
    lblCoeffNettoyage = Etiquette(this, "lblCoeffNettoyage", x + 6, 22, 400, 18);

    // The view buttons form a column at x 1016 - 36 = 980; at 33 wide they end at 1013, and from y
    // 220 each sits 33 pixels below the one before.
    const int xd = kLargeurConception - 36;
    cmdAfficherSensSequ = Bouton(this, "cmdAfficherSensSequ", xd, 220, 33, 33, "sens");
    cmdInverserSensSequ = Bouton(this, "cmdInverserSensSequ", xd, 253, 33, 33, "inverser_sens");
    cmdMiroirFichierSource = Bouton(this, "cmdMiroirFichierSource", xd, 286, 33, 33, "miroir_source");
    chkVoirPoints = BoutonBascule(this, "chkVoirPoints", xd, 325, 33, 33, "voir_points");
    chkCouleurProfils = BoutonBascule(this, "chkCouleurProfils", xd, 358, 33, 33, "couleurs");
    // The zoom toggle button gets an icon size but no picture here.
    cmdAgrandirRetrecir = Controle<QPushButton>(this, "cmdAgrandirRetrecir", xd, 391, 33, 33);
    cmdAgrandirRetrecir->setIconSize(QSize(27, 27));
    chkZoomProjet = BoutonBascule(this, "chkZoomProjet", xd, 424, 33, 33, "zoom_bloc");
    // This one sits at the top of the column, over the cutting view rather than the project views.
    chkZoomDecoupe = BoutonBascule(this, "chkZoomDecoupe", xd, 3, 33, 33, "zoom_bloc");
    // The zoom hint picture is 20 wide at x 987, about centred under the 33-wide button column
    // ((33 - 20) / 2 is 6.5).
    pctZoomInfo = Controle<ZoneDessin>(this, "pctZoomInfo", xd + 7, 462, 20, 20);
    pctZoomInfo->setBackColor(0xF0F0F0);
    pctZoomInfo->DefinirImage(Pictogramme("zoom_info", 20, 20).toImage());
    // The added-point marker sits at the top left corner of the transform view, one pixel inside
    // it on each side.
    pctAjoutPoint = Controle<ZoneDessin>(this, "pctAjoutPoint", x + 1, 323, 20, 20);

    // The zoom slider lies behind the project view: it takes the wheel and the
    // arrow keys once a right click in the view gave it the focus.
    sliderZoom = Controle<QSlider>(this, "sliderZoom", x + 2, 330, 18, 60);
    ToucherSousLaVue(sliderZoom);  // lowered under the view, it takes the zoom keys
    sliderZoom->setOrientation(Qt::Vertical);
    // Three positions: 0 at rest, -1 and +1 one step away either way; with single and page steps
    // of 1 a wheel notch or arrow key reaches an end in one move. The range is set before the
    // value, so 0 is within it.
    sliderZoom->setRange(-1, 1);
    sliderZoom->setSingleStep(1);
    sliderZoom->setPageStep(1);
    sliderZoom->setValue(0);
    // A vertical slider has its minimum at the bottom by default; inverted, -1 is at the top.
    sliderZoom->setInvertedAppearance(true);
}

// Four panels of the same rectangle as the column; each one built later stacks above the ones
// before it.
void frmKorvane2D::ConstruireVolets() {
    pctMasquage = Volet(this, "pctMasquage", 0, 0, kLargeurColonne, kHauteurConception);
    ConstruireVoletDecoupe();
    ConstruireVoletReprise();
    ConstruireVoletFil();
}

void frmKorvane2D::ConstruireVoletDecoupe() {
    // The chained assignment keeps the panel in the member and in v, the parent of everything
    // below.
    auto* v = pctValidationDecoupe = Volet(this, "pctValidationDecoupe", 0, 0, kLargeurColonne, kHauteurConception);
    const int l = kLargeurColonne - 8;
    // The title is 28 pixels shorter than the others to leave room for the close cross at l - 21 =
    // 243, which ends at 265.
    lblCadreDecoupe = Titre(v, "lblCadreDecoupe", 3, 5, l - 28);
    imgCroixFermeDecoupe = Controle<QLabel>(v, "imgCroixFermeDecoupe", l - 21, 3, 22, 22);
    imgCroixFermeDecoupe->setPixmap(frmImages::Image(frmImages::Instance().imgCroixFermeClair));

    frameDecalage = Controle<QGroupBox>(v, "frameDecalage", 3, 30, l, 64);
    auto* decalage = GrouperOptions(this, {});
    // Only slots 1 to 3 are filled and used as ids; slot 0 stays null after this clearing.
    optDecalage = {};
    const char* imagesDecalage[] = {"decalage_gauche", "decalage_sans", "decalage_droite"};
    for (int i = 1; i <= 3; ++i) {
        // Buttons at x 8, 92 and 176, 78 wide, so the last ends at 254 inside the 264-wide box.
        optDecalage[i] = BoutonBascule(frameDecalage, NomElement("optDecalage", i), 8 + 84 * (i - 1), 18, 78, 38,
                                       imagesDecalage[i - 1]);
        decalage->addButton(optDecalage[i], i);
    }

    frameInformation = Controle<QGroupBox>(v, "frameInformation", 3, 100, l, 150);
    // Text labels are l - 12 = 252 wide, leaving 6 pixels on each side in the box.
    lblInformationDecoupe = Etiquette(frameInformation, "lblInformationDecoupe", 6, 18, l - 12, 70);
    lblInformationDecoupe->setWordWrap(true);
    lblInformationDecoupe->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAvertissementDecoupe = Etiquette(frameInformation, "lblAvertissementDecoupe", 6, 92, l - 12, 30);
    lblAvertissementDecoupe->setWordWrap(true);
    progrbarChauffe = Controle<QProgressBar>(frameInformation, "progrbarChauffe", 6, 126, l - 12, 16);

    frameChauffeEnCoursDecoupe = Controle<QGroupBox>(v, "frameChauffeEnCoursDecoupe", 3, 256, l, 64);
    auto* chauffe = GrouperOptions(this, {});
    for (int i = 0; i < 2; ++i) {
        // Both heating options are given the same place, x 6 in the box.
        optChauffePendantDecoupe[i] =
            BoutonBascule(frameChauffeEnCoursDecoupe, NomElement("optChauffePendantDecoupe", i), 6, 18, 52, 38,
                          i == 0 ? "chauffe_on" : "chauffe_off");
        chauffe->addButton(optChauffePendantDecoupe[i], i);
    }
    ChoixSansFleches(chauffe);
    // The slider runs from x 64 to 192 and its value label starts at 198.
    hscChauffePendantDecoupe = BarreHorizontale(frameChauffeEnCoursDecoupe, "hscChauffePendantDecoupe", 64, 28, 128);
    lblChauffePendantDecoupe = Etiquette(frameChauffeEnCoursDecoupe, "lblChauffePendantDecoupe", 198, 29, 60, 16);

    frameAction = Controle<QGroupBox>(v, "frameAction", 3, 326, l, 70);
    chkExportGcode2D = Controle<QCheckBox>(frameAction, "chkExportGcode2D", 8, 28, 120, 20);
    // The launch button sits at l - 122 = 142 and is 114 wide, so it ends 8 pixels before the box
    // edge.
    cmdLancerLaDecoupeKV2D = Bouton(frameAction, "cmdLancerLaDecoupeKV2D", l - 122, 16, 114, 46, "lancer");

    frameAnnulationStop = Controle<QGroupBox>(v, "frameAnnulationStop", 3, 402, l, 70);
    // The cancel button and the STOP button below it get the same place, centred at (264 - 114) /
    // 2 = 75.
    cmdAnnulerDecoupe = Bouton(frameAnnulationStop, "cmdAnnulerDecoupe", (l - 114) / 2, 16, 114, 46, "annuler");
    cmdSTOP = Bouton(frameAnnulationStop, "cmdSTOP", (l - 114) / 2, 16, 114, 46, "stop_urgence");
}

void frmKorvane2D::ConstruireVoletReprise() {
    auto* v = pctRepriseDecoupe = Volet(this, "pctRepriseDecoupe", 0, 0, kLargeurColonne, kHauteurConception);
    const int l = kLargeurColonne - 8;
    // This panel's title has no close cross, so it takes the full width.
    lblStopReprise = Titre(v, "lblStopReprise", 3, 5, l);

    frameInformationStop = Controle<QGroupBox>(v, "frameInformationStop", 3, 30, l, 110);
    lblArretParBoutonStop = Etiquette(frameInformationStop, "lblArretParBoutonStop", 6, 18, l - 12, 52);
    lblArretParBoutonStop->setWordWrap(true);
    lblNumSegmentStop = Etiquette(frameInformationStop, "lblNumSegmentStop", 6, 76, l - 12, 18);

    frameModifierLaChauffe = Controle<QGroupBox>(v, "frameModifierLaChauffe", 3, 146, l, 56);
    // The slider is l - 84 = 180 wide, from 8 to 188, and its label starts at l - 70 = 194.
    hscChauffeStop = BarreHorizontale(frameModifierLaChauffe, "hscChauffeStop", 8, 26, l - 84);
    lblChauffeStop = Etiquette(frameModifierLaChauffe, "lblChauffeStop", l - 70, 27, 64, 16);

    frameReprendre = Controle<QGroupBox>(v, "frameReprendre", 3, 208, l, 66);
    cmdRepriseDecoupe = Bouton(frameReprendre, "cmdRepriseDecoupe", (l - 114) / 2, 16, 114, 44, "lancer");

    frameRetourOrigine = Controle<QGroupBox>(v, "frameRetourOrigine", 3, 280, l, 128);
    frameTrajetRetour = Controle<QGroupBox>(frameRetourOrigine, "frameTrajetRetour", 6, 18, 116, 64);
    auto* trajet = GrouperOptions(this, {});
    const char* imagesTrajet[] = {"trajet_diagonale", "trajet_gauche"};
    // The two path options at x 6 and 60, 50 wide, end at 110 inside the 116-wide path box.
    for (int i = 0; i < 2; ++i) {
        optTrajetRetour[i] = BoutonBascule(frameTrajetRetour, NomElement("optTrajetRetour", i), 6 + 54 * i, 18, 50, 38,
                                           imagesTrajet[i]);
        trajet->addButton(optTrajetRetour[i], i);
    }
    // The diagonal path is the option chosen when the panel is built.
    optTrajetRetour[0]->setChecked(true);
    // The return launch button and the stop button made next share the same place, x l - 128 =
    // 136.
    cmdLancerRetourApresStop = Bouton(frameRetourOrigine, "cmdLancerRetourApresStop", l - 128, 30, 114, 44, "retour_origine");
    cmdStopRetourApresReprise =
        Bouton(frameRetourOrigine, "cmdStopRetourApresReprise", l - 128, 30, 114, 44, "stop_urgence");
    progrbarRetour = Controle<QProgressBar>(frameRetourOrigine, "progrbarRetour", 6, 96, l - 12, 16);

    frameAnnulationReprise = Controle<QGroupBox>(v, "frameAnnulationReprise", 3, 414, l, 66);
    cmdAnnulerReprise = Bouton(frameAnnulationReprise, "cmdAnnulerReprise", (l - 114) / 2, 16, 114, 44, "annuler");
}

void frmKorvane2D::ConstruireVoletFil() {
    auto* v = pctFil = Volet(this, "pctFil", 0, 0, kLargeurColonne, kHauteurConception);
    const int l = kLargeurColonne - 8;
    lblPiloterLeFil = Titre(v, "lblPiloterLeFil", 3, 5, l);

    // Manual moves; the interface mode sets the tops of its rows.
    frameFilManuel = Controle<QGroupBox>(v, "frameFilManuel", 3, 28, l, 254);
    imgVitesseManuel = Image(frameFilManuel, "imgVitesseManuel", 8, 24, 20, "vitesse");
    hscVitesseManuel = BarreHorizontale(frameFilManuel, "hscVitesseManuel", 32, 23, 150);
    lblValeurVitesseManuel = Etiquette(frameFilManuel, "lblValeurVitesseManuel", 188, 24, 70, 16);
    frameFleches = Controle<QGroupBox>(frameFilManuel, "frameFleches", 8, 47, 124, 122);
    auto* fleches = GrouperOptions(this, {});
    // 0 1 2 / 3 . 4 / 5 6 7
    const int colonne[] = {0, 1, 2, 0, 2, 0, 1, 2};
    const int rang[] = {0, 0, 0, 1, 1, 2, 2, 2};
    for (int i = 0; i < 8; ++i) {
        optManuel[i] = BoutonBascule(frameFleches, NomElement("optManuel", i), 6 + 38 * colonne[i], 16 + 34 * rang[i],
                                     36, 32, QString("fleche_%1").arg(i));
        fleches->addButton(optManuel[i], i);
    }
    // During a hand move a direction chosen turns the wire at once.
    ChoixSansFleches(fleches);
    // Index 6 is the bottom middle cell; it is the arrow chosen when the panel is built.
    optManuel[6]->setChecked(true);
    auto* go = GrouperOptions(this, {});
    for (int i = 0; i < 2; ++i) {
        // Go and stop share one place, x 148 y 80.
        optGoManuel[i] =
            BoutonBascule(frameFilManuel, NomElement("optGoManuel", i), 148, 80, 100, 48, i == 0 ? "go" : "stop");
        // Bouton gave these a square min(100, 48) - 6 = 42 icon; this replaces it with 60x40 to
        // fill more of the wide button.
        optGoManuel[i]->setIconSize(QSize(60, 40));
        go->addButton(optGoManuel[i], i);
    }
    ChoixSansFleches(go);
    frameOriginesManu = Controle<QGroupBox>(frameFilManuel, "frameOriginesManu", 8, 183, l - 16, 64);
    auto* origines = GrouperOptions(this, {});
    optNiduX = BoutonBascule(frameOriginesManu, "optNiduX", 8, 18, 50, 38, "origine_x");
    // The Y origin option gets no picture here, only a 28x28 icon size.
    optNiduY = BoutonBascule(frameOriginesManu, "optNiduY", 62, 18, 50, 38, {});
    optNiduY->setIconSize(QSize(28, 28));
    optAnnulerNidu = BoutonBascule(frameOriginesManu, "optAnnulerNidu", 116, 18, 50, 38, "annuler_origine");
    // These three join their group without an explicit id, unlike the other option groups in this
    // file.
    for (QPushButton* b : {optNiduX, optNiduY, optAnnulerNidu}) origines->addButton(b);
    ChoixSansFleches(origines);  // a search runs inside the choice of its option
    // Cancelling the origin is the option chosen when the panel is built.
    optAnnulerNidu->setChecked(true);

    frameChauffeFil = Controle<QGroupBox>(v, "frameChauffeFil", 3, 288, l, 70);
    PictureChauffe = Image(frameChauffeFil, "PictureChauffe", 8, 28, 22, "chauffe");
    auto* chauffe = GrouperOptions(this, {});
    for (int i = 0; i < 2; ++i) {
        // Both heating options share the same place, x 36 y 18 in the box.
        optChauffe[i] = BoutonBascule(frameChauffeFil, NomElement("optChauffe", i), 36, 18, 58, 42,
                                      i == 0 ? "chauffe_on" : "chauffe_off");
        chauffe->addButton(optChauffe[i], i);
    }
    ChoixSansFleches(chauffe);
    optChauffe[1]->setChecked(true);
    // The slider is l - 162 = 102 wide, from 100 to 202; its label at l - 58 = 206 is 54 wide and
    // ends at 260.
    hscChauffeFilManuel = BarreHorizontale(frameChauffeFil, "hscChauffeFilManuel", 100, 30, l - 162);
    lblChauffeManuel = Etiquette(frameChauffeFil, "lblChauffeManuel", l - 58, 31, 54, 16);

    frameInformationFil = Controle<QGroupBox>(v, "frameInformationFil", 3, 364, l, 112);
    progrbarChauffeManu = Controle<QProgressBar>(frameInformationFil, "progrbarChauffeManu", 6, 18, l - 12, 16);
    lblProcedure = Etiquette(frameInformationFil, "lblProcedure", 6, 38, l - 12, 18);
    lblAvertissementFil = Etiquette(frameInformationFil, "lblAvertissementFil", 6, 58, l - 12, 24);
    lblAvertissementFil2 = Etiquette(frameInformationFil, "lblAvertissementFil2", 6, 84, l - 12, 24);
    for (QLabel* e : {lblAvertissementFil, lblAvertissementFil2}) e->setWordWrap(true);

    frameAnnulationFil = Controle<QGroupBox>(v, "frameAnnulationFil", 3, 482, l, 66);
    cmdAnnulerFil = Bouton(frameAnnulationFil, "cmdAnnulerFil", (l - 114) / 2, 16, 114, 44, "annuler");
    // The close cross sits at l - 28 = 236 at the top right of the cancel box.
    imgCroixFermeClair = Controle<QLabel>(frameAnnulationFil, "imgCroixFermeClair", l - 28, 4, 22, 22);
    imgCroixFermeClair->setPixmap(frmImages::Image(frmImages::Instance().imgCroixFermeClair));
}

void frmKorvane2D::ConstruireMinuteries() {
    // Each timer is parented to the window, named, created disabled and given its interval; for
    // example TimerFilm gets 20 and TimerScreenSaver 30000.
    auto creer = [this](const char* nom, int intervalle) {
        auto* m = new Minuterie(this);
        m->setObjectName(nom);
        m->setEnabled(false);
        m->setInterval(intervalle);
        return m;
    };
    TimerAffichageTypeFichier = creer("TimerAffichageTypeFichier", 3000);
    TimerFermetureOutils = creer("TimerFermetureOutils", 4500);
    TimerScreenSaver = creer("TimerScreenSaver", 30000);
    TimerTempoChauffeManu = creer("TimerTempoChauffeManu", 1000);
    // This interval is not written here but taken from CoupureChauffeAffichee::IntervalleMs.
    TimerCoupureChauffe = creer("TimerCoupureChauffe", CoupureChauffeAffichee::IntervalleMs);
    TimerFilm = creer("TimerFilm", 20);
    TimerClignotement = creer("TimerClignotement", 500);
    // Of the seven timers, only TimerScreenSaver is connected in this file.
    connect(TimerScreenSaver, &Minuterie::Timer, this, [this] { TimerScreenSaver_Timer(); });
}

namespace {

// Runs a handler when the pointer comes over a control.
class SurvolControle : public QObject {
public:
    // The filter is owned by its parent, and the action is moved into it.
    SurvolControle(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        // Both entering the control and moving over it run the action. Returning the base filter's
        // answer lets the control still get the event.
        if (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove) action_();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> action_;
};

}  // namespace

// Reads the control pointers, so it must run after ConstruireControles; the null tool slot 3 and
// the null offset slot 0 are never touched here.
void frmKorvane2D::ConnecterControles() {
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) {
        // ongletAffiche_ is updated before the handler runs, and the handler gets the tab left:
        // going from Création (0) to Découpe (1) calls SSTab1_Click(0) while ongletAffiche_ is
        // already 1.
        const int precedent = ongletAffiche_;
        ongletAffiche_ = SSTab1->currentIndex();
        SSTab1_Click(precedent);
    });
    for (int i = 0; i < 7; ++i) {
        if (!optOutils[i]) continue;
        // toggled fires for a button being pressed and for one being released; only the pressed
        // one calls the handler, so a change of tool gives a single call with the new index.
        connect(optOutils[i], &QPushButton::toggled, this, [this, i](bool coche) {
            if (coche) optOutils_Click(i);
        });
    }
    for (int i = 0; i < 2; ++i)
        connect(cmdUndoKV2D[i], &QPushButton::clicked, this, [this, i] { cmdUndoKV2D_Click(i); });
    for (int i = 0; i < 3; ++i)
        connect(chkCentrer[i], &QPushButton::toggled, this, [this, i] { chkCentrer_Click(i); });
    connect(chkZoomProjet, &QPushButton::toggled, this, [this] { chkZoomProjet_Click(); });
    connect(chkVoirPoints, &QPushButton::toggled, this, [this] { chkVoirPoints_Click(); });
    connect(chkCouleurProfils, &QPushButton::toggled, this, [this] { chkCouleurProfils_Click(); });
    connect(cmdAgrandirRetrecir, &QPushButton::clicked, this, [this] { cmdAgrandirRetrecir_Click(); });
    // One filter, owned by the window, serves all four view buttons and restores the project view
    // pointer when the mouse comes over them.
    auto* survol = new SurvolControle(this, [this] { RetablirPointeurVueProjet(); });
    for (QWidget* w : {static_cast<QWidget*>(chkZoomProjet), static_cast<QWidget*>(cmdAgrandirRetrecir),
                       static_cast<QWidget*>(chkVoirPoints), static_cast<QWidget*>(chkCouleurProfils)})
        w->installEventFilter(survol);
    connect(sliderZoom, &QSlider::valueChanged, this, [this] { sliderZoom_Change(); });
    connect(cmd2Dto4X, &QPushButton::clicked, this, [this] { cmd2Dto4X_Click(); });

    // The heat sliders: the value in use when it is settled, the label while dragging.
    connect(hscChauffeDecoupe, &QScrollBar::valueChanged, this, [this] { hscChauffeDecoupe_Change(); });
    connect(hscChauffeStop, &QScrollBar::valueChanged, this, [this] { hscChauffeStop_Change(); });
    connect(hscChauffePendantDecoupe, &QScrollBar::valueChanged, this, [this] { hscChauffePendantDecoupe_Change(); });
    connect(hscChauffeFilManuel, &QScrollBar::valueChanged, this, [this] { hscChauffeFilManuel_Change(); });
    const std::pair<QScrollBar*, QLabel*> etiquettes[] = {{hscChauffeDecoupe, lblChauffeDecoupe},
                                                          {hscChauffeStop, lblChauffeStop},
                                                          {hscChauffePendantDecoupe, lblChauffePendantDecoupe},
                                                          {hscChauffeFilManuel, lblChauffeManuel}};
    // During a drag only sliderMoved fires, with the moving position, and only the matching label
    // is rewritten through AfficherChauffe.
    for (const auto& [barre, etiquette] : etiquettes) {
        // The label is copied to a plain variable because a structured binding cannot be captured
        // by a lambda before C++20.
        QLabel* e = etiquette;
        // The lambda captures only the label, not this.
        connect(barre, &QScrollBar::sliderMoved, this, [e](int v) { AfficherChauffe(e, v); });
    }
}

}  // namespace korvane
