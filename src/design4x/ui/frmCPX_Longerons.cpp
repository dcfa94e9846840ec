// The spar and shape dialog: its controls and pictures, the link between d
// and the angle, the validation into InsertionLongeron, and its opener.

#include "design4x/ui/frmCPX_Longerons.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QTimer>

#include <optional>

#include "core/etat.h"
#include "core/fichier_outils.h"
#include "core/nombres.h"
#include "design4x/insertion_longeron.h"
#include "messages/messages.h"
#include "messages/ui/traduire_fenetres.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/boite_saisie.h"
#include "platform/ui/qt/controles.h"
#include "platform/ui/qt/groupes_options.h"

namespace korvane {

namespace {

// Holds the dialog while it exists. The constructor sets it, and QPointer turns it back to null
// when the dialog is deleted, so InstanceChargee never returns a dangling pointer.
QPointer<frmCPX_Longerons> instance;

const QColor kTrait(60, 60, 60);
const QColor kTrajet(0, 150, 20);

// The boxes' input error, the box's text selected.
void RefuserNombre(QLineEdit* boite) {
    // Message 10 with an exclamation icon. The box's text is then selected, so the next keystroke
    // replaces the refused number.
    MsgBox(Messages[10], vbOKOnly + vbExclamation, Titres[10]);
    boite->selectAll();
}

// The picture of a path kind: the profile's insertion point, and the path.
QPixmap ImageTrajet(int type) {
    // The 48 by 40 size matches the icon size Construire gives each radio button. The profile's
    // edge runs along y = 20, and every path starts at (24, 20) on it.
    QPixmap p(48, 40);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kTrait, 1));
    g.drawLine(2, 20, 46, 20);  // the profile's edge
    g.setPen(QPen(kTrajet, 2));
    switch (type) {
        // Cases 0 and 1 draw a circle of radius 6 above and below the edge on screen. Cases 2 and
        // 3 draw a 14 by 12 square above and below it.
        case 0: g.drawLine(24, 20, 24, 14); g.drawEllipse(QPointF(24, 8), 6, 6); break;
        case 1: g.drawLine(24, 20, 24, 26); g.drawEllipse(QPointF(24, 32), 6, 6); break;
        case 2: g.drawLine(24, 20, 24, 15); g.drawRect(QRectF(17, 3, 14, 12)); break;
        case 3: g.drawLine(24, 20, 24, 25); g.drawRect(QRectF(17, 25, 14, 12)); break;
        // A pointed outline going off to the right of the insertion point.
        case 4: {
            QPainterPath c;
            c.moveTo(24, 20);
            c.lineTo(30, 16);
            c.lineTo(44, 16);
            c.lineTo(44, 24);
            c.lineTo(30, 24);
            c.lineTo(24, 20);
            g.drawPath(c);
            break;
        }
        // Every other index, including 5, draws a free loop that returns to (24, 20).
        default: {
            QPainterPath c;
            c.moveTo(24, 20);
            c.cubicTo(10, 2, 38, 2, 30, 12);
            c.cubicTo(26, 18, 40, 10, 24, 20);
            g.drawPath(c);
            break;
        }
    }
    return p;
}

// The dimensions: e across the shape, h its height, d from the edge, and the
// exit's opening angle drawn by lineAngle.
QPixmap ImageDimensions() {
    // Same size as the imgDimensions label. In picture coordinates the edge lies at y = 110 and
    // the shape spans x 70 to 130 and y 20 to 70. The stem from (100, 110) to (100, 70) is d, and
    // these are the points Construire passes to lineAngle.
    QPixmap p(200, 130);
    p.fill(Qt::white);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(kTrait, 1));
    g.drawLine(10, 110, 190, 110);
    g.setPen(QPen(kTrajet, 2));
    g.drawRect(QRectF(70, 20, 60, 50));
    g.drawLine(100, 110, 100, 70);
    g.setPen(QPen(kTrait, 1, Qt::DashLine));
    g.drawText(QRectF(70, 2, 60, 16), Qt::AlignCenter, "e");
    g.drawText(QRectF(134, 36, 20, 16), Qt::AlignCenter, "h");
    g.drawText(QRectF(104, 82, 20, 16), Qt::AlignCenter, "d");
    return p;
}

}  // namespace

LigneDessinee::LigneDessinee(QWidget* parent, QPoint a, QPoint b)
    : QWidget(parent), a_(a), b_(b) {
    // The widget covers only the line's bounding box, grown by 2 pixels on each side so the
    // antialiased 1.5-pixel pen is not clipped; normalized() lets a and b come in any order.
    // Example: a = (544, 124) and b = (514, 84) give a top-left of (512, 82), so a_ becomes (32,
    // 42) and b_ becomes (2, 2).
    const QRect r = QRect(a, b).normalized().adjusted(-2, -2, 2, 2);
    setGeometry(r);
    a_ -= r.topLeft();
    b_ -= r.topLeft();
    // Clicks pass through the drawn line to whatever lies under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LigneDessinee::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(QColor(220, 0, 0), 1.5));
    g.drawLine(a_, b_);
}

frmCPX_Longerons* frmCPX_Longerons::InstanceChargee() { return instance.data(); }

// Construire has to build the named controls before AppliquerTextesDeConception and Connecter
// reach them. Because Connecter runs before Form_Load, Form_Load's check of option 0 already goes
// through optTypeTrajet_Click.
frmCPX_Longerons::frmCPX_Longerons(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmCPX_Longerons");
    setModal(true);
    setFixedSize(660, 330);
    Construire();
    AppliquerTextesDeConception(this, "frmCPX_Longerons");
    Connecter();
    instance = this;
    Form_Load();
}

void frmCPX_Longerons::Construire() {
    frameTypeProfil = Controle<QGroupBox>(this, "frameTypeProfil", 8, 8, 420, 314);
    for (int i = 0; i < 6; ++i) {
        // Six options stacked 48 pixels apart, each carrying its path picture as its icon.
        auto* o = Controle<QRadioButton>(frameTypeProfil, NomElement("optTypeTrajet", i), 8, 22 + i * 48, 404, 44);
        o->setIcon(QIcon(ImageTrajet(i)));
        o->setIconSize(QSize(48, 40));
        optTypeTrajet[static_cast<std::size_t>(i)] = o;
    }
    GrouperOptions(this, optTypeTrajet);
    imgDimensions = Controle<QLabel>(this, "imgDimensions", 444, 14, 200, 130);
    imgDimensions->setPixmap(ImageDimensions());
    // The exit's angle: from the insertion point to both corners of the exit.
    const QPoint sommet = imgDimensions->pos() + QPoint(100, 110);
    // The apex is the picture's insertion point (100, 110). The first two lines run from it to the
    // shape's bottom corners (70, 70) and (130, 70), shifted by the label's position in the
    // dialog.
    lineAngle[0] = new LigneDessinee(this, sommet, imgDimensions->pos() + QPoint(70, 70));
    lineAngle[1] = new LigneDessinee(this, sommet, imgDimensions->pos() + QPoint(130, 70));
    // A short horizontal stroke across the stem at y = 94, between the two sides of the angle.
    lineAngle[2] = new LigneDessinee(this, imgDimensions->pos() + QPoint(88, 94), imgDimensions->pos() + QPoint(112, 94));
    for (int i = 0; i < 3; ++i) lineAngle[static_cast<std::size_t>(i)]->setObjectName(NomElement("lineAngle", i));

    // Rows 0 to 3 are e, h, d and the angle, in the order the validation reads boxes 0 to 2. The
    // rows are 30 pixels apart starting at y = 156.
    static const char* const kNoms[4] = {"e =", "h =", "d =", "a ="};
    static const char* const kUnites[4] = {"mm", "mm", "mm", "°"};
    for (int i = 0; i < 4; ++i) {
        const int y = 156 + i * 30;
        auto* l = Controle<QLabel>(this, NomElement("lblDimLong", i), 450, y + 2, 36, 20);
        l->setText(kNoms[i]);
        lblDimLong[static_cast<std::size_t>(i)] = l;
        auto* t = Controle<QLineEdit>(this, NomElement("txtDimLong", i), 490, y, 100, 24);
        t->setAlignment(Qt::AlignRight);
        txtDimLong[static_cast<std::size_t>(i)] = t;
        // The unit labels are kept in no member, so MontrerAngle finds the angle's unit label by
        // its objectName.
        Controle<QLabel>(this, NomElement("lblUniteDimLong", i), 596, y + 2, 40, 20)->setText(kUnites[i]);
    }
    cmdValiderTypeInsertionProfil = Controle<QPushButton>(this, "cmdValiderTypeInsertionProfil", 490, 284, 150, 32);
    // The button never becomes the dialog's default button, even after optTypeTrajet_Click gives
    // it the focus. Enter in a box is therefore left to that box's own handling.
    cmdValiderTypeInsertionProfil->setAutoDefault(false);
}

void frmCPX_Longerons::Connecter() {
    for (int i = 0; i < 6; ++i)
        connect(optTypeTrajet[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool choisi) {
            if (choisi) optTypeTrajet_Click(i);
        });
    for (int16_t i = 0; i < 4; ++i) {
        QLineEdit* t = txtDimLong[static_cast<std::size_t>(i)];
        ReglesBoiteSaisie r{.filtre = FiltrerToucheDecimalPositif,
                            .entree = [this, i] { txtDimLong_KeyUp(i, 13, 0); },
                            // A paste the keys could not have typed: the input error of a number.
                            .refus = [t] { RefuserNombre(t); }};
        // d and the angle are linked on leaving too; e and h are only read at validation.
        if (i >= BoiteLongeronD) r.sortie = [] { return true; };
        RelierBoiteSaisie(t, std::move(r));
    }
    connect(cmdValiderTypeInsertionProfil, &QPushButton::clicked, this, [this] { cmdValiderTypeInsertionProfil_Click(); });
}

void frmCPX_Longerons::Form_Load() {
    if (LangueAnglaise(Langue))
        Traduire_frmCPX_Longerons_En(this);
    else
        Traduire_frmCPX_Longerons(this);
    // Checking option 0 runs optTypeTrajet_Click(0) through the toggled connection.
    optTypeTrajet[0]->setChecked(true);
}

void frmCPX_Longerons::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Once per opening: a message box closing over the dialog must not reset the boxes.
    if (!active_) {
        // active_ is never cleared. A later show of this same object keeps the boxes as they are,
        // and the opener builds a new dialog for each opening.
        active_ = true;
        Form_Activate();
    }
}

void frmCPX_Longerons::Form_Activate() {
    // The boxes start at e = 10, h = 10, d = 5 and a = 90.
    DistanceSaisie = 5.0f;
    AngleSaisi = 90.0f;
    const float valeurs[4] = {10, 10, DistanceSaisie, AngleSaisi};
    for (int i = 0; i < 4; ++i)
        txtDimLong[static_cast<std::size_t>(i)]->setText(QString::fromStdString(TexteDimensionLongeron(valeurs[i])));
    MontrerAngle(optTypeTrajet[TrajetSortieEnX]->isChecked());
}

void frmCPX_Longerons::MontrerAngle(bool visible) {
    txtDimLong[BoiteLongeronAngle]->setVisible(visible);
    lblDimLong[BoiteLongeronAngle]->setVisible(visible);
    // Found by objectName, since no member holds the unit labels.
    if (auto* u = findChild<QLabel*>("lblUniteDimLong_3")) u->setVisible(visible);
    for (LigneDessinee* l : lineAngle) l->setVisible(visible);
}

void frmCPX_Longerons::optTypeTrajet_Click(int index) {
    const bool sortie = index == TrajetSortieEnX;
    MontrerAngle(sortie);
    // On switching to the exit path, the angle is recomputed from the current d and h, so the
    // angle box matches d.
    if (sortie) txtDimLong_KeyUp(BoiteLongeronD, 13, 0);
    cmdValiderTypeInsertionProfil->setFocus(Qt::OtherFocusReason);
}

void frmCPX_Longerons::txtDimLong_KeyUp(int16_t index, int16_t keyCode, int16_t) {
    // Only Enter in the d box or the angle box links the two; anything else returns without
    // effect.
    if (keyCode != 13 || (index != BoiteLongeronD && index != BoiteLongeronAngle)) return;
    QLineEdit* boite = txtDimLong[static_cast<std::size_t>(index)];
    // The function receives which box changed, that box's text and h's text. With the defaults h =
    // 10 and d = 5, tan(a / 2) = 10 / 10 = 1, so a = 90, which is the angle Form_Activate shows.
    const LienDistanceAngle l =
        LierDistanceAngle(index, boite->text().toStdString(), txtDimLong[BoiteLongeronH]->text().toStdString());
    switch (l.issue) {
        // On any refusal nothing is stored, and DistanceSaisie and AngleSaisi keep their last
        // linked values.
        case LienDistanceAngle::Issue::NombreInvalide: RefuserNombre(boite); return;
        case LienDistanceAngle::Issue::AngleHorsLimites:
            MsgBox(TexteAjoute("longeron_angle_hors_limites"), vbOKOnly + vbExclamation,
                   TitreAjoute("longeron_angle_hors_limites"));
            boite->selectAll();
            return;
        case LienDistanceAngle::Issue::Lie: break;
    }
    // A zero distance is only reported with message 56; the link is still stored below.
    if (l.distanceNulle) MsgBox(Messages[56], vbOKOnly + vbInformation, Titres[56]);
    DistanceSaisie = l.distance;
    AngleSaisi = l.angle;
    // Only the other box is rewritten, so the typed one keeps the user's text. The d box is
    // rewritten as well when the distance came out as zero.
    if (index == BoiteLongeronAngle || l.distanceNulle)
        txtDimLong[BoiteLongeronD]->setText(QString::fromStdString(l.texteDistance));
    if (index == BoiteLongeronD) txtDimLong[BoiteLongeronAngle]->setText(QString::fromStdString(l.texteAngle));
}

void frmCPX_Longerons::cmdValiderTypeInsertionProfil_Click() {
    // option stays -1 if no option is checked, and the loop stops at the first checked one.
    int16_t option = -1;
    for (int16_t i = 0; i < 6 && option < 0; ++i)
        if (optTypeTrajet[static_cast<std::size_t>(i)]->isChecked()) option = i;
    // The dimensions of a shape: a number beyond what their Single holds is
    // refused with the input error, never read as 0 and replaced by 1.
    if (option != TrajetProfilQuelconque)
        for (int i = BoiteLongeronE; i <= BoiteLongeronD; ++i) {
            QLineEdit* t = txtDimLong[static_cast<std::size_t>(i)];
            const std::optional<double> lu = LireNombreTolerant(t->text().toStdString());
            // The first box that is unreadable or too large for a float takes the focus and gets
            // the error, and the dialog stays open.
            if (lu && TientEnSimple(*lu)) continue;
            t->setFocus(Qt::OtherFocusReason);
            RefuserNombre(t);
            return;
        }
    // The previous path type is passed with the three size texts and the option. Message 55
    // follows when zeros were replaced.
    const ValidationLongeron v = ValiderTypeInsertionLongeron(
        {txtDimLong[0]->text().toStdString(), txtDimLong[1]->text().toStdString(), txtDimLong[2]->text().toStdString()},
        option, InsertionLongeron.TypeTrajet);
    if (v.zerosRemplaces) MsgBox(Messages[55], vbOKOnly + vbInformation, Titres[55]);
    // InsertionLongeron is written before any pause. valide_ then makes reject ignore Escape and
    // the close box, so nothing can cancel the choice already written.
    InsertionLongeron = v.choix;
    valide_ = true;
    if (v.attendre) {
        // The exit path closes after a pause, without holding the event loop.
        cmdValiderTypeInsertionProfil->setEnabled(false);
        QTimer::singleShot(800, this, [this] { accept(); });
        return;
    }
    accept();
}

void frmCPX_Longerons::reject() {
    // Before validation this is a plain reject, and InsertionLongeron keeps its previous value.
    if (!valide_) QDialog::reject();
}

// ---- the opener ---------------------------------------------------------------------

namespace {

class OuvreurLongeronsQt final : public OuvreurDialogueLongeronsCPX {
public:
    bool AfficherModal() override {
        // A new dialog for each opening, so showEvent runs Form_Activate with the default sizes.
        // Deleting it right after exec returns sets InstanceChargee back to null.
        auto* d = new frmCPX_Longerons(QApplication::activeWindow());
        const bool valide = d->exec() == QDialog::Accepted;
        delete d;
        return valide;
    }
};

}  // namespace

void InstallerDialogueLongeronsCPX() {
    // Static, so the object whose address is installed lives until the program ends.
    static OuvreurLongeronsQt ouvreur;
    InstallerOuvreurDialogueLongeronsCPX(&ouvreur);
}

}  // namespace korvane
