/*
 * Keeps one replaceable reader of the 4-axis cutting heat slider; reading gives nothing until a
 * reader is installed.
 */
#include "machine/chauffe_decoupe_d4x.h"

#include <utility>

namespace korvane {
namespace {

std::function<int32_t()>& Lecteur() {
    static std::function<int32_t()> l;
    return l;
}

}  // namespace

std::function<int32_t()> InstallerLecteurChauffeDecoupe4X(std::function<int32_t()> lire) {
    // The caller gets the previous reader back and may reinstall it later.
    return std::exchange(Lecteur(), std::move(lire));
}

std::optional<int32_t> PositionChauffeDecoupe4X() {
    if (!Lecteur()) return std::nullopt;
    return Lecteur()();
}

}  // namespace korvane
