#include "core/nombres.h"

namespace korvane {

namespace {
std::string& separateur() {
    static std::string s = ".";
    return s;
}
}  // namespace

const std::string& SeparateurDecimal() { return separateur(); }
void DefinirSeparateurDecimal(const std::string& sep) { separateur() = sep.empty() ? "." : sep; }

}  // namespace korvane
