// The black-and-white preview and the vectorise command, the contours drawn
// on pctVisuVecto, their DXF save, the spline curve's export, the close
// request and the hand-over of the contours to the 2D window.

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/chemins.h"
#include "core/echec_ecriture.h"
#include "core/etat.h"
#include "core/etat_projet.h"
#include "core/gestion_ini.h"
#include "design2d/etat.h"
#include "design2d/etat_edition.h"
#include "design2d/ui/frmKorvane2D.h"
#include "machine/etat.h"
#include "messages/messages.h"
#include "platform/text/texte.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/couleurs.h"
#include "platform/ui/qt/zone_dessin.h"
#include "shell/etat.h"
#include "vectorisation/contours_vectorises.h"
#include "vectorisation/etat.h"
#include "vectorisation/export_courbe.h"
#include "vectorisation/ui/bibliotheques.h"
#include "vectorisation/ui/frmVectorisation.h"
#include "vectorisation/ui/image_travail.h"
#include "vectorisation/vectoriser.h"

namespace korvane {

namespace {

// Works on shared module arrays in a set order. The preview fills OctetsBitmap from the displayed
// picture. The vectorise command fills SequencesVecto from the working picture.
// DessinerVectorisation fits a copy of those sequences to pctVisuVecto, and the save and the
// hand-over to the 2D window first scale them to the machine's travel. Each long step runs inside
// Convertir, which raises ConversionEnCours; meanwhile the array commands return early, and a
// close waits in FermetureDemandee until FermerSiDemande runs. VectorisationSauvee and
// CourbeExportee record what was written, for the close question.
const char* const MessageErreurConversion = "Erreur, arrêt de la conversion";
const char* const MessageAucunContour = "Aucun contour trouvé";
const char* const MessageInterruption = "Interruption de la vectorisation par erreur ou demande utilisateur";
const char* const MessageVecteurs =
    "Erreur - le nombre de vecteurs vers le haut est différent du nombre de vecteurs vers le bas";
const char* const MessageCouple = "Erreur - impossible de former un couple";
const char* const MessageVariances = "Erreur : varX et varY sont nulles";
const char* const QuestionVectorisation = "La vectorisation n'a pas été sauvegardée. Quitter quand même?";
const char* const QuestionCourbe = "La courbe n'a pas été exportée. Quitter quand même?";
const char* const MessageLargeurNulle = "La largeur de la courbe est égale à 0, export impossible.";

// The colour of the border around the black-and-white preview.
constexpr QRgb CouleurBordApercu = qRgb(64, 64, 64);

void EchecEcriture(const std::string& chemin) {
    // Joins a message-table entry with the line built for the path and shows them as a critical OK
    // box, titled from the same table.
    MsgBox(MessagesEtTitres[1][54] + LigneEchecEcriture(chemin), vbOKOnly + vbCritical, MessagesEtTitres[2][54]);
}

// The folder of a file just written becomes the start of the next chooser.
void RetenirDossier(const std::string& chemin) { EcrireINI("Fichiers", "DernierRepertoire", ExtraireDossier(chemin)); }

// Returns the last folder written to, or the library folder when the INI holds none.
std::string DossierDeDepart() { return LireINI("Fichiers", "DernierRepertoire", DossierBibliotheque); }

}  // namespace

void frmVectorisation::ConnecterContours() {
    for (int i = 0; i < 2; ++i)
        connect(optApercu[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool choisi) {
            if (choisi) optApercu_Click(i);
        });
    connect(hscSensibilite, &QScrollBar::valueChanged, this, [this] { hscSensibilite_Change(); });
    connect(cmdContoursLissageTransfert, &QPushButton::clicked, this, [this] { cmdContoursLissageTransfert_Click(); });
    connect(chkVoirPointsVecto, &QCheckBox::toggled, this, [this] { chkVoirPointsVecto_Click(); });
    connect(cmdSauverVecto, &QPushButton::clicked, this, [this] { cmdSauverVecto_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(cmdExport[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdExport_Click(i); });
}

// ---- the conversion ------------------------------------------------------------

void frmVectorisation::Convertir(const std::function<void(const ProgressionConversion&)>& etape) {
    // The flag stays raised for the whole step, because the step lets events through, and is
    // cleared only once the step returns.
    ConversionEnCours = true;
    // The bar's maximum 2 H (W + 1) / 1000 is 0 for a small picture, which
    // would make the bar a busy one.
    const ProgressionConversion progression = [this](int32_t valeur, int32_t maximum) {
        maximum = std::max(maximum, 1);
        pbConvertir->setRange(0, maximum);
        // QProgressBar ignores a value outside its range, so the value is clamped. For example, a
        // maximum of 0 is raised to 1, and a value of 3 then shows as 1.
        pbConvertir->setValue(std::clamp(valeur, 0, maximum));
        pbConvertir->show();
    };
    etape(progression);
    pbConvertir->hide();
    ConversionEnCours = false;
}

void frmVectorisation::FermerSiDemande() {
    if (!FermetureDemandee) return;
    // The flag is cleared before close(), which runs closeEvent again. With no conversion left,
    // closeEvent now goes on to Form_QueryUnload.
    FermetureDemandee = false;
    close();
}

void frmVectorisation::EtatApercu(bool noirEtBlanc) {
    // Exactly one of the two pictures is shown. The contour surface is hidden only on the way back
    // to colour.
    pctCouleurRedim->setVisible(!noirEtBlanc);
    pctNoirBlancRedim->setVisible(noirEtBlanc);
    if (!noirEtBlanc) pctVisuVecto->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{optApercu[0], hscSensibilite, lblSensibilite})
        w->setEnabled(!noirEtBlanc);
    // In black-and-white, only the way back to colour and the vectorise controls stay usable; in
    // colour, the reverse holds.
    optApercu[1]->setEnabled(noirEtBlanc);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdContoursLissageTransfert, chkVoirPointsVecto, hscLissageVecto,
                                                      optInterieur[0], optInterieur[1]})
        w->setEnabled(noirEtBlanc);
    // Saving stays off until new contours exist, and the crop is off in both views.
    cmdSauverVecto->setEnabled(false);
    if (noirEtBlanc)
        DesactiverOutilsImage();
    else
        ActiverOutilsImage();
    chkModeSpline->setEnabled(!noirEtBlanc);
    cmdRecadrer->setEnabled(false);
    // The label gives the working picture's size, not the displayed size.
    const ImageBitmap& image = pctCouleurOriginale->Image();
    lblCouleur->setText(QStringLiteral("%1%2 x %3")
                            .arg(noirEtBlanc ? QStringLiteral("Image noir et blanc ")
                                             : QStringLiteral("Image couleur ou niveaux de gris "))
                            .arg(image.Largeur)
                            .arg(image.Hauteur));
}

void frmVectorisation::optApercu_Click(int index) {
    if (ConversionEnCours) {
        // The running conversion owns the arrays: the choice goes back.
        const QSignalBlocker a(optApercu[0]), b(optApercu[1]);
        // Signals are blocked so that restoring the other option does not run this handler again.
        optApercu[static_cast<std::size_t>(1 - index)]->setChecked(true);
        return;
    }
    if (index == 1) {
        EtatApercu(false);
        return;
    }
    pctCouleurRedim->setEnabled(false);
    DesactiverOutilsImage();
    // Any selected zone is cropped first, so the preview follows the crop.
    if (ZoneSelectionnee) cmdRecadrer->click();
    // The displayed picture as drawn, without the marks over it.
    const ImageBitmap affichee = ImageBitmapDepuisQImage(pctCouleurRedim->Image());
    bool lue = false;
    Convertir([&](const ProgressionConversion& progression) {
        lue = LireCouleursImage(affichee, progression);
        if (!lue) return;
        // The black-and-white conversion runs only when the colours were read. If it fails, the
        // failure is reported, but the preview is still built from whatever it left behind.
        if (!ConvertirNoirEtBlanc(true, SeuilNoirBlanc, progression)) MsgBox(MessageErreurConversion, vbOKOnly, "");
    });
    if (lue) {
        // The preview inside a border of one pixel.
        const int32_t w = LargeurImageBinaire - 2, h = HauteurImageBinaire - 2;
        QImage apercu(LargeurImageBinaire, HauteurImageBinaire, QImage::Format_RGB32);
        apercu.fill(CouleurBordApercu);
        // Each pixel takes four bytes (blue, green, red, then one more), counted from 1, so 100 by
        // 50 needs an upper bound of 20000. With any other count, only the border colour fills the
        // preview.
        if (OctetsBitmap.UBound() == 4 * w * h) {
            for (int32_t y = 0; y < h; ++y) {
                auto* ligne = reinterpret_cast<QRgb*>(apercu.scanLine(y + 1)) + 1;
                const uint8_t* o = &OctetsBitmap[y * 4 * w + 1];
                for (int32_t x = 0; x < w; ++x, o += 4) ligne[x] = qRgb(o[2], o[1], o[0]);
            }
        }
        pctNoirBlancRedim->resize(LargeurImageBinaire, HauteurImageBinaire);
        pctNoirBlancRedim->setAutoRedraw(true);
        pctNoirBlancRedim->DefinirImage(apercu);
    }
    // The bytes are freed whether or not the preview was built.
    OctetsBitmap.Erase();
    EtatApercu(true);
    pctCouleurRedim->setEnabled(true);
    FermerSiDemande();
}

void frmVectorisation::hscSensibilite_Change() {
    // Moving the threshold sends the view back to colour, and that option's toggled signal runs
    // optApercu_Click(1). The next preview uses the new threshold.
    if (!optApercu[1]->isChecked()) optApercu[1]->setChecked(true);
    lblSensibilite->setText(QString::number(hscSensibilite->value()));
    SeuilNoirBlanc = static_cast<uint8_t>(hscSensibilite->value());
}

// ---- the vectorise command -------------------------------------------------------

void frmVectorisation::cmdContoursLissageTransfert_Click() {
    if (ConversionEnCours) return;
    // The working picture, whatever was done to it since it was opened: a
    // crop, a turn or a new image all land there. It is read in place, not
    // copied: while the conversion runs, the commands that would replace it
    // are refused, and the classing stops if it was replaced all the same.
    const ImageBitmap& image = pctCouleurOriginale->Image();
    ResultatVectorisation r;
    Convertir([&](const ProgressionConversion& progression) {
        // optInterieur[1] chooses to invert the interior, otherwise the interior is erased;
        // smoothing is the bar's value, from 1 to 100.
        r = VectoriserImage(image, SeuilNoirBlanc, optInterieur[1]->isChecked() ? InterieurInverser : InterieurEffacer,
                            hscLissageVecto->value(), progression);
    });
    // A failed conversion is reported whatever status follows.
    if (r.ConversionEchouee) MsgBox(MessageErreurConversion, vbOKOnly, "");
    if (r.Statut == StatutVectorisation::Interrompue) {
        // Any specific error is shown before the general interruption message.
        if (r.Erreur == ErreurVectorisation::NombresVecteursDifferents) MsgBox(MessageVecteurs, vbOKOnly, "");
        if (r.Erreur == ErreurVectorisation::CoupleImpossible) MsgBox(MessageCouple, vbOKOnly, "");
        MsgBox(MessageInterruption, vbInformation, "");
    } else if (r.Statut == StatutVectorisation::AucunContour) {
        MsgBox(MessageAucunContour, vbOKOnly, "");
        // With nothing found, the vectorise controls are switched off until the next
        // black-and-white preview switches them on again.
        for (QWidget* w : std::initializer_list<QWidget*>{cmdContoursLissageTransfert, chkVoirPointsVecto,
                                                          hscLissageVecto, optInterieur[0], optInterieur[1]})
            w->setEnabled(false);
    } else {
        if (r.VariancesNulles) MsgBox(MessageVariances, vbOKOnly, "");
        // New contours in pixels: they are to be scaled again. The flag
        // stays as it was while the former contours stay.
        EncombrementVectoCalcule = false;
        pctNoirBlancRedim->hide();
        DessinerVectorisation();
        lblCouleur->setText(QString::fromUtf8(TexteContoursVectorises));
        cmdSauverVecto->setEnabled(true);
        // Cleared so that the close request asks about the new contours.
        VectorisationSauvee = false;
    }
    FermerSiDemande();
}

// ---- the drawn contours ----------------------------------------------------------

void frmVectorisation::DessinerVectorisation() {
    const ImageBitmap& image = pctCouleurOriginale->Image();
    // The surface size is worked out from the displayed picture, the visible area and the working
    // picture's size.
    const TailleAffichage t =
        TailleSurfaceVectorisation(pctCouleurRedim->width(), pctCouleurRedim->height(), LargeurZoneVisible,
                                   HauteurZoneVisible, image.Largeur, image.Hauteur);
    ZoneDessin* z = pctVisuVecto;
    // The surface is at least 1 by 1, even for an empty result.
    z->resize(std::max(t.Largeur, 1), std::max(t.Hauteur, 1));
    // Pixels of the surface, y = 0 on its bottom edge and growing upward.
    z->Scale(0, z->height(), z->width(), 0);
    z->show();
    z->raise();
    // With no contours, the surface stays shown but nothing is drawn on it.
    if (NbSequencesVecto < 1) return;
    SequencesVectoAffichage =
        AjusterVectorisation(SequencesVecto, NbSequencesVecto, z->width(), z->height(), MargeApercu2D);
    z->setAutoRedraw(true);
    z->DrawMode = vbCopyPen;
    z->setDrawWidth(1);
    z->Cls();
    const bool points = chkVoirPointsVecto->isChecked();
    const int32_t rouge = RGB(255, 0, 0);
    // Sequences count from 1. The loop also stops at the display copy's upper bound, so it never
    // reads past the copy.
    for (int32_t i = 1; i <= NbSequencesVecto && i <= SequencesVectoAffichage.UBound(); ++i) {
        // The point count comes from the source sequence; the coordinates come from the display
        // copy.
        const int32_t n = SequencesVecto[i].NombrePoints;
        const TypeSequence& s = SequencesVectoAffichage[i];
        if (n < 1) continue;
        const double x1 = s.Points[1].X, y1 = s.Points[1].Y;
        // A single point is drawn as a cross 8 pixels wide.
        if (n == 1) {
            z->Line(x1 - 4, y1 - 4, x1 + 4, y1 + 4, RGB(0, 0, 0));
            z->Line(x1 - 4, y1 + 4, x1 + 4, y1 - 4, RGB(0, 0, 0));
            continue;
        }
        for (int32_t j = 1; j < n; ++j)
            z->Line(s.Points[j].X, s.Points[j].Y, s.Points[j + 1].X, s.Points[j + 1].Y, RGB(0, 0, 0));
        if (!points) continue;
        for (int32_t j = 1; j <= n; ++j) z->Circle(s.Points[j].X, s.Points[j].Y, 3, rouge);
        // n is at least 2 here, so the second point exists.
        const double x2 = s.Points[2].X, y2 = s.Points[2].Y;
        // Skipped when the first two points coincide, because d would then be zero.
        if (x2 != x1 || y2 != y1) {
            const double d = std::hypot(x2 - x1, y2 - y1);
            z->DrawMode = vbMaskPen;
            z->setDrawWidth(2);
            // A 10-pixel tick along the first segment shows the direction. For a first segment
            // from (0,0) to (3,4), d = 5 and the tick ends at (6,8).
            z->Line(x1, y1, x1 + 10 * (x2 - x1) / d, y1 + 10 * (y2 - y1) / d, RGB(230, 61, 61));
            z->setDrawWidth(1);
        }
        z->DrawMode = vbCopyPen;
        z->FillStyle = vbFSSolid;
        z->FillColor = rouge;
        // The start point gets a filled dot of radius 2. The fill then goes back to transparent,
        // so the next circles stay hollow.
        z->Circle(x1, y1, 2, rouge);
        z->FillStyle = vbFSTransparent;
    }
    z->setAutoRedraw(false);
}

void frmVectorisation::chkVoirPointsVecto_Click() {
    // Redraws only when there are contours.
    if (NbSequencesVecto > 0) DessinerVectorisation();
}

void frmVectorisation::MettreAEchelleVectorisation() {
    // The contours are scaled to the machine's X and Y travel. EncombrementVectoCalcule, which
    // each new vectorisation resets, is passed along with them.
    korvane::MettreAEchelleVectorisation(SequencesVecto, NbSequencesVecto, MachineCourante.CourseX,
                                         MachineCourante.CourseY, EncombrementVectoCalcule);
}

// ---- saving and exporting --------------------------------------------------------

void frmVectorisation::cmdSauverVecto_Click() {
    if (ConversionEnCours) return;
    DemandeFichier d;
    d.titre = "Enregistrer";
    d.filtre = "Contours vectorisés (*.dxf)|*.dxf";
    d.dossierInitial = DossierDeDepart();
    const std::string chemin = dialogues().ChoisirFichierEnregistrer(d);
    // A cancelled chooser or an empty result ends here, before any scaling.
    if (chemin.empty() || NbSequencesVecto == 0) return;
    MettreAEchelleVectorisation();
    // EcrireFichier reports success as 1.
    if (EcrireFichier(PointsDXFVectorisation(SequencesVecto, NbSequencesVecto), chemin, "") != 1) {
        EchecEcriture(chemin);
        return;
    }
    // The contours are marked saved only after a successful write; then the folder is remembered
    // and the file is chosen in the active library.
    VectorisationSauvee = true;
    RetenirDossier(chemin);
    ChoisirDansBibliothequeActive(chemin);
}

void frmVectorisation::cmdExport_Click(int index) {
    if (ConversionEnCours) return;
    // A zoom below 1 is brought back through the zoom button's handler before the curve is copied.
    if (ZoomImage < 1.0f) cmdZoom_Click(ZoomUn);
    PtsCourbeExport = PtsCourbe;
    // The count in the DAT title is the curve's own point count, taken before normalisation.
    const int32_t n = PtsCourbeExport.Count();
    // The curve is normalised to the chord for the chosen format; an empty result means its width
    // is zero.
    const auto normalisee = NormaliserCourbeExport(PtsCourbe, index == 0 ? ChordeExportDAT : ChordeExportDXF);
    if (!normalisee) {
        MsgBox(MessageLargeurNulle, vbOKOnly + vbCritical, "Erreur");
        return;
    }
    PtsCourbeExport = *normalisee;
    DemandeFichier d;
    d.titre =
        index == 0 ? "Exporter la courbe en profil DAT " + std::to_string(n) : "Exporter la courbe en polyligne DXF";
    d.filtre = index == 0 ? "Fichier profil DAT (*.dat)|*.dat" : "Polyligne DXF (*.dxf)|*.dxf";
    d.dossierInitial = DossierDeDepart();
    const std::string chemin = dialogues().ChoisirFichierEnregistrer(d);
    if (chemin.empty()) return;
    const bool ecrit =
        index == 0 ? EcrireFichierTexte1252(chemin, TexteDATCourbe(ExtraireNomFichier(chemin), PtsCourbeExport))
                   : EcrireFichier(PointsDXFCourbe(PtsCourbeExport), chemin, "") == 1;
    if (!ecrit) {
        EchecEcriture(chemin);
        return;
    }
    RetenirDossier(chemin);
    ChoisirDansBibliothequeActive(chemin);
    // Only a written export counts, and the close request reads this flag.
    CourbeExportee = true;
}

// ---- closing -------------------------------------------------------------------

bool frmVectorisation::Form_QueryUnload() {
    // QuestionAvantFermeture picks at most one question from the spline mode, the label's text and
    // the two flags. Yes closes the window; No keeps it open.
    switch (QuestionAvantFermeture(chkModeSpline->isChecked(), lblCouleur->text().toStdString(), VectorisationSauvee,
                                   CourbeExportee)) {
        case QuestionFermeture::VectorisationNonSauvee:
            return MsgBox(QuestionVectorisation, vbYesNo, "Attention") == vbYes;
        case QuestionFermeture::CourbeNonExportee: return MsgBox(QuestionCourbe, vbYesNo, "Attention") == vbYes;
        case QuestionFermeture::Aucune: break;
    }
    return true;
}

void frmVectorisation::Form_Unload() {
    // The contours go to the 2D window only while this window is shown, the 2D tab is active and
    // contours exist.
    if (isVisible() && OngletActif == "KV2D" && NbSequencesVecto != 0) {
        MettreAEchelleVectorisation();
        SequencesSource.ReDim(NbSequencesVecto);
        // The contours are copied into SequencesSource, counting from 1. The selection and hover
        // are reset and the project scale set back to 1.
        for (int32_t i = 1; i <= NbSequencesVecto; ++i) SequencesSource[i] = SequencesVecto[i];
        NbSequencesSource = NbSequencesVecto;
        SequenceSourceChoisie = 0;
        SequenceSourceSurvolee = 0;
        EchelleProjet2D = 1.0f;
        // The 2D view is recomputed and redrawn only when its window is loaded.
        if (frmKorvane2D* f = frmKorvane2D::InstanceChargee()) {
            f->CalculAffichageInitialKV2D();
            f->TraceSequKV2D();
        }
    }
    // Every module array and count is freed, whether or not anything was handed over.
    OctetsBitmap.Erase();
    PixelsCouleur.Erase();
    ImageNoirBlanc.Erase();
    Contours.Erase();
    NbContours = 0;
    PointsBruts.Erase();
    SequencesVecto.Erase();
    SequencesVectoAffichage.Erase();
    NbSequencesVecto = 0;
    pctCouleurOriginale->Vider();
    pctCouleurOriginaleRecadree->Vider();
    // Each of the three drawing surfaces is cleared.
    for (ZoneDessin* z : {pctCouleurRedim, pctNoirBlancRedim, pctVisuVecto}) {
        z->setAutoRedraw(true);
        z->Cls();
    }
}

void frmVectorisation::closeEvent(QCloseEvent* e) {
    // The close is deferred; FermerSiDemande calls close() again at the end of the step.
    if (ConversionEnCours) {
        // The conversion ends first; the close follows it.
        FermetureDemandee = true;
        e->ignore();
        return;
    }
    if (!Form_QueryUnload()) {
        e->ignore();
        return;
    }
    // The window unloads only after the question was answered yes, and before the base class
    // accepts the close.
    Form_Unload();
    QDialog::closeEvent(e);
}

}  // namespace korvane
