/*
 * Reports the tools library's version, or an installed function's value in its place, and shows
 * message 4 when that value is below VersionOutils.
 */
#include "design4x/version_outils.h"

#include "messages/messages.h"
#include "platform/toolslib/toolslib.h"
#include "platform/ui/dialogues.h"

namespace korvane {

namespace {
std::function<int32_t()>& Source() {
    static std::function<int32_t()> s;
    return s;
}
}  // namespace

int32_t VersionOutilsCPX() { return Source() ? Source()() : Version(); }

void InstallerSourceVersionOutils(std::function<int32_t()> source) { Source() = std::move(source); }

// It returns true only when the message was shown.
bool VerifierVersionOutils() {
    if (VersionOutilsCPX() >= VersionOutils) return false;
    MsgBox(Messages[4], vbOKOnly + vbCritical, Titres[4]);
    return true;
}

}  // namespace korvane
