// The controls of the cutting window, built at their places (pixels of a
// 1028 x 618 client area, the smallest the container gives). The parts the layout moves are placed again by
// Form_Resize.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>

#include <algorithm>
#include <tuple>
#include <utility>

#include "cutwindow4x/ui/frmD4X_Principale.h"
#include "platform/ui/qt/pictogrammes.h"
#include "messages/messages.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/groupes_options.h"
#include "platform/ui/qt/minuterie.h"
#include "platform/ui/qt/zone_dessin.h"

namespace korvane {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Every push button is made by Controle at a pixel rectangle in its parent and then given its
// caption. The default empty caption suits the buttons that later show only a picture or get their
// text elsewhere.
QPushButton* Bouton(QWidget* p, const QString& nom, int x, int y, int l, int h, const QString& texte = {}) {
    auto* b = Controle<QPushButton>(p, nom, x, y, l, h);
    b->setText(texte);
    return b;
}

// The plain text format makes a caption that looks like markup show as it is written rather than
// as rich text. Image builds its pictures on this too, so every label in the window goes through
// here.
QLabel* Etiquette(QWidget* p, const QString& nom, int x, int y, int l, int h, const QString& texte = {}) {
    auto* e = Controle<QLabel>(p, nom, x, y, l, h);
    e->setTextFormat(Qt::PlainText);
    e->setText(texte);
    return e;
}

// Number boxes are always 20 pixels high with their text right-aligned; callers choose only the
// position and width.
QLineEdit* Boite(QWidget* p, const QString& nom, int x, int y, int l) {
    auto* b = Controle<QLineEdit>(p, nom, x, y, l, 20);
    b->setAlignment(Qt::AlignRight);
    return b;
}

QGroupBox* Cadre(QWidget* p, const QString& nom, int x, int y, int l, int h) {
    return Controle<QGroupBox>(p, nom, x, y, l, h);
}

// Radio options are 20 pixels high. A caller that needs tighter rows, such as optCoteD4X, resizes
// them afterwards.
QRadioButton* Option(QWidget* p, const QString& nom, int x, int y, int l, const QString& texte = {}) {
    auto* o = Controle<QRadioButton>(p, nom, x, y, l, 20);
    o->setText(texte);
    return o;
}

// Check boxes are 20 pixels high like the options, so a box and an option at the same y line up.
QCheckBox* Case(QWidget* p, const QString& nom, int x, int y, int l, const QString& texte = {}) {
    auto* c = Controle<QCheckBox>(p, nom, x, y, l, 20);
    c->setText(texte);
    return c;
}

// A picture of ours; its greyed twin is the same picture in Qt's disabled mode.
QLabel* Image(QWidget* p, const QString& nom, int x, int y, int cote, const QString& image, bool grise = false) {
    // The label is square, cote on each side, so the pixmap, the label and the centring all use
    // the same size. With grise set, the same picture is drawn in its disabled mode. Each greyed
    // twin is placed at exactly the same coordinates as its active picture, and the window's
    // enabling code decides which of the two shows.
    auto* i = Etiquette(p, nom, x, y, cote, cote);
    QPixmap px = Pictogramme(image, cote, cote);
    if (grise) px = QIcon(px).pixmap(QSize(cote, cote), QIcon::Disabled);
    i->setPixmap(px);
    i->setAlignment(Qt::AlignCenter);
    return i;
}

}  // namespace

// The three columns have to be built before the grouping calls below. Until then every option
// array is still all null pointers, so grouping earlier would gather nothing.
void frmD4X_Principale::Construire() {
    setObjectName("frmD4X_Principale");
    resize(1028, 618);
    ConstruireGauche();
    ConstruireMilieu();
    ConstruireDroite();
    // Each array its own group: the entry and return frames hold their shapes too.
    GrouperOptions(this, optEntrerBloc);
    GrouperOptions(this, optBFapproche);
    GrouperOptions(this, optSortirBloc);
    GrouperOptions(this, optBFretour);
    GrouperOptions(this, optSortieBA);
    GrouperOptions(this, optAlignementBlocZ);
    GrouperOptions(this, optCoteD4X);
    GrouperOptions(this, optCoteDecalageFilD4X);
    GrouperOptions(this, optTypeDecalageFilD4X);
    lineBordureD4X = new Trait(this);
    lineBordureD4X->setObjectName("lineBordureD4X");
    lineBordureD4X->setBorderColor(0x808080);
    // Both timers are created disabled, so neither ticks until something enables it.
    // tmrParcourir's interval, 100, is an eighth of the zoom timer's 800.
    TimerZoomD4X = new Minuterie(this);
    TimerZoomD4X->setObjectName("TimerZoomD4X");
    TimerZoomD4X->setEnabled(false);
    TimerZoomD4X->setInterval(800);
    tmrParcourir = new Minuterie(this);
    tmrParcourir->setObjectName("tmrParcourir");
    tmrParcourir->setEnabled(false);
    tmrParcourir->setInterval(100);
}

// The left column is two half-columns, each 152 wide, at x 4 and x 160. Frames that span both,
// such as frameSortieIntermediaire, are 308 wide and end at x 312.
void frmD4X_Principale::ConstruireGauche() {
    frameEntreeBloc = Cadre(this, "frameEntreeBloc", 4, 2, 152, 90);
    frameSortieBloc = Cadre(this, "frameSortieBloc", 160, 2, 152, 90);
    // Entry and exit share their captions. Option i of optEntrerBloc and option i of optSortirBloc
    // sit at the same height, 16 + 22 * i, which gives y 16, 38 and 60 inside the 90-high frames.
    const char* entrees[] = {"BF", "Dessus", "BA"};
    for (int i = 0; i < 3; ++i) {
        optEntrerBloc[i] = Option(frameEntreeBloc, NomElement("optEntrerBloc", i), 6, 16 + 22 * i, 70, entrees[i]);
        optSortirBloc[i] = Option(frameSortieBloc, NomElement("optSortirBloc", i), 6, 16 + 22 * i, 70, entrees[i]);
    }
    optEntrerBloc[0]->setChecked(true);
    optSortirBloc[0]->setChecked(true);
    // Each picture-option host starts at x 80, just right of the text options: they start at x 6
    // and are 70 wide, so they end at x 76.
    pctBoutonsTypeBF = Controle<QWidget>(frameEntreeBloc, "pctBoutonsTypeBF", 80, 14, 66, 74);
    pctBoutonsTypeBFRetour = Controle<QWidget>(frameSortieBloc, "pctBoutonsTypeBFRetour", 80, 14, 66, 74);
    // Approach and return use the same three pictures. These options have icons and no caption,
    // and they sit 24 pixels apart, at y 2, 26 and 50 inside the 74-high host.
    const char* pictos[] = {"trajet_gauche", "trajet_diagonale", "sens"};
    for (int i = 0; i < 3; ++i) {
        optBFapproche[i] = Option(pctBoutonsTypeBF, NomElement("optBFapproche", i), 0, 2 + 24 * i, 60);
        optBFapproche[i]->setIcon(QIcon(Pictogramme(pictos[i], 20, 20)));
        optBFretour[i] = Option(pctBoutonsTypeBFRetour, NomElement("optBFretour", i), 0, 2 + 24 * i, 60);
        optBFretour[i]->setIcon(QIcon(Pictogramme(pictos[i], 20, 20)));
    }
    optBFapproche[0]->setChecked(true);
    optBFretour[0]->setChecked(true);

    frameSortieIntermediaire = Cadre(this, "frameSortieIntermediaire", 4, 94, 308, 76);
    // The intermediate-exit options are captioned 0, 1 and 2 by QString::number, 32 wide and 34
    // apart, at x 6, 40 and 74.
    for (int i = 0; i < 3; ++i)
        optSortieBA[i] = Option(frameSortieIntermediaire, NomElement("optSortieBA", i), 6 + 34 * i, 14, 32, QString::number(i));
    optSortieBA[0]->setChecked(true);
    // Only elements 1 and 2 of hscPositionSortieIntermediaire and lblNumPtSortieIntermediaire are
    // built, at y 36 and 56. Element 0 of both arrays stays a null pointer, so code that indexes
    // them must use 1 or 2.
    for (int i = 1; i <= 2; ++i) {
        hscPositionSortieIntermediaire[i] = BarreDefilement(frameSortieIntermediaire,
                                                  NomElement("hscPositionSortieIntermediaire", i), Qt::Horizontal, 6,
                                                  16 + 20 * i, 200, 16, 1, 2, 1, 1, 2);
        lblNumPtSortieIntermediaire[i] =
            Etiquette(frameSortieIntermediaire, NomElement("lblNumPtSortieIntermediaire", i), 212, 16 + 20 * i, 90, 16);
    }

    // Block position boxes 0 and 1 go in the first frame, labelled X and Y, each label 22 pixels
    // to the left of its box.
    framePositionBlocD4X[0] = Cadre(this, NomElement("framePositionBlocD4X", 0), 4, 172, 308, 46);
    txtPositionBloc[0] = Boite(framePositionBlocD4X[0], NomElement("txtPositionBloc", 0), 30, 20, 70);
    txtPositionBloc[1] = Boite(framePositionBlocD4X[0], NomElement("txtPositionBloc", 1), 130, 20, 70);
    // lblX and lblY are kept in no member; only their objectName reaches them.
    Etiquette(framePositionBlocD4X[0], "lblX", 8, 20, 20, 20, "X");
    Etiquette(framePositionBlocD4X[0], "lblY", 108, 20, 20, 20, "Y");
    cmdPositionnementAutomatique =
        Bouton(framePositionBlocD4X[0], "cmdPositionnementAutomatique", 210, 18, 90, 24, "Auto");

    framePositionBlocD4X[1] = Cadre(this, NomElement("framePositionBlocD4X", 1), 4, 220, 308, 124);
    // The four Z-alignment options are 19 pixels apart, at y 16, 35, 54 and 73, so all of them sit
    // above the edge boxes at y 96. Option 1 is checked to begin with.
    for (int i = 0; i < 4; ++i)
        optAlignementBlocZ[i] = Option(framePositionBlocD4X[1], NomElement("optAlignementBlocZ", i), 6, 16 + 19 * i, 296);
    optAlignementBlocZ[1]->setChecked(true);
    // The array order and the screen order differ here: txtPositionBloc[3] is the left box,
    // labelled "1", and txtPositionBloc[2] is the right box, labelled "2".
    txtPositionBloc[3] = Boite(framePositionBlocD4X[1], NomElement("txtPositionBloc", 3), 30, 96, 70);
    txtPositionBloc[2] = Boite(framePositionBlocD4X[1], NomElement("txtPositionBloc", 2), 130, 96, 70);
    Etiquette(framePositionBlocD4X[1], "lblBord1", 8, 96, 20, 20, "1");
    Etiquette(framePositionBlocD4X[1], "lblBord2", 108, 96, 20, 20, "2");
    cmdPlacementAutoBlocZ = Bouton(framePositionBlocD4X[1], "cmdPlacementAutoBlocZ", 210, 94, 90, 24, "Auto");

    framePositionBlocD4X[2] = Cadre(this, NomElement("framePositionBlocD4X", 2), 4, 346, 152, 46);
    // The ballast box starts at x 36, right of its 24-pixel picture at x 8, which ends at x 32.
    txtEpaisseurLest = Boite(framePositionBlocD4X[2], "txtEpaisseurLest", 36, 22, 60);
    imgEpaisseurLest = Image(framePositionBlocD4X[2], "imgEpaisseurLest", 8, 20, 24, "echelle_bloc");
    imgLestDesactive = Image(framePositionBlocD4X[2], "imgLestDesactive", 8, 20, 24, "echelle_bloc", true);

    // One option a line: "Original" and "Symmetry" side by side do not fit the frame.
    frameCote1ou2 = Cadre(this, "frameCote1ou2", 160, 346, 152, 48);
    // The two options are only 16 pixels apart, at y 15 and 31. At Option's 20-pixel height they
    // would overlap by 4 pixels, which is why the loop below resizes them to 16.
    optCoteD4X[0] = Option(frameCote1ou2, NomElement("optCoteD4X", 0), 6, 15, 140);
    optCoteD4X[1] = Option(frameCote1ou2, NomElement("optCoteD4X", 1), 6, 31, 140);
    for (QRadioButton* o : optCoteD4X) o->resize(o->width(), 16);
    optCoteD4X[0]->setChecked(true);

    frameDressage = Cadre(this, "frameDressage", 4, 394, 152, 64);
    chkDresser = Case(frameDressage, "chkDresser", 6, 20, 140);
    chkSurfacer = Case(frameDressage, "chkSurfacer", 6, 42, 140);

    // The guillotine frame runs from y 396 to 488, which leaves 2 pixels above the command grid at
    // y 490.
    frameGuillotine = Cadre(this, "frameGuillotine", 160, 396, 152, 92);
    chkGuillotine = Case(frameGuillotine, "chkGuillotine", 6, 20, 110);
    chkMonteeRapide = Case(frameGuillotine, "chkMonteeRapide", 6, 42, 140);
    // The two guillotine boxes, 60 and 44 wide at x 6 and x 72, end at x 66 and x 116. Both lie
    // left of the tool picture at x 122.
    txtGuillotine[0] = Boite(frameGuillotine, NomElement("txtGuillotine", 0), 6, 68, 60);
    txtGuillotine[1] = Boite(frameGuillotine, NomElement("txtGuillotine", 1), 72, 68, 44);
    imgGuillotine = Image(frameGuillotine, "imgGuillotine", 122, 64, 24, "outil_couper");
    imgGuillotineDesactive = Image(frameGuillotine, "imgGuillotineDesactive", 122, 64, 24, "outil_couper", true);

    // The project commands and the machine tables as pictures, their texts as tooltips.
    pctBoutonsFichiersEtParametres = Controle<QWidget>(this, "pctBoutonsFichiersEtParametres", 4, 490, 308, 62);
    // The grid is three columns by two rows of 100 x 28 buttons with 4-pixel gaps: x 0, 104, 208
    // and y 0, 32. That fills 308 x 60 of the 62-high host.
    cmdNouveauProjetD4X = Bouton(pctBoutonsFichiersEtParametres, "cmdNouveauProjetD4X", 0, 0, 100, 28);
    cmdOuvrirFichierD4X = Bouton(pctBoutonsFichiersEtParametres, "cmdOuvrirFichierD4X", 104, 0, 100, 28);
    cmdSettingsD4X = Bouton(pctBoutonsFichiersEtParametres, "cmdSettingsD4X", 208, 0, 100, 28);
    cmdEnregistrerSousD4X = Bouton(pctBoutonsFichiersEtParametres, "cmdEnregistrerSousD4X", 0, 32, 100, 28);
    cmdActualiserEnregistrementD4X =
        Bouton(pctBoutonsFichiersEtParametres, "cmdActualiserEnregistrementD4X", 104, 32, 100, 28);
    cmd4Xto2D_D4X = Bouton(pctBoutonsFichiersEtParametres, "cmd4Xto2D_D4X", 208, 32, 100, 28);

    // The USB button sits under the grid. Its labels to the right take two 14-pixel lines, at y
    // 554 and y 570.
    cmdRafraichirUsbD4X = Bouton(this, "cmdRafraichirUsbD4X", 4, 554, 30, 28, "USB");
    lblNomMachineIniD4X = Etiquette(this, "lblNomMachineIniD4X", 40, 554, 270, 14);
    lblInfoInterfaceD4X = Etiquette(this, "lblInfoInterfaceD4X", 40, 570, 130, 14, "Interface");
    lblCorrespondanceD4X = Etiquette(this, "lblCorrespondanceD4X", 174, 570, 136, 14, "Table");
    // The interface and table labels fill their background, so a background colour set through
    // their palette is actually painted.
    for (QLabel* e : {lblInfoInterfaceD4X, lblCorrespondanceD4X}) e->setAutoFillBackground(true);
    const std::pair<QPushButton*, const char*> icones[] = {
        {cmdNouveauProjetD4X, "nouveau"},         {cmdOuvrirFichierD4X, "ouvrir"},
        {cmdEnregistrerSousD4X, "enregistrer_sous"}, {cmdActualiserEnregistrementD4X, "enregistrer"},
        {cmdRafraichirUsbD4X, "rafraichir_usb"},  {cmdSettingsD4X, "parametres"},
        {cmd4Xto2D_D4X, "retour_choix"}};
    // The picture and the icon size are both 22 x 22, so the button draws the picture unscaled.
    // The loop also clears each button's caption, leaving the picture alone.
    for (const auto& [b, nom] : icones) {
        b->setText({});
        b->setIcon(QIcon(Pictogramme(nom, 22, 22)));
        b->setIconSize(QSize(22, 22));
    }
}

void frmD4X_Principale::ConstruireMilieu() {
    // The view fills the middle column: it starts at x 316, after the left column ends at 312, and
    // 316 + 576 = 892 is where the right column begins.
    pctDecoupe4X = Controle<ZoneDessin>(this, "pctDecoupe4X", 316, 4, 576, 560);
    // This child of the view is 40 wide at x 532, so it ends 4 pixels inside the view's 576-pixel
    // width. Like the dimension labels below, it starts hidden.
    pctChoixTraitsD4X = Controle<QWidget>(pctDecoupe4X, "pctChoixTraitsD4X", 532, 4, 40, 10);
    pctChoixTraitsD4X->hide();
    for (int i = 0; i < 2; ++i) {
        lblCotationDepouille[i] = Etiquette(pctDecoupe4X, NomElement("lblCotationDepouille", i), 0, 0, 80, 16);
        lblCotationDepouille[i]->hide();
    }
    // The slider has three positions, -1, 0 and 1, and rests at 0 in the middle.
    sliderZoomD4X = Controle<QSlider>(this, "sliderZoomD4X", 590, 270, 20, 40);
    ToucherSousLaVue(sliderZoomD4X);  // lowered under the view, it takes the zoom keys
    sliderZoomD4X->setOrientation(Qt::Vertical);
    sliderZoomD4X->setRange(-1, 1);
    sliderZoomD4X->setValue(0);
    sliderZoomD4X->setInvertedControls(true);  // the up arrow steps to -1
    // The status line runs directly under the view, at y 564 = 4 + 560, with the view's x and
    // width.
    lblStatusBarD4X = Etiquette(this, "lblStatusBarD4X", 316, 564, 576, 18);
    lblStatusBarD4X->setFrameShape(QFrame::Panel);
    lblStatusBarD4X->setFrameShadow(QFrame::Sunken);
    // This label lies over the top of the view, with wrapped red text on a transparent background
    // so the drawing shows around it. It starts hidden. MasquerAffichagesD4X records its
    // visibility in decoupeImpossibleVisible_.
    lblDecoupeImpossible = Etiquette(this, "lblDecoupeImpossible", 330, 20, 540, 60);
    lblDecoupeImpossible->setWordWrap(true);
    lblDecoupeImpossible->setStyleSheet("color: rgb(200, 0, 0); background: transparent;");
    lblDecoupeImpossible->hide();

    frameMateriaux = Cadre(this, "frameMateriaux", 316, 586, 420, 118);
    comboMatieres = Controle<QComboBox>(frameMateriaux, "comboMatieres", 6, 18, 266, 22);
    cmdDefinirMatieres = Bouton(frameMateriaux, "cmdDefinirMatieres", 276, 16, 138, 26);
    // Each Ligne holds the addresses of one row's member pointers, so a single loop can fill a
    // bar, its value label, its picture and its greyed picture. The two kerf rows use the same
    // "saignee" picture.
    struct Ligne {
        QScrollBar** barre;
        QLabel** valeur;
        QLabel** image;
        QLabel** grise;
        const char* nom;
        const char* nomValeur;
        const char* nomImage;
        const char* nomGrise;
        const char* picto;
    };
    const Ligne lignes[] = {
        {&hscChauffeDecoupe4X, &lblChauffeDecoupe, &imgChauffe, &imgChauffeDesac, "hscChauffeDecoupe4X",
         "lblChauffeDecoupe", "imgChauffe", "imgChauffeDesac", "chauffe"},
        {&hscVitesseBDD, &lblVitesseDecoupe, &imgVitesse, &imgVDdesac, "hscVitesseBDD", "lblVitesseDecoupe", "imgVitesse",
         "imgVDdesac", "vitesse"},
        {&hscSaigneeBDD, &lblValeurSaignee, &imgReglageSaignee[0], &imgSaigneeVDdesac, "hscSaigneeBDD",
         "lblValeurSaignee", "imgReglageSaignee_0", "imgSaigneeVDdesac", "saignee"},
        {&hscSaigneeVsur2BDD, &lblValeurSaigneeVsur2, &imgReglageSaignee[1], &imgSaigneeVDsur2desac,
         "hscSaigneeVsur2BDD", "lblValeurSaigneeVsur2", "imgReglageSaignee_1", "imgSaigneeVDsur2desac", "saignee"},
    };
    for (int i = 0; i < 4; ++i) {
        const Ligne& l = lignes[i];
        // The rows are 18 pixels apart and each is 16 high: y 46, 64, 82 and 100. Each bar runs
        // from x 28 to 328, and its value label starts 6 pixels later, at x 334.
        const int y = 46 + 18 * i;
        *l.image = Image(frameMateriaux, l.nomImage, 6, y, 16, l.picto);
        *l.grise = Image(frameMateriaux, l.nomGrise, 6, y, 16, l.picto, true);
        *l.barre = BarreDefilement(frameMateriaux, l.nom, Qt::Horizontal, 28, y, 300, 16, 0, 100, 1, 10, 0);
        *l.valeur = Etiquette(frameMateriaux, l.nomValeur, 334, y, 80, 16);
    }
    // The red box, at 3,44 and 414 x 20, frames the first row, the heat bar at y 46. It lets mouse
    // events pass through to the controls beneath, and it starts hidden.
    shapeChauffe = Controle<QFrame>(frameMateriaux, "shapeChauffe", 3, 44, 414, 20);
    shapeChauffe->setFrameShape(QFrame::Box);
    shapeChauffe->setStyleSheet("color: rgb(255, 0, 0);");
    shapeChauffe->setAttribute(Qt::WA_TransparentForMouseEvents);
    shapeChauffe->hide();

    // The browse frame starts at x 740 = 316 + 420 + 4, just right of the material frame.
    frameParcourir = Cadre(this, "frameParcourir", 740, 586, 152, 60);
    hscParcourir = BarreDefilement(frameParcourir, "hscParcourir", Qt::Horizontal, 6, 20, 110, 18, 1, 1, 1, 10, 1);
    cmdParcourirAuto[0] = Bouton(frameParcourir, NomElement("cmdParcourirAuto", 0), 120, 18, 26, 22, ">");
    cmdParcourirAuto[1] = Bouton(frameParcourir, NomElement("cmdParcourirAuto", 1), 120, 40, 26, 22, "||");
}

void frmD4X_Principale::ConstruireDroite() {
    // The right column starts at x 892 and is 131 wide, so it ends at x 1023, inside the
    // 1028-pixel client area.
    frameVueD4X = Cadre(this, "frameVueD4X", 892, 2, 131, 300);
    lblZoomD4X = Etiquette(frameVueD4X, "lblZoomD4X", 6, 16, 100, 16, "- Zoom +");
    hscZoomD4X = BarreDefilement(frameVueD4X, "hscZoomD4X", Qt::Horizontal, 6, 32, 98, 18, 0, 20000, 1, 1, 10000);
    // Each help picture has a greyed twin at the same place; the zoom help's twin is
    // imgAideVueDesactivee.
    imgAideZoomD4X = Image(frameVueD4X, "imgAideZoomD4X", 106, 30, 20, "i");
    imgAideVueDesactivee = Image(frameVueD4X, "imgAideVueDesactivee", 106, 30, 20, "i", true);
    hscOmegaD4X = BarreDefilement(frameVueD4X, "hscOmegaD4X", Qt::Horizontal, 6, 56, 98, 18, 0, 360, 10, 100, 120);
    vscAlphaD4X = BarreDefilement(frameVueD4X, "vscAlphaD4X", Qt::Vertical, 108, 56, 18, 98, 0, 360, 10, 100, 217);
    imgSymboleRotationD4X = Image(frameVueD4X, "imgSymboleRotationD4X", 40, 78, 24, "outil_tourner");
    imgRotationsDesactive = Image(frameVueD4X, "imgRotationsDesactive", 40, 78, 24, "outil_tourner", true);
    // The zoom buttons are captioned 0, 1 and 2, 31 wide and 33 apart, at x 6, 39 and 72.
    for (int i = 0; i < 3; ++i) {
        cmdZoomD4X[i] = Bouton(frameVueD4X, NomElement("cmdZoomD4X", i), 6 + 33 * i, 158, 31, 24, QString::number(i));
        cmdZoomD4X[i]->setToolTip(QString("Zoom %1").arg(i));
    }
    cmdRAZPerspectiveD4X = Bouton(frameVueD4X, "cmdRAZPerspectiveD4X", 6, 106, 32, 22, "3D");
    cmdRAZVueCoteD4X = Bouton(frameVueD4X, "cmdRAZVueCoteD4X", 6, 130, 32, 22, "|");
    cmdVueDessusBloc = Bouton(frameVueD4X, "cmdVueDessusBloc", 40, 130, 32, 22, "_");
    const char* voir[] = {"voir_points", "trajet_diagonale", "echelle_bloc", "decalage_gauche", "decalage_droite", "retour_auto_y_bas"};
    for (int i = 0; i < 6; ++i) {
        // The six show options form two columns and three rows: x 6 or 68, y 188, 224 or 260. Each
        // check box is 8 pixels lower than its 32-pixel picture, which starts 22 pixels to its
        // right.
        const int x = 6 + 62 * (i % 2), y = 188 + 36 * (i / 2);
        chkVoir[i] = Case(frameVueD4X, NomElement("chkVoir", i), x, y + 8, 20);
        imgVoir[i] = Image(frameVueD4X, NomElement("imgVoir", i), x + 22, y, 32, voir[i]);
        // A QLabel has no click signal of its own, so the picture's events are sent through this
        // window's eventFilter instead.
        imgVoir[i]->installEventFilter(this);
        // Elements 1 to 4 start checked; elements 0 and 5 start unchecked.
        chkVoir[i]->setChecked(i >= 1 && i <= 4);
    }

    frameDecalageD4X = Cadre(this, "frameDecalageD4X", 892, 304, 131, 170);
    frameCoteDecalage = Cadre(frameDecalageD4X, "frameCoteDecalage", 4, 16, 123, 78);
    for (int i = 0; i < 3; ++i)
        optCoteDecalageFilD4X[i] = Option(frameCoteDecalage, NomElement("optCoteDecalageFilD4X", i), 6, 14 + 20 * i, 94);
    optCoteDecalageFilD4X[0]->setChecked(true);
    imgAideCoteDecalage = Image(frameCoteDecalage, "imgAideCoteDecalage", 100, 14, 20, "i");
    imgAideCoteDesactive = Image(frameCoteDecalage, "imgAideCoteDesactive", 100, 14, 20, "i", true);
    frameAlgo = Cadre(frameDecalageD4X, "frameAlgo", 4, 96, 123, 62);
    for (int i = 0; i < 2; ++i)
        optTypeDecalageFilD4X[i] = Option(frameAlgo, NomElement("optTypeDecalageFilD4X", i), 6, 14 + 20 * i, 94);
    optTypeDecalageFilD4X[1]->setChecked(true);
    imgAideTypeDecalage = Image(frameAlgo, "imgAideTypeDecalage", 100, 14, 20, "i");
    imgAideAlgoDesactive = Image(frameAlgo, "imgAideAlgoDesactive", 100, 14, 20, "i", true);
    // Only the active help pictures are filtered. Their greyed twins report no events to the
    // window.
    for (QLabel* i : {imgAideZoomD4X, imgAideCoteDecalage, imgAideTypeDecalage}) i->installEventFilter(this);

    // In the wire offset's place while it shows; its buttons hold their captions on two lines.
    frameArretD4X = Cadre(this, "frameArretD4X", 892, 304, 131, 124);
    frameArretD4X->setAutoFillBackground(true);
    cmdPoursuivreD4X = Bouton(frameArretD4X, "cmdPoursuivreD4X", 6, 20, 119, 46);
    cmdAnnulerD4X = Bouton(frameArretD4X, "cmdAnnulerD4X", 6, 72, 119, 46);

    // The dressed-block box sits at y 478, just below the wire-offset frame, which ends at 304 +
    // 170 = 474.
    chkBlocDresse = Case(this, "chkBlocDresse", 895, 478, 110);
    imgAideBlocDresse = Image(this, "imgAideBlocDresse", 1009, 478, 18, "i");
    imgAideBlocDresseDesac = Image(this, "imgAideBlocDresseDesac", 1009, 478, 18, "i", true);
    imgAideBlocDresse->installEventFilter(this);
    chkExportGcode = Case(this, "chkExportGcode", 895, 498, 120);
    cmdDecouperD4X = Bouton(this, "cmdDecouperD4X", 892, 520, 131, 36);
    // STOP is built after Découper in almost the same place, so it stacks above it.
    // AfficherStopD4X is declared to show or hide it.
    cmdStopDecoupeD4X = Bouton(this, "cmdStopDecoupeD4X", 895, 520, 125, 36);
    cmdMemoBloc = Bouton(this, "cmdMemoBloc", 895, 560, 125, 24);
    cmdMvtManuels = Bouton(this, "cmdMvtManuels", 892, 588, 64, 26);
    cmdNettoyageFil = Bouton(this, "cmdNettoyageFil", 960, 588, 63, 26);
    cmdNettoyageFil->setIcon(QIcon(Pictogramme("chauffe_on", 20, 20)));
    cmdDecouperD4X->setIcon(QIcon(Pictogramme("lancer", 22, 22)));
    cmdStopDecoupeD4X->setIcon(QIcon(Pictogramme("stop", 22, 22)));
}

}  // namespace korvane
