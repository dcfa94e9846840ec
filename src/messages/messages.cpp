#include "messages/messages.h"

namespace korvane {

std::array<std::string, 256> Messages;
std::array<std::string, 256> Titres;
std::array<std::array<std::string, 65>, 3> MessagesEtTitres;
std::array<std::string, 43> Textes2D;
std::string Langue = "Francais";

}  // namespace korvane
