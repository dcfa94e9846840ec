/*
 * Converts between Qt images and the ImageBitmap that the computations read, and fetches pictures
 * from files and the clipboard. ImageTravail holds one bitmap and sizes itself to it, and EnQImage
 * rebuilds a QImage from it. ImageBitmapDepuisQImage flattens any picture onto white and packs it
 * as blue, green, red and zero bytes per pixel, the layout QImageDepuisImageBitmap reads back. Any
 * refusal gives an empty bitmap or a null image.
 */
#include "vectorisation/ui/image_travail.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>

#include <cstring>
#include <utility>

#include "platform/text/texte.h"
#include "vectorisation/affichage_image.h"

namespace korvane {

void ImageTravail::Definir(ImageBitmap image) {
    image_ = std::move(image);
    resize(image_.Largeur, image_.Hauteur);
}

// Vide becomes true, since the bytes of a default bitmap are empty.
void ImageTravail::Vider() { image_ = {}; }

QImage ImageTravail::EnQImage() const { return QImageDepuisImageBitmap(image_); }

ImageBitmap ImageBitmapDepuisQImage(const QImage& source) {
    ImageBitmap b;
    if (source.isNull()) return b;
    const int64_t w = source.width();
    const int64_t h = source.height();
    // The sides are widened to 64 bits before the product: 65536 × 65536 is 2^32, which would
    // overflow a 32-bit int.
    if (w < 1 || h < 1 || w > CoteMaxiImageBitmap || h > CoteMaxiImageBitmap || w * h > PixelsMaxiImageBitmap)
        return b;
    // Transparent parts show on white, as the clipboard's pictures are pasted.
    QImage image;
    if (source.hasAlphaChannel()) {
        image = QImage(source.size(), QImage::Format_RGB32);
        if (image.isNull()) return b;
        image.fill(Qt::white);
        // The temporary painter ends with this statement, so the drawing is finished before the
        // rows are read.
        QPainter(&image).drawImage(0, 0, source);
    } else {
        image = source.convertToFormat(QImage::Format_RGB32);
        if (image.isNull()) return b;
    }
    b.Largeur = static_cast<int32_t>(w);
    b.Hauteur = static_cast<int32_t>(h);
    // Rows have no padding: a width of 3 gives 12 bytes per row, and row y starts at byte 12 y.
    b.Octets.resize(static_cast<std::size_t>(4 * w * h));
    for (int y = 0; y < image.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uint8_t* o = b.Octets.data() + static_cast<std::size_t>(4 * w * y);
        for (int x = 0; x < image.width(); ++x, o += 4) {
            o[0] = static_cast<uint8_t>(qBlue(ligne[x]));
            o[1] = static_cast<uint8_t>(qGreen(ligne[x]));
            o[2] = static_cast<uint8_t>(qRed(ligne[x]));
            o[3] = 0;
        }
    }
    return b;
}

QImage QImageDepuisImageBitmap(const ImageBitmap& b) {
    if (!ImageBitmapValide(b)) return {};
    QImage image(b.Largeur, b.Hauteur, QImage::Format_RGB32);
    if (image.isNull()) return image;
    for (int y = 0; y < b.Hauteur; ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uint8_t* o = b.Octets.data() + static_cast<std::size_t>(4) * b.Largeur * y;
        // qRgb sets an opaque alpha, since the bitmap's fourth byte is ignored.
        for (int x = 0; x < b.Largeur; ++x, o += 4) ligne[x] = qRgb(o[2], o[1], o[0]);
    }
    return image;
}

QImage LireFichierImage(const std::string& chemin) {
    // Qt opens the path itself and would wait on a pipe or read a device
    // without end: the file passes the reads' check first.
    if (!VerifierFichierALire(chemin, TailleImageLueMaxi)) return {};
    // The reader's allocation limit stays as Qt sets it: a small file may
    // declare a huge picture.
    QImageReader lecteur(QString::fromStdString(chemin));
    // The file's orientation metadata is applied, so the picture comes out upright.
    lecteur.setAutoTransform(true);
    return lecteur.read();
}

bool PressePapierContientImage() {
    const QMimeData* d = QGuiApplication::clipboard()->mimeData();
    // mimeData may be null when the clipboard holds nothing.
    return d && d->hasImage();
}

QImage ImagePressePapier() {
    const QImage image = QGuiApplication::clipboard()->image();
    if (image.isNull() || !ImageColleeAdmise(image.width(), image.height(), QImageReader::allocationLimit()))
        return {};
    return image;
}

void MettreImagePressePapier(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

}  // namespace korvane
