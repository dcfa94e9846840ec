#pragma once
// The hidden working pictures of the vectorisation window hold the image
// value the computations read, at its own size; and the ways an image gets
// there: a .bmp or .jpg file through Qt's image reader, or the clipboard.

#include <QImage>
#include <QWidget>

#include <string>

#include "vectorisation/image_bitmap.h"

namespace korvane {

// A picture box that sizes itself to the picture it holds.
class ImageTravail : public QWidget {
    Q_OBJECT
public:
    explicit ImageTravail(QWidget* parent = nullptr) : QWidget(parent) {}
    void Definir(ImageBitmap image);
    void Vider();
    const ImageBitmap& Image() const { return image_; }
    bool Vide() const { return image_.Octets.empty(); }
    QImage EnQImage() const;

private:
    ImageBitmap image_;
};

// The plain picture of any Qt image (depth, palette and alpha dropped: each
// pixel as it shows on an opaque ground). Empty for a null image or one the
// vectorisation cannot take.
ImageBitmap ImageBitmapDepuisQImage(const QImage& image);
QImage QImageDepuisImageBitmap(const ImageBitmap& image);

// Reads a picture file with Qt's reader, within its allocation limit: a file
// that declares a picture beyond it is refused, as an unreadable one, and so
// is anything but a regular file of at most TailleImageLueMaxi bytes. A null
// image on failure.
QImage LireFichierImage(const std::string& chemin);

// The clipboard holds a picture.
bool PressePapierContientImage();
// The clipboard's picture, or a null image when there is none, or when it is
// larger than the image reader would let a file allocate.
QImage ImagePressePapier();
void MettreImagePressePapier(const QImage& image);

}  // namespace korvane
