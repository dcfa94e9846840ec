// Getting the image (a file or the clipboard), its scaled display and the zoom.

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/arrondi.h"
#include "platform/ui/dialogues.h"
#include "platform/ui/qt/formes.h"
#include "platform/ui/qt/zone_dessin.h"
#include "vectorisation/etat.h"
#include "vectorisation/ui/frmVectorisation.h"
#include "vectorisation/ui/image_travail.h"

namespace korvane {

namespace {
// Label and patterns separated by "|", with upper and lower case extensions both listed.
const char* const FiltreImages = "Images(*.bmp; *.jpg)|*.bmp; *.jpg; *.jpeg; *.BMP; *.JPG; *.JPEG";
const char* const MessagePasDImage = "Le presse-papier ne contient pas d'image compatible.";
const char* const MessageImpossibleAfficher = "Impossible d'afficher l'image";
}  // namespace

QString frmVectorisation::TexteTaille() const {
    const ImageBitmap& image = pctCouleurOriginale->Image();
    // E.g. an 800 by 600 picture gives "Image couleur ou niveaux de gris 800 x 600".
    return QStringLiteral("Image couleur ou niveaux de gris %1 x %2").arg(image.Largeur).arg(image.Hauteur);
}

void frmVectorisation::ErreurAffichageImage() { MsgBox(MessageImpossibleAfficher, vbOKOnly, ""); }

// Drops everything derived from the previous picture: the three displays are cleared persistently
// with their AutoRedraw setting put back, the cropped copy, vector sequences, pixel arrays and
// contours are emptied, their counts zeroed and the zone outline hidden.
void frmVectorisation::EffacerTravailImage() {
    EncombrementVectoCalcule = false;
    for (ZoneDessin* z : {pctCouleurRedim, pctNoirBlancRedim, pctVisuVecto}) {
        const bool persistant = z->AutoRedraw();
        z->setAutoRedraw(true);
        z->Cls();
        z->setAutoRedraw(persistant);
    }
    pctCouleurOriginaleRecadree->Vider();
    SequencesVecto.Erase();
    SequencesVectoAffichage.Erase();
    NbSequencesVecto = 0;
    OctetsBitmap.Erase();
    PixelsCouleur.Erase();
    ImageNoirBlanc.Erase();
    Contours.Erase();
    NbContours = 0;
    Shape1->setGeometry(1, 1, 1, 1);
}

void frmVectorisation::cmdOuvrirOuCollerImage_Click(int index) {
    // A conversion running reads the pictures and arrays this would replace.
    if (ConversionEnCours) return;
    // The new picture is read and accepted before anything of the current
    // work is dropped: a cancelled chooser, an empty clipboard or a picture
    // the reader refuses leave the picture, its contours and the display as
    // they were.
    ImageBitmap image;
    // Index 1 pastes from the clipboard; any other index opens a file.
    if (index == 1) {
        if (!PressePapierContientImage()) {
            MsgBox(MessagePasDImage, vbOKOnly, "");
            return;
        }
        image = ImageBitmapDepuisQImage(ImagePressePapier());
    } else {
        DemandeFichier d;
        d.filtre = FiltreImages;
        const std::string chemin = dialogues().ChoisirFichierOuvrir(d);
        if (chemin.empty()) return;
        image = ImageBitmapDepuisQImage(LireFichierImage(chemin));
    }
    // A picture with no bytes counts as unreadable, and nothing of the current work has been
    // touched yet.
    if (image.Octets.empty()) return ErreurAffichageImage();

    EffacerTravailImage();
    // Stays false until AfficherImageRedimensionnee succeeds; it is read below to enable the
    // spline mode and the image tools.
    AffichageValide = false;
    pctCouleurOriginale->Vider();
    pctCouleurOriginale->Definir(std::move(image));
    // The paste button later brings the image back as it was opened.
    if (index == 0) MettreImagePressePapier(pctCouleurOriginale->EnQImage());

    pctCouleurRedim->setEnabled(true);
    pctCouleurRedim->show();
    pctNoirBlancRedim->hide();
    lblCouleur->setText(TexteTaille());
    lblCouleur->show();
    if (!AfficherImageRedimensionnee(1.0f)) return ErreurAffichageImage();
    if (ModeSplineActif) {
        // The curve and its markers over the new picture.
        pctCouleurRedim->setAutoRedraw(false);
        pctCouleurRedim->Cls();
        PlacerReperesPtsControle();
        CalculerCourbeSpline();
    }
    if (AffichageValide) {
        chkModeSpline->setEnabled(true);
        ActiverOutilsImage();
    }
    cmdRecadrer->setEnabled(true);
    // The preview option 1 is selected, and option 0 with the sensitivity controls is enabled the
    // first time a picture arrives.
    if (!optApercu[1]->isChecked()) optApercu[1]->setChecked(true);
    if (!optApercu[0]->isEnabled()) {
        optApercu[0]->setEnabled(true);
        hscSensibilite->setEnabled(true);
        lblSensibilite->setEnabled(true);
    }
    lbl1Convertir->setEnabled(true);
    ZoneSelectionnee = false;
}

// The display is cleared before the size checks, so a refused size returns false with the display
// blank and its size unchanged; on success the display and the black-and-white view take the new
// size and AffichageValide is set.
bool frmVectorisation::AfficherImageRedimensionnee(float facteur) {
    pctCouleurRedim->setAutoRedraw(true);
    pctCouleurRedim->Cls();
    const ImageBitmap& image = pctCouleurOriginale->Image();
    const TailleAffichage t =
        TailleImageAffichee(image.Largeur, image.Hauteur, LargeurZoneVisible, HauteurZoneVisible, facteur);
    if (t.Largeur < 1 || t.Hauteur < 1 || !TailleAffichageAdmise(t, LargeurZoneVisible, HauteurZoneVisible))
        return false;
    const QImage source = pctCouleurOriginale->EnQImage();
    if (source.isNull()) return false;
    pctCouleurRedim->resize(t.Largeur, t.Hauteur);
    pctCouleurRedim->DefinirImage(source, true);
    // The progress bar is kept 10 pixels narrower than the display.
    pbConvertir->resize(pctCouleurRedim->width() - 10, pbConvertir->height());
    pctNoirBlancRedim->resize(pctCouleurRedim->size());
    pctCouleurRedim->show();
    lblCouleur->setText(TexteTaille());
    // Only an exact 1.0f resets the points; cmdZoom_Click passes ZoomImage, which resets them here
    // only when the zoom is exactly 1.
    if (facteur == 1.0f) {
        // At its fitted size the control points are their zoom-1 positions.
        ZoomImage = 1.0f;
        PtsControle = PtsControleImage;
    }
    AffichageValide = true;
    return true;
}

void frmVectorisation::cmdZoom_Click(int index) {
    const float zoom = ZoomSuivant(ZoomImage, static_cast<int16_t>(index));
    // Only zooming in is checked ahead; if the next size is not admitted, the click changes
    // nothing.
    if (index == ZoomPlus) {
        const ImageBitmap& image = pctCouleurOriginale->Image();
        const TailleAffichage t =
            TailleImageAffichee(image.Largeur, image.Hauteur, LargeurZoneVisible, HauteurZoneVisible, zoom);
        if (!TailleAffichageAdmise(t, LargeurZoneVisible, HauteurZoneVisible)) return;
    }
    ZoomImage = zoom;
    if (!AfficherImageRedimensionnee(ZoomImage)) return;
    // Display positions are rebuilt from image positions, bounded by the shorter array; e.g. image
    // point (150,80) at zoom 2 becomes (300,160).
    for (int32_t i = 0; i <= PtsControleImage.UBound() && i <= PtsControle.UBound(); ++i) {
        PtsControle[i].X = ZoomImage * PtsControleImage[i].X;
        PtsControle[i].Y = ZoomImage * PtsControleImage[i].Y;
    }
    pctCouleurRedim->setAutoRedraw(false);
    pctCouleurRedim->Cls();
    PlacerReperesPtsControle();
    CalculerCourbeSpline();
    // A maximum is given only when the display is larger than the visible area; otherwise the bar
    // is hidden, and resetting the value to 0 puts the picture back at its origin.
    const std::optional<int32_t> h = MaximumDefilement(pctCouleurRedim->width(), LargeurZoneVisible);
    if (h) hscBougerImage->setMaximum(*h);
    hscBougerImage->setValue(0);
    hscBougerImage->setVisible(h.has_value());
    const std::optional<int32_t> v = MaximumDefilement(pctCouleurRedim->height(), HauteurZoneVisible);
    if (v) vscBougerImage->setMaximum(*v);
    vscBougerImage->setValue(0);
    vscBougerImage->setVisible(v.has_value());
}

}  // namespace korvane
