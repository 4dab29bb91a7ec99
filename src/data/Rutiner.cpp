#include "Rutiner.h"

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

namespace {
#ifdef _WIN32
constexpr char kSkille = '\\';
constexpr const char* kSkilleTegn = "\\/:";
#else
constexpr char kSkille = '/';
constexpr const char* kSkilleTegn = "/";
#endif
} // namespace

std::string MappeAvProgramfil(const std::string& programfil) {
    auto pos = programfil.find_last_of(kSkilleTegn);
    std::string mappe = pos == std::string::npos ? std::string() : programfil.substr(0, pos + 1);
    if (mappe.empty() || mappe.back() != kSkille)
        mappe += kSkille;
    return mappe;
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
