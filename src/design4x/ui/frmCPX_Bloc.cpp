// The foam block window: its controls, the refresh of its values, the boxes,
// the presets, the close cross and the validation box, the view and its
// drag, and its opener.

#include "design4x/ui/frmCPX_Bloc.h"
#include "design4x/ui/frmCPX_Longerons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include "core/conception4x.h"
#include "core/etat.h"
#include "core/fenetres_conception.h"
#include "core/nombres.h"
#include "design4x/bloc_cpx.h"
#include "design4x/commandes_cpx.h"
#include "design4x/etat.h"
#include "messages/messages.h"
#include "messages/ui/saisie_refusee.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/aides_fenetres.h"
#include "platform/ui/qt/boite_saisie.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/ui/ConteneurKRVN.h"

namespace korvane {

namespace {

// A QPointer, so it reads nullptr once the window is deleted after its modal run; InstanceChargee
// then returns nullptr and the opener builds a fresh window at the next opening.
QPointer<frmCPX_Bloc> instance;

// Pixel size of each face's group box; Construire lays out both faces and the presets frame
// leftwards from the window's right edge with these values.
constexpr int kLargeurFace = 262, kHauteurFace = 234;

// The background of a label (its window colour) or of a box (its base colour).
void DefinirCouleurFond(QWidget* w, int32_t couleur) {
    // A QLineEdit paints its fill with the Base role and a label with the Window role; the Window
    // colour only shows when autoFillBackground is set, as Valeur and Appliquer do.
    QPalette p = w->palette();
    p.setColor(qobject_cast<QLineEdit*>(w) ? QPalette::Base : QPalette::Window, CouleurQt(couleur));
    w->setPalette(p);
}

// The block's face behind the clearance labels: the block, a profile in it.
class SchemaBloc : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Decorative only, with no design value used: the block is the widget inset by 4 px, and the
    // profile is a closed path of two cubic curves from a quarter of the width to 18% short of the
    // right edge, 4 px below the middle. For a 246 px wide widget, the block spans 4 to 242, so g
    // = 63.5 and d ≈ 199.2.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF bloc = QRectF(rect()).adjusted(4, 4, -4, -4);
        p.setPen(QPen(QColor(27, 178, 239), 2));
        p.drawRect(bloc);
        QPainterPath profil;
        const double g = bloc.left() + bloc.width() * 0.25, d = bloc.right() - bloc.width() * 0.18;
        const double y = bloc.center().y() + 4;
        profil.moveTo(g, y);
        profil.cubicTo(g + 20, y - 28, d - 40, y - 22, d, y);
        profil.cubicTo(d - 40, y + 8, g + 20, y + 10, g, y);
        p.setPen(QPen(QColor(120, 120, 120), 1.5));
        p.drawPath(profil);
    }
};

// A centred value label on the label background colour. Callers mostly drop the pointer: Appliquer
// later finds the label by its object name, so these names must match the ones the block values
// use.
QLabel* Valeur(QWidget* parent, const QString& nom, int x, int y, int l = 60) {
    auto* e = Controle<QLabel>(parent, nom, x, y, l, 18);
    e->setAlignment(Qt::AlignCenter);
    e->setAutoFillBackground(true);
    DefinirCouleurFond(e, couleurs_bloc::FondEtiquette);
    return e;
}

// The caption comes from TexteAjoute with the key, and the key also builds the object name.
QLabel* Legende(QWidget* parent, const char* cle, int x, int y, int l) {
    auto* e = Controle<QLabel>(parent, QString("lblLegende_%1").arg(cle), x, y, l, 18);
    e->setText(QString::fromStdString(TexteAjoute(cle)));
    return e;
}

QLineEdit* Boite(QWidget* parent, const QString& nom, int x, int y) {
    auto* b = Controle<QLineEdit>(parent, nom, x, y, 60, 20);
    b->setAlignment(Qt::AlignCenter);
    return b;
}

// A 20×20 transparent pixmap with a grey cross drawn from (5,5) to (15,15) and from (15,5) to
// (5,15).
QPixmap Croix() {
    QPixmap p(20, 20);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(90, 90, 90), 2.5));
    g.drawLine(5, 5, 15, 15);
    g.drawLine(15, 5, 5, 15);
    return p;
}

// Pixels and twips both ways: EnTwips multiplies each pixel coordinate by kTwipsParPixel and
// PlacerTwips converts back with TwipsEnPixels, so the opener can reason in twips only.
int P(int32_t twips) { return TwipsEnPixels(twips); }
RectTwips EnTwips(const QRect& r) {
    return {r.x() * kTwipsParPixel, r.y() * kTwipsParPixel, r.width() * kTwipsParPixel, r.height() * kTwipsParPixel};
}
void PlacerTwips(QWidget* w, const RectTwips& r) { w->setGeometry(P(r.gauche), P(r.haut), P(r.largeur), P(r.hauteur)); }

// The press on the close cross.
class CroixFermeture : public QLabel {
public:
    using QLabel::QLabel;
    // Called after QLabel's own press handling, only when set; Construire sets it to clear
    // chkValiderBloc.
    std::function<void()> surPression;

protected:
    void mousePressEvent(QMouseEvent* e) override {
        QLabel::mousePressEvent(e);
        if (surPression) surPression();
    }
};

}  // namespace

frmCPX_Bloc* frmCPX_Bloc::InstanceChargee() { return instance.data(); }

// The order matters: the controls must exist before AppliquerTextesDeConception and Connecter find
// them, and instance is set before Form_Load so InstanceChargee already sees the window.
frmCPX_Bloc::frmCPX_Bloc(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName("frmCPX_Bloc");
    setModal(true);
    resize(1000, 640);
    Construire();
    AppliquerTextesDeConception(this, "frmCPX_Bloc");
    Connecter();
    instance = this;
    Form_Load();
}

// Fixed pixel layout in the 1000×640 window. The 700×390 view sits top left, with its view panel
// along its right edge and the summary frame to its right, bottom-aligned at 398. The two faces
// and the presets run along the bottom. With hautFaces = 640 − 234 − 4 = 402, the root face is at
// x = 1000 − 262 − 4 = 734, the tip face at x = 1000 − 524 − 9 = 467 and the presets at x = 467 −
// 140 = 327.
void frmCPX_Bloc::Construire() {
    pctRepresentationBloc = Controle<ZoneDessin>(this, "pctRepresentationBloc", 8, 8, 700, 390);
    pctRepresentationBloc->setBackColor(CouleurRGB(255, 255, 255));
    pcbVueBloc = Controle<QWidget>(pctRepresentationBloc, "pcbVueBloc", 700 - 76, 4, 72, 182);
    cmdRAZPerspectiveBloc = Controle<QPushButton>(pcbVueBloc, "cmdRAZPerspectiveBloc", 0, 0, 72, 22);
    cmdRAZVueCoteBloc = Controle<QPushButton>(pcbVueBloc, "cmdRAZVueCoteBloc", 0, 24, 72, 22);
    cmdVueDessusBloc = Controle<QPushButton>(pcbVueBloc, "cmdVueDessusBloc", 0, 48, 72, 22);
    cmdRAZPerspectiveBloc->setText(QString::fromStdString(TexteAjoute("bloc_vue_perspective")));
    cmdRAZVueCoteBloc->setText(QString::fromStdString(TexteAjoute("bloc_vue_cote")));
    cmdVueDessusBloc->setText(QString::fromStdString(TexteAjoute("bloc_vue_dessus")));
    for (QPushButton* b : {cmdRAZPerspectiveBloc, cmdRAZVueCoteBloc, cmdVueDessusBloc}) b->setAutoDefault(false);
    // Both angle bars run from 0 to 360 in steps of 10 and 100 and start at the perspective view's
    // angles.
    hscOmegaBloc = BarreDefilement(pcbVueBloc, "hscOmegaBloc", Qt::Horizontal, 0, 76, 72, 16, 0, 360, 10, 100,
                                   VueBlocPerspective.omega);
    vscAlphaBloc = BarreDefilement(pcbVueBloc, "vscAlphaBloc", Qt::Vertical, 28, 96, 16, 86, 0, 360, 10, 100,
                                   VueBlocPerspective.alpha);

    auto* croix = Controle<CroixFermeture>(this, "imgCroixFermeClair", 1000 - 24, 4, 20, 20);
    croix->setPixmap(Croix());
    croix->setCursor(Qt::PointingHandCursor);
    // Unchecking emits toggled(false), and the handler in Connecter turns that into
    // chkValiderBloc_Click, which closes the window.
    croix->surPression = [this] { chkValiderBloc->setChecked(false); };
    imgCroixFermeClair = croix;

    frameMemoBloc = Controle<QGroupBox>(this, "frameMemoBloc", 720, 398 - 184, 270, 184);
    for (int i = 0; i < 6; ++i)
        lblMemoBloc[static_cast<std::size_t>(i)] =
            Controle<QLabel>(frameMemoBloc, NomElement("lblMemoBloc", i), 8, 20 + i * 20, 254, 18);
    chkValiderBloc = Controle<QCheckBox>(frameMemoBloc, "chkValiderBloc", 8, 152, 250, 24);

    const int hautFaces = 640 - kHauteurFace - 4;
    frameSaisieBlocEmplanture =
        Controle<QGroupBox>(this, "frameSaisieBlocEmplanture", 1000 - kLargeurFace - 4, hautFaces, kLargeurFace,
                            kHauteurFace);
    frameSaisieBlocSaumon = Controle<QGroupBox>(this, "frameSaisieBlocSaumon", 1000 - 2 * kLargeurFace - 9,
                                                hautFaces, kLargeurFace, kHauteurFace);
    ConstruireFace(frameSaisieBlocEmplanture, true);
    ConstruireFace(frameSaisieBlocSaumon, false);
    cmdExplicationsBloc = Controle<QPushButton>(frameSaisieBlocEmplanture, "cmdExplicationsBloc", kLargeurFace - 26,
                                                2, 22, 18);
    cmdExplicationsBloc->setText("?");
    cmdExplicationsBloc->setAutoDefault(false);

    frameBlocAuto = Controle<QGroupBox>(this, "frameBlocAuto", frameSaisieBlocSaumon->x() - 140, hautFaces, 134,
                                        kHauteurFace);
    for (int i = 0; i < 6; ++i) {
        // Rows 35 px apart from y = 22: the sixth button spans 197 to 227 and stays inside the 234
        // px frame.
        auto* b = Controle<QPushButton>(frameBlocAuto, NomElement("cmdBlocAuto", i), 4, 22 + i * 35, 126, 30);
        b->setAutoDefault(false);
        // The longer captions fit in a slightly smaller type.
        QFont f = b->font();
        f.setPointSizeF(f.pointSizeF() * 0.85);
        b->setFont(f);
        cmdBlocAuto[static_cast<std::size_t>(i)] = b;
    }
}

// One face: the clearances around a drawn block (trailing edge left, leading
// edge right, above on top, below underneath), then the margins, the
// thickness and the face's measures.
void frmCPX_Bloc::ConstruireFace(QGroupBox* cadre, bool emplanture) {
    // The suffix tells the two faces' controls apart. Only the root face gets boxes for the height
    // under the profile and for the thickness; the tip face shows both as labels.
    const QString c = emplanture ? "_E" : "_S";
    auto* schema = new SchemaBloc(cadre);
    schema->setObjectName("imgSchemaBloc" + c);
    schema->setGeometry(8, 20, kLargeurFace - 16, 100);
    Valeur(cadre, "lblDistBFDessus" + c, 14, 28);
    Valeur(cadre, "lblDistProfilDessus" + c, 100, 28);
    Valeur(cadre, "lblDistBADessus" + c, 186, 28);
    Valeur(cadre, "lblDistBFDessous" + c, 14, 94);
    Valeur(cadre, "lblDistBADessous" + c, 186, 94);
    if (emplanture) {
        txtDistProfilDessous_E = Boite(cadre, "txtDistProfilDessous_E", 100, 93);
        txtMargeBF_E = Boite(cadre, "txtMargeBF_E", 14, 124);
        txtMargeBA_E = Boite(cadre, "txtMargeBA_E", 186, 124);
        txtEpaisseurBloc = Boite(cadre, "txtEpaisseurBloc", 186, 148);
    } else {
        Valeur(cadre, "lblDistProfilDessous_S", 100, 94);
        txtMargeBF_S = Boite(cadre, "txtMargeBF_S", 14, 124);
        txtMargeBA_S = Boite(cadre, "txtMargeBA_S", 186, 124);
        Valeur(cadre, "lblEpaisseurBloc_S", 186, 149);
    }
    Controle<QLabel>(cadre, "lblMarges" + c, 80, 126, 100, 18)->setAlignment(Qt::AlignCenter);
    Legende(cadre, "bloc_legende_epaisseur", 14, 150, 170);
    Legende(cadre, "bloc_legende_corde", 14, 170, 170);
    Valeur(cadre, "lblCorde" + c, 186, 170);
    Legende(cadre, "bloc_legende_epaisseur_profil", 14, 190, 170);
    Valeur(cadre, "lblEpaisseurProfil" + c, 186, 190);
    Legende(cadre, "bloc_legende_longueur", 14, 210, 170);
    Valeur(cadre, "lblLongueurBloc" + c, 186, 210);
}

void frmCPX_Bloc::Connecter() {
    for (QLineEdit* b : {txtEpaisseurBloc, txtDistProfilDessous_E, txtMargeBA_E, txtMargeBF_E, txtMargeBA_S,
                         txtMargeBF_S}) {
        // Each box commits through ValiderBoite. The leave check asks BoiteBlocAValider, from the
        // current block, the box's object name and its text; keys are filtered by
        // FiltrerToucheDecimalSigne.
        RelierBoiteSaisie(b, {.filtre = FiltrerToucheDecimalSigne,
                              .entree = [this, b] { ValiderBoite(b); },
                              .sortie = [b] {
                                  return BoiteBlocAValider(ConceptionCourante.Bloc, b->objectName().toStdString(),
                                                           b->text().toStdString());
                              },
                              // A paste the keys could not have typed: the input error of a number.
                              .refus = [b] { RefuserNombreSaisi(b); }});
    }
    for (int i = 0; i < 6; ++i)
        connect(cmdBlocAuto[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdBlocAuto_Click(i); });
    connect(cmdExplicationsBloc, &QPushButton::clicked, this,
            [] { MsgBox(Messages[52], vbOKOnly + vbInformation, Titres[52]); });
    connect(chkValiderBloc, &QCheckBox::clicked, this, [this] { chkValiderBloc_Click(); });
    // A user's click emits both toggled and clicked; the first call closes through accept(), and
    // done sets ferme_, so the second call returns at once.
    connect(chkValiderBloc, &QCheckBox::toggled, this, [this](bool coche) {
        // The close cross clears it by code: the same as a click.
        if (!coche) chkValiderBloc_Click();
    });
    // setValue does not emit valueChanged when the value is unchanged, so the view lambda below
    // also calls CalculerPerspectiveBloc itself to redraw in that case.
    connect(hscOmegaBloc, &QScrollBar::valueChanged, this, [this] { CalculerPerspectiveBloc(); });
    connect(vscAlphaBloc, &QScrollBar::valueChanged, this, [this] { CalculerPerspectiveBloc(); });
    const auto vue = [this](AnglesBloc a) {
        hscOmegaBloc->setValue(a.omega);
        vscAlphaBloc->setValue(a.alpha);
        CalculerPerspectiveBloc();
    };
    connect(cmdRAZPerspectiveBloc, &QPushButton::clicked, this, [vue] { vue(VueBlocPerspective); });
    connect(cmdRAZVueCoteBloc, &QPushButton::clicked, this, [vue] { vue(VueBlocCote); });
    connect(cmdVueDessusBloc, &QPushButton::clicked, this, [vue] { vue(VueBlocDessus); });
    connect(pctRepresentationBloc, &ZoneDessin::MouseDown, this,
            [this](int bouton, int, double x, double y) { pctRepresentationBloc_MouseDown(bouton, x, y); });
    connect(pctRepresentationBloc, &ZoneDessin::MouseMove, this,
            [this](int bouton, int, double x, double y) { pctRepresentationBloc_MouseMove(bouton, x, y); });
}

// The English or the default translation, chosen from Langue.
void frmCPX_Bloc::Form_Load() {
    if (LangueAnglaise(Langue))
        Traduire_frmCPX_Bloc_En(this);
    else
        Traduire_frmCPX_Bloc(this);
    // The explanations' title serves as the window's name for the task bar.
    setWindowTitle(QString::fromStdString(Titres[52]));
}

// active_ is never reset: the window is deleted after each modal run, so every opening starts with
// a new object.
void frmCPX_Bloc::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Once per opening: a message box closing over the window must not push
    // another snapshot.
    if (!active_) {
        active_ = true;
        Form_Activate();
    }
}

void frmCPX_Bloc::Form_Activate() {
    {
        // Blocked so that checking the box here runs none of its handlers.
        const QSignalBlocker b(chkValiderBloc);
        chkValiderBloc->setChecked(true);
    }
    // The profile dimensions come first because the opening values and the drawing both read them;
    // DessinerBlocCPX then pushes this opening's undo snapshot.
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    Appliquer(ValeursOuvertureBlocCPX(ConceptionCourante));
    DessinerBlocCPX();
}

QWidget* frmCPX_Bloc::ControleNomme(const std::string& nom) const {
    // findChild searches every descendant and returns the first widget of that name, or nullptr
    // when none has it.
    return findChild<QWidget*>(QString::fromStdString(nom));
}

// Names that match no control are skipped. A background also turns on auto-fill so it shows. Text
// goes only to labels and line edits; any other widget type is left as it is.
void frmCPX_Bloc::Appliquer(const AffichageBlocCPX& a) {
    for (const auto& [nom, couleur] : a.fonds)
        if (QWidget* w = ControleNomme(nom)) {
            w->setAutoFillBackground(true);
            DefinirCouleurFond(w, couleur);
        }
    for (const auto& [nom, texte] : a.textes) {
        QWidget* w = ControleNomme(nom);
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(QString::fromStdString(texte));
        if (auto* b = qobject_cast<QLineEdit*>(w)) b->setText(QString::fromStdString(texte));
    }
}

// Dimensions, then values, then the view; the undo snapshot comes last, so it records the design
// as shown.
void frmCPX_Bloc::DessinerBlocCPX() {
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    Appliquer(ValeursBlocCPX(ConceptionCourante));
    CalculerPerspectiveBloc();
    CommandesEdition().MemoPourUndo();
}

void frmCPX_Bloc::CalculerPerspectiveBloc() {
    ZoneDessin& z = *pctRepresentationBloc;
    // The drawing scale is the widget's own size in twips, so every trace coordinate is in twips
    // from the top-left corner.
    const double W = z.width() * kTwipsParPixel, H = z.height() * kTwipsParPixel;
    z.Scale(0, 0, W, H);
    z.setAutoRedraw(true);
    z.Cls();
    // The view is cleared first, so a design without points on either face shows an empty view and
    // no error.
    if (ConceptionCourante.NombrePointsE <= 0 || ConceptionCourante.NombrePointsS <= 0) return;
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    const PerspectiveBloc p =
        korvane::CalculerPerspectiveBloc(ConceptionCourante, {hscOmegaBloc->value(), vscAlphaBloc->value()}, W, H);
    const DessinBloc d = DessinerProfilsBloc(ConceptionCourante, p);
    for (const TraceBloc& t : d.traces) {
        z.setDrawWidth(t.largeur);
        if (t.point)
            z.PSet(t.x1, t.y1, t.couleur);
        else
            z.Line(t.x1, t.y1, t.x2, t.y2, t.couleur);
    }
    z.setDrawWidth(1);
    // The traces are drawn even when the layout reports an error, and the message comes after
    // them.
    if (d.erreur) MsgBox(Messages[54], vbOKOnly + vbCritical, Titres[54]);
}

void frmCPX_Bloc::ValiderBoite(QLineEdit* boite) {
    // A refused value keeps the block as it was: a warning, the text selected for retyping, and no
    // redraw or undo snapshot.
    if (!ValiderBoiteBloc(ConceptionCourante.Bloc, boite->objectName().toStdString(), boite->text().toStdString())) {
        MsgBox(TexteAjoute("bloc_valeur_trop_grande"), vbOKOnly + vbExclamation, TitreAjoute("bloc_valeur_trop_grande"));
        boite->selectAll();
        return;
    }
    DessinerBlocCPX();
}

void frmCPX_Bloc::cmdBlocAuto_Click(int index) {
    CalculerDimensionsProfilsCPX(ConceptionCourante);
    // index is 0 to 5, the preset buttons' order from Connecter.
    AppliquerBlocAuto(ConceptionCourante, static_cast<int16_t>(index));
    DessinerBlocCPX();
}

void frmCPX_Bloc::chkValiderBloc_Click() {
    // Acts only when the box has just been unchecked and the window is not already closing.
    if (chkValiderBloc->isChecked() || ferme_) return;
    Conteneur4X().ActiverOnglets(true);
    Conteneur4X().DefinirLegendeOnglet(0, Messages[53]);
    accept();
}

// Escape while the box is checked unchecks it, so the window closes through accept() as with the
// cross; QDialog's own reject runs only when the box is already clear.
void frmCPX_Bloc::reject() {
    // Escape does what the close cross does.
    if (chkValiderBloc->isChecked())
        chkValiderBloc->setChecked(false);
    else
        QDialog::reject();
}

void frmCPX_Bloc::done(int r) {
    // ferme_ makes the tabs and the design window's refresh run once, whatever the result code and
    // however often done is reached.
    if (!ferme_) {
        ferme_ = true;
        Conteneur4X().ActiverOnglets(true);
        FenetreCPX().ActualiserAffichage();
    }
    QDialog::done(r);
}

void frmCPX_Bloc::pctRepresentationBloc_MouseDown(int bouton, double x, double y) {
    // Only a left press starts a drag; the point is in the view's twips scale.
    if (bouton != vbLeftButton) return;
    SourisDepartX = static_cast<float>(x);
    SourisDepartY = static_cast<float>(y);
}

void frmCPX_Bloc::pctRepresentationBloc_MouseMove(int bouton, double x, double y) {
    if (bouton != vbLeftButton) return;
    const float px = static_cast<float>(x), py = static_cast<float>(y);
    // AngleApresGlisser turns the move since the last point into the new angle; moving the start
    // to the current point keeps each step incremental. setValue redraws through valueChanged.
    hscOmegaBloc->setValue(AngleApresGlisser(hscOmegaBloc->value(), SourisDepartX, px));
    SourisDepartX = px;
    vscAlphaBloc->setValue(AngleApresGlisser(vscAlphaBloc->value(), SourisDepartY, py));
    SourisDepartY = py;
}

PanneauxBlocCPX frmCPX_Bloc::Panneaux() const {
    PanneauxBlocCPX p;
    // The inner size and every panel's pixel geometry, times kTwipsParPixel.
    p.largeurInterieure = width() * kTwipsParPixel;
    p.hauteurInterieure = height() * kTwipsParPixel;
    p.frameSaisieBlocEmplanture = EnTwips(frameSaisieBlocEmplanture->geometry());
    p.frameSaisieBlocSaumon = EnTwips(frameSaisieBlocSaumon->geometry());
    p.frameBlocAuto = EnTwips(frameBlocAuto->geometry());
    p.pctRepresentationBloc = EnTwips(pctRepresentationBloc->geometry());
    p.pcbVueBloc = EnTwips(pcbVueBloc->geometry());
    p.imgCroixFermeClair = EnTwips(imgCroixFermeClair->geometry());
    p.frameMemoBloc = EnTwips(frameMemoBloc->geometry());
    return p;
}

void frmCPX_Bloc::DisposerPanneaux(const PanneauxBlocCPX& p) {
    PlacerTwips(frameSaisieBlocEmplanture, p.frameSaisieBlocEmplanture);
    PlacerTwips(frameSaisieBlocSaumon, p.frameSaisieBlocSaumon);
    PlacerTwips(frameBlocAuto, p.frameBlocAuto);
    PlacerTwips(pctRepresentationBloc, p.pctRepresentationBloc);
    PlacerTwips(pcbVueBloc, p.pcbVueBloc);
    PlacerTwips(imgCroixFermeClair, p.imgCroixFermeClair);
    PlacerTwips(frameMemoBloc, p.frameMemoBloc);
}

// ---- the opener ---------------------------------------------------------------------

namespace {

class OuvreurBlocQt final : public OuvreurFenetreBlocCPX {
public:
    void Placer(const RectTwips& f) override {
        frmCPX_Bloc& w = Fenetre();
        w.setGeometry(P(f.gauche), P(f.haut), P(f.largeur), P(f.hauteur));
    }
    PanneauxBlocCPX Panneaux() const override { return Fenetre().Panneaux(); }
    void DisposerPanneaux(const PanneauxBlocCPX& p) override { Fenetre().DisposerPanneaux(p); }
    // exec blocks until the window closes; deleting it afterwards clears instance, so the next
    // opening builds a new window.
    void AfficherModal() override {
        frmCPX_Bloc* w = &Fenetre();
        w->exec();
        delete w;
    }

private:
    static frmCPX_Bloc& Fenetre() {
        // The loaded window if there is one; otherwise a new one, parented to the KRVN container
        // when it is loaded, else to the active window.
        if (frmCPX_Bloc* w = frmCPX_Bloc::InstanceChargee()) return *w;
        QWidget* parent = ConteneurKRVN::EstCharge() ? static_cast<QWidget*>(&ConteneurKRVN::Instance())
                                                     : QApplication::activeWindow();
        return *new frmCPX_Bloc(parent);
    }
};

}  // namespace

void InstallerFenetresBlocEtLongeronsCPX() {
    // A function-local static, so the installed opener stays valid for the rest of the program.
    static OuvreurBlocQt ouvreur;
    InstallerOuvreurFenetreBlocCPX(&ouvreur);
    InstallerDialogueLongeronsCPX();
}

}  // namespace korvane
