// The controls of the design window, built at their places. The regions the
// layout moves are placed by Form_Resize; here they get their design places,
// the window's client area being 15405 x 10620 twips.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>

#include <algorithm>

#include "platform/ui/qt/pictogrammes.h"
#include "design4x/dessin_profils.h"
#include "design4x/etat.h"
#include "design4x/ui/boite_commentaire.h"
#include "design4x/ui/frmCPX_Principale.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/groupes_options.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

// Arguments wrapped in P are design twips; bare numbers, used mostly for controls inside frames,
// are already pixels.
int P(int32_t twips) { return TwipsEnPixels(twips); }

void PlacerTwips(QWidget* w, const RectTwips& r) { w->setGeometry(P(r.gauche), P(r.haut), P(r.largeur), P(r.hauteur)); }

// The icon side is the smaller of width and height minus 6, with a floor of 8. A 26 x 26 button
// gets a 20-pixel icon, and a 24 x 24 button an 18-pixel one. An empty image name leaves the
// button without an icon.
QPushButton* Bouton(QWidget* parent, const QString& nom, int x, int y, int l, int h, const QString& image = {}) {
    auto* b = Controle<QPushButton>(parent, nom, x, y, l, h);
    if (!image.isEmpty()) {
        const int cote = std::max(8, std::min(l, h) - 6);
        b->setIcon(QIcon(Pictogramme(image, cote, cote)));
        b->setIconSize(QSize(cote, cote));
    }
    return b;
}

QPushButton* BoutonBascule(QWidget* parent, const QString& nom, int x, int y, int l, int h, const QString& image) {
    auto* b = Bouton(parent, nom, x, y, l, h, image);
    b->setCheckable(true);
    return b;
}

// A small button with a short mark of its own, for the tools without a picture.
QPushButton* BoutonMarque(QWidget* parent, const QString& nom, int x, int y, int l, int h, const QString& marque) {
    auto* b = Bouton(parent, nom, x, y, l, h);
    b->setText(marque);
    QFont f = b->font();
    f.setPointSize(7);
    b->setFont(f);
    return b;
}

// Plain-text format makes texts containing "<" or "&" show literally instead of as rich text.
QLabel* Etiquette(QWidget* parent, const QString& nom, int x, int y, int l, int h) {
    auto* e = Controle<QLabel>(parent, nom, x, y, l, h);
    e->setTextFormat(Qt::PlainText);
    return e;
}

// The default height is 20 pixels, and the text is right-aligned.
QLineEdit* Boite(QWidget* parent, const QString& nom, int x, int y, int l, int h = 20) {
    auto* b = Controle<QLineEdit>(parent, nom, x, y, l, h);
    b->setAlignment(Qt::AlignRight);
    return b;
}

QGroupBox* Cadre(QWidget* parent, const QString& nom, int x, int y, int l, int h) {
    return Controle<QGroupBox>(parent, nom, x, y, l, h);
}

// A picture that acts as a help button or a symbol.
QLabel* Image(QWidget* parent, const QString& nom, int x, int y, int l, int h, const QString& image) {
    auto* i = Etiquette(parent, nom, x, y, l, h);
    i->setPixmap(Pictogramme(image, std::min(l, h), std::min(l, h)));
    i->setAlignment(Qt::AlignCenter);
    return i;
}

// A Window colour only shows on widgets with autoFillBackground set, which is why the callers turn
// it on before colouring a background.
void Colorer(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

}  // namespace

// The builders run before the border line and the timers are made. Both timers start disabled,
// with intervals of 3500 and 800.
void frmCPX_Principale::Construire() {
    setObjectName("frmCPX_Principale");
    resize(P(LargeurConceptionCPX), P(HauteurConceptionCPX));
    ConstruireBarreOutils();
    ConstruireColonneGauche();
    ConstruireHaut();
    ConstruireVue();
    ConstruireOutilsPlus();
    ConstruireColonneDroite();

    lineBordureCPX = new Trait(this);
    lineBordureCPX->setObjectName("lineBordureCPX");
    lineBordureCPX->setBorderColor(RGB(128, 128, 128));
    TimerFermetureOutils = new Minuterie(this);
    TimerFermetureOutils->setObjectName("TimerFermetureOutils");
    TimerFermetureOutils->setEnabled(false);
    TimerFermetureOutils->setInterval(3500);
    TimerZoom = new Minuterie(this);
    TimerZoom->setObjectName("TimerZoom");
    TimerZoom->setEnabled(false);
    TimerZoom->setInterval(800);

    // The texts the window is designed with (tooltips of its pictures).
    AppliquerTextesDeConception(this, "frmCPX_Principale");

    // The flyouts open over the library frame.
    for (QWidget* w : {static_cast<QWidget*>(cmdOuvrirProfil[0]), static_cast<QWidget*>(cmdOuvrirProfil[1]),
                       static_cast<QWidget*>(cmdOuvrirProjet), static_cast<QWidget*>(cmdSauveProfil[0]),
                       static_cast<QWidget*>(cmdSauveProfil[1]), static_cast<QWidget*>(cmdSauveProfil[2])})
        w->raise();
}

void frmCPX_Principale::ConstruireBarreOutils() {
    // y and h are twips converted to pixels; the width l is already 30 pixels.
    const int y = P(60), h = P(415), l = 30;
    cmdNouveauProjetCPX = Bouton(this, "cmdNouveauProjetCPX", P(120), y, l, h, "nouveau");
    chkOuvrirFichierCPX = BoutonBascule(this, "chkOuvrirFichierCPX", P(645), y, l, h, "ouvrir");
    chkEnregistrerSousCPX = BoutonBascule(this, "chkEnregistrerSousCPX", P(1170), y, l, h, "enregistrer_sous");
    cmdSauverCPX = Bouton(this, "cmdSauverCPX", P(1755), y, l, h, "enregistrer");
    cmdSettingsCPX = Bouton(this, "cmdSettingsCPX", P(2940), y, l, h, "parametres");
    cmdInformationCPX = Bouton(this, "cmdInformationCPX", P(3540), y, l, h, "info_normal");
    cmd4Xto2D_C4X = Bouton(this, "cmd4Xto2D_C4X", P(4560), y, l, h, "retour_choix");

    // The three flyout rows sit below the toolbar. Under the open button they are E, S and
    // project; under save-as they are all, S and E.
    const int tops[3] = {P(480), P(920), P(1350)};
    cmdOuvrirProfil[0] = BoutonMarque(this, NomElement("cmdOuvrirProfil", 0), P(645), tops[0], l, 28, "E");
    cmdOuvrirProfil[1] = BoutonMarque(this, NomElement("cmdOuvrirProfil", 1), P(645), tops[1], l, 28, "S");
    cmdOuvrirProjet = Bouton(this, "cmdOuvrirProjet", P(645), tops[2], l, 28, "ouvrir");
    cmdSauveProfil[2] = Bouton(this, NomElement("cmdSauveProfil", 2), P(1170), tops[0], l, 28, "enregistrer_sous");
    cmdSauveProfil[1] = BoutonMarque(this, NomElement("cmdSauveProfil", 1), P(1170), tops[1], l, 28, "S");
    cmdSauveProfil[0] = BoutonMarque(this, NomElement("cmdSauveProfil", 0), P(1170), tops[2], l, 28, "E");
}

void frmCPX_Principale::ConstruireColonneGauche() {
    // The library: tree on the left, viewer on the right, buttons below.
    frameProfilsCPX = Cadre(this, "frameProfilsCPX", P(75), P(540), P(5085), P(1995));
    TreeBibliothequeCPX = Controle<QTreeWidget>(frameProfilsCPX, "TreeBibliothequeCPX", 4, 16, 190, 110);
    TreeBibliothequeCPX->setHeaderHidden(true);
    pctVisionneuseCPX = Controle<ZoneDessin>(frameProfilsCPX, "pctVisionneuseCPX", 198, 16, 136, 90);
    pctVisionneuseCPX->setBackColor(vbWhite);
    lbl2Dou4x = Etiquette(frameProfilsCPX, "lbl2Dou4x", 198, 107, 80, 18);
    for (int i = 0; i < 3; ++i)
        cmdImporterDepuisVisionneuseCPX[i] = BoutonMarque(frameProfilsCPX, NomElement("cmdImporterDepuisVisionneuseCPX", i),
                                                          200 + 36 * i, 106, 32, 22, i == 0 ? "E" : i == 1 ? "S" : "E+S");
    cmdRafraichirCPX = Bouton(frameProfilsCPX, "cmdRafraichirCPX", 4, 104, 24, 24, "rafraichir");
    cmdImporterProfilDansBibliothequeCPX =
        Bouton(frameProfilsCPX, "cmdImporterProfilDansBibliothequeCPX", 30, 104, 24, 24, "importer");
    cmdEffacerFichierCPX = Bouton(frameProfilsCPX, "cmdEffacerFichierCPX", 56, 104, 24, 24, "corbeille");
    chkTailleVisuCPX = Controle<QCheckBox>(frameProfilsCPX, "chkTailleVisuCPX", 312, 108, 20, 20);
    // Shrinking the tree to 86 makes it end at y 102, clear of the buttons at y 104.
    TreeBibliothequeCPX->resize(190, 86);

    // Selection kinds, point counters and the editing tools.
    frmSelection = Cadre(this, "frmSelection", P(75), P(2580), P(5085), P(6675));
    // Each selection kind gets its own background colour. Radio buttons sit at x 8, 38, 68, 98 and
    // 128, and the chord checkbox at 162.
    static const QColor couleurs[5] = {QColor(0, 176, 10), QColor(240, 0, 225), QColor(0, 207, 169),
                                       QColor(255, 166, 49), QColor(42, 42, 42)};
    for (int i = 0; i < 5; ++i) {
        optSelection[i] = Controle<QRadioButton>(frmSelection, NomElement("optSelection", i), 8 + 30 * i, 18, 28, 20);
        optSelection[i]->setAutoFillBackground(true);
        Colorer(optSelection[i], QPalette::Window, couleurs[i]);
    }
    GrouperOptions(this, optSelection);
    chkSelectionPointsCordes = Controle<QCheckBox>(frmSelection, "chkSelectionPointsCordes", 162, 18, 28, 20);
    chkSelectionPointsCordes->setAutoFillBackground(true);
    Colorer(chkSelectionPointsCordes, QPalette::Window, QColor(255, 239, 17));

    for (int c = 0; c < 2; ++c) {
        // The tip's counter above, the root's below.
        const int y = c == 1 ? 42 : 164;
        // Each frame is 120 high, so the tip frame ends at 162, 2 pixels above the root frame at
        // 164.
        auto* f = Cadre(frmSelection, NomElement("frmPoints", c), 4, y, 331, 120);
        frmPoints[c] = f;
        Colorer(f, QPalette::WindowText, c == 0 ? Qt::red : Qt::blue);
        auto& num = c == 0 ? lblNumPtE : lblNumPtS;
        auto& coord = c == 0 ? lblCoordPtE : lblCoordPtS;
        auto& barres = c == 0 ? vscPointsE : vscPointsS;
        const char* nNum = c == 0 ? "lblNumPtE" : "lblNumPtS";
        const char* nCoord = c == 0 ? "lblCoordPtE" : "lblCoordPtS";
        // Row r: its number, X (element r) and Y (element r + 5), left of the bars.
        for (int k = 0; k < 3; ++k) Label3[3 * c + k] = Etiquette(f, NomElement("Label3", 3 * c + k), 4 + 54 * k, 14, 52, 14);
        for (int r = 0; r < 5; ++r) {
            // Rows start at y 30, 47, 64, 81 and 98, so the last one ends at 114, inside the
            // 120-high frame.
            num[r] = Etiquette(f, NomElement(nNum, r), 4, 30 + 17 * r, 52, 16);
            coord[r] = Etiquette(f, NomElement(nCoord, r), 58, 30 + 17 * r, 52, 16);
            coord[r + 5] = Etiquette(f, NomElement(nCoord, r + 5), 112, 30 + 17 * r, 52, 16);
            for (QLabel* e : {num[r], coord[r], coord[r + 5]}) {
                e->setAutoFillBackground(true);
                e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
        }
        // These x positions are provisional: InitialiserScrollbarsSuivantNbPoints moves bar 0 and,
        // when it is visible, bar 1.
        barres[0] = BarreDefilement(f, NomElement(c == 0 ? "vscPointsE" : "vscPointsS", 0), Qt::Vertical, 176, 14, 17, 100, 1, 10,
                          1, 10, 1);
        barres[1] = BarreDefilement(f, NomElement(c == 0 ? "vscPointsE" : "vscPointsS", 1), Qt::Vertical, 166, 14, 17, 100, 0, 10,
                          1, 10, 0);
        cmdSelectAll[c] = BoutonMarque(f, NomElement("cmdSelectAll", c), 230, 14, 46, 22, "*");
        cmdRAZSelection[c] = BoutonMarque(f, NomElement("cmdRAZSelection", c), 280, 14, 46, 22, "∅");
        cmdSelectionAngle[c] = BoutonMarque(f, NomElement("cmdSelectionAngle", c), 230, 40, 46, 22, "∠");
        // The automatic selections are indexed per side: 0 and 1 for E, 2 and 3 for S.
        cmdSelectionAuto[2 * c] = BoutonMarque(f, NomElement("cmdSelectionAuto", 2 * c), 280, 40, 46, 22, "A1");
        cmdSelectionAuto[2 * c + 1] = BoutonMarque(f, NomElement("cmdSelectionAuto", 2 * c + 1), 280, 66, 46, 22, "A2");
    }

    // The editing commands, two rows.
    int x = 4, y = 290;
    // Each call moves the button to the next slot, 28 pixels further along, wrapping once x passes
    // 310. Starting at 4, eleven buttons fill x 4 to 284 on y 290, and the next three go to x 4,
    // 32 and 60 on y 318.
    auto suivant = [&](QPushButton* b) {
        b->move(x, y);
        x += 28;
        if (x > 310) x = 4, y += 28;
        return b;
    };
    // Buttons are created at 0,0 and then placed by suivant.
    cmdCouper = suivant(Bouton(frmSelection, "cmdCouper", 0, 0, 26, 26, "outil_couper"));
    cmdCopier = suivant(BoutonMarque(frmSelection, "cmdCopier", 0, 0, 26, 26, "Cp"));
    cmdColler = suivant(BoutonMarque(frmSelection, "cmdColler", 0, 0, 26, 26, "Cl"));
    cmdSupprimer = suivant(Bouton(frmSelection, "cmdSupprimer", 0, 0, 26, 26, "supprimer"));
    cmdInsererPoint = suivant(Bouton(frmSelection, "cmdInsererPoint", 0, 0, 26, 26, "inserer_point"));
    cmdSymetrie[0] = suivant(Bouton(frmSelection, NomElement("cmdSymetrie", 0), 0, 0, 26, 26, "miroir"));
    cmdSymetrie[1] = suivant(BoutonMarque(frmSelection, NomElement("cmdSymetrie", 1), 0, 0, 26, 26, "⇅"));
    cmdInverserSelection = suivant(Bouton(frmSelection, "cmdInverserSelection", 0, 0, 26, 26, "inverser_sens"));
    cmdIntersection = suivant(BoutonMarque(frmSelection, "cmdIntersection", 0, 0, 26, 26, "X"));
    cmdMesurerCPX = suivant(Bouton(frmSelection, "cmdMesurerCPX", 0, 0, 26, 26, "outil_mesurer"));
    cmdRenumeroter = suivant(BoutonMarque(frmSelection, "cmdRenumeroter", 0, 0, 26, 26, "1.."));
    cmdAligner = suivant(BoutonMarque(frmSelection, "cmdAligner", 0, 0, 26, 26, "Al"));
    cmdSynchroOptimale = suivant(BoutonMarque(frmSelection, "cmdSynchroOptimale", 0, 0, 26, 26, "Sy"));
    cmdInverserProfilsES = suivant(BoutonMarque(frmSelection, "cmdInverserProfilsES", 0, 0, 26, 26, "E⇄S"));
    // The checkbox takes the slot after the fourteenth button, which is x 88, y 318, shifted to
    // 92, 321.
    chkInsertionProfils = Controle<QCheckBox>(frmSelection, "chkInsertionProfils", x + 4, y + 3, 22, 20);

    // The parameter frames form two rows at y 348 and 396, each 46 high.
    frmDeplacer = Cadre(frmSelection, "frmDeplacer", 4, 348, 110, 46);
    Image2 = Etiquette(frmDeplacer, "Image2", 2, 20, 10, 20);
    Image2->setText("X");
    txtDeplacer[0] = Boite(frmDeplacer, NomElement("txtDeplacer", 0), 12, 20, 42);
    Image4 = Etiquette(frmDeplacer, "Image4", 56, 20, 10, 20);
    Image4->setText("Y");
    txtDeplacer[1] = Boite(frmDeplacer, NomElement("txtDeplacer", 1), 66, 20, 42);
    frmEtirer = Cadre(frmSelection, "frmEtirer", 118, 348, 110, 46);
    imgEtirer[0] = Image(frmEtirer, NomElement("imgEtirer", 0), 2, 20, 10, 20, "outil_etirer");
    txtEtirer[0] = Boite(frmEtirer, NomElement("txtEtirer", 0), 12, 20, 42);
    imgEtirer[1] = Image(frmEtirer, NomElement("imgEtirer", 1), 56, 20, 10, 20, "outil_etirer");
    txtEtirer[1] = Boite(frmEtirer, NomElement("txtEtirer", 1), 66, 20, 42);
    frmTourner = Cadre(frmSelection, "frmTourner", 232, 348, 103, 46);
    Image3[2] = Image(frmTourner, NomElement("Image3", 2), 4, 20, 20, 20, "outil_tourner");
    txtTourner = Boite(frmTourner, "txtTourner", 28, 20, 70);
    frmDecaler = Cadre(frmSelection, "frmDecaler", 4, 396, 110, 46);
    txtDecaler = Boite(frmDecaler, "txtDecaler", 12, 20, 90);
    frmNettoyer = Cadre(frmSelection, "frmNettoyer", 118, 396, 217, 46);
    cmdNettoyage = BoutonMarque(frmNettoyer, "cmdNettoyage", 6, 17, 60, 24, "✓");
    lblCoeffNett = Etiquette(frmNettoyer, "lblCoeffNett", 72, 20, 80, 20);
    imgAideNettoyer = Image(frmNettoyer, "imgAideNettoyer", 186, 18, 22, 22, "i");
    // The window's own event filter receives this help picture's events.
    imgAideNettoyer->installEventFilter(this);
}

void frmCPX_Principale::ConstruireHaut() {
    // The top band runs left to right: chords from 5280 to 9180 twips, spacing from 9285 to 10740,
    // and camber from 10845 to 15340.
    frameCordes = Cadre(this, "frameCordes", P(5280), 0, P(3900), P(765));
    for (int i = 0; i < 2; ++i) {
        imgCorde[i] = Etiquette(frameCordes, NomElement("imgCorde", i), 6 + 128 * i, 20, 14, 20);
        imgCorde[i]->setText(i == 0 ? "E" : "S");
        Colorer(imgCorde[i], QPalette::WindowText, i == 0 ? Qt::red : Qt::blue);
        txtCorde[i] = Boite(frameCordes, NomElement("txtCorde", i), 22 + 128 * i, 20, 100);
    }
    frmEcartement = Cadre(this, "frmEcartement", P(9285), 0, P(1455), P(765));
    txtEcartementZ = Boite(frmEcartement, "txtEcartementZ", 6, 20, 84);
    frmFleche = Cadre(this, "frmFleche", P(10845), 0, P(4495), P(765));
    lblFlecheBA = Etiquette(frmFleche, "lblFlecheBA", 6, 22, 22, 16);
    txtFleche = Boite(frmFleche, "txtFleche", 28, 20, 70);
    lblFlecheBF = Etiquette(frmFleche, "lblFlecheBF", 104, 22, 22, 16);
    lblFleche = Etiquette(frmFleche, "lblFleche", 126, 22, 60, 16);
    // The three camber buttons sit at x 190, 224 and 258.
    for (int i = 0; i < 3; ++i)
        cmdFleche[i] = BoutonMarque(frmFleche, NomElement("cmdFleche", i), 190 + 34 * i, 17, 32, 26,
                                    i == 0 ? "◁" : i == 1 ? "▷" : "0");
}

void frmCPX_Principale::ConstruireVue() {
    pctNomProfilsEtZoomCPX = Controle<QWidget>(this, "pctNomProfilsEtZoomCPX", P(5220), P(780), P(8875), P(645));
    auto* s = pctNomProfilsEtZoomCPX;
    for (int i = 0; i < 2; ++i) {
        lblNomFichier[i] = Etiquette(s, NomElement("lblNomFichier", i), 2, 2 + 20 * i, 150, 18);
        Colorer(lblNomFichier[i], QPalette::WindowText, i == 0 ? Qt::red : Qt::blue);
        cmdFermerProfil[i] = BoutonMarque(s, NomElement("cmdFermerProfil", i), 156, 2 + 20 * i, 30, 18, i == 0 ? "⊂E" : "⊂S");
        cmdUndoCPX[i] = Bouton(s, NomElement("cmdUndoCPX", i), 192 + 32 * i, 6, 30, 30, i == 0 ? "defaire" : "refaire");
    }
    imgAideSouris = Image(s, "imgAideSouris", 0, 10, 22, 22, "i");
    imgAideSouris->installEventFilter(this);
    lblZoom = Etiquette(s, "lblZoom", 0, 1, 58, 15);
    lblZoom->setAlignment(Qt::AlignCenter);
    hscZoom = BarreDefilement(s, "hscZoom", Qt::Horizontal, 0, 18, 58, 17, 0, 20000, 1, 1, MilieuBarreZoom);
    // A dragged thumb is refused: its value comes only at the release.
    hscZoom->setTracking(false);
    chkZoomSelection = Controle<QCheckBox>(s, "chkZoomSelection", 0, 12, 22, 20);
    cmdZoomAll = Bouton(s, "cmdZoomAll", 0, 6, 30, 30, "zoom_bloc");
    cmdRAZVueCote = BoutonMarque(s, "cmdRAZVueCote", 0, 6, 31, 30, "▭");
    cmdVueDessus = BoutonMarque(s, "cmdVueDessus", 0, 6, 23, 30, "⊤");
    cmdRAZPerspective = BoutonMarque(s, "cmdRAZPerspective", 0, 6, 34, 30, "◇");
    imgSymboleRotation = Etiquette(s, "imgSymboleRotation", 0, 1, 38, 15);
    imgSymboleRotation->setText("↻");
    imgSymboleRotation->setAlignment(Qt::AlignCenter);
    hscOmega = BarreDefilement(s, "hscOmega", Qt::Horizontal, 0, 18, 38, 17, 0, 360, 10, 100, 120);
    vscAlpha = BarreDefilement(s, "vscAlpha", Qt::Vertical, 0, 2, 17, 39, 0, 360, 10, 100, 217);
    cmdVisu3DOpenGL = BoutonMarque(s, "cmdVisu3DOpenGL", 0, 6, 30, 30, "3D");

    // The drawing area is square, 8875 twips each way. The comment boxes and the insertion notice
    // are its children.
    pctProfils = Controle<ZoneDessin>(this, "pctProfils", P(5220), P(1440), P(8875), P(8875));
    pctProfils->setBackColor(vbWhite);
    txtTitreCommentaire = Controle<QLineEdit>(pctProfils, "txtTitreCommentaire", 2, 0, 100, 19);
    txtTitreCommentaire->setReadOnly(true);
    txtCommentaire = Controle<BoiteCommentaire>(pctProfils, "txtCommentaire", 2, 0, 100, 57);
    lblInsertionProfils = Etiquette(pctProfils, "lblInsertionProfils", 4, 4, 400, 18);
    Colorer(lblInsertionProfils, QPalette::WindowText, Qt::red);

    pctStatusBarCPX = Controle<QFrame>(this, "pctStatusBarCPX", P(5220), 0, 100, P(270));
    pctStatusBarCPX->setFrameShape(QFrame::StyledPanel);
    // The label is 2000 pixels wide, so its text is cut only by the width of the bar.
    lblStatusBarCPX = Etiquette(pctStatusBarCPX, "lblStatusBarCPX", 4, 1, 2000, 16);
    // This checkbox is a child of the window, not of the drawing area.
    chkVoirCommentaires = Controle<QCheckBox>(this, "chkVoirCommentaires", 0, 0, P(495), P(240));
    chkVoirCommentaires->setAutoFillBackground(true);
}

void frmCPX_Principale::ConstruireOutilsPlus() {
    // The frames sit side by side with 4-pixel gaps: 0–150, 154–384, 388–482 and 486–592.
    pctConteneurOutilsPlus =
        Controle<QWidget>(this, "pctConteneurOutilsPlus", P(5220), 0, P(8895), P(HauteurOutilsPlus));
    auto* p = pctConteneurOutilsPlus;
    frmAiles = Cadre(p, "frmAiles", 0, 0, 150, 84);
    Image1 = Etiquette(frmAiles, "Image1", 6, 20, 20, 20);
    txtEcartementAiles = Boite(frmAiles, "txtEcartementAiles", 30, 20, 70);
    cmdDupliquer[0] = Bouton(frmAiles, NomElement("cmdDupliquer", 0), 6, 46, 32, 30, "dupliquer");
    cmdDupliquer[1] = BoutonMarque(frmAiles, NomElement("cmdDupliquer", 1), 42, 46, 32, 30, "⧉");
    frameProfilIntermediaire = Cadre(p, "frameProfilIntermediaire", 154, 0, 230, 84);
    chkProfilIntermediaire = Controle<QCheckBox>(frameProfilIntermediaire, "chkProfilIntermediaire", 6, 20, 22, 20);
    txtEcartementIntermediaire = Boite(frameProfilIntermediaire, "txtEcartementIntermediaire", 30, 20, 70);
    cmdIntermediaireToEmplanture =
        BoutonMarque(frameProfilIntermediaire, "cmdIntermediaireToEmplanture", 6, 46, 40, 30, "→E");
    cmdIntermediaireToSaumon = BoutonMarque(frameProfilIntermediaire, "cmdIntermediaireToSaumon", 50, 46, 40, 30, "→S");
    // The fourth save button lives in this toolbox, not in the flyouts that Construire raises.
    cmdSauveProfil[3] = Bouton(frameProfilIntermediaire, NomElement("cmdSauveProfil", 3), 94, 46, 32, 30, "enregistrer");
    frameBoutonVectorisation = Cadre(p, "frameBoutonVectorisation", 388, 0, 94, 84);
    cmdVectorisation = Bouton(frameBoutonVectorisation, "cmdVectorisation", 6, 20, 38, 38, "importer_image");
    cmdLisser = BoutonMarque(frameBoutonVectorisation, "cmdLisser", 48, 20, 38, 38, "∿");
    framePlugins = Cadre(p, "framePlugins", 486, 0, 106, 84);
    comboPlugins = Controle<QComboBox>(framePlugins, "comboPlugins", 6, 20, 94, 22);
    cmdLancerPlugin = Controle<QPushButton>(framePlugins, "cmdLancerPlugin", 6, 48, 94, 26);
    // The toolbox is built hidden.
    pctConteneurOutilsPlus->hide();
}

void frmCPX_Principale::ConstruireColonneDroite() {
    // The right column is 1185 twips wide. Its frames stack at 780, 1850, 5520, 6330 and 8210
    // twips, each starting just below the one before.
    const int x = P(14175), l = P(1185);
    frameHauteurs = Cadre(this, "frameHauteurs", x, P(780), l, P(1035));
    for (int i = 0; i < 2; ++i) {
        imgHauteur[i] = Etiquette(frameHauteurs, NomElement("imgHauteur", i), 4, 18 + 22 * i, 12, 18);
        imgHauteur[i]->setText(i == 0 ? "E" : "S");
        Colorer(imgHauteur[i], QPalette::WindowText, i == 0 ? Qt::red : Qt::blue);
        lblHauteur[i] = Etiquette(frameHauteurs, NomElement("lblHauteur", i), 18, 18 + 22 * i, 56, 18);
        lblHauteur[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    frmDiedre = Cadre(this, "frmDiedre", x, P(1850), l, P(3645));
    txtDiedreMm = Boite(frmDiedre, "txtDiedreMm", 4, 20, 70);
    txtDiedreDeg = Boite(frmDiedre, "txtDiedreDeg", 4, 46, 70);
    lblDiedre = Etiquette(frmDiedre, "lblDiedre", 4, 72, 70, 18);
    // Two buttons per row: column i % 2 at x 4 or 40, row i / 2 at y 96, 132 or 168. D4 sits alone
    // on the third row.
    for (int i = 0; i < 5; ++i)
        cmdDiedre[i] = BoutonMarque(frmDiedre, NomElement("cmdDiedre", i), 4 + (i % 2) * 36, 96 + 36 * (i / 2), 34, 32,
                                    QString("D%1").arg(i));
    frameBlocCPX = Cadre(this, "frameBlocCPX", x, P(5520), l, P(780));
    cmdDefinirBloc = BoutonMarque(frameBlocCPX, "cmdDefinirBloc", 4, 18, 40, 30, "▯");
    chkVoirBlocCPX = Controle<QCheckBox>(frameBlocCPX, "chkVoirBlocCPX", 50, 22, 22, 20);
    frameVisu = Cadre(this, "frameVisu", x, P(6330), l, P(1845));
    for (int i = 0; i < 2; ++i) {
        // Both start checked, so by default DessinerMarqueursCPX draws the current-point squares
        // of both sides.
        chkAfficherProfil[i] = Controle<QCheckBox>(frameVisu, NomElement("chkAfficherProfil", i), 6 + 36 * i, 18, 30, 20);
        chkAfficherPoints[i] = Controle<QCheckBox>(frameVisu, NomElement("chkAfficherPoints", i), 6 + 36 * i, 42, 30, 20);
        for (QCheckBox* c : {chkAfficherProfil[i], chkAfficherPoints[i]}) {
            c->setChecked(true);
            Colorer(c, QPalette::WindowText, i == 0 ? Qt::red : Qt::blue);
        }
        chkAfficherProfil[i]->setText("—");
        chkAfficherPoints[i]->setText("□");
    }
    // DessinerMarqueursCPX reads this checkbox to decide whether to draw the wire.
    chkFil = Controle<QCheckBox>(frameVisu, "chkFil", 6, 66, 30, 20);
    chkSurface = Controle<QCheckBox>(frameVisu, "chkSurface", 42, 66, 30, 20);
    chkAfficheSensSegments = Controle<QCheckBox>(frameVisu, "chkAfficheSensSegments", 6, 90, 30, 20);
    framePlus = Cadre(this, "framePlus", x, P(8210), l, P(1035));
    chkPlusCPX = BoutonBascule(framePlus, "chkPlusCPX", 8, 18, 60, 40, "agrandir");
}

}  // namespace korvane
