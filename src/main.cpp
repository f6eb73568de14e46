/*
 * Sets up Qt and its translations, then runs the program through Startup.
 */
#include "app/Startup.h"
#include "platform/ui/QtTranslations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    ui::installQtTranslations();
    Startup startup;
    return startup.run();
}
