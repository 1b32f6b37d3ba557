#include "app/qt/resources.h"

#include <QApplication>
#include <gtest/gtest.h>

// The window tests run on a real X server (run_on_xvfb.sh starts one with a window manager).
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    orvane::InitResources();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
