// Entry of the window test programs: the real application object on the offscreen platform,
// so that the tests list and run without a display.

#include "LumoApplikasjon.h"

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    lumo::LumoApplikasjon applikasjon(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
