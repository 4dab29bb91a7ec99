#include "Rutiner.h"

#include "Programfil.h"

namespace lumo {

std::string ProgramMappe;
Linjer DataLinjer;
Linjer LagreLinjer;
bool DataEndret = false;
TFilInfoRec FilInfo;
int32_t ValgtElevArId = 0;
Farge FargeKarakter;
Farge FargeElev;
Farge FargeMerknad;
std::function<void(bool)> OpptattMarkor;

std::string MappeAvProgramfil(const std::string& programfil) {
    return platform::MappeAv(programfil);
}

void InitRutiner(int fargeDybde) {
    // Screens of 256 colours or fewer cannot show the pale tints, so they get the pure ones.
    const bool fa = fargeDybde <= 8;
    FargeKarakter = {255, 255, 255};
    FargeElev = fa ? Farge{255, 255, 0} : Farge{255, 255, 128};
    FargeMerknad = fa ? Farge{0, 255, 0} : Farge{128, 255, 128};
    DataLinjer.clear();
    LagreLinjer.clear();
    DataEndret = false;
}

} // namespace lumo
