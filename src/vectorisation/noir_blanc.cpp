#include "vectorisation/noir_blanc.h"

#include <cstring>
#include <new>
#include <utility>
#include <vector>

#include "core/arrondi.h"
#include "platform/ui/evenements.h"
#include "vectorisation/etat.h"

namespace korvane {

namespace {

// The progress bar's maximum: 2 x H x (W + 1) / 1000.
int32_t MaximumProgression(int32_t w, int32_t h) {
    return CLng(2.0 * static_cast<double>(h) * (static_cast<double>(w) + 1.0) / 1000.0);
}

// The whole part of (W + 1) x r / 1000.
double AvanceeLignes(int32_t w, int32_t r) {
    return Int((static_cast<double>(w) + 1.0) * static_cast<double>(r) / 1000.0);
}

}  // namespace

bool LireCouleursImage(const ImageBitmap& image, const ProgressionConversion& progression) {
    if (!ImageBitmapValide(image)) return false;
    const int32_t w = image.Largeur;
    const int32_t h = image.Hauteur;
    try {
        // Rows 1..H and columns 1..W are all written below; row 0 and
        // column 0 are cleared here.
        PixelsCouleur.ReDimSansEffacer(h, w);
    } catch (const std::bad_alloc&) {
        PixelsCouleur.Erase();
        return false;
    }
    for (int32_t c = 0; c <= w; ++c) PixelsCouleur(0, c) = TypePixelRVB{};
    for (int32_t r = 1; r <= h; ++r) PixelsCouleur(r, 0) = TypePixelRVB{};
    TailleOctetsBitmap = static_cast<int32_t>(32 * static_cast<int64_t>(w) * h / 8);
    const int32_t maximum = MaximumProgression(w, h);
    const uint8_t* octet = image.Octets.data();
    for (int32_t r = 1; r <= h; ++r) {
        TypePixelRVB* ligne = PixelsCouleur.adresse(r, 1);
        for (int32_t c = 0; c < w; ++c, octet += 4) {
            ligne[c].Rouge = octet[2];
            ligne[c].Vert = octet[1];
            ligne[c].Bleu = octet[0];
        }
        if (progression) progression(static_cast<int32_t>(AvanceeLignes(w, r)), maximum);
    }
    OctetsBitmap.Erase();
    HauteurImageBinaire = h + 2;
    LargeurImageBinaire = w + 2;
    return true;
}

bool ConvertirNoirEtBlanc(bool apercu, uint8_t seuil, const ProgressionConversion& progression) {
    const int32_t h = PixelsCouleur.UBound1();
    const int32_t w = PixelsCouleur.UBound2();
    if (h < 1 || w < 1) return false;
    try {
        if (apercu)
            OctetsBitmap.ReDim(4 * w * h);
        else
            ImageNoirBlanc.ReDim(w + 1, h + 1);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const int32_t maximum = MaximumProgression(w, h);
    const double moitie = static_cast<double>(maximum) / 2.0;
    if (progression) progression(CLng(moitie), maximum);
    const double s = static_cast<double>(seuil);
    // Events may run other handlers of the window between two rows: a new
    // picture read or a new conversion started there would leave these
    // arrays with other sizes, and the conversion stops.
    auto inchange = [&] {
        if (PixelsCouleur.UBound1() != h || PixelsCouleur.UBound2() != w) return false;
        if (apercu) return OctetsBitmap.UBound() == 4 * w * h;
        return ImageNoirBlanc.UBound1() == w + 1 && ImageNoirBlanc.UBound2() == h + 1;
    };
    for (int32_t r = 1; r <= h; ++r) {
        const TypePixelRVB* ligne = PixelsCouleur.adresse(r, 1);
        if (apercu) {
            // Byte k of pixel (r, c) in the preview, k from 1, 4 per pixel.
            uint8_t* octet = &OctetsBitmap[(r - 1) * 4 * w + 1];
            for (int32_t c = 0; c < w; ++c, octet += 4) {
                const double l = 0.299 * ligne[c].Rouge + 0.587 * ligne[c].Vert + 0.114 * ligne[c].Bleu;
                const uint8_t v = l < s ? 0 : 255;
                octet[0] = v;
                octet[1] = v;
                octet[2] = v;
            }
        } else {
            uint8_t* cible = ImageNoirBlanc.adresse(1, h + 1 - r);
            for (int32_t c = 0; c < w; ++c) {
                const double l = 0.299 * ligne[c].Rouge + 0.587 * ligne[c].Vert + 0.114 * ligne[c].Bleu;
                cible[c] = l < s ? 1 : 0;
            }
        }
        if (progression) progression(CLng(moitie + AvanceeLignes(w, r)), maximum);
        DoEvents();
        if (!inchange()) return false;
    }
    return true;
}

LectureNoirBlanc LireEtConvertirNoirEtBlanc(const ImageBitmap& image, uint8_t seuil,
                                            const ProgressionConversion& progression) {
    if (!ImageBitmapValide(image)) return LectureNoirBlanc::Illisible;
    const int32_t w = image.Largeur;
    const int32_t h = image.Hauteur;
    PixelsCouleur.Erase();
    OctetsBitmap.Erase();
    try {
        // Every element is written below, the frame included.
        ImageNoirBlanc.ReDimSansEffacer(w + 1, h + 1);
    } catch (const std::bad_alloc&) {
        ImageNoirBlanc.Erase();
        return LectureNoirBlanc::Illisible;
    }
    TailleOctetsBitmap = static_cast<int32_t>(32 * static_cast<int64_t>(w) * h / 8);
    HauteurImageBinaire = h + 2;
    LargeurImageBinaire = w + 2;
    const std::size_t ligneBinaire = static_cast<std::size_t>(w) + 2;
    std::memset(ImageNoirBlanc.adresse(0, 0), 0, ligneBinaire);
    std::memset(ImageNoirBlanc.adresse(0, h + 1), 0, ligneBinaire);
    const int32_t maximum = MaximumProgression(w, h);
    // The luminance 0.299 R + 0.587 G + 0.114 B, computed in double as
    // ConvertirNoirEtBlanc computes it, never decreases as R grows (each
    // product and each rounded sum is monotonic): for each green and blue the
    // objects are the reds below a bound, found once for the 65,536 pairs
    // instead of the luminance of every pixel.
    const double s = static_cast<double>(seuil);
    std::vector<uint16_t> rougeMaxi(256 * 256);
    for (int32_t v = 0; v < 256; ++v)
        for (int32_t b = 0; b < 256; ++b) {
            int32_t bas = 0, haut = 256;  // the first red whose luminance reaches the threshold
            while (bas < haut) {
                const int32_t r = (bas + haut) / 2;
                const double l = 0.299 * r + 0.587 * v + 0.114 * b;
                if (l < s)
                    bas = r + 1;
                else
                    haut = r;
            }
            rougeMaxi[static_cast<std::size_t>(v * 256 + b)] = static_cast<uint16_t>(bas);
        }
    const uint16_t* const borne = rougeMaxi.data();
    const uint8_t* const octets = image.Octets.data();
    for (int32_t r = 1; r <= h; ++r) {
        const uint8_t* o = octets + static_cast<std::size_t>(4) * w * (r - 1);
        uint8_t* cible = ImageNoirBlanc.adresse(0, h + 1 - r);
        cible[0] = 0;
        cible[w + 1] = 0;
        for (int32_t c = 1; c <= w; ++c, o += 4) cible[c] = o[2] < borne[o[1] * 256 + o[0]] ? 1 : 0;
        if (progression) progression(CLng(2.0 * AvanceeLignes(w, r)), maximum);
        DoEvents();
        // Events may have run other handlers of the window (see above).
        if (image.Octets.data() != octets || image.Largeur != w || image.Hauteur != h) {
            if (ImageNoirBlanc.UBound1() == w + 1 && ImageNoirBlanc.UBound2() == h + 1)
                std::memset(ImageNoirBlanc.adresse(0, 1), 0, ligneBinaire * static_cast<std::size_t>(h - r));
            return LectureNoirBlanc::Interrompue;
        }
        if (ImageNoirBlanc.UBound1() != w + 1 || ImageNoirBlanc.UBound2() != h + 1)
            return LectureNoirBlanc::Interrompue;
    }
    return LectureNoirBlanc::Complete;
}

}  // namespace korvane
