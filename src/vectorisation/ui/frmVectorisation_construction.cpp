// The controls of the vectorisation window at their places, in pixels.

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/qt/boite_saisie.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/groupes_options.h"
#include "platform/ui/qt/zone_dessin.h"
#include "vectorisation/ui/frmVectorisation.h"
#include "vectorisation/ui/image_travail.h"

namespace korvane {

namespace {

// Builds every control of the vectorisation window at fixed pixel places, inside group boxes for
// the picture tools, the vectorisation steps, the spline tool and the work area with its stacked
// drawing surfaces. Construire runs the four builders, then adds the top strip, and calls
// AppliquerTextesDeConception last, once every named control exists. Array members are named
// through NomElement. The helpers Bouton, BarreH and Aide hold the settings shared by push
// buttons, horizontal bars and help buttons. Nothing is connected to a handler in this file.
QPushButton* Bouton(QWidget* parent, const QString& nom, int x, int y, int l, int h, const QString& texte) {
    auto* b = Controle<QPushButton>(parent, nom, x, y, l, h);
    b->setText(texte);
    // In a QDialog a push button is auto-default, so Enter would press it while it has the focus.
    // Turning that off leaves Enter to the handlers that read it, such as the point-count box.
    b->setAutoDefault(false);
    return b;
}

QScrollBar* BarreH(QWidget* parent, const QString& nom, int x, int y, int l, int h, int mini, int maxi, int valeur) {
    auto* s = Controle<QScrollBar>(parent, nom, x, y, l, h);
    s->setOrientation(Qt::Horizontal);
    // The range is set before the value. A new QScrollBar runs from 0 to 99, so setting 150 first
    // would clamp it to 99, and it would stay at 99 once the range widened.
    s->setRange(mini, maxi);
    s->setValue(valeur);
    return s;
}

QToolButton* Aide(QWidget* parent, const QString& nom, int x, int y) {
    auto* b = Controle<QToolButton>(parent, nom, x, y, 22, 22);
    b->setText(QStringLiteral("?"));
    // With autoRaise, the frame is drawn only while the pointer is over the button.
    b->setAutoRaise(true);
    return b;
}

}  // namespace

void frmVectorisation::Construire() {
    setObjectName("frmVectorisation");
    // Modal: each caller waits until the window closes.
    setModal(true);
    // The title bar's context help button is removed; help goes through the two ? buttons.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(820, 520);
    // Mouse tracking delivers pointer moves with no button held, which mouseMoveEvent relies on.
    setMouseTracking(true);
    ConstruireImage();
    ConstruireVectorisation();
    ConstruireSpline();
    ConstruireZoneTravail();
    lblCouleur = Controle<QLabel>(this, "lblCouleur", 210, 3, 300, 16);
    lblArrondiCourbe = Controle<QLabel>(this, "lblArrondiCourbe", 520, 3, 130, 16);
    // Both spline bars use the same rectangle beside lblArrondiCourbe. One runs from 1 to 100 and
    // starts at 30; the other runs from 2 to 20 and starts at 2.
    hscArrondiTspline = BarreH(this, "hscArrondiTspline", 654, 2, 88, 16, 1, 100, 30);
    hscArrondiBspline = BarreH(this, "hscArrondiBspline", 654, 2, 88, 16, 2, 20, 2);
    lblValeurArrondiSpline = Controle<QLabel>(this, "lblValeurArrondiSpline", 746, 3, 40, 16);
    // The save and close buttons show only a standard icon; their text is empty here.
    cmdSauverVecto = Bouton(this, "cmdSauverVecto", 6, 443, 121, 30, QString());
    cmdSauverVecto->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdQuitterImpConv = Bouton(this, "cmdQuitterImpConv", 134, 443, 71, 30, QString());
    cmdQuitterImpConv->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // Called after every builder, so each named control already exists when the texts are applied.
    AppliquerTextesDeConception(this, "frmVectorisation");
}

void frmVectorisation::ConstruireImage() {
    frmImporterImage = Controle<QGroupBox>(this, "frmImporterImage", 6, 5, 199, 107);
    QWidget* f = frmImporterImage;
    // Index 0 opens a file and index 1 pastes. The paste icon comes from the desktop theme and
    // falls back to a standard icon when the theme has none.
    cmdOuvrirOuCollerImage[0] = Bouton(f, NomElement("cmdOuvrirOuCollerImage", 0), 8, 20, 40, 34, QString());
    cmdOuvrirOuCollerImage[0]->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    cmdOuvrirOuCollerImage[1] = Bouton(f, NomElement("cmdOuvrirOuCollerImage", 1), 52, 20, 40, 34, QString());
    cmdOuvrirOuCollerImage[1]->setIcon(QIcon::fromTheme(QStringLiteral("edit-paste"),
                                                         style()->standardIcon(QStyle::SP_FileDialogContentsView)));
    imgSelectionerUneZone = Controle<QLabel>(f, "imgSelectionerUneZone", 100, 26, 22, 22);
    imgSelectionerUneZone->setText(QStringLiteral("⬚"));
    cmdRecadrer = Bouton(f, "cmdRecadrer", 124, 20, 40, 34, QStringLiteral("✂"));
    imgAideTravailImage = Aide(f, "imgAideTravailImage", 170, 26);
    cmdRotation[0] = Bouton(f, NomElement("cmdRotation", 0), 8, 64, 34, 32, QStringLiteral("↺"));
    cmdRotation[1] = Bouton(f, NomElement("cmdRotation", 1), 44, 64, 34, 32, QStringLiteral("↻"));
    cmdFlip[0] = Bouton(f, NomElement("cmdFlip", 0), 84, 64, 34, 32, QStringLiteral("⇆"));
    cmdFlip[1] = Bouton(f, NomElement("cmdFlip", 1), 120, 64, 34, 32, QStringLiteral("⇅"));
    chkDefinirHorizontale = Controle<QCheckBox>(f, "chkDefinirHorizontale", 160, 70, 34, 22);
    chkDefinirHorizontale->setText(QStringLiteral("⊾"));
}

void frmVectorisation::ConstruireVectorisation() {
    frmLisserTransferer = Controle<QGroupBox>(this, "frmLisserTransferer", 6, 120, 121, 314);
    QWidget* f = frmLisserTransferer;
    lbl1Convertir = Controle<QLabel>(f, "lbl1Convertir", 6, 18, 110, 30);
    lbl1Convertir->setWordWrap(true);
    frmApercu = Controle<QGroupBox>(f, "frmApercu", 4, 48, 113, 84);
    optApercu[0] = Controle<QRadioButton>(frmApercu, NomElement("optApercu", 0), 6, 8, 48, 20);
    optApercu[0]->setText(QStringLiteral("◐"));
    optApercu[1] = Controle<QRadioButton>(frmApercu, NomElement("optApercu", 1), 58, 8, 48, 20);
    optApercu[1]->setText(QStringLiteral("◯"));
    // The colour view (index 1) is chosen at the start; index 0 asks for the black-and-white
    // preview.
    optApercu[1]->setChecked(true);
    // Each option array becomes its own exclusive group, even where two arrays share a parent.
    GrouperOptions(this, optApercu);
    // The threshold runs from 1 to 200 and starts at 100. It is stored as an 8-bit threshold,
    // which 200 still fits.
    hscSensibilite = BarreH(frmApercu, "hscSensibilite", 6, 36, 100, 16, 1, 200, 100);
    lblSensibilite = Controle<QLabel>(frmApercu, "lblSensibilite", 6, 58, 100, 18);
    lblSensibilite->setAlignment(Qt::AlignCenter);
    lbl2ChercherFrontiere = Controle<QLabel>(f, "lbl2ChercherFrontiere", 6, 136, 110, 30);
    lbl2ChercherFrontiere->setWordWrap(true);
    frameInterieurExterieur = Controle<QGroupBox>(f, "frameInterieurExterieur", 4, 166, 113, 34);
    optInterieur[0] = Controle<QRadioButton>(frameInterieurExterieur, NomElement("optInterieur", 0), 6, 8, 48, 20);
    optInterieur[0]->setText(QStringLiteral("○"));
    optInterieur[1] = Controle<QRadioButton>(frameInterieurExterieur, NomElement("optInterieur", 1), 58, 8, 48, 20);
    optInterieur[1]->setText(QStringLiteral("◎"));
    // Choosing optInterieur[1] makes the vectorise step invert the interior; otherwise the
    // interior is erased.
    optInterieur[0]->setChecked(true);
    GrouperOptions(this, optInterieur);
    // Smoothing runs from 1 to 100, starts at 10, and its value goes straight to the vectorise
    // step.
    hscLissageVecto = BarreH(f, "hscLissageVecto", 6, 210, 70, 16, 1, 100, 10);
    cmdDefautLissageVecto = Bouton(f, "cmdDefautLissageVecto", 80, 204, 36, 26, QString());
    cmdContoursLissageTransfert = Bouton(f, "cmdContoursLissageTransfert", 6, 240, 110, 34, QStringLiteral("⬠"));
    chkVoirPointsVecto = Controle<QCheckBox>(f, "chkVoirPointsVecto", 6, 282, 110, 22);
    chkVoirPointsVecto->setText(QStringLiteral("•"));
}

void frmVectorisation::ConstruireSpline() {
    frameSpline = Controle<QGroupBox>(this, "frameSpline", 134, 120, 71, 314);
    QWidget* f = frameSpline;
    chkModeSpline = Controle<QCheckBox>(f, "chkModeSpline", 6, 18, 40, 20);
    imgAideSpline = Aide(f, "imgAideSpline", 44, 16);
    optTypeSpline[0] = Controle<QRadioButton>(f, NomElement("optTypeSpline", 0), 6, 40, 60, 18);
    optTypeSpline[0]->setText(QStringLiteral("T"));
    optTypeSpline[1] = Controle<QRadioButton>(f, NomElement("optTypeSpline", 1), 6, 58, 60, 18);
    optTypeSpline[1]->setText(QStringLiteral("B"));
    optTypeSpline[0]->setChecked(true);
    // The line widths share the spline's frame: each array its own group.
    GrouperOptions(this, optTypeSpline);
    lblPoints = Controle<QLabel>(f, "lblPoints", 6, 78, 60, 16);
    txtNbrePtsSpline = Controle<QLineEdit>(f, "txtNbrePtsSpline", 6, 94, 58, 22);
    // The box starts at 200 points.
    txtNbrePtsSpline->setText(QStringLiteral("200"));
    // A paste or a drop passes the box's keys, with the box's own message.
    FiltrerCollages(
        txtNbrePtsSpline, [this](int16_t& code) { txtNbrePtsSpline_KeyPress(code); },
        [this] { RefuserNbrePtsSpline(); });
    lblEpaisseurTrait = Controle<QLabel>(f, "lblEpaisseurTrait", 6, 118, 60, 16);
    frameEpaisseurTrait = Controle<QGroupBox>(f, "frameEpaisseurTrait", 4, 132, 62, 62);
    // The three widths are stacked 19 pixels apart, at y = 2, 21 and 40, and labelled 1, 2 and 3.
    for (int i = 0; i < 3; ++i) {
        optEpaisseurTrait[static_cast<std::size_t>(i)] =
            Controle<QRadioButton>(frameEpaisseurTrait, NomElement("optEpaisseurTrait", i), 4, 2 + 19 * i, 54, 18);
        optEpaisseurTrait[static_cast<std::size_t>(i)]->setText(QString::number(i + 1));
    }
    optEpaisseurTrait[0]->setChecked(true);
    GrouperOptions(this, optEpaisseurTrait);
    lblCouleursSpline = Controle<QLabel>(f, "lblCouleursSpline", 6, 196, 60, 16);
    // The three colour swatches stand 20 pixels apart, at x = 6, 26 and 46. They have no text;
    // their colour is read back from their background.
    for (int i = 0; i < 3; ++i)
        cmdCouleursSpline[static_cast<std::size_t>(i)] =
            Bouton(f, NomElement("cmdCouleursSpline", i), 6 + 20 * i, 212, 18, 18, QString());
    chkVisuPointSpline = Controle<QCheckBox>(f, "chkVisuPointSpline", 6, 234, 60, 20);
    chkVisuPointSpline->setText(QStringLiteral("•"));
    cmdReinitialisationSpline = Bouton(f, "cmdReinitialisationSpline", 6, 256, 58, 24, QStringLiteral("⟲"));
    // Index 0 exports a DAT profile and index 1 a DXF polyline, matching how cmdExport_Click reads
    // the index.
    cmdExport[0] = Bouton(f, NomElement("cmdExport", 0), 4, 284, 31, 24, QStringLiteral("DAT"));
    cmdExport[1] = Bouton(f, NomElement("cmdExport", 1), 36, 284, 31, 24, QStringLiteral("DXF"));

    // The context menu is parented to the window, so it is destroyed with it; its two actions
    // start without text.
    menuSpline = new QMenu(this);
    menuSpline->setObjectName("menuSpline");
    menuAjouterPtControle = menuSpline->addAction(QString());
    menuAjouterPtControle->setObjectName("menuAjouterPtControle");
    menuSupprimerPtControle = menuSpline->addAction(QString());
    menuSupprimerPtControle->setObjectName("menuSupprimerPtControle");
}

void frmVectorisation::ConstruireZoneTravail() {
    pctConteneur = Controle<QWidget>(this, "pctConteneur", 210, 20, 600, 490);
    // Without auto-fill the palette's window colour is not painted. The grey is what shows around
    // a picture smaller than the container.
    pctConteneur->setAutoFillBackground(true);
    QPalette p = pctConteneur->palette();
    p.setColor(QPalette::Window, QColor(128, 128, 128));
    pctConteneur->setPalette(p);
    // The colour, black-and-white and contour surfaces all start at the container's corner, one
    // over another. Their sizes are set later; optApercu_Click and DessinerVectorisation each size
    // one of them.
    pctCouleurRedim = Controle<ZoneDessin>(pctConteneur, "pctCouleurRedim", 0, 0, 100, 100);
    pctNoirBlancRedim = Controle<ZoneDessin>(pctConteneur, "pctNoirBlancRedim", 0, 0, 100, 100);
    pctVisuVecto = Controle<ZoneDessin>(pctConteneur, "pctVisuVecto", 0, 0, 100, 100);
    // The three working images are children of the window, not of the container, and measure only
    // 1 by 1 pixel: they hold pictures rather than display them.
    pctCouleurOriginale = Controle<ImageTravail>(this, "pctCouleurOriginale", 0, 0, 1, 1);
    pctCouleurOriginaleCopie = Controle<ImageTravail>(this, "pctCouleurOriginaleCopie", 0, 0, 1, 1);
    pctCouleurOriginaleRecadree = Controle<ImageTravail>(this, "pctCouleurOriginaleRecadree", 0, 0, 1, 1);
    // Shape1 and the markers are children of the displayed picture, so they are placed in its
    // coordinates.
    Shape1 = Controle<Forme>(pctCouleurRedim, "Shape1", 1, 1, 1, 1);
    // The marker vector starts with a single red marker of 6 by 6 pixels.
    shapePtGuide.push_back(Controle<Forme>(pctCouleurRedim, NomElement("shapePtGuide", 0), 0, 0, 6, 6));
    shapePtGuide[0]->setFillStyle(0);
    shapePtGuide[0]->setBorderColor(RGB(255, 0, 0));
    shapePtGuide[0]->setFillColor(RGB(255, 0, 0));
    // The two bars leave a 15 by 15 corner at 585, 475. Their range is 0 to 0, so there is nothing
    // to scroll yet.
    hscBougerImage = Controle<QScrollBar>(pctConteneur, "hscBougerImage", 0, 475, 585, 15);
    hscBougerImage->setOrientation(Qt::Horizontal);
    hscBougerImage->setRange(0, 0);
    vscBougerImage = Controle<QScrollBar>(pctConteneur, "vscBougerImage", 585, 0, 15, 475);
    vscBougerImage->setOrientation(Qt::Vertical);
    vscBougerImage->setRange(0, 0);
    // Going by their labels, index 0 zooms in, index 1 returns to zoom 1 and index 2 zooms out;
    // the buttons sit at x = 2, 28 and 54.
    const QString zoom[3] = {QStringLiteral("+"), QStringLiteral("1"), QStringLiteral("−")};
    for (int i = 0; i < 3; ++i)
        cmdZoom[static_cast<std::size_t>(i)] =
            Bouton(pctConteneur, NomElement("cmdZoom", i), 2 + 26 * i, 2, 25, 25, zoom[i]);
    // The progress bar lies over the zoom buttons' corner. Convertir shows it during a step and
    // hides it afterwards.
    pbConvertir = Controle<QProgressBar>(pctConteneur, "pbConvertir", 5, 5, 90, 16);
    pbConvertir->setTextVisible(false);
}

}  // namespace korvane
