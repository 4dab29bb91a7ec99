// The program's folder from its file's path, as POSIX writes paths.

#include "Programfil.h"

#include <gtest/gtest.h>

namespace lumo::platform {
namespace {

TEST(MappeAv, SlutterMedEttSkilletegn) {
    EXPECT_EQ(MappeAv("/opt/lumo/Lumo"), "/opt/lumo/");
    EXPECT_EQ(MappeAv("/Lumo"), "/");
    EXPECT_EQ(MappeAv("Lumo"), "/");
}

} // namespace
} // namespace lumo::platform
