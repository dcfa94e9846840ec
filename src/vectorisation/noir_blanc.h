#pragma once
// Reading a picture into its colours and classing every pixel as object or
// background against the threshold.

#include <cstdint>
#include <functional>

#include "vectorisation/image_bitmap.h"

namespace korvane {

// Called after each row with the progress bar's value and maximum: the
// reading fills the first half of the bar, the classing the second.
using ProgressionConversion = std::function<void(int32_t valeur, int32_t maximum)>;

// Reads the picture into PixelsCouleur (row 0..H, column 0..W); sets
// TailleOctetsBitmap, LargeurImageBinaire = W + 2 and HauteurImageBinaire =
// H + 2. False, and nothing changed, for a picture that cannot be read (a
// side below 1, a size out of bounds, bytes that are not 4 x W x H); false
// with PixelsCouleur emptied when memory runs out.
bool LireCouleursImage(const ImageBitmap& image, const ProgressionConversion& progression = {});

// Classes every pixel of PixelsCouleur: object when its luminance
// 0.299 R + 0.587 G + 0.114 B (in double) is below seuil, background
// otherwise. With apercu false it builds ImageNoirBlanc with its background
// frame; with apercu true it writes the preview into OctetsBitmap (black
// objects, white background) and leaves ImageNoirBlanc alone. Pending events
// are processed once per row. False when the conversion stopped short (no
// picture read, memory, or the picture or the image replaced while events
// were processed); what was built up to there stays.
bool ConvertirNoirEtBlanc(bool apercu, uint8_t seuil, const ProgressionConversion& progression = {});

// How the one-pass reading and classing below ended.
enum class LectureNoirBlanc : int16_t {
    Complete,
    Interrompue,  // stopped short: the rows done stay, the others are background
    Illisible,    // a picture that cannot be read, or no memory for the image
};

// The vectorise command's reading and classing in one pass: each pixel of the
// picture is classed as ConvertirNoirEtBlanc(false, ...) classes it, straight
// into ImageNoirBlanc with its background frame, without PixelsCouleur (the
// command keeps no colours; filling a whole picture's worth of them to read
// them once cost a fresh array of 3 bytes a pixel). Sets TailleOctetsBitmap,
// LargeurImageBinaire and HauteurImageBinaire as LireCouleursImage does and
// empties PixelsCouleur and OctetsBitmap. The progress bar runs once over its
// whole length; pending events are processed once per row, and the pass stops
// (Interrompue) when they replaced the picture or the image.
LectureNoirBlanc LireEtConvertirNoirEtBlanc(const ImageBitmap& image, uint8_t seuil,
                                            const ProgressionConversion& progression = {});

}  // namespace korvane
