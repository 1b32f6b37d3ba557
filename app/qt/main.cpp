/*
 * Sets up Qt, runs the main dialog, and always returns 0.
 */
#include "app/qt/orvane_app.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    orvane::COrvaneApp app;
    app.InitInstance();
    return 0;
}
