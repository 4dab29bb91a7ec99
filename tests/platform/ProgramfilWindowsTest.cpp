// The program's folder from its file's path, as Windows writes paths.

#include "Programfil.h"

#include <gtest/gtest.h>

namespace lumo::platform {
namespace {

TEST(MappeAv, SlutterMedEttSkilletegn) {
    EXPECT_EQ(MappeAv("C:\\Lumo\\Lumo.exe"), "C:\\Lumo\\");
    EXPECT_EQ(MappeAv("C:/Lumo/Lumo.exe"), "C:/Lumo/");
    EXPECT_EQ(MappeAv("\\\\skole\\felles\\Lumo.exe"), "\\\\skole\\felles\\");
    EXPECT_EQ(MappeAv("C:\\Lumo.exe"), "C:\\");
    EXPECT_EQ(MappeAv("Lumo.exe"), "\\");
}

TEST(ProgramfilSti, ErDenKjorendeProgramfilen) {
    const std::string fil = SystemetsProgramfil();
    EXPECT_EQ(fil.substr(fil.size() - 4), ".exe");
    EXPECT_NE(fil.find("lumo_platform_tests"), std::string::npos) << fil;
}

} // namespace
} // namespace lumo::platform
