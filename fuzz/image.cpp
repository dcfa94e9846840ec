// A picture opened in the vectorisation window: Qt's reader, the plain
// picture the window keeps, the black-and-white preview, then the vectorise
// command with both interior options.
#include <QImage>

#include "commun.h"
#include "vectorisation/etat.h"
#include "vectorisation/noir_blanc.h"
#include "vectorisation/ui/image_travail.h"
#include "vectorisation/vectoriser.h"

namespace {

// A larger picture is read and converted the same way, only slower than the
// fuzzer's time limit allows; so is a longer side, as the fitting of a run
// along a straight edge grows with the square of its length.
constexpr qint64 PixelsMaxi = 512 * 512;
constexpr int CoteMaxi = 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, std::size_t taille) {
    using namespace korvane;
    fuzz::Reinitialiser();
    ReinitialiserEtatVectorisation();
    const QImage lue = LireFichierImage(fuzz::Ecrire(donnees, taille, "entree.bmp"));
    if (lue.isNull() || static_cast<qint64>(lue.width()) * lue.height() > PixelsMaxi || lue.width() > CoteMaxi ||
        lue.height() > CoteMaxi)
        return 0;
    const ImageBitmap image = ImageBitmapDepuisQImage(lue);
    if (image.Octets.empty()) return 0;
    if (LireCouleursImage(image)) ConvertirNoirEtBlanc(true, SeuilNoirBlanc);
    for (const int16_t interieur : {InterieurEffacer, InterieurInverser})
        VectoriserImage(image, SeuilNoirBlanc, interieur, LissageVectoDefaut);
    return 0;
}
